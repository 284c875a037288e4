/*
 * Checks that a game turned into bytes comes back from them, and that spoiled files are refused
 * without leaving half a game behind. The tests fill a session, take its bytes with
 * SavedGameBytes, patch or cut them, and read them back either straight from memory through
 * ReadSavedGame or from a scratch folder through LoadGame. Saving and loading both report to the
 * one recording host, so a test that looks at the status texts clears them just before the step it
 * is about. The patches go by fixed offsets and so depend on how many companies and trades the
 * game holds.
 */
#include "game/saved_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "game/game_session.h"
#include "game/game_state.h"
#include "market/company_file.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// Where the company count sits, and the news History count of a game with
// two companies and no trade records.
constexpr std::size_t kCompanyCountAt = kGameIdHeaderSize;
// A third company, a trade record or a change in the width of an earlier section moves this place.
// The size test looks for the 50 here and so notices when the sum no longer fits.
constexpr std::size_t kNewsHistoryCountAt =
    kGameIdHeaderSize + 2 + 2 * kCompanyRecordSize + 2 + 554 + 115 + 160 + 119 + 49 + 604 + 632 + 2 + 2 + 91;

class SavedGameTest : public ::testing::Test {
 protected:
  // Declared before the session, which is built from it.
  RecordingHost host;
  GameSession session{host};
  ScratchFolder folder{"saved_game"};

  std::string PathOf(const std::string& name) const { return folder.PathOf(name); }

  // Names count from 1, as the status texts show them. Companies are enough to make the session's
  // game count as open.
  void AddCompanies(int count) {
    for (int i = 0; i < count; ++i) {
      auto company = std::make_unique<CompanyC>(session.context);
      company->sName = "Company " + std::to_string(i + 1);
      session.State().Companies.push_back(std::move(company));
    }
  }

  // Gives the bytes a save would write without touching the disk. The host still receives the
  // status text of each section.
  Bytes SaveBytes() {
    Bytes bytes;
    std::string error;
    EXPECT_TRUE(SavedGameBytes(session.State(), host, bytes, error)) << error;
    return bytes;
  }

  // The file name is used for the error text only and no file is opened. The result is null when
  // the bytes are refused. The session's own game is left alone, but its context is used, so the
  // host gets the loading texts.
  std::unique_ptr<GameState> Read(const Bytes& bytes, std::string& error) {
    GameIdHeader header;
    return ReadSavedGame(bytes, "game.gam", session.context, header, error);
  }

  // Binary mode keeps Windows from widening each 0x0A byte to two. The stream is a temporary that
  // closes at the end of the statement, so a load that follows finds every byte on disk.
  void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(SavedGameTest, TwoCompaniesAndNoTradesTakeTheDocumentedSize) {
  AddCompanies(2);
  const Bytes bytes = SaveBytes();
  // The exact total catches a field that is dropped, added or written in another width.
  EXPECT_EQ(bytes.size(), 59243u);
  // Counts are stored lowest byte first, so a small count can be read from its first byte.
  EXPECT_EQ(bytes[kCompanyCountAt], 2);
  EXPECT_EQ(bytes[kNewsHistoryCountAt], 50);
}

TEST_F(SavedGameTest, ShowsEverySectionInOrder) {
  AddCompanies(2);
  auto trade = std::make_unique<TradeRecordC>();
  trade->sSymbol = "ALD";
  session.State().TradeRecords.push_back(std::move(trade));
  host.statusTexts.clear();
  const Bytes bytes = SaveBytes();
  // Each company and trade is named in a text of its own before the line that closes its list, so
  // the order of the texts is the order of the sections in the file.
  const std::vector<std::string> saved = {"Saved game ID info",       "Saved company Company 1",
                                          "Saved company Company 2",  "Company info saved",
                                          "Saved trade on ALD",       "Trade records saved",
                                          "Game average stats saved", "Bank info saved -- no service charge, though",
                                          "Broker info saved",        "Economic info saved",
                                          "Government info saved",    "Index statistics saved",
                                          "Index option info saved",  "News info saved",
                                          "Personal info saved",      "Game preferences saved",
                                          "Ticker info saved",        "Timer info saved"};
  EXPECT_EQ(host.statusTexts, saved);

  host.statusTexts.clear();
  std::string error;
  ASSERT_NE(Read(bytes, error), nullptr) << error;
  // Compared letter by letter, down to the capital in "Bank info Loaded".
  const std::vector<std::string> loaded = {"Loaded game ID info",       "Loaded company Company 1",
                                           "Loaded company Company 2",  "Company info loaded",
                                           "Loaded trade on ALD",       "Trade records loaded",
                                           "Game average stats loaded", "Bank info Loaded -- no service charge, though",
                                           "Broker info loaded",        "Economic info loaded",
                                           "Government info loaded",    "Index statistics loaded",
                                           "Index option info loaded",  "News info loaded",
                                           "Personal info loaded",      "Game preferences loaded",
                                           "Ticker info loaded",        "Timer info loaded"};
  EXPECT_EQ(host.statusTexts, loaded);
}

TEST_F(SavedGameTest, EmptyListsLoadAsNoGameOpen) {
  const std::string path = PathOf("empty.gam");
  std::string error;
  ASSERT_TRUE(SaveGame(session, path, error)) << error;
  host.statusTexts.clear();
  GameSession other(host);
  ASSERT_TRUE(LoadGame(other, path, error)) << error;
  // LoadGame returned true, yet no game is open: a file can be read without fault and still hold
  // nothing to play.
  EXPECT_FALSE(other.GameIsOpen());
  // Text 0 is the header's, so this is the first one about the companies.
  EXPECT_EQ(host.statusTexts[1], "No company info. Hmmm. Strange");
  EXPECT_EQ(host.statusTexts[3], "No trade records. Hmmm. Strange");
  EXPECT_EQ(host.statusTexts.back(), "Timer info loaded");
}

// Patches of the header of a two-company game, and whether the file is taken.
struct HeaderCase {
  const char* name;
  // A std::function and not a function pointer, because two of the patches capture putDouble.
  std::function<void(Bytes&)> patch;
  bool accepted;
};

TEST_F(SavedGameTest, HeaderTextsDecideAndTheVersionDoesNot) {
  const auto putDouble = [](Bytes& b, double v) { std::memcpy(b.data(), &v, 8); };
  // The header starts with the version as an 8-byte double. Three texts follow, each a length byte
  // and then its characters: the first at 8 in 11 bytes, the second at 19 in 21 bytes, the third
  // at 40. Byte 18 is the last of the first text's field and lies past its length, so changing it
  // does no harm.
  const HeaderCase cases[] = {
      {"unchanged", [](Bytes&) {}, true},
      {"version 2.5", [&](Bytes& b) { putDouble(b, 2.5); }, true},
      {"version NaN", [&](Bytes& b) { putDouble(b, std::nan("")); }, true},
      {"bytes after a text's length ignored", [](Bytes& b) { b[8 + 1 + 9] = 'Z'; }, true},
      {"game id differs", [](Bytes& b) { b[8 + 1] = '4'; }, false},
      {"game id shorter", [](Bytes& b) { b[8] = 7; }, false},
      {"tag differs", [](Bytes& b) { b[8 + 11 + 1] = 'v'; }, false},
      {"game number longer", [](Bytes& b) { b[8 + 11 + 21] = 6; }, false},
      {"all zeros", [](Bytes& b) { std::fill(b.begin(), b.begin() + kGameIdHeaderSize, 0); }, false},
  };
  AddCompanies(2);
  const Bytes good = SaveBytes();
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case patches a fresh copy, so the patches do not add up.
    Bytes bytes = good;
    c.patch(bytes);
    const std::string path = PathOf("header.gam");
    WriteFile(path, bytes);
    GameSession other(host);
    std::string error;
    EXPECT_EQ(LoadGame(other, path, error), c.accepted) << error;
    EXPECT_EQ(other.GameIsOpen(), c.accepted);
    if (!c.accepted) {
      // The same words whichever text differs; a caller cannot tell from them what was wrong.
      EXPECT_EQ(error,
                "Naughty! What file are you trying to open, huh? \n"
                "It's no file we know of. Try again.");
    }
  }
}

TEST_F(SavedGameTest, EveryTruncationIsRefusedWithNothingRead) {
  AddCompanies(2);
  auto trade = std::make_unique<TradeRecordC>();
  trade->sSymbol = "ALD";
  session.State().TradeRecords.push_back(std::move(trade));
  const Bytes full = SaveBytes();
  // Tries every length from 0 to one byte short of the whole, so the cut falls inside every field
  // and between any two. ASSERT ends the test at the first wrong length instead of reporting tens
  // of thousands.
  for (std::size_t length = 0; length < full.size(); ++length) {
    const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
    std::string error;
    ASSERT_EQ(Read(cut, error), nullptr) << "length " << length;
    ASSERT_NE(error.find("game.gam"), std::string::npos) << error;
    ASSERT_NE(error.find(kReadPastEndMessage), std::string::npos) << error;
  }
  std::string error;
  // The whole file is accepted, which shows that the refusals above came from the cut alone.
  EXPECT_NE(Read(full, error), nullptr) << error;
}

TEST_F(SavedGameTest, AFailedLoadLeavesNoGameOpen) {
  AddCompanies(2);
  // Any value other than the 40 of a new game will do. It stands in both the open game and the
  // file, so finding 40 after the failed load proves that neither survived.
  session.State().Broker->StockComm.dStockBase = 99;
  const Bytes full = SaveBytes();
  const std::string path = PathOf("short.gam");
  // Only the last byte is missing, so the reader gets through nearly everything before it fails.
  WriteFile(path, Bytes(full.begin(), full.end() - 1));
  std::string error;
  ASSERT_TRUE(session.GameIsOpen());
  EXPECT_FALSE(LoadGame(session, path, error));
  EXPECT_FALSE(session.GameIsOpen());
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_TRUE(session.State().Companies.empty());
  // The sections read before the end was reached are discarded too.
  EXPECT_EQ(session.State().Broker->StockComm.dStockBase, 40);

  EXPECT_FALSE(LoadGame(session, PathOf("missing.gam"), error));
  EXPECT_NE(error.find("missing.gam"), std::string::npos) << error;
}

// A save whose file cannot be written says so on the status line and never
// shows the texts of a save that happened; a good save shows them all.
TEST_F(SavedGameTest, AFailedSaveShowsItsErrorAndNoneOfTheSavedTexts) {
  AddCompanies(2);
  std::string error;
  host.statusTexts.clear();
  // The folder "gone" does not exist, so the file cannot be created.
  const std::string vanished = PathOf("gone/game.gam");
  EXPECT_FALSE(SaveGame(session, vanished, error));
  // Exactly one text: SaveGame may show those of the sections only once the file is written.
  ASSERT_EQ(host.statusTexts.size(), 1u);
  EXPECT_EQ(host.statusTexts.back(), error);
  EXPECT_NE(error.find(vanished), std::string::npos) << error;

  host.statusTexts.clear();
  ASSERT_TRUE(SaveGame(session, PathOf("game.gam"), error)) << error;
  EXPECT_EQ(host.statusTexts.front(), "Saved game ID info");
  EXPECT_EQ(host.statusTexts.back(), "Timer info saved");
}

// Open replaces the game and reads the file into that fresh state: no second
// state is built, so no draws beyond those of the companies read (each new
// stock draws its placeholder symbol).
TEST_F(SavedGameTest, OpenReadsIntoTheOneFreshGameState) {
  AddCompanies(2);
  const std::string path = PathOf("two.gam");
  WriteFile(path, SaveBytes());
  GameSession other(host);
  other.ReplaceGame();  // as File > Open does before it asks for the file
  const GameState* fresh = &other.State();
  // A copy taken after ReplaceGame, so draws made there do not count. Moved on by one draw for
  // each company, it is where the session's own generator must stand after the load.
  GameRandom expected = other.context.random;
  for (int company = 0; company < 2; ++company) expected.Random(9999);
  std::string error;
  ASSERT_TRUE(LoadGame(other, path, error)) << error;
  // The same address as before the load: the state was filled and not exchanged for another.
  EXPECT_EQ(&other.State(), fresh);
  EXPECT_EQ(other.context.random.S, expected.S);
  EXPECT_EQ(other.State().Companies.size(), 2u);
}

// Counts the file cannot back: they fail, or read nothing, without building
// what they claim.
TEST_F(SavedGameTest, CountsAreCheckedAgainstTheFile) {
  const auto putI16 = [](Bytes& b, std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  };
  AddCompanies(2);
  const Bytes good = SaveBytes();
  std::string error;

  Bytes huge = good;
  // The largest count a signed 16-bit number can hold, in a file with the bytes of two companies.
  putI16(huge, kCompanyCountAt, 32767);
  EXPECT_EQ(Read(huge, error), nullptr);
  EXPECT_NE(error.find(kReadPastEndMessage), std::string::npos) << error;

  Bytes tooManyLines = good;
  // The list has 50 lines, with indexes 0 to 49, so the 51st is refused with a message naming
  // index 50.
  putI16(tooManyLines, kNewsHistoryCountAt, 51);
  EXPECT_EQ(Read(tooManyLines, error), nullptr);
  EXPECT_NE(error.find(ListIndexMessage(50)), std::string::npos) << error;

  // A negative count reads no record: with the companies' bytes cut out the
  // rest of the file reads as before.
  Bytes negative(good.begin(), good.begin() + kCompanyCountAt);
  // Two bytes of 0xFF are -1 as a signed 16-bit number.
  negative.push_back(0xFF);
  negative.push_back(0xFF);
  // Goes on after the old count and both company records, so the next thing read is the trade
  // count.
  negative.insert(negative.end(), good.begin() + kCompanyCountAt + 2 + 2 * kCompanyRecordSize, good.end());
  auto state = Read(negative, error);
  ASSERT_NE(state, nullptr) << error;
  EXPECT_FALSE(state->GameIsOpen());

  Bytes fewerLines = good;
  putI16(fewerLines, kNewsHistoryCountAt, 0);
  // The 50 line records are cut out along with the count that announced them; otherwise the reader
  // would take them for the sections that follow.
  fewerLines.erase(fewerLines.begin() + kNewsHistoryCountAt + 2,
                   fewerLines.begin() + kNewsHistoryCountAt + 2 + 50 * kLineRecordSize);
  state = Read(fewerLines, error);
  ASSERT_NE(state, nullptr) << error;
  // With no line read, the list stays as a new NewsC has it.
  EXPECT_EQ(state->News->History, NewsC().History);
}

TEST_F(SavedGameTest, SaveReplacesTheFileAndReportsAFolderItCannotWrite) {
  AddCompanies(2);
  const std::string path = PathOf("game.gam");
  // Longer than the save, so a file that was only overwritten from the start would keep a tail and
  // show the wrong size.
  WriteFile(path, Bytes(100000, 0xAB));
  std::string error;
  ASSERT_TRUE(SaveGame(session, path, error)) << error;
  EXPECT_EQ(fs::file_size(path), 59243u);
  // The game and its history, no temporary file left behind.
  EXPECT_TRUE(fs::exists(PathOf("game.history")));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);

  const std::string nowhere = PathOf("no-such-folder/game.gam");
  EXPECT_FALSE(SaveGame(session, nowhere, error));
  EXPECT_NE(error.find(nowhere), std::string::npos) << error;
}

}  // namespace
