#pragma once
// The ticker: which company the next tick looks at, the latest event's text
// and the 50-line history of ticker events.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/line_ring.h"
#include "core/saved_fields.h"

inline constexpr std::size_t kTickerTextCapacity = 40;
inline constexpr std::size_t kTickerHistoryLines = 50;
// Random picks before a sequential sweep starts (the tick that ends a sweep
// is one more random pick).
inline constexpr std::int16_t kTickerRandomPicks = 50;
inline constexpr const char* kNoTradeYetText = "--no trade recorded yet--";
inline constexpr const char* kTickerOffText = "Ticker turned off";
inline constexpr const char* kNoTradingDayText = "Weekend -- no trading. Plan your strategy.";

struct GameContext;

class TickerC {
 public:
  TickerC();

  std::int16_t iIndex = 0;
  std::int16_t iCount = 0;
  std::uint8_t bRandomMode = 1;
  std::string sText;
  LineRing History;  // place 0 = newest

  // Advances the pick state for a market of companyCount companies (at least
  // one) and returns the list position of the company to look at.
  int NextPick(GameContext& context, int companyCount);
  // Sets the latest event's text, cut to the ticker's capacity.
  void SetText(const std::string& text);
  // Puts sText first in the history, in the place of the oldest line.
  void PushHistory();
  // An event on the ticker: SetText, then PushHistory.
  void Post(const std::string& text);

  // iIndex, iCount, bRandomMode, sText (46 bytes), then the history lines.
  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("TickerC", SavedI16("iIndex", &TickerC::iIndex),
                      SavedI16("iCount", &TickerC::iCount),
                      SavedU8("bRandomMode", &TickerC::bRandomMode),
                      SavedText<kTickerTextCapacity>("sText", &TickerC::sText),
                      SavedLines("History", &TickerC::History));
    // clang-format on
  }
};

// The ticker bar after an event: the old text, " ... " and the event's text,
// or the event's text alone once that would be longer than width / 8 characters.
std::string NextTickerBarText(const std::string& barText, const std::string& eventText, int barWidthPixels);
