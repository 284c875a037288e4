/*
 * Checks the order entry for buying and selling stock, which works on the text of the entry
 * fields. The analyses take quantity, price and margin as strings, read commissions and margin
 * terms from a default BrokerC, and return texts ready to show plus a status. The field exits turn
 * a finished entry into the text the field should hold, and SellOrderAvailability supplies the
 * limit that SellQuantityExit compares with. Sell cases start from a filled record built by
 * Position, so no game state is needed.
 */
#include <gtest/gtest.h>

#include "game/order_entry.h"
#include "trading/broker.h"
#include "trading/trade_record.h"

namespace {

// A margin of 0 is a cash purchase and stays 0, although the minimum of 750 is still shown. The
// per-share prices are the two totals divided by the quantity and raised to the next eighth: 1545
// / 100 = 15.45 shows as 15.5, and 1590 / 100 = 15.9 shows as 16, not as the nearer 15.875.
TEST(BuyAnalysis, CashPurchaseOf100At15) {
  const BrokerC broker;
  const BuyAnalysis a = AnalyseBuyOrder(broker, "100", "15", "0");
  EXPECT_EQ(a.sMargin, "0");
  EXPECT_EQ(a.sMarginReqd2, "0");
  EXPECT_EQ(a.sLoanCalc, "0");
  EXPECT_EQ(a.sMinMarginReqd, "750");  // 50 % of 1500 above 3.00
  EXPECT_EQ(a.sPurchPriceCalc, "1500");
  EXPECT_EQ(a.sFrontCommCalc, "45");
  EXPECT_EQ(a.sTotalPaidCalc1, "1545");
  EXPECT_EQ(a.sBackCommCalc, "45");
  EXPECT_EQ(a.sTotalPaidCalc2, "1590");
  EXPECT_EQ(a.sEffectivePriceCalc, "Eff. purch. price is $ 15.5   Break-even price is $ 16");
  EXPECT_EQ(a.sStatus, kEighthsHint);
}

// The loan is the value less the margin after correction. A margin of 500 is raised to the
// minimum, but 2600, which is above the value, also falls back to 1500 and is not capped at 2500.
// Both limits themselves are accepted.
TEST(BuyAnalysis, MarginHeldBetweenTheMinimumAndThePrice) {
  const BrokerC broker;
  struct Case {
    const char* margin;
    const char* shownMargin;
    const char* loan;
  };
  // 1000 shares at 2.50: value 2500, minimum margin 1500 (60 %).
  const Case cases[] = {{"500", "1500", "1000"},
                        {"2600", "1500", "1000"},
                        {"2000", "2000", "500"},
                        {"1500", "1500", "1000"},
                        {"2500", "2500", "0"}};
  for (const Case& c : cases) {
    const BuyAnalysis a = AnalyseBuyOrder(broker, "1000", "2.5", c.margin);
    EXPECT_EQ(a.sMargin, c.shownMargin) << c.margin;
    EXPECT_EQ(a.sMarginReqd2, c.shownMargin) << c.margin;
    EXPECT_EQ(a.sLoanCalc, c.loan) << c.margin;
    EXPECT_EQ(a.sMinMarginReqd, "1500");
  }
}

TEST(BuyAnalysis, MarginKeptWhenTheStockCannotBeBoughtOnMargin) {
  const BrokerC broker;
  // 500 shares at 1.25: no margin possible, any margin up to the value survives.
  const BuyAnalysis a = AnalyseBuyOrder(broker, "500", "1.25", "300");
  EXPECT_EQ(a.sMinMarginReqd, "0");
  EXPECT_EQ(a.sMargin, "300");
  // 500 x 1.25 = 625, less the margin of 300.
  EXPECT_EQ(a.sLoanCalc, "325");
}

// The effective and break-even prices divide by the quantity, so with 0 shares their text is left
// empty. The commission of 45 is shown all the same.
TEST(BuyAnalysis, NoSharesGiveNoPerSharePrices) {
  const BrokerC broker;
  const BuyAnalysis a = AnalyseBuyOrder(broker, "0", "15", "0");
  EXPECT_EQ(a.sPurchPriceCalc, "0");
  EXPECT_EQ(a.sFrontCommCalc, "45");
  EXPECT_EQ(a.sEffectivePriceCalc, "");
}

TEST(BuyAnalysis, TextThatIsNoNumberIsReportedAndReadAsZero) {
  const BrokerC broker;
  const BuyAnalysis a = AnalyseBuyOrder(broker, "100", ".", "0");
  EXPECT_EQ(a.sStatus, "'.' is not a valid floating point value");
  EXPECT_EQ(a.sPurchPriceCalc, "0");
  // The quantity is read as an integer and the price as a floating point number, so the two fields
  // are reported in different words. An empty quantity counts as an error here, while
  // BuyQuantityExit would already have turned it into 100.
  EXPECT_EQ(AnalyseBuyOrder(broker, "", "15", "0").sStatus, "'' is not a valid integer value");
}

TradeRecordC Position(std::int32_t shares, double price, double commission) {
  TradeRecordC r;
  r.bOpenFilled = 1;
  r.liQuantity = shares;
  r.dPrice = price;
  r.dOpenComm = commission;
  return r;
}

TEST(SellAnalysis, NetProfitAndNetLoss) {
  const BrokerC broker;
  const TradeRecordC position = Position(100, 15.0, 45.0);
  const SellAnalysis profit = AnalyseSellOrder(broker, position, "100", "16");
  EXPECT_EQ(profit.sPurchPriceEdit, "1500");
  EXPECT_EQ(profit.sPurchCommEdit, "45");
  EXPECT_EQ(profit.sSalePriceEdit, "1600");
  EXPECT_EQ(profit.sSaleCommEdit, "45");
  EXPECT_EQ(profit.sNetProfitEdit, "10");
  EXPECT_EQ(profit.sNetCaption, "= Net profit:");
  EXPECT_EQ(profit.sStatus, kEighthsHint);

  // 1450 - 45 - 1500 - 45 = -140. The amount is shown without its sign, so only the caption tells
  // a loss from a profit.
  const SellAnalysis loss = AnalyseSellOrder(broker, position, "100", "14.5");
  EXPECT_EQ(loss.sSalePriceEdit, "1450");
  EXPECT_EQ(loss.sNetProfitEdit, "140");
  EXPECT_EQ(loss.sNetCaption, "= Net loss:");

  // Exactly even counts as a profit of 0.
  EXPECT_EQ(AnalyseSellOrder(broker, position, "100", "15.9").sNetCaption, "= Net profit:");
  EXPECT_EQ(AnalyseSellOrder(broker, position, "100", "15.9").sNetProfitEdit, "0");
}

// A part sale carries purchase commission in proportion to the shares sold, raised to the next
// twentieth. A binary residue just above 42 must not push the share to 42.05, and selling
// everything takes the commission unrounded, so 45.01 stays 45.01.
TEST(SellAnalysis, PurchaseCommissionIsTheShareTheSaleBooks) {
  const BrokerC broker;
  const struct {
    std::int32_t held;
    double commission;
    const char* sold;
    const char* share;
  } cases[] = {
      {500, 70.0, "300", "42"},      // 70 x 300 / 500, not a hair above it
      {700, 75.0, "300", "32.15"},   // 32.142.. up to a twentieth
      {100, 45.01, "100", "45.01"},  // the whole position: all of it
  };
  for (const auto& c : cases) {
    const SellAnalysis a = AnalyseSellOrder(broker, Position(c.held, 12.0, c.commission), c.sold, "10");
    EXPECT_EQ(a.sPurchCommEdit, c.share) << c.held << " " << c.sold;
  }
  // The sale's own commission: 300 at 10.01 is 3003, charged 300 * 0.05 + 40 = 55.
  const SellAnalysis a = AnalyseSellOrder(broker, Position(700, 12.0, 75.0), "300", "10.01");
  EXPECT_EQ(a.sSaleCommEdit, "55");
  EXPECT_EQ(a.sSalePriceEdit, "3003");
}

TEST(SellAnalysis, TheNetShowsWithoutBinaryResidue) {
  const BrokerC broker;
  // 1610 - 1500 - 45.1 - 45 lands at 19.900000000000233.
  const SellAnalysis a = AnalyseSellOrder(broker, Position(100, 15.0, 45.1), "100", "16.1");
  EXPECT_EQ(a.sNetProfitEdit, "19.9");
  // Only the text is rounded; dNet keeps the raw sum, so compare it with a tolerance.
  EXPECT_NE(a.dNet, 19.9);
  EXPECT_NEAR(a.dNet, 19.9, 1e-12);
}

TEST(SellAvailability, WholePositionOrTheRestOfASaleOrder) {
  TradeRecordC position = Position(1000, 5.0, 60.0);
  SellAvailability s = SellOrderAvailability(position);
  EXPECT_EQ(s.liAvailable, 1000);
  EXPECT_EQ(s.sMessage, "Entire opening quantity available.");

  // For a record of kind tkSellStock, liSecQuantity holds the shares already on order, which
  // leaves 1000 - 400 = 600.
  position.enTradeKind = tkSellStock;
  position.liSecQuantity = 400;
  s = SellOrderAvailability(position);
  EXPECT_EQ(s.liAvailable, 600);
  EXPECT_EQ(s.sMessage, "400 shares already on order to be sold.");
  // An entry above the available 600, an empty one and 0 all give the 1000 held; 600 itself is
  // within the limit and stays.
  EXPECT_EQ(SellQuantityExit("700", position, s.liAvailable), "1000");
  EXPECT_EQ(SellQuantityExit("600", position, s.liAvailable), "600");
  EXPECT_EQ(SellQuantityExit("", position, s.liAvailable), "1000");
  EXPECT_EQ(SellQuantityExit("0", position, s.liAvailable), "1000");
}

TEST(FieldExits, BuyFields) {
  EXPECT_EQ(BuyQuantityExit(""), "100");
  EXPECT_EQ(BuyQuantityExit("0"), "100");
  EXPECT_EQ(BuyQuantityExit("250"), "250");
  // Prices go up to the next eighth, not to the nearest: 12.3 becomes 12.375 although 12.25 is
  // closer.
  EXPECT_EQ(PriceFieldExit("12.3"), "12.375");
  EXPECT_EQ(PriceFieldExit("12"), "12");
  EXPECT_EQ(PriceFieldExit(""), "0");
  EXPECT_EQ(PriceFieldExit("0"), "0");
}

TEST(FieldExits, TextThatIsNoNumberStaysForTheAnalysisToReport) {
  const TradeRecordC position = Position(100, 15.25, 45.0);
  EXPECT_EQ(PriceFieldExit("."), ".");
  // Only an empty or zero price is replaced by the purchase price of 15.25; a "." has to survive,
  // or the analysis below would have nothing to report.
  EXPECT_EQ(SellPriceExit(".", position), ".");
  EXPECT_EQ(AnalyseSellOrder(BrokerC(), position, "100", ".").sStatus, "'.' is not a valid floating point value");
}

TEST(FieldExits, SellPricesDefaultToThePurchasePrice) {
  const TradeRecordC position = Position(100, 15.25, 45.0);
  EXPECT_EQ(SellPriceExit("", position), "15.25");
  EXPECT_EQ(SellPriceExit("0", position), "15.25");
  EXPECT_EQ(SellPriceExit("16.1", position), "16.125");
}

}  // namespace
