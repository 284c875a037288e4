/*
 * Runs the conversation of one game: one JSON request per input line, one JSON answer per output
 * line. ServeLines hands each line to Answer, which parses it, clears the host's record and lets
 * Run choose the handler by name; what the host recorded meanwhile is then joined to the handler's
 * data. A ProtocolError thrown on the way becomes an answer with ok false, and the session goes
 * on. Timers are fired in Advance, and once that finds the game closed, quit is the one request
 * still accepted.
 */
#include "serve_session.h"

#include <istream>
#include <ostream>

#include "core/number_text.h"
#include "game/saved_game.h"
#include "json_reader.h"
#include "serve_answers.h"
#include "serve_requests.h"

namespace {

// Tells Run who carries a request out: Game goes to the handler in the table, the rest to the
// session itself, as they need its timers, its file name or its quitting flag.
enum class Handling { Game, Advance, Save, Quit };

struct RequestKind {
  std::string_view name;
  Handling handling;
  RequestHandler handler = nullptr;  // for the requests on the game
};

// Each Game entry needs a handler, because Run calls it without a check. The order here is also
// the order in which the error for an unknown request lists the names.
const RequestKind kRequests[] = {
    {"advance", Handling::Advance},
    {"state", Handling::Game, StateRequest},
    {"analyse-buy", Handling::Game, AnalyseBuyRequest},
    {"buy", Handling::Game, BuyRequest},
    {"analyse-sell", Handling::Game, AnalyseSellRequest},
    {"sell", Handling::Game, SellRequest},
    {"cancel", Handling::Game, CancelRequest},
    {"analyse-option", Handling::Game, AnalyseOptionRequest},
    {"option-order", Handling::Game, OptionOrderRequest},
    {"analyse-close-out", Handling::Game, AnalyseCloseOutRequest},
    {"close-out", Handling::Game, CloseOutRequest},
    {"analyse-exercise", Handling::Game, AnalyseExerciseRequest},
    {"exercise", Handling::Game, ExerciseRequest},
    {"borrow", Handling::Game, BorrowRequest},
    {"payback", Handling::Game, PaybackRequest},
    {"set-prefs", Handling::Game, SetPrefsRequest},
    {"set-personal", Handling::Game, SetPersonalRequest},
    {"save", Handling::Save},
    {"quit", Handling::Quit},
};

const RequestKind& KindOf(const std::string& name) {
  for (const RequestKind& kind : kRequests) {
    if (kind.name == name) return kind;
  }
  std::string known;
  for (const RequestKind& kind : kRequests) known += (known.empty() ? "" : ", ") + std::string(kind.name);
  throw ProtocolError("unknown request \"" + name + "\"; the requests are " + known);
}

}  // namespace

ServeSession::ServeSession(ClockTime start) : host_(start), session_(host_), timers_(session_, host_) {
  host_.AttachSession(session_);
  // The figures are taken when the game ends and kept for Advance to add after its loop. Both
  // callbacks hold this session's address, so the object must not be copied or moved once they are
  // set.
  host_.onGameOver = [this] {
    final_ = JsonValue::Object();
    final_.Add("day", DayAnswer(session_.State()));
    final_.Add("summary", SummaryAnswer(session_.State()));
  };
  host_.onAutoSave = [this] { AutoSave(); };
}

bool ServeSession::Start(const GameStart& start, std::ostream& err) {
  // Begun like a request, so that errors shown while starting are collected. A question asked
  // meanwhile is answered No.
  host_.BeginRequest(false);
  if (StartGame(session_, start, "serve", err)) {
    gameFile_ = start.gameFile;
    return true;
  }
  // A new game shows its errors as messages.
  const std::string shown = host_.MessageTexts();
  if (!shown.empty()) err << "serve: " << shown << "\n";
  return false;
}

void ServeSession::AutoSave() {
  if (gameFile_.empty()) {
    host_.ShowInformation("The game has no file yet, so it was not saved: a save request names one.", "Auto-save");
    return;
  }
  std::string error;
  // A failed auto-save becomes a message in the answer; the request during which it happened still
  // succeeds.
  if (!SaveGame(session_, gameFile_, error)) host_.ShowError(error);
}

std::string ServeSession::Answer(std::string_view line) {
  JsonValue answer = JsonValue::Object();
  try {
    std::string error;
    const std::optional<JsonValue> request = ParseJson(line, error);
    if (!request) throw ProtocolError("not JSON: " + error);
    const RequestFields fields(*request);
    const bool answerYes = fields.AnswerYes();
    host_.BeginRequest(answerYes);
    JsonValue data = Run(fields);
    answer.Add("ok", true);
    for (const auto& [key, value] : data.Members()) answer.Add(key, value);
    AddShown(answer, fields.Name() == "advance");
  } catch (const ProtocolError& refused) {
    // Begun anew, so nothing added before the throw gets into a refusal. A refusal carries its
    // error text but not the lists of what was shown.
    answer = JsonValue::Object();
    answer.Add("ok", false);
    answer.Add("error", GameTextJson(refused.what()));
  }
  return ToJsonText(answer);
}

JsonValue ServeSession::Run(const RequestFields& fields) {
  // The name is looked up before the test for a finished game, so an unknown request is still
  // reported as unknown then. Quit is dealt with before that test too, or a finished game could
  // not be left.
  const RequestKind& kind = KindOf(fields.Name());
  if (kind.handling == Handling::Quit) {
    fields.AllowOnly({});
    quitting_ = true;
    return JsonValue::Object();
  }
  if (gameOver_) throw ProtocolError(fields.Name() + ": the game is over; quit is all that is left");
  switch (kind.handling) {
    case Handling::Advance: return Advance(fields);
    case Handling::Save: return Save(fields);
    default: {
      ServeGame game{session_, host_};
      return kind.handler(game, fields);
    }
  }
}

JsonValue ServeSession::Advance(const RequestFields& fields) {
  fields.AllowOnly({"days", "seconds"});
  const std::optional<std::int64_t> days = fields.OptionalWhole("days", 1, kMostAdvanceDays);
  const std::optional<std::int64_t> seconds = fields.OptionalWhole("seconds", 1, kMostAdvanceSeconds);
  // The two sides are equal when both fields are given and when neither is, so one test refuses
  // both cases.
  if (days.has_value() == seconds.has_value()) throw ProtocolError("advance: give \"days\" or \"seconds\", one of them");

  JsonValue json = JsonValue::Object();
  JsonValue& dayList = json.Add("days", JsonValue::Array());
  // In virtual milliseconds: 5 seconds asked for at 12000 gives 17000. When days are given, this
  // value is not used.
  const std::int64_t until = host_.ElapsedMs() + seconds.value_or(0) * 1000;
  std::int64_t daysStarted = 0;
  // Counting days, the loop stops right after the last wanted day has started. Counting seconds, a
  // timer due exactly at the end still fires.
  while (session_.GameIsOpen() && (days ? daysStarted < *days : timers_.NextDueMs() <= until)) {
    const TimerFiring firing = timers_.FireNext();
    if (!firing.dayStarted) continue;
    ++daysStarted;
    dayList.Push(DayAnswer(session_.State()));
  }
  gameOver_ = !session_.GameIsOpen();
  // The last timer may have fired short of the end. If it fired at 16400 of 17000, the clock still
  // has to move on by 600, or the time asked for would not fully pass.
  if (seconds && !gameOver_) host_.SetElapsedMs(until);
  json.Add("gameOver", gameOver_);
  if (gameOver_) json.Add("final", final_);
  return json;
}

JsonValue ServeSession::Save(const RequestFields& fields) {
  fields.AllowOnly({"file"});
  const std::string path = fields.Path("file");
  std::string error;
  if (!SaveGame(session_, path, error)) throw ProtocolError(error);
  // Changed only after a save that worked, so a failed one leaves auto-save with the file it had.
  gameFile_ = path;
  JsonValue json = JsonValue::Object();
  json.Add("file", path);
  return json;
}

void ServeSession::AddShown(JsonValue& answer, bool always) const {
  const struct {
    const char* key;
    const JsonValue& list;
  } shown[] = {{"messages", host_.Messages()},
               {"questions", host_.Questions()},
               {"mails", host_.Mails()},
               {"commentary", host_.Commentary()}};
  for (const auto& [key, list] : shown) {
    if (always || !list.Items().empty()) answer.Add(key, list);
  }
}

namespace {

// One line of the input without its end (and a carriage return before it);
// false at the end of the input. A line longer than the limit is read to its
// end but kept only up to the limit, and `tooLong` is set.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf& buffer = *in.rdbuf();
  // Tells an empty line, which returns true, from the end of the input. A last line without a line
  // feed is still returned.
  bool any = false;
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kMostRequestBytes) {
      line += static_cast<char>(c);
    } else {
      tooLong = true;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

}  // namespace

void ServeLines(ServeSession& session, std::istream& in, std::ostream& out) {
  std::string line;
  bool tooLong = false;
  // Quitting is tested before reading, so after a quit no further line is waited for.
  while (!session.Quitting() && ReadLine(in, line, tooLong)) {
    if (tooLong) {
      out << "{\"ok\":false,\"error\":\"a request line holds at most " << kMostRequestBytes << " bytes\"}\n";
    } else {
      out << session.Answer(line) << '\n';
    }
    // Sent at once: a client that waits for each answer before its next request would otherwise
    // wait on text still in the buffer.
    out.flush();
  }
}
