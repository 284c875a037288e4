#include "play_checks.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>

#include "core/saved_fields.h"
#include "game/game_state.h"
#include "market_maker/market_checks.h"
#include "trading/trade_record.h"

namespace {

// A period in which nothing has traded yet.
bool Empty(const TradeStatsC& r) { return r.dHigh == 0 && r.dLow == 0 && r.dClose == 0 && r.liVolume == 0; }

bool Whole(double x) { return std::floor(x) == x; }

// Every stored double of the game that is NaN or infinite, by its path.
class NonFiniteFields {
 public:
  explicit NonFiniteFields(std::vector<std::string>& problems) : problems_(problems) {}

  template <class N>
  void Value(const char* name, const N& value) {
    if constexpr (std::floating_point<N>) {
      if (!std::isfinite(value)) problems_.push_back(path_ + name + " is not a finite number");
    }
  }
  void Text(const char*, const std::string&, std::size_t) {}
  template <class O>
  void Object(const char* name, const O& object) {
    const std::size_t length = path_.size();
    path_ += std::string(name) + ".";
    VisitFields(*this, object);
    path_.resize(length);
  }
  template <class R>
  void Objects(const char* name, const R& range) {
    std::size_t i = 0;
    for (const auto& element : range) {
      const std::string item = std::string(name) + "[" + std::to_string(i++) + "]";
      if constexpr (requires { *element; })
        Object(item.c_str(), *element);
      else
        Object(item.c_str(), element);
    }
  }
  template <class R>
  void Values(const char* name, const R& range) {
    std::size_t i = 0;
    for (double value : range) Value((std::string(name) + "[" + std::to_string(i++) + "]").c_str(), value);
  }
  template <class R>
  void Texts(const char*, const R&, std::size_t) {}
  template <class R>
  void Lines(const char*, const R&) {}

 private:
  std::vector<std::string>& problems_;
  std::string path_;
};

class PlayChecker {
 public:
  PlayChecker(const GameState& state, PlayMoment moment, std::vector<std::string>& problems)
      : state_(state), timer_(*state.Timer), moment_(moment), problems_(problems) {}

  void Run() {
    if (state_.Companies.size() < 2) Problem("a game needs at least two companies");
    if (!ValidDate(timer_.Today))
      Problem("today is not a valid date");
    else if (moment_ == PlayMoment::AfterDayTick && !timer_.IsTradingDay(timer_.Today))
      Problem("today is not a trading day");
    for (const auto& company : state_.Companies) Company(*company);
    owner_ = "the index options: ";
    Series(*state_.IndexOptions, true);
    owner_.clear();
    Levels();
    OptionRecords();
    NonFiniteFields finite(problems_);
    VisitFields(finite, state_);
  }

 private:
  void Problem(const std::string& text) { problems_.push_back(owner_ + text); }

  static std::string Daily(std::size_t i) { return "daily record " + std::to_string(i + 1); }
  static std::string Monthly(std::size_t i) { return "monthly record " + std::to_string(i + 1); }

  void Company(const CompanyC& c) {
    owner_ = "company '" + c.sName + "': ";
    const StockC& s = c.Stock;
    Dailies(s, c.ffTradesStock);
    Monthlies(s, c.ffTradesStock);
    Statistics(s, c.ffTradesStock);
    Series(c.EquityOptions, c.ffTradesStockOptions);
    for (const std::string& problem : StatementProblems(c)) Problem(problem);
    for (const std::string& problem : InsiderProblems(c.Insider, timer_)) Problem(problem);
    owner_.clear();
  }

  // A period in which something traded: positive eighths, low <= close <=
  // high, shares traded, on a trading day.
  void Traded(const TradeStatsC& r, const std::string& what) {
    if (!timer_.IsTradingDay(r.Date)) Problem(what + " is dated on a day without trading");
    if (!OnEighths(r.dHigh) || !OnEighths(r.dLow) || !OnEighths(r.dClose))
      Problem(what + " has a price that is not a positive number of eighths");
    if (!(r.dLow <= r.dClose && r.dClose <= r.dHigh)) Problem(what + " breaks low <= close <= high");
    if (r.liVolume <= 0) Problem(what + " has no shares traded");
  }

  // Record 1 is empty until the day's first trade; every completed day has
  // traded or been given its prices by the end-of-day block.
  void Dailies(const StockC& s, bool trades) {
    const auto& d = s.DailyRecords;
    for (std::size_t i = 0; i < d.size(); ++i) {
      if (!ValidDate(d[i].Date)) {
        Problem(Daily(i) + " has an invalid date");
        continue;
      }
      if (i == 0 && Empty(d[0])) {
        if (!timer_.IsTradingDay(d[0].Date)) Problem(Daily(0) + " is dated on a day without trading");
      } else {
        Traded(d[i], Daily(i));
      }
      if (i == 0 || !ValidDate(d[i - 1].Date)) continue;
      switch (DailyGapBetween(d[i - 1].Date, d[i].Date, timer_)) {
        case DailyGap::None: break;
        case DailyGap::NotOlder: Problem(Daily(i) + " is not older than " + Daily(i - 1)); break;
        case DailyGap::DayMissing: Problem(Daily(i) + " is not the trading day before " + Daily(i - 1)); break;
      }
    }
    if (!trades || !ValidDate(d[0].Date)) return;
    // The end-of-day block starts record 1 on today; inside the monthly
    // step, today has moved on and record 1 is still the last trading day.
    const bool dated =
        moment_ == PlayMoment::AfterDayTick ? d[0].Date.SameDay(timer_.Today) : timer_.Today.IsLaterThan(d[0].Date);
    if (!dated) Problem(Daily(0) + " is not dated on the last trading day");
  }

  // A month without any trade keeps the zeros and the date of the 1st it
  // began on; the others traded on trading days. Record 1 is this month.
  // A stock that does not trade never rolls: the player's own trades in it
  // date its record 1 with the day they fill, however far on that is.
  void Monthlies(const StockC& s, bool trades) {
    const auto& m = s.MonthlyRecords;
    for (std::size_t i = 0; i < m.size(); ++i) {
      if (!ValidDate(m[i].Date)) {
        Problem(Monthly(i) + " has an invalid date");
        continue;
      }
      if (!Empty(m[i]))
        Traded(m[i], Monthly(i));
      else if (m[i].Date.iDay != 1)
        Problem(Monthly(i) + " has no trade and is not dated the 1st");
      if (i == 0 || !ValidDate(m[i - 1].Date)) continue;
      const bool follows = m[i].Date.MonthIndex() + 1 == m[i - 1].Date.MonthIndex() ||
                           (i == 1 && !trades && m[1].Date.MonthIndex() < m[0].Date.MonthIndex());
      if (!follows) Problem(Monthly(i) + " is not the month before " + Monthly(i - 1));
    }
    if (trades && (m[0].Date.MonthIndex() != timer_.Today.MonthIndex() || m[0].Date.IsLaterThan(timer_.Today)))
      Problem(Monthly(0) + " is not this month up to today");
  }

  // A span's high and low are both 0 with no shares until its first trade;
  // afterwards they hold the last trade between them.
  void Span(const std::string& what, double high, double low, std::int32_t volume, double last) {
    if (high == 0 && low == 0 && volume == 0) return;
    if (!OnEighths(high) || !OnEighths(low) || !(low <= last && last <= high) || volume <= 0)
      Problem(what + " does not hold the last trade between its low and high");
  }

  void Statistics(const StockC& s, bool trades) {
    if (!OnEighths(s.dGameStart)) Problem("the game-start price is not a positive number of eighths");
    if (!OnEighths(s.dLastTrade)) Problem("the last trade is not a positive number of eighths");
    if (s.dWeekClose != s.dLastTrade || s.dYearClose != s.dLastTrade)
      Problem("the week's or year's close is not the last trade");
    Span("the week", s.dWeekHigh, s.dWeekLow, s.liWeekVolume, s.dLastTrade);
    Span("the year", s.dYearHigh, s.dYearLow, s.liYearVolume, s.dLastTrade);
    Span("the 52 weeks", s.d52WkHigh, s.d52WkLow, s.li52WkVolume, s.dLastTrade);
    if (!trades) return;
    // The year and the months take the same trades, so the year is its months.
    SpanTotals year;
    for (const TradeStatsC& month : s.MonthlyRecords) {
      if (month.Date.iYear != timer_.Today.iYear) break;
      if (!Empty(month)) year.Take(month);
    }
    if (s.dYearHigh != year.high || s.dYearLow != year.low || s.liYearVolume != year.volume)
      Problem("the year's statistics do not agree with the monthly records");
  }

  // Every container keeps its calls, puts and multipliers. Listed series
  // also have Friday expiries with the Thursday as last trading day, the
  // near month before the far one and not yet past after a day's roll, the
  // roll's strike ladders and a premium above 0.
  void Series(const OptnSeriesCntrC& o, bool listed) {
    for (const std::string& problem : SeriesKindProblems(o)) Problem(problem);
    if (!listed) return;
    for (int n = 1; n <= kSeriesCount; ++n) {
      const OptSeriesC& s = o.At(n);
      const std::string what = "option series " + std::to_string(n);
      if (!FridayExpiry(s)) Problem(what + " is not dated on a Friday with its last trading day before it");
      if (!s.ExpiryDate.SameDay(o.At(n <= 4 ? 1 : 5).ExpiryDate)) Problem(what + " does not share its month's expiry");
      if (!(s.dLastPremium > 0) || s.liVolume < 0) Problem(what + " has a premium or volume out of range");
      if (!Whole(s.dStrike * 2)) Problem(what + " has a strike that is not a whole or half unit");
    }
    if (!o.At(5).ExpiryDate.IsLaterThan(o.At(1).ExpiryDate))
      Problem("the far month does not expire after the near month");
    if (moment_ == PlayMoment::AfterDayTick && timer_.Today.IsLaterThan(o.At(1).ExpiryDate))
      Problem("the near month has expired and not been rolled");
    const auto strike = [&o](int n) { return o.At(n).dStrike; };
    // Far: calls 3 and 2 above, puts 1 and 2 below the truncated mean.
    if (!Whole(strike(7)) || strike(5) != strike(6) + 1 || strike(6) != strike(8) + 3 || strike(8) != strike(7) + 1)
      Problem("the far strikes are not the roll's ladder");
    // Near: the far ladder rolled in, or the first listing's tighter one.
    if (!(strike(1) > strike(2) && strike(2) > strike(4) && strike(4) > strike(3)))
      Problem("the near strikes do not put the calls above the puts");
  }

  // An option order or position whose contract has not expired names the
  // series that carries its terms: its own contract, whose premium prices
  // and fills it. A record's container is the one its daily step uses.
  void OptionRecords() {
    std::size_t i = 0;
    for (const auto& r : state_.TradeRecords) {
      ++i;
      if (r->bFinished || !IsOptionKind(r->enTradeKind) || timer_.Today.IsLaterThan(r->ExpiryDate)) continue;
      const std::string what =
          "trade record " + std::to_string(i) + " (" + r->sSymbol + " series " + std::to_string(r->iSeries) + ")";
      const CompanyC* company = CompanyWithSymbol(state_.Companies, r->sSymbol);
      if (!company && !state_.Companies.empty()) company = state_.Companies.back().get();
      const OptnSeriesCntrC* container = r->bIsIndex ? state_.IndexOptions.get()
                                         : company   ? &company->EquityOptions
                                                     : nullptr;
      if (!container || !OptnSeriesCntrC::IsSeriesNumber(r->iSeries)) {
        Problem(what + " names no series");
        continue;
      }
      const OptSeriesC& s = container->At(r->iSeries);
      if (!s.ExpiryDate.SameDay(r->ExpiryDate) || s.bIsPut != r->bIsPut || s.dStrike != r->dStrike)
        Problem(what + " names a series of other terms than its own");
    }
  }

  void Levels() {
    const IndexStatsC& index = *state_.IndexStats;
    const AverageStatsC& average = *state_.AverageStats;
    if (!(index.dDivisor > 0)) Problem("the index divisor is not above 0");
    if (std::any_of(index.DailyLevels.begin(), index.DailyLevels.end(), [](double l) { return !(l > 0); }))
      Problem("an index daily level is not above 0");
    if (std::any_of(average.DailyAverages.begin(), average.DailyAverages.end(), [](double a) { return !(a > 0); }))
      Problem("a daily stock average is not above 0");
    if (std::any_of(index.MonthlyLevels.begin(), index.MonthlyLevels.end(), [](double l) { return l < 0; }) ||
        std::any_of(average.MonthlyAverages.begin(), average.MonthlyAverages.end(), [](double a) { return a < 0; }))
      Problem("a monthly index level or stock average is below 0");
  }

  const GameState& state_;
  const TimerC& timer_;
  const PlayMoment moment_;
  std::vector<std::string>& problems_;
  std::string owner_;
};

}  // namespace

std::vector<std::string> PlayProblems(const GameState& state, PlayMoment moment) {
  std::vector<std::string> problems;
  PlayChecker(state, moment, problems).Run();
  return problems;
}
