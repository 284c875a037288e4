/*
 * Works out what opening an option position would earn or cost if it is exercised and if it is
 * not. OpeningAnalysisUnderlying supplies the price or index level, and OpeningQuickAnalysis
 * passes it to one of two calculations. An equity option is followed through two stock deals with
 * their commissions, an index option through a cash difference between settlement and strike
 * value. Both write numbered rows and text lines into the QuickAnalysis that is returned, using
 * separate number ranges.
 */
#include "game/opening_analysis.h"

#include <array>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/rounding.h"
#include "game/game_state.h"
#include "options/index_settlement.h"
#include "options/option_units.h"
#include "trading/broker.h"
#include "trading/trade_record.h"

namespace {

using Captions = std::array<const char*, 9>;

// The captions stand in the order of the amounts R1 to R8 and must move with them. The ninth entry
// stays empty because the net row is written through AddNetRow.
const Captions kEquityBuyCall{"- Premium paid:",      "- Commission:",       "= Total paid:",
                              "- Buy at strike:",     "- Comm to exercise:", "= Total paid:",
                              "+ Sold at market * :", "- Comm to sell:",     ""};
const Captions kEquityBuyPut{"- Premium paid:",
                             "- Commission:",
                             "= Total paid:",
                             "- Buy at market * :",
                             "- Comm to buy:",
                             "= Total paid:",
                             "+ Strike rec'd on exercise:",
                             "- Comm to sell:",
                             ""};
const Captions kEquitySellCall{"+ Premium rec'd:",
                               "- Commission:",
                               "= Total rec'd:",
                               "- Buy at market * :",
                               "- Comm to buy:",
                               "= Total paid:",
                               "+ Strike rec'd on exercise:",
                               "- Comm to sell:",
                               ""};
const Captions kEquitySellPut{"+ Premium rec'd:",     "- Commission:",       "= Total rec'd:",
                              "- Buy at strike:",     "- Comm to exercise:", "= Total paid:",
                              "+ Sold at market * :", "- Comm to sell:",     ""};

const char* const kSettlementValue = "+ Index level settlement value * :";
const char* const kLessSettlementValue = "- Index level settlement value * :";

std::string Money(double amount) { return FloatToText(amount); }

// "Profit if exercised $ ..." or "Loss if exercised $ ..." for a net result.
std::string ExercisedText(double net) {
  // The sign is carried by the wording, so the amount is shown positive; a net of exactly 0 reads
  // as a profit.
  return net < 0 ? "Loss if exercised $ " + Money(std::fabs(net)) : "Profit if exercised $ " + Money(net);
}

// The net line of a bought position: the premium and commission are lost
// when the options are not exercised.
void AddBoughtResult(QuickAnalysis& a, int netRow, int line, double totalPaid, double net) {
  AddNetRow(a, netRow, net);
  a.AddLine(line, "Loss if not exercised $ " + Money(totalPaid) + "   " + ExercisedText(net));
}

void EquityAnalysis(QuickAnalysis& a, const OptSeriesC& series, bool buy, std::int32_t quantity, double premium,
                    double lastClose, const BrokerC& broker) {
  // Every price below is per share, and m turns it into the amount for the whole order.
  const std::int32_t m = OptionUnits(quantity, series.liMultiplier);
  const double S = series.dStrike;
  const double L = lastClose;
  const bool put = series.bIsPut != 0;
  const double R1 = m * premium;
  const double R2 = broker.EquityOptionCommission(quantity, premium);
  // Commission always works against the player: it adds to what a buyer pays and reduces what a
  // writer receives.
  const double R3 = buy ? R1 + R2 : R1 - R2;
  // Calls bought and puts written deal at the strike first and at the market
  // second; the other two the other way round.
  const bool strikeFirst = buy != put;
  const double first = strikeFirst ? S : L;
  const double second = strikeFirst ? L : S;
  const double R4 = m * first;
  const double R5 = broker.StockCommission(m, first);
  // A writer's premium offsets the purchase, and the outlay is shown as a positive amount. Call
  // written, m = 100, premium 2, strike 50, close 55, commissions left out: R3 = 200, R4 = 5500,
  // R6 = 5300, R7 = 5000, so net is -300.
  const double R6 = buy ? R3 + R4 + R5 : std::fabs(R3 - R4 - R5);
  const double R7 = m * second;
  const double R8 = broker.StockCommission(m, second);
  const double net = R7 - R6 - R8;

  const Captions& captions = buy ? (put ? kEquityBuyPut : kEquityBuyCall) : (put ? kEquitySellPut : kEquitySellCall);
  const double values[] = {R1, R2, R3, R4, R5, R6, R7, R8};
  for (int row = 1; row <= 8; ++row) a.AddRow(row, captions[static_cast<std::size_t>(row - 1)], values[row - 1]);

  if (buy) {
    a.AddLine(10, put ? "* Based on last trading day's close, assuming uncovered position"
                      : "* Based on last trading day's close");
    AddBoughtResult(a, 9, 11, R3, net);
    // Solves for the market price at which net is 0, leaving out the amount that depends on that
    // price: R7 for a call, R4 for a put. Commissions stay as estimated at the last close. With
    // strike 50, premium 2 and no commissions, a call breaks even at 52 and a put at 48.
    const double breakEven = put ? UnitPrice(R7 - R3 - R5 - R8, m) : UnitPrice(R6 + R8, m);
    a.AddLine(12, std::string(put ? "Underlying stock must fall below $ " : "Underlying stock must rise above $ ") +
                      Money(RoundUpToEighth(breakEven)) + " to be profitable");
  } else {
    a.AddLine(10, "* Based on last trading day's close, assuming uncovered position");
    AddNetRow(a, 9, net);
    a.AddLine(11, "Profit if not exercised $ " + Money(R3) + "   " + ExercisedText(net));
    // The writer's limit is the strike itself, since the line is about being exercised and not
    // about profit; the premium plays no part.
    a.AddLine(12, std::string(put ? "Underlying stock must stay above $ " : "Underlying stock must stay below $ ") +
                      Money(RoundUpToEighth(S)) + (put ? " to avoid exercise/put-to" : " to avoid exercise/called"));
  }
}

void IndexAnalysis(QuickAnalysis& a, const OptSeriesC& series, bool buy, std::int32_t quantity, double premium,
                   double settlementLevel, const BrokerC& broker) {
  const std::int32_t m = OptionUnits(quantity, series.liMultiplier);
  const double S = series.dStrike;
  const bool put = series.bIsPut != 0;
  // The level and the strike are both turned into money with the same m, so that they can be
  // subtracted.
  const double V = settlementLevel * m;
  const double K = m * S;
  const double R13 = m * premium;
  const double R14 = broker.IndexOptionCommission(quantity);
  const double R15 = buy ? R13 + R14 : R13 - R14;
  const double R18 = R14;  // exercise costs what opening did

  a.AddRow(13, buy ? "- Premium paid:" : "+ Premium rec'd:", R13);
  a.AddRow(14, "- Commission:", R14);
  a.AddRow(15, buy ? "= Total paid:" : "= Total rec'd:", R15);
  if (put) {
    a.AddRow(16, "+ Strike level value:", K);
    a.AddRow(17, kLessSettlementValue, V);
  } else {
    a.AddRow(16, kSettlementValue, V);
    a.AddRow(17, "- Strike level value:", K);
  }
  a.AddRow(18, "- Exercise comm:", R18);
  // Not cut off at 0: an option out of the money gives a negative value, and the rows then show
  // what exercising it anyway would cost.
  const double intrinsic = put ? K - V : V - K;

  a.AddLine(20, "* For analysis purposes only");
  if (buy) {
    // With m = 100, strike 300, level 310, premium 4 and no commissions, a call has an intrinsic
    // value of 1000 and cost 400, so net is 600.
    AddBoughtResult(a, 19, 21, R15, intrinsic - R15 - R18);
    // The same figures give a break-even of (400 + 30000) / 100 = 304 for the call; for a put it
    // is (30000 - 400) / 100 = 296.
    const double breakEven = put ? UnitPrice(K - R15 - R18, m) : UnitPrice(R15 + K + R18, m);
    a.AddLine(22, std::string(put ? "Index level must fall below " : "Index level must rise above ") +
                      Money(RoundUpToTwentieth(breakEven)) + " to be profitable");
  } else {
    // What the writer pays out on exercise beyond the premium kept.
    const double x = intrinsic - R15 + R18;
    // Here a positive x is a loss, the reverse of the buyer's net. A written call with intrinsic
    // value 1000 and 400 received gives x = 600, a loss; with intrinsic value 100 it gives -300, a
    // profit of 300.
    if (x >= 0) {
      a.AddRow(19, "= Net loss:", x);
      a.AddLine(21, "Profit if not exercised $ " + Money(R15) + "   " + "Loss if exercised $ " + Money(x));
    } else {
      a.AddRow(19, "= Net profit:", std::fabs(x));
      a.AddLine(21, "Profit if not exercised $ " + Money(R15) + "   " + "Profit if exercised $ " + Money(std::fabs(x)));
    }
    a.AddLine(22, std::string(put ? "Index level must stay above " : "Index level must stay below ") +
                      Money(RoundUpToTwentieth(S)) + " to avoid exercise");
  }
}

}  // namespace

QuickAnalysis OpeningQuickAnalysis(const OptSeriesC& series, bool isIndex, std::uint8_t action, std::int32_t quantity,
                                   double premium, double underlying, const BrokerC& broker) {
  QuickAnalysis analysis;
  // Any action other than tkLongOption is analysed as writing the option.
  const bool buy = action == tkLongOption;
  if (isIndex) {
    analysis.nineRowGroup = false;
    IndexAnalysis(analysis, series, buy, quantity, premium, underlying, broker);
  } else {
    EquityAnalysis(analysis, series, buy, quantity, premium, underlying, broker);
  }
  return analysis;
}

double OpeningAnalysisUnderlying(const GameState& state, bool isIndex, const CompanyC* company) {
  if (isIndex) return IndexSettlementLevel(*state.IndexStats);
  // Reads entry 1 of the daily records, not entry 0, so two entries must exist. With no company
  // the price is 0.0, and the market value row of the equity analysis comes out as 0.
  return company ? company->Stock.DailyRecords[1].dClose : 0.0;
}
