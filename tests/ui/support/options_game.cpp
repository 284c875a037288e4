/*
 * Sets up a running game for the option window tests and reads back what their order windows show.
 * The constructor starts the game through the main window's own New command, with the scripted
 * dialogs supplying the market file, then overwrites the listed series with known terms. Positions
 * are afterwards put straight into the game state, without placing an order.
 */
#include "options_game.h"

#include <QTest>

#include <QLabel>
#include <QLineEdit>

#include "core/number_text.h"
#include "game/game_state.h"
#include "support/held_positions.h"
#include "ui/options/option_order_form.h"
#include "ui/options/quick_analysis_view.h"

namespace {
// Strikes and premiums that tell every series from the others.
void ListSeries(OptnSeriesCntrC& container, double base) {
  // Series are numbered from 1. With a base of 20, series 3 gets strike 23, premium 1.375, volume
  // 103 and open interest 203.
  for (int k = 1; k <= kSeriesCount; ++k) {
    OptSeriesC& s = container.At(k);
    s.dStrike = base + k;
    s.dLastPremium = 1 + k / 8.0;
    s.liVolume = 100 + k;
    s.liOpenInterest = 200 + k;
  }
}
}  // namespace

const std::vector<std::string>& OptionTestCompanies() {
  static const std::vector<std::string> names{"Zephyr Mills", "Amberline Rail", "Kestrel Foods", "Marlow Energy"};
  return names;
}

OptionsGame::OptionsGame(const QString& market) : form(std::make_unique<TestMainForm>(dialogs)) {
  // Must be queued before the New command runs, as the scripted file dialog cancels when its queue
  // is empty.
  dialogs.openFiles.push_back(market);
  form->FileNewItemClick();
  form->TickerTimer().stop();
  GameState& state = State();
  state.Companies[1]->ffTradesStockOptions = false;
  for (std::size_t i = 0; i < state.Companies.size(); ++i) {
    // The base rises by 10 per company: 20, 30, 40, 50.
    ListSeries(state.Companies[i]->EquityOptions, 20.0 + 10.0 * static_cast<double>(i));
  }
  ListSeries(*state.IndexOptions, 990);
  // Drops the messages recorded while the game started, so tests compare only their own.
  dialogs.informations.clear();
  dialogs.captions.clear();
  form->resize(1024, 768);
  form->show();
  form->activateWindow();
  // Activation only settles the window; the tests check focus where they need it.
  static_cast<void>(QTest::qWaitForWindowActive(form.get()));
}

// A null company means the index, which has an empty name, the symbol "Index" and its own series
// container.
TradeRecordC& OptionsGame::AddPosition(CompanyC* company, std::uint8_t kind, bool isPut, std::int32_t contracts,
                                       double premium, double strike, double openComm) {
  TradeRecordC& r =
      AddHeldOption(State(), kind, company ? company->sName : "", company ? company->Stock.sSymbol : "Index", isPut,
                    contracts, premium, strike, openComm);
  // The record's own series number picks the listed series, whose dates are copied so that the two
  // agree.
  const OptSeriesC& series = (company ? company->EquityOptions : *State().IndexOptions).At(r.iSeries);
  r.ExpiryDate = series.ExpiryDate;
  r.LastTradeDate = series.LastTradeDate;
  r.OpenDate = State().Timer->Today;
  return r;
}

TradeRecordC& OptionsGame::AddShares(CompanyC& company, std::int32_t shares, double price) {
  return AddHeldShares(State(), company.sName, company.Stock.sSymbol, shares, price);
}

QString Value(const TOptionOrderForm* form, int row) { return form->Analysis()->RowValue(row)->text(); }
QString Caption(const TOptionOrderForm* form, int row) { return form->Analysis()->RowCaption(row)->text(); }
QString Line(const TOptionOrderForm* form, int line) { return form->Analysis()->Line(line)->text(); }
QString Number(double value) { return QString::fromStdString(FloatToText(value)); }
