/*
 * Turns the fields of the two option order windows into captions, analyses and trade records. An
 * opening order starts with a form that remembers its series' terms, can be analysed repeatedly
 * without changing the game, and ends as a new record in the trade list. A closing or exercise
 * order starts from a held position's serial and ends as changes to that same record. Both paths
 * look up the series or position again on each call, because it can change while a window is open.
 * Problems come back as text, empty meaning none, and no order is written until the last check has
 * passed.
 */
#include "game/option_entry.h"

#include <memory>

#include "core/binary_io.h"
#include "core/host.h"
#include "core/number_text.h"
#include "game/form_fields.h"
#include "game/game_state.h"
#include "game/notification_codes.h"
#include "game/opening_analysis.h"
#include "game/option_trading.h"
#include "game/order_entry.h"
#include "game/position_commands.h"
#include "game/trade_list_room.h"
#include "game/trade_record_lookup.h"
#include "options/opt_series.h"
#include "trading/trade_record.h"

namespace {

const char* const kIndexName = "Index";
const char* const kInvalidPrice = "Invalid price! Can't be <= 0";
const char* const kInvalidQuantity = "Invalid quantity! Can't be <= 0";
const char* const kNoSuchSeries = "There is no such option series, so no order was placed.";
const char* const kSeriesMoved =
    "This option series has expired or rolled over since the window opened, so no order was placed.";
const char* const kPositionGone = "This option position is no longer held, so no order was placed.";

// An opening order still waiting to be filled is not a position yet, so it can't be closed out or
// exercised.
bool IsHeldPosition(const TradeRecordC& r) { return !r.bFinished && r.bOpenFilled; }

// Whether a looked-up position is still held as the kind of position the
// action was chosen for.
bool HeldAs(const TradeRecordC* r, std::uint8_t action) {
  // Both kinds go through PositionKind because a plain comparison would fail: a tkLongOption
  // position is closed with tkClosingSale, and its own kind changes once a secondary order is
  // stored in it.
  return r && IsHeldPosition(*r) && PositionKind(r->enTradeKind) == PositionKind(action);
}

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

// For an equity series with a multiplier of 100, "25" becomes "20" with a message naming 2000
// shares, while "20" stays as typed without a message. For the index the cut starts above 5.
ContractQuantity ContractQuantityExit(bool isIndex, const std::string& text, std::int32_t multiplier) {
  const std::int32_t limit = isIndex ? kIndexContractLimit : kEquityContractLimit;
  const std::string limitText = IntToText(limit);
  std::string error;
  const std::int32_t q = QuantityFromText(text, &error);
  // Text that can't be converted is treated like an empty field: it takes the limit silently.
  if (!error.empty() || q == 0) return {limitText, ""};
  // A negative quantity also passes here unchanged; PlaceOpeningOrder refuses it later.
  if (q <= limit) return {text, ""};
  // Widened before multiplying, so a large multiplier can't overflow 32 bits.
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

// Copies the values instead of keeping a pointer, since a roll puts another series in the same
// place and a pointer would then show the new one.
OptionSeriesTerms TermsOf(const OptSeriesC& series) {
  OptionSeriesTerms terms;
  terms.expiry = series.ExpiryDate;
  terms.strike = series.dStrike;
  terms.isPut = series.bIsPut;
  return terms;
}

OpeningOrderForm NewOpeningOrderForm(const GameState& state, const CompanyC* company, int seriesNumber,
                                     std::uint8_t action) {
  OpeningOrderForm form;
  // A null company is what marks an index order.
  form.isIndex = company == nullptr;
  form.action = action;
  form.seriesNumber = seriesNumber;
  form.quantityText = "1";
  form.limitText = "0";
  form.timeLimit = tlGoodTillCancelled;
  form.fillHow = fhAllOrNone;
  // The lookup reads isIndex and seriesNumber, so both must be set before it. Without a series the
  // terms and the premium text keep their defaults.
  if (const OptSeriesC* series = OpeningOrderSeries(state, form, company)) {
    form.terms = TermsOf(*series);
    form.premiumText = FloatToText(series->dLastPremium);
  }
  return form;
}

// The pointer refers to an entry in the index's or the company's own container; the caller doesn't
// own it and should fetch it again for each use.
const OptSeriesC* OpeningOrderSeries(const GameState& state, const OpeningOrderForm& form, const CompanyC* company) {
  // Must come before both At calls, which take the number as it is.
  if (!OptnSeriesCntrC::IsSeriesNumber(form.seriesNumber)) return nullptr;
  if (form.isIndex) return &state.IndexOptions->At(form.seriesNumber);
  return company ? &company->EquityOptions.At(form.seriesNumber) : nullptr;
}

std::string OpeningSeriesProblem(const GameState& state, const OpeningOrderForm& form, const CompanyC* company) {
  const OptSeriesC* series = OpeningOrderSeries(state, form, company);
  if (!series) return kNoSuchSeries;
  // A roll puts another series in the same place: the window's series is gone.
  const bool sameSeries = series->ExpiryDate.SameDay(form.terms.expiry) && series->dStrike == form.terms.strike &&
                          series->bIsPut == form.terms.isPut;
  // Trading is still allowed on the expiry day itself, as only a later day counts as expired. The
  // strike can be compared exactly because the form holds a copy of the same value.
  if (!sameSeries || state.Timer->Today.IsLaterThan(series->ExpiryDate)) return kSeriesMoved;
  return "";
}

OpeningOrderAnalysis AnalyseOpeningOrder(const GameState& state, const OpeningOrderForm& form,
                                         const CompanyC* company) {
  OpeningOrderAnalysis result;
  const OptSeriesC* series = OpeningOrderSeries(state, form, company);
  if (!series) {
    result.status = kNoSuchSeries;
    return result;
  }
  FieldReader fields;
  const std::int32_t quantity = fields.Quantity(form.quantityText);
  const double premium = fields.Amount(form.premiumText);
  // The figures come from whichever series now stands in that place, even when it is no longer the
  // form's; the status below then tells the player.
  result.analysis = OpeningQuickAnalysis(*series, form.isIndex, form.action, quantity, premium,
                                         OpeningAnalysisUnderlying(state, form.isIndex, company), *state.Broker);
  const std::string problem = OpeningSeriesProblem(state, form, company);
  // A series problem hides any message about the fields, since correcting a field would not help.
  result.status = problem.empty() ? fields.Status() : problem;
  return result;
}

std::string PlaceOpeningOrder(GameState& state, HostInterface& host, const OpeningOrderForm& form,
                              const CompanyC* company) {
  std::string problem = OpeningSeriesProblem(state, form, company);
  if (!problem.empty()) return problem;
  FieldReader fields(kEmptyAsZero);
  const double premium = fields.Amount(form.premiumText);
  // Errors are tested after each read, so the message concerns the first bad field in the order
  // premium, quantity, limit.
  if (!fields.Error().empty()) return fields.Error();
  // Written as a negation so that a premium that is not a number is refused too.
  if (!(premium > 0)) return kInvalidPrice;
  const std::int32_t quantity = fields.Quantity(form.quantityText);
  if (!fields.Error().empty()) return fields.Error();
  if (quantity <= 0) return kInvalidQuantity;
  const double limit = fields.Amount(form.limitText);
  if (!fields.Error().empty()) return fields.Error();
  std::string full = NewOrderRoomProblem(state, true);
  if (!full.empty()) return full;

  auto record = std::make_unique<TradeRecordC>();
  record->enTradeKind = form.action == tkShortOption ? tkShortOption : tkLongOption;
  record->enTimeLimit = form.timeLimit;
  record->enFillHow = form.fillHow;
  // Marks the order as waiting; IsHeldPosition stays false until it is filled.
  record->bOpenFilled = 0;
  record->OpenDate = state.Timer->Today;
  record->liQuantity = quantity;
  record->dPrice = premium;
  // A limit of 0 or less means no limit, and the record keeps its default.
  if (limit > 0) record->dPriceLimit = limit;

  if (form.isIndex) {
    record->sSecurity = kIndexName;
    record->sSymbol = kIndexName;
    record->bIsIndex = 1;
  } else {
    // The company can't be null here: without one, an equity form finds no series and was refused
    // at the top.
    record->sSecurity = CutText(company->sName, kSecurityCapacity);
    record->sSymbol = CutText(company->Stock.sSymbol, kRecordSymbolCapacity);
    record->bIsIndex = 0;
  }
  record->dOpenComm = OptionCommission(*state.Broker, *record, quantity, premium);
  const OptSeriesC& series = *OpeningOrderSeries(state, form, company);
  record->bIsPut = series.bIsPut;
  record->LastTradeDate = series.LastTradeDate;
  record->ExpiryDate = series.ExpiryDate;
  record->liMultiplier = series.liMultiplier;
  record->dStrike = series.dStrike;
  record->iSeries = static_cast<std::int16_t>(form.seriesNumber);

  // The list owns the record from here on, and it must be in the list before the windows are told
  // to look.
  state.TradeRecords.push_back(std::move(record));
  host.BroadcastToWindows(kTradeListChangedCode);
  return "";
}

bool IsExerciseAction(std::uint8_t action) { return action == tkExerciseCall || action == tkExercisePut; }

// PositionKind also gives the right answer when the position already carries a secondary order
// that is being replaced.
std::uint8_t CloseOutAction(const TradeRecordC& position) {
  return PositionKind(position.enTradeKind) == tkLongOption ? tkClosingSale : tkClosingPurchase;
}

std::uint8_t ExerciseAction(const TradeRecordC& position) { return position.bIsPut ? tkExercisePut : tkExerciseCall; }

std::string SecondaryOrderCaption(const TradeRecordC& position, std::uint8_t action) {
  std::string caption = action == tkClosingSale       ? "Closing out sale "
                        : action == tkClosingPurchase ? "Closing out purchase "
                                                      : "Exercising ";
  return caption + position.sSymbol + " " + SeriesTerms(position.ExpiryDate, position.dStrike, position.bIsPut != 0);
}

std::string ClosingQuantityExit(const std::string& text, const TradeRecordC& position, std::int32_t openingQuantity) {
  // The same rule as the stock sale form's quantity, with the quantity held when the window opened.
  return SellQuantityExit(text, position, openingQuantity);
}

std::string ClosingPremiumExit(const std::string& text, const TradeRecordC& position) {
  // The same rule as the stock sale form's price, with the opening premium.
  return SellPriceExit(text, position);
}

ClosingRequest ClosingRequestFor(GameState& state, std::uint64_t positionSerial, bool exercise) {
  ClosingRequest request;
  request.refusal =
      PositionCommandRefusal(state, positionSerial, exercise ? PositionCommand::Exercise : PositionCommand::CloseOut);
  // The lines below use the position without a null check, so they rely on an empty refusal
  // meaning that it exists. After a refusal, position stays null and action is only a default.
  if (!request.refusal.empty()) return request;
  TradeRecordC* position = FindTradeRecord(state, positionSerial);
  request.position = position;
  request.action = exercise ? ExerciseAction(*position) : CloseOutAction(*position);
  return request;
}

ClosingOrderAnalysis AnalyseClosingOrder(const GameState& state, std::uint64_t positionSerial, std::uint8_t action,
                                         const std::string& quantityText, const std::string& premiumText) {
  ClosingOrderAnalysis result;
  const TradeRecordC* position = FindTradeRecord(state, positionSerial);
  // Returns before held is set, so the caller can tell a lost position from a bad field, which
  // still gives an analysis.
  if (!HeldAs(position, action)) {
    result.status = kPositionGone;
    return result;
  }
  FieldReader fields;
  const std::int32_t contracts = fields.Quantity(quantityText);
  const double premium = IsExerciseAction(action) ? 0.0 : fields.Amount(premiumText);
  result.result =
      ClosingQuickAnalysis(*position, action, contracts, premium, ClosingMarketFor(state, *position), *state.Broker);
  result.status = fields.Status();
  result.held = true;
  return result;
}

std::string PlaceSecondaryOrder(GameState& state, HostInterface& host, std::uint64_t positionSerial,
                                std::uint8_t action, const std::string& quantityText, const std::string& premiumText,
                                double commission) {
  TradeRecordC* found = FindTradeRecord(state, positionSerial);
  if (!HeldAs(found, action)) return kPositionGone;
  const bool exercise = IsExerciseAction(action);
  FieldReader fields(kEmptyAsZero);
  // Read only to catch text that is no number; the exit rule below would otherwise silently turn
  // it into the whole position.
  fields.Quantity(quantityText);
  // An exercise has no premium; its hidden field is never read.
  const double premium = exercise ? 0.0 : fields.Amount(premiumText);
  // The last refusal: from here the record is changed completely, so a failed order leaves an
  // earlier one intact.
  if (!fields.Error().empty()) return fields.Error();
  TradeRecordC& position = *found;
  position.enTradeKind = action;
  position.enTimeLimit = tlGoodTillCancelled;
  position.enFillHow = fhAllOrNone;
  // The opening order may have left its own limit in this field, which must not carry over to the
  // closing order.
  position.dPriceLimit = 0.0;
  position.SecDate = state.Timer->Today;
  // Limited by what is held now, not when the window opened. With 10 contracts held, "4" stays 4,
  // while "15" or an empty field gives 10.
  position.liSecQuantity = QuantityFromText(ClosingQuantityExit(quantityText, position, position.liQuantity));
  position.dSecPrice = premium;
  // Taken from the caller as it is, not worked out again for the quantity stored above.
  position.dSecComm = commission;
  host.BroadcastToWindows(kTradeListChangedCode);
  return "";
}
