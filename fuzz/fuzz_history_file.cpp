// Any bytes as the history file beside a game: a history the reader takes
// must write back to a file that reads as the same rows, and its returns and
// chart must be computed without a fault.
#include <cstdlib>

#include "game/progress_chart.h"
#include "game/progress_history_file.h"
#include "game/progress_returns.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  ProgressHistoryC history;
  if (!ParseHistory(bytes, history)) return 0;
  ProgressHistoryC again;
  if (!ParseHistory(HistoryBytes(history), again) || !(again.Days == history.Days)) std::abort();
  const ProgressReturns returns = ReturnsOf(history.Days);
  (void)PercentText(returns.player);
  const ProgressChart chart = LayOutProgressChart(history.Days, {0, 0, 640, 360});
  if (chart.index.size() > history.Days.size()) std::abort();
  if (!history.Days.empty()) (void)ProgressDayLines(history.Days, history.Days.size() - 1);
  return 0;
}
