/*
 * Keeps one array of setting codes per choice, used both to pick the item a choice opens on and to
 * turn the selected item back into its code.
 */
#include "forms/order_terms.h"

#include <array>

#include "forms/choice_field.h"
#include "trading/trade_record.h"

namespace {
// The items' settings in order.
constexpr std::array<std::uint8_t, 2> kFillHows{fhAllOrNone, fhAnyPart};
// Item 0 is "Day" and item 1 "GTC"; TimeChoice must list its words in this same order.
constexpr std::array<std::uint8_t, 2> kTimeLimits{tlDay, tlGoodTillCancelled};
}  // namespace

OrderTermChoice FillChoice(std::uint8_t fillHow) {
  return {"fill", "Fill instructions:", {"AON", "Any part"}, SettingItem(kFillHows, fillHow)};
}

OrderTermChoice TimeChoice(std::uint8_t timeLimit) {
  return {"time", "Time limit:", {"Day", "GTC"}, SettingItem(kTimeLimits, timeLimit)};
}

std::uint8_t FillHowOf(const ChoiceField& choice) {
  // Stays as the answer when no item is selected.
  std::uint8_t fillHow = fhAllOrNone;
  StoreSelectedSetting(choice, kFillHows, fillHow);
  return fillHow;
}

std::uint8_t TimeLimitOf(const ChoiceField& choice) {
  std::uint8_t timeLimit = tlGoodTillCancelled;
  StoreSelectedSetting(choice, kTimeLimits, timeLimit);
  return timeLimit;
}
