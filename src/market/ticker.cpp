#include "market/ticker.h"

#include <string_view>

#include "core/binary_io.h"
#include "core/game_context.h"

TickerC::TickerC() : History(kTickerHistoryLines, kNoTradeYetText) {}

int TickerC::NextPick(GameContext& context, int companyCount) {
  iCount = static_cast<std::int16_t>(companyCount);
  // Out-of-range values can only come from a damaged file; they end the
  // current mode instead of walking past the list.
  if (bRandomMode != 0) {
    if (iIndex >= kTickerRandomPicks || iIndex < 0) {
      iIndex = 0;
      bRandomMode = 0;
    } else {
      ++iIndex;
    }
  } else if (iIndex >= iCount - 1 || iIndex < 0) {
    // This tick already returns a random pick. With three companies a sweep gives 0, 1, 2, then
    // random picks follow.
    iIndex = 0;
    bRandomMode = 1;
  } else {
    ++iIndex;
  }
  if (bRandomMode != 0) {
    context.Reseed();
    return context.Random(iCount);
  }
  return iIndex;
}

void TickerC::SetText(const std::string& text) { sText = CutText(text, kTickerTextCapacity); }

void TickerC::PushHistory() { History.Push(sText); }

void TickerC::Post(const std::string& text) {
  SetText(text);
  PushHistory();
}

std::string NextTickerBarText(const std::string& barText, const std::string& eventText, int barWidthPixels) {
  static constexpr std::string_view kJoint = " ... ";
  // Measured before it is joined, so that an event that replaces the
  // bar's text joins nothing.
  const std::size_t joinedSize = barText.size() + kJoint.size() + eventText.size();
  if (static_cast<double>(joinedSize) > barWidthPixels / 8.0) return eventText;
  std::string joined;
  joined.reserve(joinedSize);
  joined.append(barText).append(kJoint).append(eventText);
  return joined;
}
