#include "game/new_game.h"

#include <cstddef>

#include "core/file_io.h"
#include "game/game_session.h"
#include "game/game_state.h"
#include "game/progress_recording.h"
#include "market/company_file.h"

namespace {

struct DayOfCloses {
  double sum = 0.0;
  int members = 0;
};

// One day's closes, summed over the companies with the given flag set.
DayOfCloses ClosesOfDay(const std::vector<std::unique_ptr<CompanyC>>& companies, std::size_t day,
                        bool CompanyC::*flag) {
  DayOfCloses total;
  for (const auto& company : companies) {
    if (!((*company).*flag)) continue;
    total.sum += company->Stock.DailyRecords[day].dClose;
    ++total.members;
  }
  return total;
}

void MarkProgress(HostInterface& host) {
  host.AddProgressMark();
  host.ShortPause();
}

// The game date from the second company's latest trading day, and the
// expiry dates of every option series in use: the near month next month,
// the far month the month after. Needs at least two companies.
void SetUpExpiryCalendar(GameState& state, HostInterface& host) {
  if (state.Companies.size() < static_cast<std::size_t>(kFewestCompaniesInAGame)) return;
  TimerC& timer = *state.Timer;
  timer.Today.CopyDateFrom(state.Companies[1]->Stock.DailyRecords[0].Date);
  timer.Today.RefreshText();
  host.SetStatusColour(StatusColour::Red);
  host.SetStatusText("Doing stuff ");
  for (const auto& company : state.Companies) {
    if (!company->ffTradesStockOptions) continue;
    MarkProgress(host);
    company->EquityOptions.DateForNewGame(timer);
  }
  MarkProgress(host);
  state.IndexOptions->DateForNewGame(timer);
  host.SetStatusColour(StatusColour::Black);
}

// The composite index at 100 on the latest closes, its 31 daily levels from
// the stored closes, and the index option series listed on those levels.
void SetUpIndexHistory(GameState& state, HostInterface& host) {
  IndexStatsC& index = *state.IndexStats;
  host.SetStatusColour(StatusColour::Yellow);
  host.SetStatusText("Doing more stuff ");
  index.Rebase(state.Companies);
  index.dDivisor = ClosesOfDay(state.Companies, 0, &CompanyC::ffInIndex).sum;
  for (std::size_t day = 0; day < kDailyLevelCount; ++day) {
    MarkProgress(host);
    index.DailyLevels[day] = index.LevelOfSum(ClosesOfDay(state.Companies, day, &CompanyC::ffInIndex).sum);
  }
  state.IndexOptions->InitIndexSeries(PreviousClosesOf(index.DailyLevels));
  host.SetStatusColour(StatusColour::Black);
}

// The stock average's game-start value and its 31 daily values from the
// stored closes.
void SetUpAverageHistory(GameState& state, HostInterface& host) {
  AverageStatsC& average = *state.AverageStats;
  average.SetGameStart(state.Companies);
  host.SetStatusColour(StatusColour::Blue);
  host.SetStatusText("Yes, even more stuff ");
  for (std::size_t day = 0; day < kDailyLevelCount; ++day) {
    MarkProgress(host);
    const DayOfCloses closes = ClosesOfDay(state.Companies, day, &CompanyC::ffInAvergae);
    average.DailyAverages[day] = RoundedMean(closes.sum, closes.members);
  }
  host.SetStatusColour(StatusColour::Black);
}

}  // namespace

bool NewGame(GameSession& session, const std::string& path) {
  if (session.GameIsOpen()) session.ReplaceGame();
  HostInterface& host = session.context.host;
  std::vector<std::uint8_t> bytes;
  std::string error;
  std::vector<std::unique_ptr<CompanyC>> companies;
  if (!ReadWholeFile(path, bytes, error) || !ReadCompanyFile(bytes, path, session.context, companies, error)) {
    host.ShowError(error);
    return false;
  }
  GameState& state = session.State();
  state.Companies = std::move(companies);
  SetUpExpiryCalendar(state, host);
  SetUpIndexHistory(state, host);
  SetUpAverageHistory(state, host);
  state.Timer->AdvanceToTradingDay(state.Timer->Today);
  // The history starts from the game's first day, before any trading.
  RecordProgress(state);
  host.SetDateBar(state.Timer->Today.sText);
  host.SetStatusText("Company info loaded");
  return true;
}
