#pragma once
// A small, valid market description for the maker's tests, and a calendar
// with the trading days of a new game.
#include <string>

#include "core/game_context.h"
#include "core/timer.h"
#include "support/recording_host.h"

inline std::string ValidDescription() {
  return R"(# a test market
market: Test Market
seed: 77
newest: Fri 13 Mar 6

company: Alpha Test Works
symbol: ALP
industry: High Tech
description: Makes test equipment.
description: Sells it too.
insider: Ann Tester
insider-shares: 50000
price: 23.3
volatility: 2
trend: 10
volume: 20000
dividend: 0.25
dividend-date: 2 Feb 6
assets: 20000 5000 25000
liabilities: 10000 1000 14000
revenues: 39553 500
expenses: 32000
shares: 1000000

company: Beta Test Mines
symbol: BTM
industry: mining
flags: bearish, no-options no-dividend
insider: Bert Tester
insider-shares: 4000
description: Digs test holes.
price: 2.5
volatility: 4
trend: -25
volume: 3000
last-day: 12 Mar 6
assets: 2000 500 2500
liabilities: 1000 100 1400
revenues: 3955 50
expenses: 4200
rates: 9 35
shares: 100000
previous: 110

company: Gamma Test Holdings
symbol: GTH
industry: 8
flags: no-index no-average
description: Holds test companies.
insider: Gus Tester
insider-shares: 900000
price: 61.5
volatility: 0.5
trend: 40
volume: 800
assets: 90000 1000 40000
liabilities: 2000 0 0
revenues: 1000 9000
expenses: 500
shares: 3000000
)";
}

// The calendar of a new game: weekdays except 25 December.
struct NewGameCalendar {
  RecordingHost host;
  GameContext context{host};
  TimerC timer{context};
};
