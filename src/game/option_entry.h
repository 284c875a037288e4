#pragma once
// The engine side of the two option order windows: the buy-or-write window
// that opens a position and the window that closes out or exercises one. The
// texts of their captions and fields, the broker's contract limits, and the
// orders their buttons record. Nothing here moves cash; the daily processing
// fills the orders later.
#include <cstdint>
#include <string>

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

// What the buy-or-write window's button reads.
struct OpeningOrderForm {
  bool isIndex = false;
  std::uint8_t action = tkLongOption;  // or tkShortOption
  int seriesNumber = 1;
  std::string quantityText;
  std::string premiumText;
  std::string limitText;
  std::uint8_t timeLimit = tlGoodTillCancelled;
  std::uint8_t fillHow = fhAllOrNone;
};

// Validates the form and appends the opening order to the trade list, then
// tells the windows the trade list changed. Returns the status-bar error
// (the window beeps and stays open), empty when the order was placed. The
// company is the underlying of an equity order and not used for the index.
std::string PlaceOpeningOrder(GameState& state, HostInterface& host, const OpeningOrderForm& form,
                              const CompanyC* company);

// The order kind the trading account gives to the close-out command and to
// the exercise command for a position.
std::uint8_t CloseOutAction(const TradeRecordC& position);
std::uint8_t ExerciseAction(const TradeRecordC& position);

// "Closing out sale XYZ 3/27/5 25 Calls", "Exercising ..." and the like.
std::string SecondaryOrderCaption(const TradeRecordC& position, std::uint8_t action);

// The quantity field of the closing window after it is left: empty, 0, no
// number or more than the position held when the window opened
// (openingQuantity) becomes the position's quantity.
std::string ClosingQuantityExit(const std::string& text, const TradeRecordC& position,
                                std::int32_t openingQuantity);

// Stores the closing or exercise order in the position, replacing any
// earlier secondary order, then tells the windows the trade list changed.
// The position is looked up by its serial: one that is gone, finished or no
// longer the kind of position the action was chosen for is refused with the
// status-bar error returned (empty when the order was placed). The quantity
// goes through the field's exit rule first, so an order never covers more
// contracts than the position holds; commission is the one of the latest
// Quick Analysis.
std::string PlaceSecondaryOrder(GameState& state, HostInterface& host, std::uint64_t positionSerial,
                                std::uint8_t action, const std::string& quantityText,
                                const std::string& premiumText, double commission);
