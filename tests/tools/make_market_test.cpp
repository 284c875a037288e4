/*
 * Turns a market description into a company file and checks the result by reading it back with the
 * game's own reader. The first tests call MakeMarket in memory, where the result holds either the
 * bytes or a list of errors with line numbers. They check values derived from the description,
 * that the seed alone decides the random part, and that companies do not influence each other. The
 * later tests run the whole command on files in a scratch folder and check its exit status, its
 * messages and what is left on disk.
 */
#include "market_maker/make_market_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "core/saved_io.h"
#include "description_fixture.h"
#include "market/company_file.h"
#include "market_maker/market_checks.h"
#include "support/scratch_folder.h"

namespace {

CompanyList ReadBack(const std::vector<std::uint8_t>& bytes, NewGameCalendar& calendar) {
  CompanyList companies;
  std::string error;
  EXPECT_TRUE(ReadCompanyFile(bytes, "made.cos", calendar.context, companies, error)) << error;
  return companies;
}

// The saved form of a company as bytes, so that two companies can be compared in every saved field
// at once.
std::vector<std::uint8_t> Record(const CompanyC& company) {
  BinaryWriter out;
  SaveSaved(out, company);
  return out.TakeData();
}

TEST(MakeMarket, WritesACompanyFileTheGameReads) {
  const MadeMarket made = MakeMarket(ValidDescription());
  // The message is built only when the check fails, and then there is at least one error for
  // front() to return.
  ASSERT_TRUE(made.errors.empty()) << made.errors.front();
  EXPECT_EQ(made.companyCount, 3);
  EXPECT_EQ(made.bytes.size(), kCompanyFileHeaderSize + 3 * kCompanyRecordSize);

  NewGameCalendar calendar;
  const CompanyList companies = ReadBack(made.bytes, calendar);
  ASSERT_EQ(companies.size(), 3u);
  EXPECT_TRUE(MarketProblems(companies, calendar.timer).empty());

  const CompanyC& a = *companies[0];
  EXPECT_EQ(a.sName, "Alpha Test Works");
  // The two description lines are joined with a space between them.
  EXPECT_EQ(a.sDescription, "Makes test equipment. Sells it too.");
  EXPECT_EQ(a.Stock.sSymbol, " ALP ");
  EXPECT_EQ(a.enIndustry, 7);
  // The price is brought to eighths. The 23.3 described lies between 23.25 and 23.375 and ends up
  // at the upper one.
  EXPECT_EQ(a.Stock.dGameStart, 23.375);
  EXPECT_EQ(a.Stock.dLastTrade, 23.375);
  EXPECT_EQ(a.Insider.sInsiderName, "Ann Tester");
  EXPECT_EQ(a.Insider.liRemaining, 50000);
  EXPECT_EQ(a.dLastDivPerShare, 0.25);
  EXPECT_EQ(a.LastDivDate.sText, "Mon  Feb 2, 006");
  EXPECT_EQ(a.CurFinInfo.dNetEarnings, 3999.9);    // the default statement's figures
  EXPECT_EQ(a.PrevFinInfo.dOpRevenues, 37575.35);  // 95 % of 39553
  EXPECT_EQ(a.PrevFinInfo.liSharesOut, 1000000);
  EXPECT_EQ(a.GoodNewsPoints, 0);
  // Near series expire on the last Friday of April, far ones of May.
  EXPECT_EQ(a.EquityOptions.At(1).ExpiryDate.sText, "Fri  Apr 24, 006");
  EXPECT_EQ(a.EquityOptions.At(8).ExpiryDate.sText, "Fri  May 29, 006");

  const CompanyC& b = *companies[1];
  // The flags of this company are separated once by a comma and once by a space, and all three
  // must take effect.
  EXPECT_FALSE(b.ffIsBullish);
  EXPECT_FALSE(b.ffTradesStockOptions);
  EXPECT_FALSE(b.ffPaysDividend);
  // This company has a last-day of its own, 12 March, so its newest record is a day older than the
  // market's Friday the 13th.
  EXPECT_EQ(b.Stock.DailyRecords[0].Date.sText, "Thu  Mar 12, 006");
  EXPECT_EQ(b.EquityOptions.At(1).dStrike, 0.0);  // no series listed
  // Revenues of 3955 and 50 make 4005, against expenses of 4200.
  EXPECT_LT(b.CurFinInfo.dNetEarnings, 0);        // expenses above revenues
  EXPECT_EQ(b.CurFinInfo.dTaxRate, 35.0);

  EXPECT_FALSE(companies[2]->ffInIndex);
  EXPECT_FALSE(companies[2]->ffInAvergae);
}

TEST(MakeMarket, GivesTheSameBytesForTheSameSeed) {
  const MadeMarket first = MakeMarket(ValidDescription());
  EXPECT_EQ(MakeMarket(ValidDescription()).bytes, first.bytes);
  // A seed passed as an argument takes the place of the one in the description. Here both are 77,
  // so nothing changes; with 78 the argument must win.
  EXPECT_EQ(MakeMarket(ValidDescription(), 77).bytes, first.bytes);
  EXPECT_NE(MakeMarket(ValidDescription(), 78).bytes, first.bytes);
}

TEST(MakeMarket, LeavesOtherCompaniesAsTheyWereWhenOneIsRemoved) {
  std::string text = ValidDescription();
  const std::size_t beta = text.find("company: Beta"), gamma = text.find("company: Gamma");
  // Cuts from Beta's first line up to Gamma's, which moves Gamma from third place to second.
  const std::string withoutBeta = text.substr(0, beta) + text.substr(gamma);
  NewGameCalendar calendar;
  const CompanyList all = ReadBack(MakeMarket(text).bytes, calendar);
  const CompanyList fewer = ReadBack(MakeMarket(withoutBeta).bytes, calendar);
  ASSERT_EQ(fewer.size(), 2u);
  EXPECT_EQ(Record(*fewer[0]), Record(*all[0]));
  // Gamma must be the same to the byte although its place has changed, so its random values may
  // depend neither on its position nor on what was drawn for companies before it.
  EXPECT_EQ(Record(*fewer[1]), Record(*all[2]));
}

TEST(MakeMarket, RefusesACompanyTooCheapForOptions) {
  std::string text = ValidDescription();
  // The first match is Alpha's price, and 11 is the length of the text replaced. The number of
  // lines stays the same.
  text.replace(text.find("price: 23.3"), 11, "price: 1.5");
  const MadeMarket made = MakeMarket(text);
  EXPECT_TRUE(made.bytes.empty());
  ASSERT_EQ(made.errors.size(), 1u);
  EXPECT_EQ(made.errors[0].rfind("line 6: company 'Alpha Test Works' trades too low for options", 0), 0u)
      << made.errors[0];
}

// The command on real files: nothing is written on an error, the old file
// stays as it was.
class MakeMarketCommand : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = dir_.PathOf(name);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the command opens it. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  int Run(const SubcommandArgs& args) {
    // Both streams are emptied first, so each check sees only the output of the latest run.
    out_.str("");
    err_.str("");
    return RunMakeMarket(args, out_, err_);
  }

  ScratchFolder dir_{"make_market"};
  std::ostringstream out_, err_;
};

TEST_F(MakeMarketCommand, WritesTheFileAndSaysSo) {
  const std::string description = Write("test.market", ValidDescription());
  const std::string output = dir_.PathOf("test.cos");
  EXPECT_EQ(Run({description, output}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "wrote " + output + ": 3 companies\n");
  std::vector<std::uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(ReadWholeFile(output, bytes, error));
  EXPECT_EQ(bytes, MakeMarket(ValidDescription()).bytes);
}

TEST_F(MakeMarketCommand, WritesNothingOnADescriptionError) {
  std::string text = ValidDescription();
  // Only Gamma has a volume of 800, and its line is the 55th of the description, the number the
  // message must give.
  text.replace(text.find("volume: 800"), 11, "volume: lots");
  const std::string description = Write("bad.market", text);
  // The output exists beforehand, so that the test can tell a file left alone from one emptied or
  // replaced.
  const std::string output = Write("old.cos", "the old file");
  EXPECT_EQ(Run({description, output}), 1);
  EXPECT_EQ(err_.str(), description + ": line 55: 'lots' is not a whole number\nmake-market: nothing written\n");
  std::vector<std::uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(ReadWholeFile(output, bytes, error));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "the old file");
}

// Wrong or absent arguments give status 2, and a description that cannot be read gives 1. Help
// that was asked for is a success and goes to the normal output, while the usage after a mistake
// goes to the error output.
TEST_F(MakeMarketCommand, ExplainsItsArguments) {
  const std::string description = Write("test.market", ValidDescription());
  EXPECT_EQ(Run({}), 2);
  EXPECT_NE(err_.str().find("usage: taviro-tool make-market"), std::string::npos);
  EXPECT_EQ(Run({description, "x.cos", "--seed", "-1"}), 2);
  EXPECT_NE(err_.str().find("--seed needs a whole number"), std::string::npos);
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out_.str().find("MARKET_FORMAT.md"), std::string::npos);
  EXPECT_EQ(Run({dir_.PathOf("missing.market"), "x.cos"}), 1);
  EXPECT_NE(err_.str().find("missing.market"), std::string::npos);
}

}  // namespace
