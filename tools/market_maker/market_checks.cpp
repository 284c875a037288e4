/*
 * Tests a list of companies against a set of consistency rules and returns the breaches as texts.
 * MarketProblems builds a CompanyChecker for one company after another, and they append to the
 * single vector it returns. A failed test does not stop the ones after it, so one run can report
 * several problems. Daily and monthly records are taken to run newest first, with index 0 the
 * newest. The free functions for series, statements and insider return texts without a company
 * name; the checker puts the name in front.
 */
#include "market_checks.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/binary_io.h"
#include "core/saved_io.h"
#include "core/timer.h"

bool ValidDate(const DateC& d) { return d.IsValid() && d.iYear >= 0; }

// Multiplying by 8 is exact in binary floating point, so plain equality is enough: 12.375 * 8 = 99
// passes, while 12.3 * 8 is about 98.4 and fails. Zero and NaN fail the first test.
bool OnEighths(double price) { return price > 0 && std::floor(price * 8) == price * 8; }

bool FridayExpiry(const OptSeriesC& s) {
  DateC dayBefore = s.ExpiryDate;
  // Stepping a copy back lets the calendar code handle month and year ends, and leaves the series
  // untouched.
  dayBefore.PreviousDay();
  return ValidDate(s.ExpiryDate) && s.ExpiryDate.bDayOfWeek == DateC::kFriday && s.LastTradeDate.SameDay(dayBefore);
}

std::vector<std::string> SeriesKindProblems(const OptnSeriesCntrC& container) {
  std::vector<std::string> problems;
  for (int n = 1; n <= kSeriesCount; ++n) {
    const OptSeriesC& s = container.At(n);
    const std::string what = "option series " + std::to_string(n);
    const bool put = n == 3 || n == 4 || n == 7 || n == 8;
    if (s.bIsPut != (put ? 1 : 0)) problems.push_back(what + (put ? " is not a put" : " is not a call"));
    if (s.liMultiplier != 100) problems.push_back(what + " has a multiplier other than 100");
  }
  return problems;
}

namespace {

// The saved form of a statement, so that two of them can be compared over the fields that are
// saved, bit for bit and without a tolerance.
std::vector<std::uint8_t> Bytes(const FinancialInfoC& statement) {
  BinaryWriter out;
  SaveSaved(out, statement);
  return out.TakeData();
}

}  // namespace

std::vector<std::string> StatementProblems(const CompanyC& company) {
  std::vector<std::string> problems;
  for (const FinancialInfoC* statement : {&company.CurFinInfo, &company.PrevFinInfo}) {
    // Recompute works on a copy because the company is const and must not change here. A statement
    // passes when recomputing it leaves its saved bytes as they were.
    FinancialInfoC recomputed;
    recomputed.CopyFrom(*statement);
    recomputed.Recompute();
    if (Bytes(recomputed) != Bytes(*statement))
      problems.push_back(std::string(statement == &company.CurFinInfo ? "the current" : "the previous") +
                         " statement changes when recomputed");
  }
  return problems;
}

std::vector<std::string> InsiderProblems(const InsiderC& i, const TimerC& calendar) {
  std::vector<std::string> problems;
  if (i.sInsiderName.empty()) problems.push_back("the insider has no name");
  // The date is tested for validity first, so the calendar is not asked about an invalid one.
  if (!ValidDate(i.InsiderTradeDate) || !calendar.IsTradingDay(i.InsiderTradeDate))
    problems.push_back("the insider's latest trade is not dated on a trading day");
  // Remaining shares of 0 pass, but the latest trade must have moved at least one share. The
  // average price is tested as !(x > 0) so that NaN is refused too.
  if ((i.enLastKind != kInsiderPurchase && i.enLastKind != kInsiderSale) || !OnEighths(i.dLastPrice) ||
      i.liLastVolume <= 0 || i.liRemaining < 0 || !(i.dAvgAcquiredPrice > 0))
    problems.push_back("the insider's holding or latest trade is out of range");
  return problems;
}

// A low of 0 means that nothing has been taken yet, so the first record's low replaces it; a plain
// minimum would stay at 0. Lows of 12.5 and then 11.875 give 11.875.
void SpanTotals::Take(const TradeStatsC& r) {
  high = std::max(high, r.dHigh);
  low = low == 0 ? r.dLow : std::min(low, r.dLow);
  volume += r.liVolume;
}

DailyGap DailyGapBetween(const DateC& newer, const DateC& older, const TimerC& calendar) {
  // Equal dates count as NotOlder. The loop below also depends on this test: it steps forward from
  // the older date and would not meet a newer date that lies behind it.
  if (!newer.IsLaterThan(older)) return DailyGap::NotOlder;
  DateC between = older;
  // Starts on the day after the older date and stops at the newer one, so neither end is tested.
  // From a Friday to the next Monday it looks at Saturday and Sunday and returns None if the
  // calendar trades on neither.
  for (between.NextDay(); !between.SameDay(newer); between.NextDay()) {
    if (calendar.IsTradingDay(between)) return DailyGap::DayMissing;
  }
  return DailyGap::None;
}

namespace {

// Checks one company. It holds references to the company, the calendar and the caller's problem
// list, so these must outlive it.
class CompanyChecker {
 public:
  CompanyChecker(const CompanyC& c, const TimerC& calendar, std::vector<std::string>& problems)
      : c_(c), s_(c.Stock), calendar_(calendar), problems_(problems) {}

  // The parts read the company without changing it, so their order decides just the order of the
  // messages.
  void Run() {
    Dailies();
    Monthlies();
    Statistics();
    Series();
    Statements();
    Insider();
  }

 private:
  void Problem(const std::string& text) { problems_.push_back("company '" + c_.sName + "': " + text); }

  // The rules that daily and monthly records share.
  void Period(const TradeStatsC& r, const std::string& what) {
    if (!ValidDate(r.Date))
      Problem(what + " has an invalid date");
    else if (!calendar_.IsTradingDay(r.Date))
      Problem(what + " is dated on a day without trading");
    if (!OnEighths(r.dHigh) || !OnEighths(r.dLow) || !OnEighths(r.dClose))
      Problem(what + " has a price that is not a positive number of eighths");
    // Written as a negated condition so that a NaN price, for which comparisons are false, is
    // reported.
    if (!(r.dLow <= r.dClose && r.dClose <= r.dHigh)) Problem(what + " breaks low <= close <= high");
    if (r.liVolume < 0) Problem(what + " has a negative volume");
  }

  static std::string Daily(std::size_t i) { return "daily record " + std::to_string(i + 1); }
  static std::string Monthly(std::size_t i) { return "monthly record " + std::to_string(i + 1); }

  void Dailies() {
    const auto& d = s_.DailyRecords;
    for (std::size_t i = 0; i < d.size(); ++i) {
      Period(d[i], Daily(i));
      // The newest record has no newer neighbour. A record with an invalid date is skipped because
      // Period has already reported it.
      if (i == 0 || !ValidDate(d[i].Date)) continue;
      switch (DailyGapBetween(d[i - 1].Date, d[i].Date, calendar_)) {
        case DailyGap::None: break;
        case DailyGap::NotOlder: Problem(Daily(i) + " is not older than the record before it"); break;
        case DailyGap::DayMissing:
          Problem("a trading day is missing between " + Daily(i - 1) + " and " + Daily(i));
          break;
      }
    }
  }

  void Monthlies() {
    const auto& m = s_.MonthlyRecords;
    const auto& d = s_.DailyRecords;
    for (std::size_t i = 0; i < m.size(); ++i) {
      Period(m[i], Monthly(i));
      // Month indexes run on across years, so December follows January here without a special
      // case.
      if (i > 0 && m[i].Date.MonthIndex() + 1 != m[i - 1].Date.MonthIndex())
        Problem(Monthly(i) + " is not the month before " + Monthly(i - 1));
      // The dailies of the same month; the month is whole when the oldest
      // daily record lies in an earlier month.
      const TradeStatsC* newest = nullptr;
      SpanTotals days;
      for (const TradeStatsC& day : d) {
        if (day.Date.MonthIndex() != m[i].Date.MonthIndex()) continue;
        // With the newest record first, the first match is the month's last day, whose date and
        // close the monthly record must share.
        if (!newest) newest = &day;
        days.Take(day);
      }
      // A month older than the daily records has nothing to be compared with.
      if (!newest) continue;
      const bool whole = d.back().Date.MonthIndex() < m[i].Date.MonthIndex();
      // The date and close must match in both cases. When the dailies cover just the later part of
      // the month, its high, low and volume may go beyond theirs: a monthly volume of 50,000
      // against dailies of 30,000 passes then, but fails for a whole month.
      const bool agrees = m[i].Date.SameDay(newest->Date) && m[i].dClose == newest->dClose &&
                          (whole ? m[i].dHigh == days.high && m[i].dLow == days.low && m[i].liVolume == days.volume
                                 : m[i].dHigh >= days.high && m[i].dLow <= days.low && m[i].liVolume >= days.volume);
      if (!agrees) Problem(Monthly(i) + " does not agree with the daily records of its month");
    }
  }

  void Statistics() {
    const auto& d = s_.DailyRecords;
    if (!OnEighths(s_.dGameStart)) Problem("the game-start price is not a positive number of eighths");
    if (s_.dLastTrade != d[0].dClose) Problem("the last trade is not daily record 1's close");
    if (s_.dWeekClose != s_.dLastTrade || s_.dYearClose != s_.dLastTrade)
      Problem("the week's or year's close is not the last trade");

    // The week: the days since the last Saturday, all among the dailies.
    DateC lastSaturday = d[0].Date;
    // From a Wednesday this takes four steps back, so Monday to Wednesday form the week. The limit
    // of 7 ends the loop even if the weekday field never reads Saturday.
    for (int i = 0; i < 7 && lastSaturday.bDayOfWeek != DateC::kSaturday; ++i) lastSaturday.PreviousDay();
    SpanTotals week;
    for (const TradeStatsC& day : d) {
      // Later entries are older still, so the scan can stop at the first day outside the week.
      if (!day.Date.IsLaterThan(lastSaturday)) break;
      week.Take(day);
    }
    if (s_.dWeekHigh != week.high || s_.dWeekLow != week.low || s_.liWeekVolume != week.volume)
      Problem("the week's statistics do not agree with the daily records");

    // The year: its months, all among the monthlies.
    SpanTotals year;
    for (const TradeStatsC& month : s_.MonthlyRecords) {
      if (month.Date.iYear != d[0].Date.iYear) break;
      year.Take(month);
    }
    if (s_.dYearHigh != year.high || s_.dYearLow != year.low || s_.liYearVolume != year.volume)
      Problem("the year's statistics do not agree with the monthly records");

    // The 52 weeks reach further back than the dailies do.
    std::int64_t volume = 0;
    // High, low and volume share one message. The span may go beyond the dailies but must not fall
    // short of them, and the volume is summed in 64 bits so that the sum itself cannot overflow.
    bool covers = OnEighths(s_.d52WkHigh) && OnEighths(s_.d52WkLow);
    for (const TradeStatsC& day : d) {
      covers = covers && s_.d52WkHigh >= day.dHigh && s_.d52WkLow <= day.dLow;
      volume += day.liVolume;
    }
    if (!covers || s_.li52WkVolume < volume) Problem("the 52-week statistics do not cover the daily records");
  }

  void Series() {
    const OptnSeriesCntrC& o = c_.EquityOptions;
    for (const std::string& problem : SeriesKindProblems(o)) Problem(problem);
    // The kinds and multipliers above are checked even for a company without option trading;
    // strikes, premiums and dates matter just when its options trade.
    if (!c_.ffTradesStockOptions) return;
    OptnSeriesCntrC expected;
    // The expected strikes come from the same SetStrikes rule, fed with the closes in the daily
    // records, so the comparison can be exact.
    expected.SetStrikes(PreviousClosesOf(s_.DailyRecords));
    for (int n = 1; n <= kSeriesCount; ++n) {
      const OptSeriesC& s = o.At(n);
      const std::string what = "option series " + std::to_string(n);
      if (s.dStrike != expected.At(n).dStrike || s.dStrike <= 0)
        Problem(what + " does not have the strike the recent closes give");
      // Volume may not be below open interest: 400 traded with 500 open is reported.
      if (!(s.dLastPremium > 0) || s.liOpenInterest < 0 || s.liVolume < s.liOpenInterest)
        Problem(what + " has a premium, volume or open interest out of range");
      if (!FridayExpiry(s) || !s.ExpiryDate.IsLaterThan(s_.DailyRecords[0].Date))
        Problem(what + " is not dated on a Friday after the newest day, with its last trading day before it");
      // Series up to 4 are compared with series 1, the later ones with series 5.
      if (!s.ExpiryDate.SameDay(o.At(n <= 4 ? 1 : 5).ExpiryDate)) Problem(what + " does not share its month's expiry");
    }
    if (!o.At(5).ExpiryDate.IsLaterThan(o.At(1).ExpiryDate))
      Problem("the far month does not expire after the near month");
  }

  void Statements() {
    for (const std::string& problem : StatementProblems(c_)) Problem(problem);
  }

  void Insider() {
    for (const std::string& problem : InsiderProblems(c_.Insider, calendar_)) Problem(problem);
  }

  const CompanyC& c_;
  const StockC& s_;
  const TimerC& calendar_;
  std::vector<std::string>& problems_;
};

}  // namespace

std::vector<std::string> MarketProblems(const CompanyList& companies, const TimerC& calendar) {
  std::vector<std::string> problems;
  if (companies.size() < 2) problems.push_back("a market needs at least two companies");
  std::set<std::string> names;
  for (const auto& c : companies) {
    // The insertion fails when the name is already in the set, so a third company of the same name
    // is reported again.
    if (!names.insert(c->sName).second) problems.push_back("two companies are named '" + c->sName + "'");
    CompanyChecker(*c, calendar, problems).Run();
  }
  if (companies.size() >= 2) {
    // Index 1 is the second company; the size test above keeps this access in range.
    const std::uint8_t weekday = companies[1]->Stock.DailyRecords[0].Date.bDayOfWeek;
    if (weekday == DateC::kSunday || weekday == DateC::kSaturday)
      problems.push_back("the second company's newest daily record, where a game starts, is not a weekday");
  }
  return problems;
}
