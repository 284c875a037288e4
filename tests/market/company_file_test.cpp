/*
 * Builds a small three-company market, turns it into company file bytes, and checks both what the
 * file holds and what game NewGame makes of it. The usual path runs from AddMarket through Bytes
 * and Store to NewGame, after which a test reads the session's state and what the recording host
 * was told. AddMarket has to come before Bytes, which saves the companies as the fixture holds
 * them at that moment. The later tests feed in damaged, missing or repeated files and check the
 * reported errors and whether a game is open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/binary_io.h"
#include "core/saved_io.h"
#include "game/game_session.h"
#include "game/new_game.h"
#include "market/company_file.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class CompanyFileTest : public ::testing::Test {
 protected:
  RecordingHost host;
  // Members are destroyed in reverse order, so the companies, which are built on session.context,
  // go before the session, and the session before its host.
  GameSession session{host};
  std::vector<std::unique_ptr<CompanyC>> companies;
  ScratchFolder folder{"company_file"};

  // Three companies; A's closes rise by 1 a day into the past, so the index's
  // day d (from 0) is 100 + d. B does not trade options; C is not in the average.
  void AddMarket() {
    // A last traded at 21 but has a latest close of 20, so the last trades add up to 101 and the
    // latest closes to 100. The tests use this gap to tell which prices a figure was worked out
    // from.
    const double lastTrades[] = {21, 30, 50};
    const char* names[] = {"Alder Mills", "Brightwater", "Cobalt Works"};
    for (int i = 0; i < 3; ++i) {
      companies.push_back(std::make_unique<CompanyC>(session.context));
      CompanyC& c = *companies.back();
      c.sName = names[i];
      c.Stock.sSymbol = std::string(1, static_cast<char>('A' + i));
      c.Stock.dLastTrade = lastTrades[i];
      for (std::size_t d = 0; d < kDailyRecordCount; ++d) {
        const double base = i == 0 ? 20 : i == 1 ? 30 : 50;
        c.Stock.DailyRecords[d].dClose = i == 0 ? base + static_cast<double>(d) : base;
        c.Stock.DailyRecords[d].Date = DateC(14, 1, 0, 7);  // a Saturday
      }
      c.EquityOptions.At(1).dStrike = 19 + i;
      c.EquityOptions.At(6).liOpenInterest = 250 + i;
    }
    companies[1]->ffTradesStockOptions = false;
    companies[2]->ffInAvergae = false;
  }

  std::vector<std::uint8_t> Bytes(const std::string& note = "Made for a test") {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // A non-fatal check, because GoogleTest's ASSERT macros only work in functions that return
    // void. On failure the test goes on with whatever bytes were made.
    EXPECT_TRUE(CompanyFileBytes(companies, note, bytes, error)) << error;
    return bytes;
  }

  std::string Store(const std::vector<std::uint8_t>& bytes, const std::string& name = "market.cos") {
    std::string path = folder.PathOf(name);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before NewGame opens it. Binary mode keeps bytes that look like newlines from being changed
    // on Windows.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
};

TEST_F(CompanyFileTest, RecordsFollowTheHeaderAndReadBackExactly) {
  AddMarket();
  const std::vector<std::uint8_t> bytes = Bytes();
  ASSERT_EQ(bytes.size(), kCompanyFileHeaderSize + 3 * kCompanyRecordSize);
  // 8 bytes of signature, 256 for the note (a length byte and 255 characters) and 2 for the
  // company count make 266. That puts the count at byte 264, where the bad-file test edits it.
  EXPECT_EQ(kCompanyFileHeaderSize, 266u);
  BinaryReader header(bytes);
  EXPECT_EQ(header.F64(), 61658.0);
  EXPECT_EQ(header.Text(255), "Made for a test");
  EXPECT_EQ(header.I16(), 3);
  for (std::size_t i = 0; i < 3; ++i) {
    // Each record starts with ten flags, then its name after 27 bytes.
    const std::size_t start = kCompanyFileHeaderSize + i * kCompanyRecordSize;
    // Text is stored as a length byte followed by its characters, so Alder Mills puts 11 at byte
    // 27 and 'A' at byte 28.
    EXPECT_EQ(bytes[start + 27], companies[i]->sName.size());
    EXPECT_EQ(bytes[start + 28], static_cast<std::uint8_t>(companies[i]->sName[0]));
  }

  std::vector<std::unique_ptr<CompanyC>> read;
  std::string error;
  ASSERT_TRUE(ReadCompanyFile(bytes, "market.cos", session.context, read, error)) << error;
  ASSERT_EQ(read.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Comparing the saved bytes of both companies covers all that a record holds, without a check
    // for each field.
    BinaryWriter original, copy;
    SaveSaved(original, *companies[i]);
    SaveSaved(copy, *read[i]);
    EXPECT_EQ(copy.Data(), original.Data()) << "company " << i;
  }
  EXPECT_EQ(read[1]->sName, "Brightwater");
  EXPECT_FALSE(read[1]->ffTradesStockOptions);
  const std::vector<std::string> expectedStatus = {"Loaded company Alder Mills", "Loaded company Brightwater",
                                                   "Loaded company Cobalt Works"};
  EXPECT_EQ(host.statusTexts, expectedStatus);
}

TEST_F(CompanyFileTest, WrittenFileOpensAsANewGame) {
  AddMarket();
  const std::string path = folder.PathOf("written.cos");
  std::string error;
  ASSERT_TRUE(WriteCompanyFile(path, companies, "note", error)) << error;
  EXPECT_EQ(fs::file_size(path), kCompanyFileHeaderSize + 3 * kCompanyRecordSize);
  ASSERT_TRUE(NewGame(session, path));
  EXPECT_TRUE(session.GameIsOpen());
  EXPECT_EQ(session.State().Companies.size(), 3u);
  EXPECT_TRUE(host.errors.empty());
}

TEST_F(CompanyFileTest, NewGameSetsUpDateOptionsIndexAndAverage) {
  AddMarket();
  ASSERT_TRUE(NewGame(session, Store(Bytes())));
  const GameState& state = session.State();

  // The second company's latest day, a Saturday, moved on to Monday.
  const DateC& today = state.Timer->Today;
  EXPECT_TRUE(today.SameDay(DateC(16, 1, 0, 2)));
  EXPECT_EQ(today.bDayOfWeek, 2);
  EXPECT_EQ(host.dateBar, today.sText);
  EXPECT_EQ(host.dateBar, "Mon  Jan 16, 000");

  // Near series expire on the last Friday of February, far ones of March.
  for (const OptnSeriesCntrC* options :
       {&state.Companies[0]->EquityOptions, &state.Companies[2]->EquityOptions, state.IndexOptions.get()}) {
    for (int n = 1; n <= 8; ++n) {
      const OptSeriesC& s = options->At(n);
      const DateC expiry = n <= 4 ? DateC(24, 2, 0, 6) : DateC(31, 3, 0, 6);
      const DateC lastTrade = n <= 4 ? DateC(23, 2, 0, 5) : DateC(30, 3, 0, 5);
      EXPECT_TRUE(s.ExpiryDate.SameDay(expiry)) << "series " << n;
      EXPECT_EQ(s.ExpiryDate.bDayOfWeek, 6);
      EXPECT_TRUE(s.LastTradeDate.SameDay(lastTrade)) << "series " << n;
      EXPECT_EQ(s.LastTradeDate.bDayOfWeek, 5);
    }
  }
  // A company without options keeps the dates of its file; every company
  // keeps its strikes and open interest.
  EXPECT_TRUE(state.Companies[1]->EquityOptions.At(1).ExpiryDate.SameDay(DateC()));
  EXPECT_EQ(state.Companies[2]->EquityOptions.At(1).dStrike, 21.0);
  EXPECT_EQ(state.Companies[0]->EquityOptions.At(6).liOpenInterest, 250);

  // The index: divisor from the latest closes, one level per stored day.
  const IndexStatsC& index = *state.IndexStats;
  EXPECT_EQ(index.dDivisor, 100.0);
  EXPECT_EQ(index.dSum, 101.0);  // from the rebase on the last prices
  for (std::size_t d = 0; d < kDailyLevelCount; ++d)
    EXPECT_EQ(index.DailyLevels[d], 100.0 + static_cast<double>(d)) << "day " << d;
  EXPECT_EQ(index.MonthlyLevels[0], 0.0);

  // Index series listed on levels 2 to 6 (101..105, mean 103).
  const OptnSeriesCntrC& indexOptions = *state.IndexOptions;
  // Measured from the mean of 103 these lie at +2, +1.5, -1, -0.5, +3, +2, -2 and -1. Levels 2 to
  // 6 are DailyLevels[1] to DailyLevels[5], so the latest day takes no part; days 0 to 4 would
  // give a mean of 102 and other strikes.
  const double strikes[] = {105, 104.5, 102, 102.5, 106, 105, 101, 102};
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(indexOptions.At(n).dStrike, strikes[n - 1]) << "series " << n;
    EXPECT_EQ(indexOptions.At(n).dLastPremium, 1.0);
    EXPECT_EQ(indexOptions.At(n).liVolume, 10);
    EXPECT_EQ(indexOptions.At(n).liOpenInterest, 100);
  }

  // The average of A and B: last prices 21 and 30, stored closes 20 + d and 30.
  const AverageStatsC& average = *state.AverageStats;
  // (21 + 30) / 2, from the last prices. The daily figures use the closes instead: (20 + 30) / 2 =
  // 25 on day 0 and (50 + 30) / 2 = 40 on day 30. Counting C, at 50, would raise them all.
  EXPECT_EQ(average.dGameStart, 25.5);
  EXPECT_EQ(average.iCount, 2);
  EXPECT_EQ(average.DailyAverages[0], 25.0);
  EXPECT_EQ(average.DailyAverages[1], 25.5);
  EXPECT_EQ(average.DailyAverages[30], 40.0);
  EXPECT_EQ(average.MonthlyAverages[0], 0.0);

  const std::vector<std::string> status = {
      "Loaded company Alder Mills", "Loaded company Brightwater", "Loaded company Cobalt Works", "Doing stuff ",
      "Doing more stuff ",          "Yes, even more stuff ",      "Company info loaded"};
  EXPECT_EQ(host.statusTexts, status);
  const std::vector<StatusColour> colours = {StatusColour::Red,   StatusColour::Black, StatusColour::Yellow,
                                             StatusColour::Black, StatusColour::Blue,  StatusColour::Black};
  EXPECT_EQ(host.statusColours, colours);
  // Two option companies and the index, then 31 index days and 31 average days.
  EXPECT_EQ(host.progressMarks, 3 + 31 + 31);
}

TEST_F(CompanyFileTest, GameDateMovesPastWeekendsAndHolidaysAfterTheExpiriesAreSet) {
  // In the first case Saturday 30 January opens the game on Monday 1 February, yet the near expiry
  // is 26 February, in the month after the stored date. Counting from the opening date instead
  // would make March the near month.
  struct Case {
    DateC latestDay;  // the second company's latest daily record
    DateC today, nearExpiry, nearLastTrade, farExpiry, farLastTrade;
  } cases[] = {
      // A weekend at a month's end: the expiries still count from January.
      {DateC(30, 1, 0, 7), DateC(1, 2, 0, 2), DateC(26, 2, 0, 6), DateC(25, 2, 0, 5), DateC(26, 3, 0, 6),
       DateC(25, 3, 0, 5)},
      // 25 December on a weekday, into the next year.
      {DateC(25, 12, 2, 5), DateC(26, 12, 2, 6), DateC(30, 1, 3, 6), DateC(29, 1, 3, 5), DateC(27, 2, 3, 6),
       DateC(26, 2, 3, 5)},
      // A Sunday followed by the holiday.
      {DateC(24, 12, 0, 1), DateC(26, 12, 0, 3), DateC(26, 1, 1, 6), DateC(25, 1, 1, 5), DateC(23, 2, 1, 6),
       DateC(22, 2, 1, 5)},
  };
  AddMarket();
  for (const Case& c : cases) {
    const std::string label = c.latestDay.sText;
    // Bytes saves the companies as they are now, so the date must be set before the file is made
    // again. Each round opens its game over the last one.
    companies[1]->Stock.DailyRecords[0].Date = c.latestDay;
    ASSERT_TRUE(NewGame(session, Store(Bytes()))) << label;
    const DateC& today = session.State().Timer->Today;
    EXPECT_TRUE(today.SameDay(c.today)) << label << " -> " << today.sText;
    EXPECT_EQ(today.bDayOfWeek, c.today.bDayOfWeek) << label;
    EXPECT_EQ(host.dateBar, c.today.sText) << label;
    const OptnSeriesCntrC& options = session.State().Companies[0]->EquityOptions;
    const std::pair<int, const DateC*> expected[] = {{1, &c.nearExpiry}, {5, &c.farExpiry}};
    for (const auto& [number, expiry] : expected) {
      const DateC& lastTrade = number == 1 ? c.nearLastTrade : c.farLastTrade;
      EXPECT_TRUE(options.At(number).ExpiryDate.SameDay(*expiry))
          << label << " series " << number << ": " << options.At(number).ExpiryDate.sText;
      EXPECT_EQ(options.At(number).ExpiryDate.bDayOfWeek, 6) << label;
      EXPECT_TRUE(options.At(number).LastTradeDate.SameDay(lastTrade)) << label << " series " << number;
    }
  }
}

// Records the order of progress marks and pauses.
class PacingHost : public RecordingHost {
 public:
  // The base class still has to count the mark, since the test builds its expected string from
  // progressMarks.
  void AddProgressMark() override {
    RecordingHost::AddProgressMark();
    pacing += 'm';
  }
  void ShortPause() override { pacing += 'p'; }
  std::string pacing;
};

TEST_F(CompanyFileTest, EveryProgressMarkIsFollowedByAPause) {
  AddMarket();
  const std::string path = Store(Bytes());
  PacingHost pacingHost;
  GameSession pacedSession{pacingHost};
  ASSERT_TRUE(NewGame(pacedSession, path));
  std::string expected;
  for (int i = 0; i < pacingHost.progressMarks; ++i) expected += "mp";
  EXPECT_EQ(pacingHost.pacing, expected);
}

// With no members, the sums and counts behind the index and the average are zero. A plain 0.0 /
// 0.0 would give NaN, which equals nothing, not even itself, so the comparisons with 0.0 would
// fail.
TEST_F(CompanyFileTest, NoIndexOrAverageMembersDivideByNothing) {
  AddMarket();
  for (auto& c : companies) {
    c->ffInIndex = false;
    c->ffInAvergae = false;
  }
  ASSERT_TRUE(NewGame(session, Store(Bytes())));
  const GameState& state = session.State();
  EXPECT_EQ(state.IndexStats->dDivisor, 0.0);
  for (double level : state.IndexStats->DailyLevels) EXPECT_EQ(level, 0.0);
  EXPECT_EQ(state.AverageStats->dGameStart, 0.0);
  for (double value : state.AverageStats->DailyAverages) EXPECT_EQ(value, 0.0);
  // Series 5 is listed 3 above the mean, as in the full market, where 103 gave 106.
  EXPECT_EQ(state.IndexOptions->At(5).dStrike, 3.0);  // listed around 0
}

TEST_F(CompanyFileTest, BadFilesLeaveNoGameOpen) {
  AddMarket();
  const std::vector<std::uint8_t> good = Bytes();

  std::vector<std::uint8_t> wrongSignature = good;
  wrongSignature[7] ^= 0x01;
  std::vector<std::uint8_t> truncated(good.begin(), good.end() - kCompanyRecordSize / 2);
  // Ends inside the note, which fills bytes 8 to 263, so the signature is still whole and the read
  // fails only after it.
  std::vector<std::uint8_t> shortHeader(good.begin(), good.begin() + 100);
  // Leaves ten bytes of the first record after the header, so reading stops there whatever count
  // the header claims.
  std::vector<std::uint8_t> hugeCount(good.begin(), good.begin() + kCompanyFileHeaderSize + 10);
  hugeCount[264] = 0xFF;
  hugeCount[265] = 0x7F;  // 32767 companies claimed
  std::vector<std::uint8_t> oneCompany(good.begin(), good.begin() + kCompanyFileHeaderSize + kCompanyRecordSize);
  // The count is stored low byte first, so 3 becomes 1 and agrees with the one record kept. The
  // file is consistent, but the opening date comes from the second company, which it lacks.
  oneCompany[264] = 1;
  std::vector<std::uint8_t> negativeCount(good.begin(), good.begin() + kCompanyFileHeaderSize);
  // 0xFFFE read as a signed 16-bit number is -2, and the message expected below reports it as 0
  // companies.
  negativeCount[264] = 0xFE;
  negativeCount[265] = 0xFF;
  std::vector<std::uint8_t> badDate = good;
  // Month 13 in the second company's latest daily record (after flags,
  // figures, names, insider and the stock symbol).
  badDate[kCompanyFileHeaderSize + kCompanyRecordSize + 382 + 11 + 2] = 13;

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string expected;  // exact message, or a part of it
    bool exact;
  } cases[] = {
      {"signature", wrongSignature, kNotACompanyFileMessage, true},
      {"empty", {}, kNotACompanyFileMessage, true},
      {"truncated", truncated, "Read beyond end of file", false},
      {"short header", shortHeader, "Read beyond end of file", false},
      {"huge count", hugeCount, "Read beyond end of file", false},
      {"one company", oneCompany, "lists 1 company; a game needs at least 2", false},
      {"negative count", negativeCount, "lists 0 companies", false},
      {"bad date", badDate, "Brightwater no valid latest trading day", false},
  };
  for (const Case& c : cases) {
    host.errors.clear();
    const std::string path = Store(c.bytes, std::string(c.name) + ".cos");
    EXPECT_FALSE(NewGame(session, path)) << c.name;
    EXPECT_FALSE(session.GameIsOpen()) << c.name;
    ASSERT_EQ(host.errors.size(), 1u) << c.name;
    // The signature message is a fixed text and is compared whole. The others must also contain
    // the path of the file at hand.
    if (c.exact) {
      EXPECT_EQ(host.errors[0], c.expected) << c.name;
    } else {
      EXPECT_NE(host.errors[0].find(c.expected), std::string::npos) << c.name << ": " << host.errors[0];
      EXPECT_NE(host.errors[0].find(path), std::string::npos) << c.name << ": " << host.errors[0];
    }
  }
}

TEST_F(CompanyFileTest, MissingFileIsReportedByName) {
  const std::string path = folder.PathOf("nowhere.cos");
  EXPECT_FALSE(NewGame(session, path));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find(path), std::string::npos);
  EXPECT_FALSE(session.GameIsOpen());
}

TEST_F(CompanyFileTest, NewGameOverAnOpenGameReplacesIt) {
  AddMarket();
  const std::string path = Store(Bytes());
  ASSERT_TRUE(NewGame(session, path));
  // This change is made in memory only, so the name must come back from the file. Three companies
  // rather than six show that the old list was dropped, not added to.
  session.State().Companies[0]->sName = "Changed";
  ASSERT_TRUE(NewGame(session, path));
  EXPECT_EQ(session.State().Companies.size(), 3u);
  EXPECT_EQ(session.State().Companies[0]->sName, "Alder Mills");
}

}  // namespace
