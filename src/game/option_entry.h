#pragma once
// The engine side of the two option order windows: the buy-or-write window
// that opens a position and the window that closes out or exercises one. The
// texts of their captions and fields, the broker's contract limits, and the
// orders their buttons record. Nothing here moves cash; the daily processing
// fills the orders later.
#include <cstdint>
#include <string>

#include "game/closing_analysis.h"
#include "options/quick_analysis.h"
#include "trading/trade_record.h"

class CompanyC;
class GameState;
class HostInterface;
class OptSeriesC;

// The broker's limits on the contracts of one opening order.
inline constexpr std::int32_t kEquityContractLimit = 20;
inline constexpr std::int32_t kIndexContractLimit = 5;

// "Opening purchase. Buy XYZ 3/27/5 25 Calls" and the like; action is
// tkLongOption or tkShortOption; the symbol is ignored for the index.
std::string OpeningOrderCaption(bool isIndex, std::uint8_t action, const std::string& stockSymbol,
                                const OptSeriesC& series);

// The contract quantity field after it is left: an empty field or "0" takes
// the broker's limit; a quantity above the limit is cut to it, with the
// broker's message (empty when nothing was cut).
struct ContractQuantity {
  std::string fieldText;
  std::string message;
};
ContractQuantity ContractQuantityExit(bool isIndex, const std::string& text, std::int32_t multiplier);

// What tells one listed series from the one that takes its place in a roll.
struct OptionSeriesTerms {
  DateC expiry;
  double strike = 0.0;
  std::uint8_t isPut = 0;
};
OptionSeriesTerms TermsOf(const OptSeriesC& series);

// What the buy-or-write window's button reads.
struct OpeningOrderForm {
  bool isIndex = false;
  std::uint8_t action = tkLongOption;  // or tkShortOption
  int seriesNumber = 1;
  // The series the window was opened on: an order goes to that series only.
  OptionSeriesTerms terms;
  std::string quantityText;
  std::string premiumText;
  std::string limitText;
  std::uint8_t timeLimit = tlGoodTillCancelled;
  std::uint8_t fillHow = fhAllOrNone;
};

// The window's fields when it opens on a series of the company's container
// (none: the index's): one contract at the series' last premium, no limit,
// "AON", "GTC".
OpeningOrderForm NewOpeningOrderForm(const GameState& state, const CompanyC* company, int seriesNumber,
                                     std::uint8_t action);

// The series the form names, as it stands now; none when the company is
// missing or the number names no series.
const OptSeriesC* OpeningOrderSeries(const GameState& state, const OpeningOrderForm& form, const CompanyC* company);

// Why no order can go to the form's series: the series expired or rolled over
// since the window opened (or there is no such series). Empty when it can.
std::string OpeningSeriesProblem(const GameState& state, const OpeningOrderForm& form, const CompanyC* company);

// The window's Quick Analysis of the fields as they stand, and its status
// line: the eighths hint, or why the series or a field cannot be used.
struct OpeningOrderAnalysis {
  QuickAnalysis analysis;
  std::string status;
};
OpeningOrderAnalysis AnalyseOpeningOrder(const GameState& state, const OpeningOrderForm& form, const CompanyC* company);

// Validates the form and appends the opening order to the trade list, then
// tells the windows the trade list changed. Returns the status-bar error
// (the window beeps and stays open), empty when the order was placed: a
// series that is no longer the one the window opened on, a field that is no
// number, a premium or a quantity not above 0. The company is the underlying
// of an equity order and not used for the index.
std::string PlaceOpeningOrder(GameState& state, HostInterface& host, const OpeningOrderForm& form,
                              const CompanyC* company);

// Whether a secondary order kind exercises options (rather than closing them out).
bool IsExerciseAction(std::uint8_t action);

// The order kind the trading account gives to the close-out command and to
// the exercise command for a position.
std::uint8_t CloseOutAction(const TradeRecordC& position);
std::uint8_t ExerciseAction(const TradeRecordC& position);

// "Closing out sale XYZ 3/27/5 25 Calls", "Exercising ..." and the like.
std::string SecondaryOrderCaption(const TradeRecordC& position, std::uint8_t action);

// The quantity field of the closing window after it is left: empty, 0, no
// number or more than the position held when the window opened
// (openingQuantity) becomes the position's quantity.
std::string ClosingQuantityExit(const std::string& text, const TradeRecordC& position, std::int32_t openingQuantity);
// The premium field of the closing window after it is left: empty or 0
// becomes the opening premium; then raised to the next eighth.
std::string ClosingPremiumExit(const std::string& text, const TradeRecordC& position);

// What the trading account's Close Out or Exercise command opens: the
// position and the order kind for it, or why there is none (the refusal of
// the position command).
struct ClosingRequest {
  TradeRecordC* position = nullptr;
  std::uint8_t action = tkClosingSale;
  std::string refusal;
};
ClosingRequest ClosingRequestFor(GameState& state, std::uint64_t positionSerial, bool exercise);

// The closing window's Quick Analysis of the position with its serial, for
// the fields as they stand, and its status line: the eighths hint, the
// conversion message of a field that is no number, or why the position is
// gone (then held is false and the analysis empty).
struct ClosingOrderAnalysis {
  ClosingAnalysis result;
  std::string status;
  bool held = false;
};
ClosingOrderAnalysis AnalyseClosingOrder(const GameState& state, std::uint64_t positionSerial, std::uint8_t action,
                                         const std::string& quantityText, const std::string& premiumText);

// Stores the closing or exercise order in the position, replacing any
// earlier secondary order, then tells the windows the trade list changed.
// The position is looked up by its serial: one that is gone, finished or no
// longer the kind of position the action was chosen for is refused with the
// status-bar error returned (empty when the order was placed), and so is a
// quantity, or the premium of a closing order, that is no number. The quantity
// goes through the field's exit rule first, so an order never covers more
// contracts than the position holds; commission is the one of the latest
// Quick Analysis.
std::string PlaceSecondaryOrder(GameState& state, HostInterface& host, std::uint64_t positionSerial,
                                std::uint8_t action, const std::string& quantityText, const std::string& premiumText,
                                double commission);
