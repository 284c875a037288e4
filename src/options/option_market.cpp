/*
 * Plays out one random option trade per call and announces it on the ticker. The two public
 * functions reduce a company or the index to an Underlying, and SimulateTrade does the rest. It
 * reads the days left and the near strike from series 1, then either takes contracts off a near
 * series (1 to 4) or opens new ones in a far series (5 to 8). The near path changes open interest
 * alone, while the far path goes through RecordOptionTrade and also moves premium and volume. The
 * container's dates and strikes must already be set.
 */
#include "options/option_market.h"

#include <string>

#include "core/game_context.h"
#include "core/number_text.h"
#include "core/saturating.h"
#include "core/timer.h"
#include "economy/economy.h"
#include "market/company.h"
#include "market/index_stats.h"
#include "market/ticker.h"
#include "options/option_pricing.h"
#include "options/optn_series_cntr.h"
#include "trading/trade_record.h"

namespace {

constexpr int kNearExpiryDays = 5;
constexpr std::int32_t kNearExpiryContracts = 5;
// Beyond this distance from the near strike the near options are exercised.
constexpr double kExerciseMargin = 0.5;
// Added to the margin: with a near strike of 20 the price must be above 20.6 or below 19.4 before
// an exercise is chosen.
constexpr double kExerciseTolerance = 0.1;

// What a simulated trade needs to know about its underlying.
struct Underlying {
  OptnSeriesCntrC& container;
  const std::string& security;  // the name the player's records carry
  const std::string& symbol;    // the ticker symbol
  double price;                 // the stock's price so far, or the index level
  int trend;                    // news balance, or +1 / -1 for growth
  bool isIndex;
};

constexpr std::int32_t kEquityOpeningContracts = 10;
constexpr std::int32_t kIndexOpeningContracts = 5;

const char* TypeText(const OptSeriesC& s) { return s.bIsPut ? "Puts" : "Calls"; }

std::string ExpiryText(const OptSeriesC& s) {
  std::string text;
  AppendMonthName(text, s.ExpiryDate.bMonth, kTickerTextCapacity);
  return text + std::to_string(s.ExpiryDate.iDay);
}

// Summed wide: quantities from a saved game may each be near the 32-bit limit.
std::int64_t PlayersOpenContracts(const TradeRecordList& trades, const std::string& security, int series) {
  std::int64_t mine = 0;
  for (const auto& r : trades) {
    // The kind of trade is not looked at, so all matching quantities add up; records without
    // bOpenFilled are left out.
    if (r->sSecurity == security && r->iSeries == series && r->bOpenFilled) mine += r->liQuantity;
  }
  return mine;
}

// Turns a pick of near call 1 or 2 into the near put in the same position, 3 or 4.
int NearPut(int k) { return k == 1 ? 3 : 4; }

bool SimulateTrade(GameContext& context, const Underlying& u, const TimerC& timer, const TradeRecordList& trades,
                   TickerC& ticker) {
  context.Reseed();
  int k = context.Random(2) + 1;
  // Series 1 stands in for the whole near month: SetExpiry gives its four series one date, and
  // this strike alone is compared with the price, whichever series is picked later.
  const OptSeriesC& near = u.container.At(1);
  const int days = near.ExpiryDate.DaysSince(timer.Today);
  const double P = u.price;

  if (days <= kNearExpiryDays) {
    enum class Event { None, Exercise, Closing } event = Event::None;
    if (near.dStrike + kExerciseMargin + kExerciseTolerance < P) {
      event = Event::Exercise;
    } else if (near.dStrike - kExerciseMargin - kExerciseTolerance > P) {
      event = Event::Exercise;
      k = NearPut(k);
    } else if (days != 1) {
      // On the day before expiry, with the price close to the strike, no event is chosen and
      // control falls through to an opening trade in the far month.
      event = Event::Closing;
      // A rising or level trend closes puts, a falling one closes calls.
      if (u.trend >= 0) k = NearPut(k);
    }
    if (event != Event::None) {
      OptSeriesC& s = u.container.At(k);
      const std::int64_t mine = PlayersOpenContracts(trades, u.security, k);
      // With 12 contracts open and 8 of them the player's, 12 - (5 + 8) is negative and the trade
      // is dropped before anything changes. The 64-bit mine widens the whole sum, so it does not
      // wrap at the 32-bit limit.
      if (s.liOpenInterest - (kNearExpiryContracts + mine) < 0) return false;
      s.liOpenInterest = SaturatingAdd(s.liOpenInterest, -kNearExpiryContracts);
      const std::string strike = FloatToText(s.dStrike);
      if (event == Event::Exercise) {
        // Equity exercises count shares, index exercises contracts.
        const long long count =
            u.isIndex ? kNearExpiryContracts : static_cast<long long>(kNearExpiryContracts) * s.liMultiplier;
        ticker.Post("Ex" + IntToText(count) + u.symbol + strike + TypeText(s));
      } else {
        ticker.Post("Cl" + IntToText(kNearExpiryContracts) + ExpiryText(s) + u.symbol + strike + TypeText(s));
      }
      return true;
    }
  }

  // Opening trades follow the trend: calls 5 or 6 when it is level or rising, puts 7 or 8 when it
  // falls.
  if (u.trend >= 0) {
    k = k == 1 ? 5 : 6;
  } else {
    k = k == 1 ? 7 : 8;
  }
  OptSeriesC& s = u.container.At(k);
  // An index premium is per index unit: its intrinsic part is spread over
  // the multiplier.
  const double unitsPerPoint = u.isIndex && s.liMultiplier > 0 ? s.liMultiplier : 1.0;
  // For an index call with strike 500, level 510 and multiplier 100, the intrinsic part is 10 /
  // 100 = 0.1, giving 0.6 before rounding; for a stock it would be 10.5.
  const double premium = SimulatedOpeningPremium(s.bIsPut != 0, s.dStrike, P, unitsPerPoint);
  const std::int32_t contracts = u.isIndex ? kIndexOpeningContracts : kEquityOpeningContracts;
  ticker.Post(IntToText(contracts) + ExpiryText(s) + u.symbol + FloatToText(s.dStrike) + TypeText(s) +
              FloatToText(premium));
  // An opening kind only adds to the open interest, so the player's contracts need no check here.
  s.RecordOptionTrade(timer.Today, tkLongOption, contracts, premium);
  return true;
}

}  // namespace

bool SimulateEquityOptionTrade(GameContext& context, CompanyC& company, const TimerC& timer,
                               const TradeRecordList& trades, TickerC& ticker) {
  // Leaves before the generator is reseeded.
  if (!company.ffTradesStockOptions) return false;
  const Underlying u{company.EquityOptions,      company.sName,         company.Stock.sSymbol,
                     company.Stock.PriceSoFar(), company.NewsBalance(), false};
  return SimulateTrade(context, u, timer, trades, ticker);
}

bool SimulateIndexOptionTrade(GameContext& context, OptnSeriesCntrC& indexOptions, const IndexStatsC& index,
                              const EconomyC& economy, const TimerC& timer, const TradeRecordList& trades,
                              TickerC& ticker) {
  // Underlying keeps only a reference to this name, so it must outlive u. Index option records
  // have to carry exactly this text to be counted as the player's.
  static const std::string kIndexSecurity = "Index";
  // Growth gives no level trend: a flag other than 1 counts as falling.
  const Underlying u{indexOptions, kIndexSecurity, index.sSymbol, index.DailyLevels[0], economy.ffGrowth == 1 ? 1 : -1,
                     true};
  return SimulateTrade(context, u, timer, trades, ticker);
}
