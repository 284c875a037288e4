/*
 * Gathers the game's figures into one plain struct and turns that struct into the lines of the
 * summary list. Gathering reads the game state and formatting reads just the struct, so the same
 * figures can also feed the daily progress row. Total and net worth are not stored but derived by
 * the two small functions at the top, which keeps the summary and the progress history in
 * agreement.
 */
#include "game/summary.h"

#include "core/number_text.h"
#include "game/game_state.h"
#include "market/company.h"
#include "market/company_index.h"

double SummaryTotal(const SummaryFigures& f) { return f.dAvailCash + f.marketValue; }

// Cash of 1000 and stocks worth 5000 make a total of 6000; a broker's loan of 2000 and a bank loan
// of 500 leave 3500.
double SummaryNetWorth(const SummaryFigures& f) { return SummaryTotal(f) - f.brokerLoan - f.bankLoan; }

GameSummary SummaryFromFigures(const SummaryFigures& f) {
  const double total = SummaryTotal(f);
  const double netWorth = SummaryNetWorth(f);
  GameSummary summary;
  // A net worth of exactly 0 does not count as negative.
  summary.netWorthNegative = netWorth < 0;
  // The empty strings are blank rows between the groups, and the order here is the order of the
  // list.
  summary.lines = {
      "Date: " + f.todayText,
      "Days played: " + IntToText(f.iDaysPlayed),
      "Weeks played: " + IntToText(f.iWeeksPlayed),
      "Years played: " + IntToText(f.iYearsPlayed),
      "",
      "+ Available cash: $ " + DisplayNumberText(f.dAvailCash),
      "+ Market value of long stocks: $ " + DisplayNumberText(f.marketValue),
      "= Total: $ " + DisplayNumberText(total),
      "- Broker's loan: $ " + DisplayNumberText(f.brokerLoan),
      "- Bank loan: $ " + DisplayNumberText(f.bankLoan),
      "= Net worth: $ " + DisplayNumberText(netWorth),
      "",
      "Note:",
      "market premium value of options",
      "is not included in net worth",
      "",
      "+ Purchase value of long stocks: $ " + DisplayNumberText(f.purchaseValue),
      "",
      "Game total gross income: $ " + DisplayNumberText(f.dGameGrossInc),
      "Game total capital gains: $ " + DisplayNumberText(f.dCapGains),
      "Game total dividend income: $ " + DisplayNumberText(f.dDivInc),
      "",
      "Game total commission paid: $ " + DisplayNumberText(f.totalCommission),
      "Game number of profitable trades: " + IntToText(f.iProfitableTrades),
      "Game number of break-even trades: " + IntToText(f.iBreakEvenTrades),
      "Game number of losing trades: " + IntToText(f.iLosingTrades),
  };
  return summary;
}

namespace {

// A position with a sale order waiting has the sell kind but still holds its shares, so it counts
// until the record is finished. Leaving it out would make net worth jump when the order is placed.
bool IsOpenLongStock(const TradeRecordC& r) {
  return r.bOpenFilled == 1 && r.bFinished == 0 && (r.enTradeKind == tkLongEquity || r.enTradeKind == tkSellStock);
}

}  // namespace

SummaryFigures GatherSummaryFigures(const GameState& state) {
  // Builds an index for this one call; a caller that already has one, or needs it again, uses the
  // overload below.
  return GatherSummaryFigures(state, CompanyIndex(state.Companies));
}

SummaryFigures GatherSummaryFigures(const GameState& state, const CompanyIndex& companies) {
  const TimerC& timer = *state.Timer;
  const PersonalInfoC& player = *state.PersonalInfo;
  SummaryFigures f;
  f.todayText = timer.Today.sText;
  f.iDaysPlayed = timer.iDaysPlayed;
  f.iWeeksPlayed = timer.iWeeksPlayed;
  f.iYearsPlayed = timer.iYearsPlayed;
  f.dAvailCash = player.dAvailCash;
  for (const auto& record : state.TradeRecords) {
    if (!IsOpenLongStock(*record)) continue;
    // A position naming no listed company has no market price: it is valued
    // at nothing, while its cost and loan still count. The record's hint,
    // found by its symbol, is where its company usually stands.
    if (const CompanyC* company = companies.Named(record->sSecurity, record->companyHint))
      f.marketValue += record->liQuantity * company->Stock.DailyRecords[1].dClose;
    // Cost is the shares still held times the purchase price, without commission: 60 left of 100
    // bought at 10 count 600.
    f.purchaseValue += record->liQuantity * record->dPrice;
    f.brokerLoan += record->dLoan;
  }
  f.bankLoan = state.Bank->Loan.dLoanTtl;
  f.dGameGrossInc = player.dGameGrossInc;
  f.dCapGains = player.dCapGains;
  f.dDivInc = player.dDivInc;
  f.totalCommission = state.Broker->dTotalCommission;
  f.iProfitableTrades = player.iProfitableTrades;
  f.iBreakEvenTrades = player.iBreakEvenTrades;
  f.iLosingTrades = player.iLosingTrades;
  return f;
}

GameSummary BuildSummary(const GameState& state) { return SummaryFromFigures(GatherSummaryFigures(state)); }
