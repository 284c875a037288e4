/*
 * Checks the text made from a company's financial statement and description: the statement page,
 * the ratio lines and the overview memo. The page and the ratios recompute the derived figures
 * from the entered ones, so a test sets only the inputs and reads the totals from the output.
 * Lines are compared in order and as exact strings, which fixes captions, sequence and number
 * format together.
 */
#include <gtest/gtest.h>

#include "core/game_context.h"
#include "core/number_text.h"
#include "market/statement_text.h"
#include "support/recording_host.h"

namespace {

// Reduces the lines to caption and value so that a whole section compares at once. The total flag
// and the raw number are left out and checked separately.
std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<StatementLine>& lines) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const StatementLine& line : lines) pairs.emplace_back(line.caption, line.value);
  return pairs;
}

TEST(StatementText, TheDefaultStatementWithItsTotals) {
  const StatementPage page = StatementPageOf(FinancialInfoC{});
  using P = std::vector<std::pair<std::string, std::string>>;
  // Assets add up to 20000 + 5000 + 25000 = 50000 and liabilities to 10000 + 1000 + 14000 = 25000;
  // equity is the difference.
  EXPECT_EQ(Pairs(page.balance), (P{{"Current assets:", "20000"},
                                    {"Other assets:", "5000"},
                                    {"Fixed assets:", "25000"},
                                    {"Total assets:", "50000"},
                                    {"Current liabilities:", "10000"},
                                    {"Other liabilities:", "1000"},
                                    {"Long-term debt:", "14000"},
                                    {"Total liabilities:", "25000"},
                                    {"Shareholder's equity:", "25000"}}));
  // Expenses are 32000 + 1386.45 + 2666.65 = 36053.1, which leaves 3999.9 of the 40053 in
  // revenues.
  EXPECT_EQ(Pairs(page.income), (P{{"Operating revenues:", "39553"},
                                   {"Non-op revenues:", "500"},
                                   {"Total revenues:", "40053"},
                                   {"Operating expenses:", "32000"},
                                   {"Interest expenses:", "1386.45"},
                                   {"Taxes on income:", "2666.65"},
                                   {"Total expenses:", "36053.1"},
                                   {"Net earnings:", "3999.9"}}));
  EXPECT_EQ(Pairs(page.terms),
            (P{{"Shares outstanding:", "1000000"}, {"Debt interest rate%", "8"}, {"Tax rate %", "40"}}));
  std::vector<bool> totals;
  for (const StatementLine& line : page.balance) totals.push_back(line.total);
  // Only the two sums carry the total flag. Equity is derived as well but is not marked.
  EXPECT_EQ(totals, (std::vector<bool>{false, false, false, true, false, false, false, true, false}));
}

TEST(StatementText, ShowsTheCaptionsItHoldsAndRecomputesWithoutChangingTheStatement) {
  FinancialInfoC statement;
  // Captions are read from the statement itself, so a changed label must reach the page.
  statement.sLabels[0] = "Cash and such:";
  statement.dCurAssets = 30000;  // the derived figures are now stale
  // Kept to show that the recomputed equity appears only on the page and the caller's statement
  // stays as it was.
  const double staleEquity = statement.dEquity;
  const StatementPage page = StatementPageOf(statement);
  EXPECT_EQ(page.balance[0].caption, "Cash and such:");
  // Total assets are now 30000 + 5000 + 25000 = 60000, less the unchanged liabilities of 25000.
  EXPECT_EQ(page.balance.back().value, "35000");
  EXPECT_EQ(statement.dEquity, staleEquity);
}

TEST(StatementText, FiguresMadeBySummingShowWithoutTheirResidueAndKeepTheirNumbers) {
  FinancialInfoC statement;
  statement.dCurAssets = 50000.1;
  // The other entries are zero so that equity and working capital are both exactly the one
  // subtraction below.
  statement.dOtherAssets = 0;
  statement.dFixedAssets = 0;
  statement.dCurLiabs = 50000;
  statement.dOtherLiabs = 0;
  statement.dLongTermDebt = 0;
  const double equity = 50000.1 - 50000;  // 0.10000000000218279
  // Makes sure that plain conversion would show the residue; otherwise the checks below would pass
  // without proving anything.
  ASSERT_NE(FloatToText(equity), "0.1");
  const StatementPage page = StatementPageOf(statement);
  const StatementLine& shown = page.balance.back();
  EXPECT_EQ(shown.value, "0.1");
  // Only the text is tidied. The number keeps the full double for whoever calculates with it.
  EXPECT_EQ(shown.number, equity);
  EXPECT_EQ(RatioLines("X", "Ratios from last year.", statement)[2], "Working capital: 0.1");
}

TEST(StatementText, RatiosWithThreeDecimalsAndNAForAZeroDivisor) {
  // From the default statement: 20000 - 10000, 20000 / 10000, 25000 * 1000 / 1000000 shares, and
  // long-term debt 14000 / 25000. The factor of 1000 applies because shares are counted singly and
  // the statement in thousands.
  EXPECT_EQ(RatioLines("Kestrel Foods", "Ratios from last year.", FinancialInfoC{}),
            (std::vector<std::string>{"Kestrel Foods", "Ratios from last year.", "Working capital: 10000",
                                      "Working capital ratio: 2.000", "Book value per common share: $ 25.000",
                                      "Debt:equity ratio: 0.560"}));
  // Each divisor is made zero in turn: current liabilities, shares and, through the asset figures,
  // equity.
  FinancialInfoC broke;
  broke.dCurLiabs = 0;
  broke.liSharesOut = 0;
  broke.dCurAssets = 0;
  broke.dOtherAssets = 0;
  broke.dFixedAssets = 15000;  // equity 15000 - 1000 - 14000 = 0
  const std::vector<std::string> lines = RatioLines("X", "Ratios from 2 years ago.", broke);
  // Working capital is a difference, so it still has a value when the ratios do not.
  EXPECT_EQ(lines[2], "Working capital: 0");
  EXPECT_EQ(lines[3], "Working capital ratio: N/A");
  EXPECT_EQ(lines[4], "Book value per common share: $ N/A");
  EXPECT_EQ(lines[5], "Debt:equity ratio: N/A");
}

TEST(StatementText, OverviewMemoLineByLine) {
  RecordingHost host;
  GameContext context(host);
  CompanyC company(context);
  company.sName = "Kestrel Foods";
  company.sDescription = "Frozen fish.";
  company.Stock.sSymbol = "KSTR";
  company.enIndustry = 3;
  // The average and stock option flags keep their defaults, which the expected lines show to be
  // on.
  company.ffInIndex = false;
  company.ffPaysDividend = false;
  EXPECT_EQ(
      OverviewLines(company),
      (std::vector<std::string>{"Frozen fish.", " ", "Ticker symbol: KSTR", "Categorized in industry: Consumer", " ",
                                "Kestrel Foods IS included in Taviro Stock Average calculations",
                                "Kestrel Foods is NOT included in Taviro Composite Index calculations",
                                "Kestrel Foods does NOT pay a dividend", "Kestrel Foods does trade stock options"}));
  // Every flag is now the reverse of the first pass, so both wordings of each line are covered.
  // The defunct notice goes in after the description and brings its own spacer line.
  company.ffIsDefunct = true;
  company.ffInAvergae = false;
  company.ffInIndex = true;
  company.ffPaysDividend = true;
  company.ffTradesStockOptions = false;
  EXPECT_EQ(
      OverviewLines(company),
      (std::vector<std::string>{"Frozen fish.", " ", "This company is defunct and inactive!", " ",
                                "Ticker symbol: KSTR", "Categorized in industry: Consumer", " ",
                                "Kestrel Foods is NOT included in Taviro Stock Average calculations",
                                "Kestrel Foods IS included in Taviro Composite Index calculations",
                                "Kestrel Foods does pay a dividend", "Kestrel Foods does NOT trade stock options"}));
}

}  // namespace
