// Saved games and the tools that read and write them: every stored field
// survives a save and a load, the dump prints files, and new sets up a game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/file_io.h"
#include "core/saved_fields.h"
#include "files/dump_command.h"
#include "files/json_field_writer.h"
#include "files/new_command.h"
#include "game/game_session.h"
#include "game/new_game.h"
#include "game/saved_game.h"
#include "market/company_file.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Gives every field a value of its own, different from the one it had, so
// that a field a load leaves at its default shows up.
class FieldFiller {
 public:
  // For a bool this plain overload is preferred to the integral template below, which would accept
  // a bool too. Flipping is the one change sure to give a different value.
  void Value(const char*, bool& flag) { flag = !flag; }
  // The fraction 0.375 is exact in binary, so the value can be compared exactly after a load, and
  // a field cut to a whole number on the way shows up.
  void Value(const char*, double& value) { value = ++next_ + 0.375; }
  template <std::integral N>
  void Value(const char*, N& value) {
    // The cast may wrap in a narrow type: in an unsigned byte, count 256 becomes 0. If that is
    // what the field already held, the next value is taken, here 1, so the field still changes.
    N fresh = static_cast<N>(++next_);
    if (fresh == value) fresh = static_cast<N>(fresh + 1);
    value = fresh;
  }
  // A std::string, or a date's text.
  template <class T>
  void Text(const char*, T& text, std::size_t capacity) {
    // The count comes first so that texts differ early. The byte E9 and the quote take a character
    // outside ASCII, and one that JSON must escape, through the save and the dump.
    text = CutText("t" + std::to_string(++next_) + " \xE9\"", capacity);
  }
  template <class O>
  void Object(const char*, O& object) {
    VisitFields(*this, object);
  }
  template <class R>
  void Objects(const char*, R& range) {
    // The nested objects are filled by this same visitor, so the count runs on and the same field
    // gets a new number in the next object. Objects are filled, not added: an empty list stays
    // empty, so a test must add its records before filling.
    ForEachObject(range, [this](auto& object) { VisitFields(*this, object); });
  }
  template <class R>
  void Values(const char* name, R& range) {
    for (double& value : range) Value(name, value);
  }
  template <class R>
  void Texts(const char* name, R& range, std::size_t capacity) {
    for (std::string& text : range) Text(name, text, capacity);
  }
  template <class R>
  void Lines(const char* name, R& lines) {
    Texts(name, lines, kLineCapacity);
  }

 private:
  int next_ = 0;
};

// Adds up the bytes the listed fields take in a file, so that a field missing
// from the list (or listed twice) shows as a wrong record size.
class FileSizeCounter {
 public:
  std::size_t bytes = 0;

  template <class N>
  void Value(const char*, const N&) {
    // A number or flag is taken to fill as many bytes in the file as in memory, so changing the
    // C++ type of a stored field changes the counted size.
    bytes += sizeof(N);
  }
  // A text takes its full capacity and one byte more, however short it is now: capacity 8 counts
  // as 9 bytes even for an empty text.
  void Text(const char*, const std::string&, std::size_t capacity) { bytes += capacity + 1; }
  template <class O>
  void Object(const char*, const O& object) {
    VisitFields(*this, object);
  }
  template <class R>
  void Objects(const char*, const R& range) {
    ForEachObject(range, [this](const auto& object) { VisitFields(*this, object); });
    // A list of owned objects starts with its count; a fixed array does not.
    if constexpr (requires { range.front().get(); }) bytes += 2;
  }
  template <class R>
  void Values(const char*, const R& range) {
    bytes += 8 * range.size();
  }
  template <class R>
  void Texts(const char*, const R& range, std::size_t capacity) {
    bytes += (capacity + 1) * range.size();
  }
  template <class R>
  void Lines(const char*, const R& lines) {
    // Lines have a two-byte count in front and then records of one fixed size, so the length of a
    // line's text does not matter.
    bytes += 2 + kLineRecordSize * lines.size();
  }
};

// Visits the object's own fields, recursing into nested ones, so the result can be set against a
// record size constant or a whole file.
template <class T>
std::size_t ListedSize(const T& object) {
  FileSizeCounter counter;
  VisitFields(counter, object);
  return counter.bytes;
}

std::string GameJson(const GameState& state) {
  std::ostringstream out;
  JsonFieldWriter json(out);
  VisitFields(json, state);
  // The writer is finished before the text is taken from the stream, so the text compared is the
  // complete dump.
  json.Finish();
  return out.str();
}

// The first line where two dumps differ, or nothing when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string l, r;
  for (int line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(left, l));
    const bool moreRight = static_cast<bool>(std::getline(right, r));
    if (!moreLeft && !moreRight) return {};
    if (moreLeft != moreRight || l != r) return "line " + std::to_string(line) + ": " + l + " | " + r;
  }
}

class SavedGameToolsTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, and the session is built on the host, so the
  // host must stay above it.
  RecordingHost host;
  GameSession session{host};
  ScratchFolder folder{"saved_game_tools"};

  std::string PathOf(const std::string& name) const { return folder.PathOf(name); }

  Bytes FileBytes(const std::string& path) {
    Bytes bytes;
    std::string error;
    // An ASSERT cannot be used in a function that returns a value, so a failed read is recorded
    // here and the test goes on with whatever bytes there are.
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    return bytes;
  }

  // Runs a subcommand inside the test process and returns its exit status. Both texts are replaced
  // on each call, so a test can use the same two strings for several runs.
  int Tool(int (*run)(const SubcommandArgs&, std::ostream&, std::ostream&), const SubcommandArgs& args,
           std::string& out, std::string& err) {
    std::ostringstream o, e;
    const int status = run(args, o, e);
    out = o.str();
    err = e.str();
    return status;
  }
};

TEST_F(SavedGameToolsTest, EveryStoredFieldSurvivesSaveAndLoad) {
  GameState& before = session.State();
  // The lists get different lengths, 3 and 4, so that mixed-up counts would show. They are filled
  // only after they have grown, since the filler changes what is there.
  for (int i = 0; i < 3; ++i) before.Companies.push_back(std::make_unique<CompanyC>(session.context));
  for (int i = 0; i < 4; ++i) before.TradeRecords.push_back(std::make_unique<TradeRecordC>());
  FieldFiller filler;
  VisitFields(filler, before);
  // Not in the file: a load starts them afresh.
  before.PersonalInfo->dMaxMosInc = 55555;
  before.Broker->dTotalCommission = 1234.5;

  const std::string path = PathOf("round.gam");
  std::string error;
  ASSERT_TRUE(SaveGame(session, path, error)) << error;
  GameSession other(host);
  ASSERT_TRUE(LoadGame(other, path, error)) << error;
  const GameState& after = other.State();

  // The dumps are compared first because they name the line that differs; the byte comparison of a
  // second save below can only say that something does.
  EXPECT_EQ(FirstDifference(GameJson(after), GameJson(before)), "");
  const std::string again = PathOf("again.gam");
  ASSERT_TRUE(SaveGame(other, again, error)) << error;
  EXPECT_EQ(FileBytes(again), FileBytes(path));

  ASSERT_EQ(after.Companies.size(), 3u);
  ASSERT_EQ(after.TradeRecords.size(), 4u);
  // The filler flips flags, so false here means that a new company starts with true. A load that
  // left the flag at its default would fail this check.
  EXPECT_FALSE(after.Companies[0]->ffIsBullish);
  EXPECT_EQ(after.Companies[2]->Stock.DailyRecords[129].dClose, before.Companies[2]->Stock.DailyRecords[129].dClose);
  EXPECT_EQ(after.TradeRecords[3]->sSymbol, before.TradeRecords[3]->sSymbol);
  EXPECT_EQ(after.PersonalInfo->dAvailCash, before.PersonalInfo->dAvailCash);
  EXPECT_EQ(after.News->History[49], before.News->History[49]);
  EXPECT_EQ(after.Timer->Today.sText, before.Timer->Today.sText);
  // The values set before the save, 55555 and 1234.5, must not come back: the loaded game has its
  // starting values.
  EXPECT_EQ(after.PersonalInfo->dMaxMosInc, 20000);
  EXPECT_EQ(after.Broker->dTotalCommission, 0);
}

TEST_F(SavedGameToolsTest, TheFieldListCoversEveryRecordByte) {
  const CompanyC company(session.context);
  EXPECT_EQ(ListedSize(company), kCompanyRecordSize);
  EXPECT_EQ(ListedSize(company.Stock), kStockRecordSize);
  EXPECT_EQ(ListedSize(company.Insider), kInsiderRecordSize);
  EXPECT_EQ(ListedSize(company.CurFinInfo), kStatementRecordSize);
  EXPECT_EQ(ListedSize(TradeRecordC()), kTradeRecordSize);
  EXPECT_EQ(ListedSize(GameIdHeader()), kGameIdHeaderSize);

  GameState& state = session.State();
  // With 3 companies and 4 trade records, a byte missing from a company's field list puts the
  // total below out by 3, and one missing from a trade record's by 4.
  for (int i = 0; i < 3; ++i) state.Companies.push_back(std::make_unique<CompanyC>(session.context));
  for (int i = 0; i < 4; ++i) state.TradeRecords.push_back(std::make_unique<TradeRecordC>());
  Bytes bytes;
  std::string error;
  ASSERT_TRUE(SavedGameBytes(state, host, bytes, error)) << error;
  // The header is not among the state's fields, so its size is added separately to reach the size
  // of the file.
  EXPECT_EQ(ListedSize(GameIdHeader()) + ListedSize(state), bytes.size());
}

TEST_F(SavedGameToolsTest, NewSetsUpTheSameGameForTheSameClock) {
  const std::string market = TAVIRO_SHIPPED_MARKETS_DIR "/small.cos";
  std::string out, err;
  ASSERT_EQ(Tool(RunNew, {market, "--clock", "09:30:15.42", "--out", PathOf("a.gam")}, out, err), 0) << err;
  // The same clock with the options in another order must give the same bytes; the third game
  // differs in its clock alone.
  ASSERT_EQ(Tool(RunNew, {market, "--out", PathOf("b.gam"), "--clock", "09:30:15.42"}, out, err), 0) << err;
  ASSERT_EQ(Tool(RunNew, {market, "--clock", "17:05:59.99", "--out", PathOf("c.gam")}, out, err), 0) << err;
  EXPECT_EQ(FileBytes(PathOf("a.gam")), FileBytes(PathOf("b.gam")));
  EXPECT_NE(FileBytes(PathOf("a.gam")), FileBytes(PathOf("c.gam")));

  // The saved game is the one the engine's New builds at that time of day.
  host.now = ClockTime{9, 30, 15, 42};
  GameSession game(host);
  game.ReplaceGame();
  ASSERT_TRUE(NewGame(game, market));
  GameSession loaded(host);
  std::string error;
  ASSERT_TRUE(LoadGame(loaded, PathOf("a.gam"), error)) << error;
  // The game built here was never saved, so the two are compared by their dumped fields instead of
  // by file bytes.
  EXPECT_EQ(FirstDifference(GameJson(loaded.State()), GameJson(game.State())), "");
}

TEST_F(SavedGameToolsTest, NewRefusesBadArgumentsAndFiles) {
  const std::string market = TAVIRO_SHIPPED_MARKETS_DIR "/small.cos";
  const std::string gam = PathOf("x.gam");
  struct Case {
    SubcommandArgs args;
    int status;
    const char* says;
  };
  // Status 2 is for a command line that cannot be used, status 1 for a file that cannot be read or
  // written. The clock cases are an hour of one digit, an hour of 24 and a minute of 60.
  const Case cases[] = {
      {{market, "--out", gam}, 2, "usage"},
      {{market, "--clock", "9:30:00.00", "--out", gam}, 2, "HH:MM:SS.CC"},
      {{market, "--clock", "24:00:00.00", "--out", gam}, 2, "HH:MM:SS.CC"},
      {{market, "--clock", "10:60:00.00", "--out", gam}, 2, "HH:MM:SS.CC"},
      {{PathOf("missing.cos"), "--clock", "10:00:00.00", "--out", gam}, 1, "missing.cos"},
      {{market, "--clock", "10:00:00.00", "--out", PathOf("none/x.gam")}, 1, "none/x.gam"},
  };
  for (const Case& c : cases) {
    std::string out, err;
    EXPECT_EQ(Tool(RunNew, c.args, out, err), c.status) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
  // The cases that name this file as output were all refused, and a refusal must leave no file
  // behind.
  EXPECT_FALSE(fs::exists(gam));
}

TEST_F(SavedGameToolsTest, DumpPrintsBothKindsOfFile) {
  const std::string market = TAVIRO_SHIPPED_MARKETS_DIR "/small.cos";
  std::string out, err;
  ASSERT_EQ(Tool(RunDump, {market}, out, err), 0) << err;
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // dump begins.
  EXPECT_EQ(out.rfind("{\n  \"dSignature\": 61658,\n  \"sNote\": ", 0), 0u) << out.substr(0, 80);
  EXPECT_NE(out.find("\"DailyRecords\": [\n"), std::string::npos);
  EXPECT_NE(out.find("\"sSymbol\": "), std::string::npos);

  session.State().Companies.push_back(std::make_unique<CompanyC>(session.context));
  // This sum is not exactly 0.3, so the dump must print 17 digits for the number to read back as
  // the same double.
  session.State().PersonalInfo->dAvailCash = 0.1 + 0.2;
  // JSON has no number for infinity, so the dump is expected to give it as a string.
  session.State().Economy->fCPI = std::numeric_limits<double>::infinity();
  session.State().Ticker->sText = "A \"quote\"\n\xE9";
  std::string error;
  ASSERT_TRUE(SaveGame(session, PathOf("g.gam"), error)) << error;
  ASSERT_EQ(Tool(RunDump, {PathOf("g.gam")}, out, err), 0) << err;
  EXPECT_EQ(out.rfind("{\n  \"GameIdHeader\": {\n    \"dVersion\": 1.3,\n    \"sGameId\": \"33VOSK88\",", 0), 0u)
      << out.substr(0, 120);
  EXPECT_NE(out.find("\"dAvailCash\": 0.30000000000000004,"), std::string::npos);
  EXPECT_NE(out.find("\"fCPI\": \"Infinity\","), std::string::npos);
  // The single byte E9 comes out as the two bytes C3 A9, its UTF-8 form, and the quotes and the
  // line break are escaped.
  EXPECT_NE(out.find("\"sText\": \"A \\\"quote\\\"\\n\xC3\xA9\","), std::string::npos);
  EXPECT_NE(out.find("\"TradeRecords\": [],"), std::string::npos);
  EXPECT_EQ(out.find("dMaxMosInc"), std::string::npos);
  EXPECT_EQ(out.find("dTotalCommission"), std::string::npos);
}

TEST_F(SavedGameToolsTest, DumpRefusesWhatItCannotRead) {
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // dump reads it.
  std::ofstream(PathOf("text.gam")) << "hello, this is no game at all, not even close to one";
  const Bytes game = [&] {
    session.State().Companies.push_back(std::make_unique<CompanyC>(session.context));
    Bytes bytes;
    std::string error;
    EXPECT_TRUE(SavedGameBytes(session.State(), host, bytes, error)) << error;
    return bytes;
  }();
  // Half of a real game has a good start and then breaks off. Binary mode keeps the bytes from
  // being changed as line ends on Windows.
  std::ofstream(PathOf("short.gam"), std::ios::binary)
      .write(reinterpret_cast<const char*>(game.data()), static_cast<std::streamsize>(game.size() / 2));
  for (const char* name : {"text.gam", "short.gam", "missing.gam"}) {
    std::string out, err;
    EXPECT_EQ(Tool(RunDump, {PathOf(name)}, out, err), 1) << name;
    EXPECT_NE(err.find(PathOf(name)), std::string::npos) << err;
    // Nothing may be printed for a refused file, not even the part of the short game that could be
    // read, so that no one takes it for a whole dump.
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
