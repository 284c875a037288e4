// The CSV exports: RFC 4180 quoting, and every table read back with a CSV
// reader and set against the engine's own figures.
#include <gtest/gtest.h>

#include "core/file_io.h"
#include "core/number_text.h"
#include "game/csv_export.h"
#include "game/progress_recording.h"
#include "game/trading_account.h"
#include "market/market_tables.h"
#include "market/statement_text.h"
#include "support/csv_reader.h"
#include "support/held_positions.h"
#include "support/scratch_folder.h"
#include "support/trading_fixture.h"

namespace {

// A comma, a quote, a line feed, a carriage return or a leading space calls for quotes, and a
// quote inside is doubled. Plain text, a number and the empty field are written bare.
TEST(CsvTest, FieldsAreQuotedOnlyWhereTheyMustBe) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"12.5", "12.5"},
      {"Smith, Jones & Co", "\"Smith, Jones & Co\""},
      {"the \"best\" stock", "\"the \"\"best\"\" stock\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {" padded", "\" padded\""},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.field), c.written) << c.field;
  // The last field is empty, so the record ends in a comma before its CR and LF.
  EXPECT_EQ(CsvRecord({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

// Writes a table and parses it again. The note with a line break inside must come back as one
// field, or the count of four records, the header and three rows, would be off.
TEST(CsvTest, AReaderGetsBackEveryFieldAsItWas) {
  const CsvTable table{{"Name", "Note"}, {{"Smith, Jones", "said \"buy\"\r\nthen sold"}, {"", " x "}, {"\"", ","}}};
  CsvRows rows;
  ASSERT_TRUE(ReadCsv(CsvText(table), rows));
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], table.header);
  for (std::size_t i = 0; i < table.rows.size(); ++i) EXPECT_EQ(rows[i + 1], table.rows[i]);
}

TEST(CsvTest, EveryTableHasItsNameForScripts) {
  for (const CsvExportKind& kind : CsvExportKinds()) {
    EXPECT_EQ(CsvExportNamed(kind.name), kind.what);
    // Addresses are compared: KindOf has to hand back the very entry that CsvExportKinds iterates
    // over, not a copy.
    EXPECT_EQ(&KindOf(kind.what), &kind);
  }
  EXPECT_FALSE(CsvExportNamed("trades"));
}

// The trading fixture's game with a position, an order and a history.
class CsvExportTest : public TradingTest {
 protected:
  CsvExportTest() {
    CompanyC& first = *state->Companies[0];
    // The comma and quotes make the name need quoting wherever a table shows it. It has to be set
    // before AddHeldShares, which is given the same name for the record.
    first.sName = "Smith, Jones \"Mills\"";
    AddHeldShares(*state, first.sName, first.Stock.sSymbol, 300, 12.125).OpenDate = DateC(7, 2, 6, DateC::kSaturday);
    // Left unfilled, so it comes out in the account's first grid, while the 300 held shares come
    // out in the second.
    TradeRecordC& order = AddRecord(tkLongEquity, 50, 11.5);
    order.OpenDate = DateC(19, 3, 6, DateC::kThursday);
  }

  // The table as a reader reads the file written.
  CsvRows Exported(CsvExport what, const CompanyC* company = nullptr) {
    // Goes through a real file, so that the writing is tested along with the formatting. Repeated
    // calls in a test use the same path, and each must replace the table before it.
    const std::string path = folder.PathOf("table.csv");
    std::string error;
    EXPECT_TRUE(WriteCsvFile(path, ExportTable(*state, what, company), error)) << error;
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    CsvRows rows;
    EXPECT_TRUE(ReadCsv(std::string(bytes.begin(), bytes.end()), rows));
    // Every record has the header's fields.
    for (const auto& row : rows) EXPECT_EQ(row.size(), rows.front().size());
    return rows;
  }

  ScratchFolder folder{"csv-export"};
};

TEST_F(CsvExportTest, TheAccountGivesBothGridsWithIsoDates) {
  const CsvRows rows = Exported(CsvExport::Account);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], "Grid");
  EXPECT_EQ(rows[0][4], "Tr Date");
  EXPECT_EQ(rows[1][0], "Unfilled");
  EXPECT_EQ(rows[1][1], "50");
  // ISO dates pad the year to four digits, so year 6 is 0006.
  EXPECT_EQ(rows[1][4], "0006-03-19");
  EXPECT_EQ(rows[1][5], "11.5");
  EXPECT_EQ(rows[2][0], "Portfolio");
  EXPECT_EQ(rows[2][1], "300");
  EXPECT_EQ(rows[2][4], "0006-02-07");
  EXPECT_EQ(rows[2][5], "12.125");
  EXPECT_EQ(rows[2][6], "3637.5");  // no thousands separator
  // The figures are the trading account's own, but for the dates.
  const AccountStatement statement = BuildAccountStatement(*state);
  // Field 0 names the grid, so cell c stands in field c + 1. Cell 3 is the date, which the account
  // writes in its own form and the export as 0006-02-07.
  for (std::size_t c = 0; c < kUnfilledColumnCount; ++c) {
    if (c != 3) {
      EXPECT_EQ(rows[2][c + 1], statement.portfolio[0].cells[c]) << c;
    }
  }
}

TEST_F(CsvExportTest, TheHistoryGivesEveryRowAndFigure) {
  state->Timer->Today = DateC(20, 3, 6, DateC::kFriday);
  RecordProgress(*state);
  // RecordProgress keeps a day under the timer's date, so date and cash must be set before the
  // call.
  state->Timer->Today = DateC(23, 3, 6, DateC::kMonday);
  Cash() = 123456.75;
  RecordProgress(*state);
  const CsvRows rows = Exported(CsvExport::History);
  const auto& days = state->History->Days;
  ASSERT_EQ(rows.size(), days.size() + 1);
  EXPECT_EQ(rows[0][0], "Date");
  EXPECT_EQ(rows[0][1], "Net worth");
  EXPECT_EQ(rows[2][0], "0006-03-23");
  EXPECT_EQ(rows[2][2], "123456.75");
  for (std::size_t i = 0; i < days.size(); ++i) {
    // Compared as exact doubles, so the text has to carry enough digits to read back to the same
    // value.
    EXPECT_EQ(std::stod(rows[i + 1][1]), days[i].netWorth);
    EXPECT_EQ(std::stod(rows[i + 1][4]), days[i].optionValue);
    EXPECT_EQ(std::stod(rows[i + 1][7]), days[i].indexLevel);
  }
}

TEST_F(CsvExportTest, TheTradingTablesGiveEveryCompanysRow) {
  const struct {
    CsvExport what;
    TradingPeriod period;
  } tables[] = {
      {CsvExport::Days, TradingPeriod::Day},
      {CsvExport::Weeks, TradingPeriod::Week},
      {CsvExport::Months, TradingPeriod::Month},
      {CsvExport::Years, TradingPeriod::Year},
  };
  for (const auto& t : tables) {
    const CsvRows rows = Exported(t.what);
    ASSERT_EQ(rows.size(), state->Companies.size() + 1);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Company", "52Wk H", "52Wk L", "Stock Ticker", "High", "Low", "Close",
                                                 "Volume", "P/E"}));
    for (std::size_t i = 0; i < state->Companies.size(); ++i) {
      const CompanyC& company = *state->Companies[i];
      EXPECT_EQ(rows[i + 1][0], company.sName);
      const TradingRow row = TradingRowOf(company, t.period);
      // Without the company name in front, the fields must equal the texts that TradingRowOf makes
      // for the same period.
      EXPECT_EQ(std::vector<std::string>(rows[i + 1].begin() + 1, rows[i + 1].end()),
                std::vector<std::string>(row.begin(), row.end()));
    }
  }
}

TEST_F(CsvExportTest, TheInsiderTableHasOnlyInsidersWithNames) {
  EXPECT_EQ(Exported(CsvExport::Insiders).size(), 1u);  // the header alone
  InsiderC& insider = state->Companies[1]->Insider;
  // The name is what brings this insider into the table; those of the other companies stay out.
  insider.sInsiderName = "Ada Quill";
  insider.InsiderTradeDate = DateC(3, 11, 5, DateC::kTuesday);
  insider.liLastVolume = 25000;
  insider.dLastPrice = 30.25;
  const CsvRows rows = Exported(CsvExport::Insiders);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "Insider");
  EXPECT_EQ(rows[1][0], "Ada Quill");
  EXPECT_EQ(rows[1][1], state->Companies[1]->sName);
  EXPECT_EQ(rows[1][2], "0005-11-03");
  EXPECT_EQ(rows[1][4], "25000");
  EXPECT_EQ(rows[1][5], "30.25");
}

TEST_F(CsvExportTest, ACompanysStatementAndItsPriceHistory) {
  const CompanyC& company = *state->Companies[0];
  const CsvRows statement = Exported(CsvExport::Statement, &company);
  EXPECT_EQ(statement[0], (std::vector<std::string>{"Item", "Last year", "Year before"}));
  const StatementPage page = StatementPageOf(company.CurFinInfo);
  // The header comes before the balance lines, so there must be more rows than balance lines
  // before they are read by position.
  ASSERT_GT(statement.size(), page.balance.size());
  EXPECT_EQ(statement[1][0], page.balance[0].caption);
  EXPECT_EQ(statement[1][1], page.balance[0].value);
  // Last year is CurFinInfo, and the year before is PrevFinInfo.
  EXPECT_EQ(statement[1][2], StatementPageOf(company.PrevFinInfo).balance[0].value);
  EXPECT_EQ(statement.back()[0], "Earnings per share:");
  // EarningsPerShare is dereferenced, so the company needs a figure there.
  EXPECT_EQ(std::stod(statement.back()[1]), *company.CurFinInfo.EarningsPerShare());

  const CsvRows prices = Exported(CsvExport::Prices, &company);
  // One row per daily record below the header, in the order of the vector.
  ASSERT_EQ(prices.size(), company.Stock.DailyRecords.size() + 1);
  EXPECT_EQ(prices[0], (std::vector<std::string>{"Date", "High", "Low", "Close", "Volume"}));
  for (std::size_t i = 0; i < company.Stock.DailyRecords.size(); ++i) {
    const TradeStatsC& day = company.Stock.DailyRecords[i];
    EXPECT_EQ(prices[i + 1][0], IsoDate(day.Date));
    EXPECT_EQ(std::stod(prices[i + 1][3]), day.dClose);
    EXPECT_EQ(std::stol(prices[i + 1][4]), day.liVolume);
  }
}

TEST_F(CsvExportTest, AFileThatCannotBeWrittenSaysSoAndLeavesNothing) {
  std::string error;
  // The folder does not exist, so the file cannot be opened; the error text must name the folder
  // from the path.
  EXPECT_FALSE(
      WriteCsvFile(folder.PathOf("no-folder/table.csv"), ExportTable(*state, CsvExport::Days, nullptr), error));
  EXPECT_NE(error.find("no-folder"), std::string::npos) << error;
}

}  // namespace
