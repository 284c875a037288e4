#include "game/option_entry.h"

#include <memory>

#include "core/binary_io.h"
#include "core/host.h"
#include "core/number_text.h"
#include "game/game_state.h"
#include "game/notification_codes.h"
#include "game/option_trading.h"
#include "game/order_entry.h"
#include "game/trade_record_lookup.h"
#include "options/opt_series.h"
#include "trading/trade_record.h"

namespace {

const char* const kIndexName = "Index";

std::string SeriesTerms(const DateC& expiry, double strike, bool isPut) {
  return expiry.ShortDateText() + " " + FloatToText(strike) + " " + (isPut ? "Puts" : "Calls");
}

}  // namespace

std::string OpeningOrderCaption(bool isIndex, std::uint8_t action, const std::string& stockSymbol,
                                const OptSeriesC& series) {
  std::string caption = action == tkLongOption ? "Opening purchase. Buy " : "Opening sale. Sell/Write ";
  caption += isIndex ? std::string(kIndexName) : stockSymbol;
  return caption + " " + SeriesTerms(series.ExpiryDate, series.dStrike, series.bIsPut != 0);
}

ContractQuantity ContractQuantityExit(bool isIndex, const std::string& text, std::int32_t multiplier) {
  const std::int32_t limit = isIndex ? kIndexContractLimit : kEquityContractLimit;
  const std::string limitText = IntToText(limit);
  std::string error;
  const std::int32_t q = QuantityFromText(text, &error);
  if (!error.empty() || q == 0) return {limitText, ""};
  if (q <= limit) return {text, ""};
  const std::string units = IntToText(static_cast<long long>(limit) * multiplier);
  std::string message = "Taviro Broker wants to restrict your\n";
  if (isIndex) {
    message += "index option trading to " + limitText + " contracts.\nThat represents a multiplier of " + units +
               "\non the index level settlement value.\nBig bucks, huh?!";
  } else {
    message += "stock option trading to " + limitText + " contracts.\nThat represents " + units + " shares.";
  }
  return {limitText, message};
}

std::string PlaceOpeningOrder(GameState& state, HostInterface& host, const OpeningOrderForm& form,
                              const CompanyC* company) {
  const double premium = AmountFromText(form.premiumText);
  if (premium <= 0) return "Invalid price! Can't be <= 0";
  const std::int32_t quantity = QuantityFromText(form.quantityText);
  if (quantity <= 0) return "Invalid quantity! Can't be <= 0";
  if (!form.isIndex && !company) return "Invalid security! No company given";
  if (!OptnSeriesCntrC::IsSeriesNumber(form.seriesNumber)) return "Invalid series! No such option series";

  auto record = std::make_unique<TradeRecordC>();
  record->enTradeKind = form.action == tkShortOption ? tkShortOption : tkLongOption;
  record->enTimeLimit = form.timeLimit;
  record->enFillHow = form.fillHow;
  record->bOpenFilled = 0;
  record->OpenDate = state.Timer->Today;
  record->liQuantity = quantity;
  record->dPrice = premium;
  const double limit = AmountFromText(form.limitText);
  if (limit > 0) record->dPriceLimit = limit;

  const OptnSeriesCntrC& container = form.isIndex ? *state.IndexOptions : company->EquityOptions;
  if (form.isIndex) {
    record->sSecurity = kIndexName;
    record->sSymbol = kIndexName;
    record->bIsIndex = 1;
  } else {
    record->sSecurity = CutText(company->sName, kSecurityCapacity);
    record->sSymbol = CutText(company->Stock.sSymbol, kRecordSymbolCapacity);
    record->bIsIndex = 0;
  }
  record->dOpenComm = OptionCommission(*state.Broker, *record, quantity, premium);
  const OptSeriesC& series = container.At(form.seriesNumber);
  record->bIsPut = series.bIsPut;
  record->LastTradeDate = series.LastTradeDate;
  record->ExpiryDate = series.ExpiryDate;
  record->liMultiplier = series.liMultiplier;
  record->dStrike = series.dStrike;
  record->iSeries = static_cast<std::int16_t>(form.seriesNumber);

  state.TradeRecords.push_back(std::move(record));
  host.BroadcastToWindows(kTradeListChangedCode);
  return "";
}

std::uint8_t CloseOutAction(const TradeRecordC& position) {
  return PositionKind(position.enTradeKind) == tkLongOption ? tkClosingSale : tkClosingPurchase;
}

std::uint8_t ExerciseAction(const TradeRecordC& position) {
  return position.bIsPut ? tkExercisePut : tkExerciseCall;
}

std::string SecondaryOrderCaption(const TradeRecordC& position, std::uint8_t action) {
  std::string caption = action == tkClosingSale       ? "Closing out sale "
                        : action == tkClosingPurchase ? "Closing out purchase "
                                                      : "Exercising ";
  return caption + position.sSymbol + " " + SeriesTerms(position.ExpiryDate, position.dStrike, position.bIsPut != 0);
}

std::string ClosingQuantityExit(const std::string& text, const TradeRecordC& position,
                                std::int32_t openingQuantity) {
  // The same rule as the stock sale form's quantity, with the quantity held when the window opened.
  return SellQuantityExit(text, position, openingQuantity);
}

std::string PlaceSecondaryOrder(GameState& state, HostInterface& host, std::uint64_t positionSerial,
                                std::uint8_t action, const std::string& quantityText,
                                const std::string& premiumText, double commission) {
  TradeRecordC* found = FindTradeRecord(state, positionSerial);
  if (!found || found->bFinished || !found->bOpenFilled ||
      PositionKind(found->enTradeKind) != PositionKind(action))
    return "This option position is no longer held, so no order was placed.";
  TradeRecordC& position = *found;
  const bool exercise = action == tkExerciseCall || action == tkExercisePut;
  position.enTradeKind = action;
  position.enTimeLimit = tlGoodTillCancelled;
  position.enFillHow = fhAllOrNone;
  position.dPriceLimit = 0.0;
  position.SecDate = state.Timer->Today;
  position.liSecQuantity = QuantityFromText(ClosingQuantityExit(quantityText, position, position.liQuantity));
  position.dSecPrice = exercise ? 0.0 : AmountFromText(premiumText);
  position.dSecComm = commission;
  host.BroadcastToWindows(kTradeListChangedCode);
  return "";
}
