#pragma once
// The engine side of the buy and sell order forms: the texts of their fields
// after a field is left, the two quick analyses of what a trade would cost or
// yield with the broker's current schedules, and the orders the Buy and Sell
// buttons record. Nothing here fills, pays or checks cash; the daily
// processing does that later.
#include <cstdint>
#include <string>

#include "game/form_fields.h"
#include "trading/trade_record.h"

class BrokerC;
class CompanyC;
class GameState;
class HostInterface;

inline constexpr std::int32_t kDefaultOrderQuantity = 100;

// Every text the buy form shows after its quick analysis.
struct BuyAnalysis {
  std::string sMargin;  // the margin field, replaced when outside the minimum and the price
  std::string sMinMarginReqd;
  std::string sMarginReqd2;
  std::string sLoanCalc;
  std::string sPurchPriceCalc;
  std::string sFrontCommCalc;
  std::string sTotalPaidCalc1;
  std::string sBackCommCalc;
  std::string sTotalPaidCalc2;
  std::string sEffectivePriceCalc;  // empty when the quantity is 0
  std::string sStatus;              // the eighths hint, or the conversion message of a field that is no number
  // The sums behind the totals' texts, as the game holds them.
  double dLoan = 0.0;
  double dTotalPaid1 = 0.0;
  double dTotalPaid2 = 0.0;
};

// Every text the sell form shows after its quick analysis.
struct SellAnalysis {
  std::string sPurchPriceEdit;
  std::string sPurchCommEdit;
  std::string sSalePriceEdit;
  std::string sSaleCommEdit;
  std::string sNetProfitEdit;
  std::string sNetCaption;  // "= Net profit:" or "= Net loss:"
  std::string sStatus;
  // The net profit or loss sNetProfitEdit shows, as the game holds it.
  double dNet = 0.0;
};

// The quick analysis of the buy form from its quantity, price and margin texts.
BuyAnalysis AnalyseBuyOrder(const BrokerC& broker, const std::string& quantityText, const std::string& priceText,
                            const std::string& marginText);
// The quick analysis of the sell form for a position, from its quantity and price texts.
SellAnalysis AnalyseSellOrder(const BrokerC& broker, const TradeRecordC& position, const std::string& quantityText,
                              const std::string& priceText);

// What the sell form shows about the shares it may sell.
struct SellAvailability {
  std::int32_t liAvailable = 0;  // shares not yet on order to be sold
  std::string sMessage;          // the line under the quick analysis
};
SellAvailability SellOrderAvailability(const TradeRecordC& position);

// A stock position the sell form may open on: filled, not finished, kind 0 or 3.
bool IsSellablePosition(const TradeRecordC& record);
// What a sale order on a position that is no longer one is refused with.
inline constexpr const char* kSalePositionGone = "This position is no longer held, so no sale order was placed.";

// Field texts after the player leaves a field.
// Buy quantity: empty or "0" becomes "100".
std::string BuyQuantityExit(const std::string& text);
// Buy price, margin and price limit: empty becomes "0"; the value is raised to
// the next eighth. A text that is no number stays as it is, for the analysis
// to report.
std::string PriceFieldExit(const std::string& text);
// Sell quantity: empty, "0" (or no number) or more than the available shares
// becomes the whole position.
std::string SellQuantityExit(const std::string& text, const TradeRecordC& position, std::int32_t available);
// Sell price and price limit: empty or "0" becomes the purchase price; then
// raised to the next eighth (a text that is no number stays).
std::string SellPriceExit(const std::string& text, const TradeRecordC& position);

// The entry fields of the buy form, as the player left them.
struct BuyOrderForm {
  std::string sQuantity;
  std::string sPrice;
  std::string sMargin;
  std::string sPriceLimit;
  std::uint8_t enFillHow = fhAllOrNone;
  std::uint8_t enTimeLimit = tlGoodTillCancelled;
};

// The entry fields of the sell form.
struct SellOrderForm {
  std::string sQuantity;
  std::string sPrice;
  std::string sPriceLimit;
  std::uint8_t enFillHow = fhAllOrNone;
  std::uint8_t enTimeLimit = tlGoodTillCancelled;
};

// What pressing Buy or Sell did: recorded, or refused with the message the
// form shows in its status bar.
struct OrderEntryResult {
  bool bAccepted = false;
  std::string sMessage;
};

// The buy form when it opens: 100 shares at the last completed day's close,
// no margin, no limit, "AON", "GTC"; and its caption.
BuyOrderForm NewBuyOrderForm(const CompanyC& company);
std::string BuyFormCaption(const CompanyC& company);
// The sell form when it opens on a position: the whole position at the last
// completed day's close, no limit, "AON", "GTC"; and its caption.
SellOrderForm NewSellOrderForm(const TradeRecordC& position, const CompanyC& company);
std::string SellFormCaption(const TradeRecordC& position);

// The Buy button: a new kind-0 buy order for the company appended to the
// trade list, dated today, with the estimated commission and, when a margin
// is entered, that margin and the broker's loan. A field that is no number
// (an empty one reads 0) is refused with its conversion message, a price or
// quantity not above 0 with its own; a refusal beeps and records nothing. An
// accepted order is announced with the trade-list code.
OrderEntryResult EnterBuyOrder(GameState& state, HostInterface& host, const CompanyC& company,
                               const BuyOrderForm& form);
// The Sell button: a sale order on the position, replacing any sale order it
// already carries. The position is looked up in the trade list by its
// serial; one that is no longer there, or no longer a filled, unfinished
// stock position, is refused, as is a quantity of no shares or of more than are held, a price or
// limit that is no number and a price not above 0. Refusals beep and change
// nothing; an accepted order is announced with the trade-list code.
OrderEntryResult EnterSellOrder(GameState& state, HostInterface& host, std::uint64_t positionSerial,
                                const CompanyC& company, const SellOrderForm& form);
