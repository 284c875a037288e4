#include "market/stock.h"

#include "core/game_context.h"
#include "core/timer.h"

namespace {

template <std::size_t N>
void PushDown(std::array<TradeStatsC, N>& records) {
  for (std::size_t k = N - 1; k >= 1; --k) records[k].CopyFrom(records[k - 1]);
}

}  // namespace

StockC::StockC(GameContext& context) : sSymbol("NAME" + std::to_string(context.Random(9999))) {}

void StockC::RecordTrade(double price, std::int32_t volume, const DateC& date) {
  dLastTrade = price;
  // Record 1 stands for the trading day the daily roll dated it with. The
  // player's fills come after the calendar has moved on and before the roll,
  // dated the new day: they belong to the day that has just ended and must
  // not re-date it, or two records would carry the new day and the day that
  // ended would drop out of the history.
  DailyRecords[0].AddTrade(price, volume);
  dWeekClose = price;
  RaiseHighLowerLow(price, dWeekHigh, dWeekLow);
  AddShares(liWeekVolume, volume);
  MonthlyRecords[0].RecordTrade(price, volume, date);
  dYearClose = price;
  RaiseHighLowerLow(price, dYearHigh, dYearLow);
  AddShares(liYearVolume, volume);
  RaiseHighLowerLow(price, d52WkHigh, d52WkLow);
  AddShares(li52WkVolume, volume);
}

double StockC::PriceSoFar() const {
  const TradeStatsC& today = DailyRecords[0];
  return today.liVolume > 0 ? today.dClose : DailyRecords[1].dClose;
}

void StockC::DailyRoll(const TimerC& timer) {
  PushDown(DailyRecords);
  DailyRecords[0].Restart(timer.Today);
  timer.AdvanceToTradingDay(DailyRecords[0].Date);
}

void StockC::WeeklyReset() {
  dWeekHigh = 0.0;
  dWeekLow = 0.0;
  liWeekVolume = 0;
}

void StockC::MonthlyRoll(const TimerC& timer) {
  PushDown(MonthlyRecords);
  MonthlyRecords[0].Restart(timer.Today);
}

void StockC::YearlyReset() {
  dYearHigh = 0.0;
  dYearLow = 0.0;
  liYearVolume = 0;
}

void StockC::FiftyTwoWeekReset() {
  d52WkHigh = 0.0;
  d52WkLow = 0.0;
  li52WkVolume = 0;
}
