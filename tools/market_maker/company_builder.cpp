#include "company_builder.h"

#include <array>
#include <cmath>

#include "core/game_context.h"
#include "core/game_random.h"
#include "core/rounding.h"
#include "core/timer.h"
#include "price_history.h"

namespace {

// Shares of the insider's latest trade: the ticker's neutral volumes.
constexpr std::array<std::int32_t, 6> kInsiderVolumes = {500, 1000, 2000, 4000, 6000, 8000};
// The insider's latest trade lies within this many completed days.
constexpr int kInsiderRecentDays = 20;
// The insider's average price: the mean close of this many months.
constexpr std::size_t kInsiderMonths = 12;
constexpr int kNearSeriesCount = 4;
constexpr double kPremiumEighthsAbove = 5.0;

std::uint32_t CompanySeed(std::uint32_t marketSeed, const std::string& symbol) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : symbol) hash = (hash ^ c) * 16777619u;
  return hash ^ marketSeed;
}

void CopyStock(const PriceHistory& h, StockC& stock) {
  stock.DailyRecords = h.daily;
  stock.MonthlyRecords = h.monthly;
  stock.dGameStart = h.lastTrade;
  stock.dLastTrade = h.lastTrade;
  stock.dWeekHigh = h.week.dHigh;
  stock.dWeekLow = h.week.dLow;
  stock.dWeekClose = h.week.dClose;
  stock.liWeekVolume = h.week.liVolume;
  stock.dYearHigh = h.year.dHigh;
  stock.dYearLow = h.year.dLow;
  stock.dYearClose = h.year.dClose;
  stock.liYearVolume = h.year.liVolume;
  stock.d52WkHigh = h.fiftyTwoWeeks.dHigh;
  stock.d52WkLow = h.fiftyTwoWeeks.dLow;
  stock.li52WkVolume = h.fiftyTwoWeeks.liVolume;
}

// Holding and name from the description; the average price is what the
// shares cost over the last year; the latest trade is one of the recent
// days, bought or sold as the ticker's insider would decide.
void SetInsider(const CompanyDescription& d, const StockC& stock, GameRandom& random, InsiderC& insider) {
  insider.sInsiderName = d.insiderName;
  insider.liRemaining = d.insiderShares;
  double sum = 0;
  for (std::size_t i = 0; i < kInsiderMonths; ++i) sum += stock.MonthlyRecords[i].dClose;
  insider.dAvgAcquiredPrice = std::round(sum / kInsiderMonths * 1000.0) / 1000.0;
  const TradeStatsC& day = stock.DailyRecords[static_cast<std::size_t>(1 + random.Random(kInsiderRecentDays))];
  insider.InsiderTradeDate = day.Date;
  insider.dLastPrice = day.dClose;
  insider.liLastVolume = kInsiderVolumes[static_cast<std::size_t>(random.Random(kInsiderVolumes.size()))];
  insider.enLastKind = insider.SaleOrPurchase(insider.dLastPrice, insider.liLastVolume);
}

double RoundPremium(double premium) {
  return premium > kPremiumEighthsAbove ? RoundUpToEighth(premium) : RoundUpToTwentieth(premium);
}

// Strikes by the roll's rule around the five previous closes, dated as a new
// game on the last day would date them; premiums are the value in the money
// plus time, far months dearer; volumes and open interest as after some weeks
// of trading since listing.
void ListSeries(const StockC& stock, const TimerC& onLastDay, GameRandom& random, OptnSeriesCntrC& options) {
  options.SetStrikes(PreviousClosesOf(stock.DailyRecords));
  options.DateForNewGame(onLastDay);
  const double price = stock.dLastTrade;
  for (int number = 1; number <= kSeriesCount; ++number) {
    OptSeriesC& s = options.At(number);
    const double inTheMoney = s.bIsPut ? s.dStrike - price : price - s.dStrike;
    const double timeValue = number <= kNearSeriesCount ? 0.5 : 1.0;
    s.dLastPremium = RoundPremium((inTheMoney > 0 ? inTheMoney : 0) + timeValue);
    s.liVolume = 100 + 10 * random.Random(40);
    s.liOpenInterest = s.liVolume - 5 * random.Random(s.liVolume / 10);
  }
}

void SetStatements(const CompanyDescription& d, CompanyC& c) {
  FinancialInfoC& cur = c.CurFinInfo;
  cur.CopyFrom(d.statement);
  cur.Recompute();

  FinancialInfoC& prev = c.PrevFinInfo;
  prev.CopyFrom(cur);
  const double share = d.previousPercent / 100.0;
  for (double FinancialInfoC::*figure :
       {&FinancialInfoC::dCurAssets, &FinancialInfoC::dOtherAssets, &FinancialInfoC::dFixedAssets,
        &FinancialInfoC::dCurLiabs, &FinancialInfoC::dOtherLiabs, &FinancialInfoC::dLongTermDebt,
        &FinancialInfoC::dOpRevenues, &FinancialInfoC::dNonOpRevenues, &FinancialInfoC::dOpExpenses})
    prev.*figure = RoundUpToTwentieth(cur.*figure * share);
  prev.Recompute();
}

}  // namespace

BuiltCompany BuildCompany(const CompanyDescription& d, std::uint32_t marketSeed, const TimerC& calendar,
                          GameContext& context) {
  GameRandom random;
  random.S = CompanySeed(marketSeed, d.symbol);

  auto c = std::make_unique<CompanyC>(context);
  c->ffIsBullish = d.bullish;
  c->ffInAvergae = d.inAverage;
  c->ffInIndex = d.inIndex;
  c->ffTradesStock = d.tradesStock;
  c->ffTradesStockOptions = d.tradesOptions;
  c->ffPaysDividend = d.paysDividend;
  c->ffIsDefunct = d.defunct;
  c->dLastDivPerShare = d.dividendPerShare;
  if (d.dividendDate) c->LastDivDate = *d.dividendDate;
  c->LastDivDate.RefreshText();
  c->SpareDate.RefreshText();
  c->enIndustry = d.industry;
  c->sName = d.name;
  c->sDescription = d.description;

  const HistorySpec spec{d.lastDay, d.price, d.volatilityPercent, d.trendPercent, d.volume};
  const PriceHistory history = GeneratePriceHistory(spec, calendar, random);
  c->Stock.sSymbol = " " + d.symbol + " ";
  CopyStock(history, c->Stock);
  SetInsider(d, c->Stock, random, c->Insider);

  if (d.tradesOptions) {
    TimerC onLastDay = calendar;
    onLastDay.Today = d.lastDay;
    ListSeries(c->Stock, onLastDay, random, c->EquityOptions);
    for (const OptSeriesC& s : c->EquityOptions.Series) {
      if (s.dStrike <= 0) {
        return {nullptr, "line " + std::to_string(d.line) + ": company '" + d.name +
                             "' trades too low for options: its put strikes would not be positive "
                             "(raise the price or add the flag no-options)"};
      }
    }
  }
  SetStatements(d, *c);
  return {std::move(c), ""};
}
