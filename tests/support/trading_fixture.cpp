/*
 * Builds the small market the trading tests share and lets them steer it. The constructor fills
 * the state with two companies, a date and prices and opens the fill gate; a test then changes
 * prices, weekday, gate or trade list as it needs. The gate is steered through the clock in host,
 * from which the draws are seeded.
 */
#include "support/trading_fixture.h"

TradingTest::TradingTest() : state(std::make_unique<GameState>(context)) {
  const char* names[] = {"Alder Holdings", "Birch Mining"};
  const char* symbols[] = {"ALD", "BIR"};
  for (int i = 0; i < 2; ++i) {
    auto company = std::make_unique<CompanyC>(context);
    company->sName = names[i];
    company->Stock.sSymbol = symbols[i];
    state->Companies.push_back(std::move(company));
  }
  state->Timer->Today = DateC(15, 1, 0, 4);  // a Wednesday
  state->Timer->bHolidaySet = 2;             // no holidays
  SetCloses(StockOf(0), 25.0);
  SetCloses(StockOf(1), 8.0);
  SetFillGate(true);
}

void TradingTest::SetFillGate(bool open) {
  // A reseed at the clock of the previous one continues its draws: the gate
  // gets a clock of its own.
  const long long previous = host.now.Hundredths();
  // Tries 10:30:15.00 to 10:30:15.99 on a local generator. A first Random(10) of 2 or more means
  // an open gate, 0 or 1 a shut one.
  for (int hundredths = 0; hundredths < 100; ++hundredths) {
    const ClockTime time{10, 30, 15, hundredths};
    if (time.Hundredths() == previous) continue;
    GameRandom probe;
    probe.Reseed(time);
    if ((probe.Random(10) >= 2) != open) continue;
    host.now = time;
    return;
  }
  FAIL() << "no time of day gives that fill gate";
}

void TradingTest::SetCloses(StockC& stock, double price) {
  // Index 0, the day that has just ended, keeps its close.
  for (std::size_t k = 1; k <= 5; ++k) stock.DailyRecords[k].dClose = price;
  stock.dLastTrade = price;
}

TradeRecordC& TradingTest::AddRecord(std::uint8_t kind, std::int32_t shares, double price) {
  auto record = std::make_unique<TradeRecordC>();
  record->enTradeKind = kind;
  record->enTimeLimit = tlGoodTillCancelled;
  record->sSecurity = state->Companies[0]->sName;
  record->sSymbol = StockOf(0).sSymbol;
  record->OpenDate = state->Timer->Today;
  record->liQuantity = shares;
  record->dPrice = price;
  // A sale needs a position already bought, so the opening side is marked filled and the sale's
  // figures go into the Sec fields.
  if (kind == tkSellStock) {
    record->bOpenFilled = 1;
    record->SecDate = state->Timer->Today;
    record->liSecQuantity = shares;
    record->dSecPrice = price;
  }
  state->TradeRecords.push_back(std::move(record));
  // The list holds pointers, so this reference stays valid when more records are appended.
  return *state->TradeRecords.back();
}

void TradingTest::SetWeekday(int dayOfWeek) {
  DateC& today = state->Timer->Today;
  while (today.bDayOfWeek != dayOfWeek) today.NextDay();
}
