#pragma once
// Deterministic price histories for the market maker: every trading day of
// the five years up to a company's newest day, walked back from its price,
// and the records and running statistics a stock keeps, all drawn from that
// one path so that they agree with each other.
#include <cstdint>
#include <vector>

#include "core/date.h"
#include "market/stock.h"
#include "market/trade_stats.h"

class GameRandom;
class TimerC;

// Highest, lowest and last price and the shares traded over a span.
struct SpanStats {
  double dHigh = 0, dLow = 0, dClose = 0;
  std::int32_t liVolume = 0;
};

struct HistorySpec {
  DateC lastDay;                 // a trading day; its close is `price`
  double price = 0;              // on eighths
  double volatilityPercent = 0;  // typical daily move
  double trendPercent = 0;       // drift per year
  std::int32_t volume = 0;       // typical daily shares, at most 1000000
};

struct PriceHistory {
  // Newest first; months are dated by their latest trading day.
  std::array<TradeStatsC, kDailyRecordCount> daily;
  std::array<TradeStatsC, kMonthlyRecordCount> monthly;
  SpanStats week;           // trading days since the last Saturday
  SpanStats year;           // trading days of the newest day's year
  SpanStats fiftyTwoWeeks;  // this week and the 51 before it
  double lastTrade = 0;     // the newest close
};

// The newest day's month and the 59 before it; trading days by the calendar.
PriceHistory GeneratePriceHistory(const HistorySpec& spec, const TimerC& calendar, GameRandom& random);

// Rounds to the nearest eighth, never below one eighth.
double NearestEighth(double price);
