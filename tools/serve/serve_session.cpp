/*
 * Answers request lines with one line of JSON each until the input ends or a quit request comes.
 * ServeLines reads a line and passes it to Answer, which parses it, resets the host's record, and
 * lets Run look the name up in a table and call a handler or one of the session's own methods. A
 * refusal anywhere on that path is thrown as a ProtocolError, which Answer turns into the error
 * answer. Between requests the session keeps the save file's path, the game-over state, the final
 * account and whether the protocol version has been told.
 */
#include "serve_session.h"

#include <istream>
#include <ostream>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "forms/trading_account_model.h"
#include "game/saved_game.h"
#include "serve_answers.h"
#include "serve_requests.h"

namespace {

// Game requests go to the handler in their table row; the others are carried out by the session,
// since they use its timers, its file path or its own flags.
enum class Handling { Game, Advance, Save, Version, Quit };

struct RequestKind {
  std::string_view name;
  Handling handling;
  RequestHandler handler = nullptr;  // for the requests on the game
  bool afterGameOver = false;        // still answered once the game has ended
};

// A row marked Game must name a handler, because Run calls it without a test. The order of the
// rows is also the order in which the unknown-request error lists the names.
const RequestKind kRequests[] = {
    {"advance", Handling::Advance},
    {"state", Handling::Game, StateRequest, true},
    {"observe", Handling::Game, ObserveRequest, true},
    {"analyse-buy", Handling::Game, AnalyseBuyRequest},
    {"buy", Handling::Game, BuyRequest},
    {"analyse-sell", Handling::Game, AnalyseSellRequest},
    {"sell", Handling::Game, SellRequest},
    {"cancel", Handling::Game, CancelRequest},
    {"set-broker", Handling::Game, SetBrokerRequest},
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
    {"save", Handling::Save, nullptr, true},
    {"version", Handling::Version, nullptr, true},
    {"quit", Handling::Quit, nullptr, true},
};

// The reference points into the constant table, so it stays valid after the call.
const RequestKind& KindOf(const std::string& name) {
  for (const RequestKind& kind : kRequests) {
    if (kind.name == name) return kind;
  }
  std::string known;
  for (const RequestKind& kind : kRequests) known += (known.empty() ? "" : ", ") + std::string(kind.name);
  throw ProtocolError("unknown request \"" + name + "\"; the requests are " + known, "unknown-request");
}

}  // namespace

// The session is built on the host and the timers on both, so the class must declare the three
// members in that order. The callbacks set below capture this, so a ServeSession must stay where
// it was built.
ServeSession::ServeSession(ClockTime start) : host_(start), session_(host_), timers_(session_, host_) {
  host_.AttachSession(session_);
  // Runs at the moment the game ends, inside one of the timer firings of Advance. The text waits
  // in final_ until Advance has closed its list of days and can add it to the answer.
  host_.onGameOver = [this] {
    final_.Clear();
    JsonWriter w(final_);
    const auto ended = w.Object();
    {
      const auto day = w.Object("day");
      DayAnswer(w, session_.State());
    }
    {
      const auto summary = w.Object("summary");
      SummaryAnswer(w, session_.State());
    }
    // Needs no block of its own: locals end in reverse order, so this object closes before the
    // outer one and final_ is complete on return.
    const auto account = w.Object("account");
    TradingAccountModel model(session_);
    model.Refresh();
    AccountAnswer(w, model);
  };
  host_.onAutoSave = [this] { AutoSave(); };
}

bool ServeSession::Start(const GameStart& start, std::ostream& err) {
  // Questions asked while the game starts are answered No, and the record starts empty, so the
  // texts read below come from this start.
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
  // A failed auto-save is shown as a message and not thrown, so the request during which it
  // happened goes on.
  if (!SaveGame(session_, gameFile_, error)) host_.ShowError(error);
}

void ServeSession::WriteOpening(JsonWriter& w, bool ok) {
  w.Flag("ok", ok);
  // The version goes with the first answer, be it a success or a refusal; the callers set
  // versionTold_ once that answer is written.
  if (!versionTold_) w.Number("protocolVersion", kProtocolVersion);
  if (!tag_.empty()) w.Raw("tag", tag_);
}

std::string_view ServeSession::Answer(std::string_view line) {
  rapidjson::StringBuffer& answer = answer_;
  // The buffer is reused and the returned view points into it, so a caller must be done with one
  // answer before asking for the next.
  answer.Clear();
  tag_.clear();
  try {
    std::string error;
    if (!request_.Parse(line, error)) throw ProtocolError("not JSON: " + error, "not-json");
    // Copied before the fields are looked at, so a refusal from any later step still carries the
    // tag. A line that is not JSON is answered without one.
    CopyTag(request_.Root());
    const RequestFields fields(request_.Root());
    host_.BeginRequest(fields.AnswerYes());
    JsonWriter w(answer);
    const auto top = w.Object();
    WriteOpening(w, true);
    Run(fields, w);
    // Comes after Run so that it includes everything shown while the request ran. For advance the
    // empty lists are written as well.
    host_.WriteShown(w, fields.Name() == "advance");
  } catch (const ProtocolError& refused) {
    // Whatever the answer held so far goes: a refused request answers only why.
    answer.Clear();
    // Unwinding has already ended the first writer and its open objects, so the brackets they
    // wrote were cleared with the rest and this writer starts on an empty buffer.
    JsonWriter w(answer);
    const auto top = w.Object();
    WriteOpening(w, false);
    w.Text("code", refused.Code());
    w.Text("error", refused.what());
  }
  versionTold_ = true;
  return TextOf(answer);
}

std::string ServeSession::TooLongAnswer() {
  rapidjson::StringBuffer answer;
  JsonWriter w(answer);
  {
    const auto top = w.Object();
    WriteOpening(w, false);
    w.Text("code", "too-long");
    w.Text("error", "a request line holds at most " + std::to_string(kMostRequestBytes) + " bytes");
  }
  versionTold_ = true;
  // A copy, because this buffer ends with the call, unlike the one Answer keeps.
  return std::string(TextOf(answer));
}

// The tag may be any JSON value and is written back as JSON text: a request with "tag": 7 gets
// "tag": 7 in its answer. A request that is not an object leaves the tag empty.
void ServeSession::CopyTag(const rapidjson::Value& request) {
  if (!request.IsObject()) return;
  const rapidjson::Value* tag = FindMember(request, "tag");
  if (!tag) return;
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  tag->Accept(writer);
  tag_.assign(buffer.GetString(), buffer.GetSize());
}

void ServeSession::Run(const RequestFields& fields, JsonWriter& w) {
  const RequestKind& kind = KindOf(fields.Name());
  if (kind.handling == Handling::Quit) {
    // Checked before the flag is set, so a quit with a stray field is refused and the session goes
    // on.
    fields.AllowOnly({});
    quitting_ = true;
    return;
  }
  if (gameOver_ && !kind.afterGameOver)
    throw ProtocolError(fields.Name() + ": the game is over; state, observe, save, version and quit are left",
                        "game-over");
  switch (kind.handling) {
    case Handling::Advance: return Advance(fields, w);
    case Handling::Save: return Save(fields, w);
    case Handling::Version:
      fields.AllowOnly({});
      // The first answer has given it already.
      if (versionTold_) w.Number("protocolVersion", kProtocolVersion);
      w.Text("program", "taviro-tool serve");
      return;
    default: {
      // Built anew for each request. The session and host are references, but gameOver is a copy,
      // so a handler that changed it would not change the session's flag.
      ServeGame game{session_, host_, gameOver_, served_};
      kind.handler(game, fields, w);
    }
  }
}

void ServeSession::Advance(const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"days", "seconds"});
  const std::optional<std::int64_t> days = fields.OptionalWhole("days", 1, kMostAdvanceDays);
  const std::optional<std::int64_t> seconds = fields.OptionalWhole("seconds", 1, kMostAdvanceSeconds);
  // Equal means both were given or neither was, and both cases are refused.
  if (days.has_value() == seconds.has_value())
    throw ProtocolError("advance: give \"days\" or \"seconds\", one of them", "bad-field");

  // For seconds this is the exact end: 90 gives 90000 ms from now. For days it is an upper limit
  // on virtual time, so the loop ends even if the days asked for do not all start.
  const std::int64_t until = host_.ElapsedMs() + (days ? *days * kMostMsPerAdvancedDay : *seconds * 1000);
  std::int64_t daysStarted = 0;
  {
    const auto dayList = w.Array("days");
    // Stops when the game ends, when the days asked for have started, or when the next timer is
    // due after the limit. With "days": 2 it stops right after the firing that starts the second
    // day, and later timers wait for the next advance.
    while (session_.GameIsOpen() && (!days || daysStarted < *days) && timers_.NextDueMs() <= until) {
      const TimerFiring firing = timers_.FireNext();
      if (!firing.dayStarted) continue;
      ++daysStarted;
      const auto day = w.Object();
      DayAnswer(w, session_.State());
    }
  }
  gameOver_ = !session_.GameIsOpen();
  // The ended game stays to be looked at and saved.
  if (gameOver_) session_.RestoreEndedGame();
  // The last firing may come before the end asked for: if 10 seconds are asked and the last timer
  // is due at 7, the clock still has to move to 10. An advance by days leaves the clock where the
  // last firing put it.
  if (seconds && !gameOver_) host_.SetElapsedMs(until);
  w.Flag("gameOver", gameOver_);
  if (gameOver_) w.Raw("final", TextOf(final_));
}

void ServeSession::Save(const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"file"});
  const std::string path = fields.Path("file");
  std::string error;
  if (!SaveGame(session_, path, error)) throw ProtocolError(error, "save-failed");
  // Reached after a successful save, so a failed one keeps the earlier path. From now on auto-save
  // writes to this file.
  gameFile_ = path;
  w.Utf8("file", path);
}

namespace {

// One line of the input without its end (and a carriage return before it);
// false at the end of the input. A line longer than the limit is read to its
// end but kept only up to the limit, and `tooLong` is set.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf& buffer = *in.rdbuf();
  // Tells an empty line, which is true, from the end of the input. A last line without a newline
  // is still returned.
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
  // Quitting is tested first, so after a quit the loop ends without waiting for another line.
  while (!session.Quitting() && ReadLine(in, line, tooLong)) {
    if (tooLong) {
      out << session.TooLongAnswer() << '\n';
    } else {
      out << session.Answer(line) << '\n';
    }
    // The other side may wait for this answer before it sends more; left in the buffer, the answer
    // would hold up both.
    out.flush();
  }
}
