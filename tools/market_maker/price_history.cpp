#include "price_history.h"

#include <algorithm>
#include <cmath>

#include "core/game_random.h"
#include "core/rounding.h"
#include "core/timer.h"

namespace {

constexpr double kEighth = 0.125;
constexpr int kHistoryMonths = static_cast<int>(kMonthlyRecordCount);
constexpr double kTradingDaysPerYear = 252.0;
constexpr double kMaxDeviation = 3.5;
// How much of a day's deviation from the trend line is left the day before,
// and how far the price may stray from the line.
constexpr double kPullBack = 0.97;
constexpr double kMinDeviation = -0.6, kMaxDeviationAbove = 1.5;
constexpr int kWeeksBeforeThisOne = 51;

// A standard normal deviate, approximated by twelve uniform draws so that the
// path needs only exact arithmetic and is the same on every machine; cut at
// 3.5 deviations.
double Deviate(GameRandom& random) {
  double sum = -6.0;
  for (int i = 0; i < 12; ++i) sum += random.Fraction();
  return std::clamp(sum, -kMaxDeviation, kMaxDeviation);
}

double FloorEighth(double price) { return std::max(kEighth, -RoundUpToEighth(-price)); }

// Every trading day from the first day of the oldest month to the last day,
// oldest first.
std::vector<DateC> TradingDays(const DateC& lastDay, const TimerC& calendar) {
  const int oldestMonth = lastDay.MonthIndex() - (kHistoryMonths - 1);
  std::vector<DateC> days;
  DateC d = lastDay;
  while (d.MonthIndex() >= oldestMonth) {
    if (calendar.IsTradingDay(d)) days.push_back(d);
    d.PreviousDay();
  }
  std::reverse(days.begin(), days.end());
  return days;
}

SpanStats Span(const std::vector<TradeStatsC>& days, std::size_t first) {
  SpanStats s;
  for (std::size_t i = first; i < days.size(); ++i) {
    const TradeStatsC& p = days[i];
    if (s.dHigh < p.dHigh) s.dHigh = p.dHigh;
    if (s.dLow == 0 || s.dLow > p.dLow) s.dLow = p.dLow;
    s.dClose = p.dClose;
    s.liVolume += p.liVolume;
  }
  return s;
}

// Index of the first day later than the cut-off date.
std::size_t FirstDayAfter(const std::vector<TradeStatsC>& days, const DateC& cutOff) {
  std::size_t i = days.size();
  while (i > 0 && days[i - 1].Date.IsLaterThan(cutOff)) --i;
  return i;
}

std::vector<TradeStatsC> Months(const std::vector<TradeStatsC>& days) {
  std::vector<TradeStatsC> months;
  std::size_t start = 0;
  while (start < days.size()) {
    std::size_t end = start;
    while (end < days.size() && days[end].Date.MonthIndex() == days[start].Date.MonthIndex()) ++end;
    std::vector<TradeStatsC> month(days.begin() + static_cast<std::ptrdiff_t>(start),
                                   days.begin() + static_cast<std::ptrdiff_t>(end));
    const SpanStats s = Span(month, 0);
    TradeStatsC m;
    m.Date = month.back().Date;
    m.dHigh = s.dHigh;
    m.dLow = s.dLow;
    m.dClose = s.dClose;
    m.liVolume = s.liVolume;
    months.push_back(m);
    start = end;
  }
  std::reverse(months.begin(), months.end());
  return months;
}

}  // namespace

double NearestEighth(double price) { return std::max(kEighth, RoundUpToEighth(price - kEighth / 2)); }

PriceHistory GeneratePriceHistory(const HistorySpec& spec, const TimerC& calendar, GameRandom& random) {
  const std::vector<DateC> dates = TradingDays(spec.lastDay, calendar);
  const double drift = spec.trendPercent / 100.0 / kTradingDaysPerYear;
  const double volatility = spec.volatilityPercent / 100.0;

  // Raw closes walked back from the newest one: a trend line that grows by
  // the trend each trading day, and a deviation from it that moves by about
  // the volatility each day and is pulled back towards the line, so that the
  // trend shows over the years whatever the volatility.
  std::vector<double> raw(dates.size());
  std::vector<double> moves(dates.size());
  double line = spec.price;
  double deviation = 0;
  for (std::size_t i = dates.size(); i-- > 0;) {
    raw[i] = std::max(kEighth, line * (1.0 + deviation));
    moves[i] = Deviate(random);
    deviation = std::clamp(kPullBack * deviation + volatility * moves[i], kMinDeviation, kMaxDeviationAbove);
    line /= 1.0 + drift;
  }
  const double firstOpen = std::max(kEighth, line * (1.0 + deviation));

  std::vector<TradeStatsC> days(dates.size());
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const double open = i == 0 ? firstOpen : raw[i - 1];
    const double close = i + 1 == dates.size() ? spec.price : NearestEighth(raw[i]);
    const double top = std::max(open, raw[i]) * (1.0 + volatility * std::fabs(Deviate(random)) / 2);
    const double bottom = std::min(open, raw[i]) * (1.0 - volatility * std::fabs(Deviate(random)) / 2);
    const double busier = 1.0 + std::fabs(moves[i]) / 2;
    const double shares = spec.volume * (0.5 + random.Fraction()) * busier;
    TradeStatsC& d = days[i];
    d.Date = dates[i];
    d.Date.RefreshText();
    d.dClose = close;
    d.dHigh = std::max(RoundUpToEighth(top), close);
    d.dLow = std::min(FloorEighth(bottom), close);
    // Shares are never negative, and the shipped markets were made with this rounding.
    d.liVolume = std::max<std::int32_t>(
        100, static_cast<std::int32_t>(shares / 100 + 0.5) * 100);  // NOLINT(bugprone-incorrect-roundings)
  }

  PriceHistory h;
  std::copy_n(days.rbegin(), kDailyRecordCount, h.daily.begin());
  const std::vector<TradeStatsC> months = Months(days);
  std::copy_n(months.begin(), kMonthlyRecordCount, h.monthly.begin());
  h.lastTrade = days.back().dClose;

  DateC lastSaturday = spec.lastDay;
  while (lastSaturday.bDayOfWeek != DateC::kSaturday) lastSaturday.PreviousDay();
  h.week = Span(days, FirstDayAfter(days, lastSaturday));
  DateC spanStart = lastSaturday;
  for (int i = 0; i < kWeeksBeforeThisOne * 7; ++i) spanStart.PreviousDay();
  h.fiftyTwoWeeks = Span(days, FirstDayAfter(days, spanStart));
  const DateC newYearsEve(31, 12, spec.lastDay.iYear - 1, 1);
  h.year = Span(days, FirstDayAfter(days, newYearsEve));
  return h;
}
