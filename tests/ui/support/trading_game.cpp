/*
 * Builds a two-company game in memory, without a market file or main window, and offers helpers
 * that add trades and type into fields. A position is a buy order marked as filled, so both kinds
 * of trade end up in the same list.
 */
#include "trading_game.h"

#include <QLineEdit>
#include <QTest>

TradingGame::TradingGame() {
  GameState& state = State();
  const char* names[] = {"Alder Holdings", "Birch Mining"};
  const char* symbols[] = {"ALD", "BIR"};
  const double closes[] = {15.0, 2.5};
  for (int i = 0; i < 2; ++i) {
    auto company = std::make_unique<CompanyC>(session.context);
    company->sName = names[i];
    company->Stock.sSymbol = symbols[i];
    // Only the close is set, the same for each recorded day, and the last trade below agrees with
    // it.
    for (auto& day : company->Stock.DailyRecords) day.dClose = closes[i];
    company->Stock.dLastTrade = closes[i];
    state.Companies.push_back(std::move(company));
  }
  state.Timer->Today = DateC(15, 1, 0, DateC::kWednesday);
  state.Timer->bHolidaySet = 2;
  services.sound = true;
}

TradeRecordC& TradingGame::AddBuyOrder(std::int32_t shares, double price) {
  auto record = std::make_unique<TradeRecordC>();
  record->enTradeKind = tkLongEquity;
  record->enTimeLimit = tlGoodTillCancelled;
  record->sSecurity = Company(0).sName;
  record->sSymbol = Company(0).Stock.sSymbol;
  record->OpenDate = State().Timer->Today;
  record->liQuantity = shares;
  record->dPrice = price;
  State().TradeRecords.push_back(std::move(record));
  // The reference stays good while the record is in the list, since the list owns it through a
  // pointer.
  return *State().TradeRecords.back();
}

TradeRecordC& TradingGame::AddPosition(std::int32_t shares, double price, double commission) {
  TradeRecordC& r = AddBuyOrder(shares, price);
  r.bOpenFilled = 1;
  r.dOpenComm = commission;
  return r;
}

void TypeInto(QLineEdit* field, const QString& text) {
  // Selecting and deleting first means that an empty text leaves the field empty instead of
  // leaving its old value.
  field->setFocus(Qt::MouseFocusReason);
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

void LeaveField(QLineEdit* field) { QTest::keyClick(field, Qt::Key_Tab); }
