#include "game/trade_list_room.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/saved_game.h"
#include "trading/trade_record.h"

namespace {

// The records an option order or position may still bring into the list:
// the shares of its own settlement, and those of its exercise to cover a
// delivery or of a purchase that covers one.
constexpr std::size_t kRecordsAnOptionMayAdd = 2;

bool OpenOption(const TradeRecordC& r) { return !r.bFinished && IsOptionKind(r.enTradeKind); }

}  // namespace

std::string NewOrderRoomProblem(const GameState& state, bool isOption) {
  const auto& records = state.TradeRecords;
  const std::size_t options =
      static_cast<std::size_t>(std::ranges::count_if(records, [](const auto& r) { return OpenOption(*r); })) +
      (isOption ? 1 : 0);
  if (records.size() + 1 + options * kRecordsAnOptionMayAdd <= kMostListEntries) return "";
  return "The trade list is full: a saved game holds at most " + std::to_string(kMostListEntries) +
         " trade records, and the orders and positions held need the rest. Finished trades are cleared each "
         "Saturday.";
}
