/*
 * Turns a game's figures into the lines of a text summary, working out only the total and the net
 * worth itself and printing the rest as given.
 */
#include "core/summary.h"

#include "core/number_text.h"

GameSummary SummaryFromFigures(const SummaryFigures& f) {
  // With cash 1000, long stocks 500, a broker's loan of 300 and a bank loan of 1400, the total is
  // 1500 and the net worth -200, which sets netWorthNegative.
  const double total = f.dAvailCash + f.marketValue;
  const double netWorth = total - f.brokerLoan - f.bankLoan;
  GameSummary summary;
  // Judged on the number itself rather than on its text; a net worth of exactly zero does not
  // count as negative.
  summary.netWorthNegative = netWorth < 0;
  summary.lines = {
      "Date: " + f.todayText,
      "Days played: " + IntToText(f.iDaysPlayed),
      "Weeks played: " + IntToText(f.iWeeksPlayed),
      "Years played: " + IntToText(f.iYearsPlayed),
      "",
      "+ Available cash: $ " + FloatToText(f.dAvailCash),
      "+ Market value of long stocks: $ " + FloatToText(f.marketValue),
      "= Total: $ " + FloatToText(total),
      "- Broker's loan: $ " + FloatToText(f.brokerLoan),
      "- Bank loan: $ " + FloatToText(f.bankLoan),
      "= Net worth: $ " + FloatToText(netWorth),
      "",
      "Note:",
      "market premium value of options",
      "is not included in net worth",
      "",
      "+ Purchase value of long stocks: $ " + FloatToText(f.purchaseValue),
      "",
      "Game total gross income: $ " + FloatToText(f.dGameGrossInc),
      "Game total capital gains: $ " + FloatToText(f.dCapGains),
      "Game total dividend income: $ " + FloatToText(f.dDivInc),
      "",
      "Game total commission paid: $ " + FloatToText(f.totalCommission),
      "Game number of profitable trades: " + IntToText(f.iProfitableTrades),
      "Game number of break-even trades: " + IntToText(f.iBreakEvenTrades),
      "Game number of losing trades: " + IntToText(f.iLosingTrades),
  };
  return summary;
}
