// The insider trading window and the day's to year's trading windows.
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include "fake_services.h"
#include "framed.h"
#include "player_input.h"
#include "research_market.h"
#include "ui/frame/tunes.h"
#include "ui/research/insider_form.h"
#include "ui/research/trading_history_form.h"

namespace {
// Expects a header item in every column; a column without one would give a null pointer here.
QStringList Headers(const QTableWidget* grid) {
  QStringList headers;
  for (int c = 0; c < grid->columnCount(); ++c) headers << grid->horizontalHeaderItem(c)->text();
  return headers;
}

std::vector<int> Widths(const QTableWidget* grid) {
  std::vector<int> widths;
  for (int c = 0; c < grid->columnCount(); ++c) widths.push_back(grid->columnWidth(c));
  return widths;
}

// Reads the cells through the form's own Cell, so the rows are compared as the text a player sees.
QStringList Row(const TGridForm* form, int row) {
  QStringList cells;
  for (int c = 0; c < form->Grid()->columnCount(); ++c) cells << form->Cell(row, c);
  return cells;
}
}  // namespace

// The forms run without a main window: Framed gives each one a frame, and FakeServices records the
// statements, help contexts, tunes and beeps they ask for. Notify stands for the main window's
// messages, so the tests send a code and then look at the grid or at those records. A code that is
// not the form's own must leave the grid as it was.
class GridFormsTest : public QObject {
  Q_OBJECT

 private:
  ResearchMarket market_;

 private slots:
  // Runs before each test, since the tests rename companies, add to them and change their prices.
  // The order matters, because rows and companies are addressed by number.
  void init() {
    market_.companies.clear();
    market_.Add("Zephyr Mills", "ZEPH", 20);
    market_.Add("Amberline Rail", "AMBR", 30);
    market_.Add("Kestrel Foods", "KSTR", 50);
  }

  void insiderWindowWithoutNamedInsidersSaysSo() {
    FakeServices s;
    auto* form = new TInsiderForm(s, market_.companies);
    Framed<TInsiderForm> w(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Insider Trading Information"));
    QCOMPARE(Headers(form->Grid()),
             (QStringList{"Insider", "Company", "Date", "Last Trade", "Quantity", "Price", "Remaining"}));
    QCOMPARE(Widths(form->Grid()), (std::vector<int>{151, 144, 63, 84, 82, 64, 75}));
    QCOMPARE(form->Grid()->rowCount(), 1);
    QCOMPARE(form->Cell(0, 0), QStringLiteral("No insider info"));
    QCOMPARE(form->Cell(0, 1), QString());
    w.ShowAtItsSize();
    // The row that says there is no information belongs to no company, so a double click on it
    // must not ask for a statement.
    DoubleClickItem(form->Grid(), form->Grid()->model()->index(0, 0));
    QVERIFY(s.statements.empty());
    form->Notify(1137);
    QCOMPARE(s.helpContexts, std::vector<int>{70});
  }

  void insiderRowsRefreshOnTheirCodeAndLeadToTheStatement() {
    FakeServices s;
    CompanyC& amber = *market_.companies[1];
    amber.Insider.sInsiderName = "Ada Quill";  // kind 3 from the file, before any trade
    auto* form = new TInsiderForm(s, market_.companies);
    Framed<TInsiderForm> w(form);
    QCOMPARE(Row(form, 0), (QStringList{"Ada Quill", "Amberline Rail", "1/1/1", "sold", "0", "0", "0"}));
    CompanyC& kestrel = *market_.companies[2];
    kestrel.Insider.sInsiderName = "Bo Teller";
    // The first two numbers come out the other way round in the grid: 8, 2, 3 is shown as 2/8/3.
    kestrel.Insider.InsiderTrade(DateC(8, 2, 3, 2), 23.125, 5000, kInsiderPurchase);
    form->Notify(1124);  // not its code
    // Kestrel has a named insider by now, but the grid keeps its one row until the right code
    // arrives.
    QCOMPARE(form->Grid()->rowCount(), 1);
    form->Notify(kInsiderRefreshCode);
    QCOMPARE(form->Grid()->rowCount(), 2);
    QCOMPARE(Row(form, 1), (QStringList{"Bo Teller", "Kestrel Foods", "2/8/3", "purchased", "5000", "23.125", "5000"}));
    w.ShowAtItsSize();
    DoubleClickItem(form->Grid(), form->Grid()->model()->index(1, 3));
    // Row 1 stands for the third company, because the first has no named insider. A row number
    // therefore cannot be used as a company number.
    QCOMPARE(s.statements, std::vector<CompanyC*>{&kestrel});
  }

  // The 52 week columns stay the same in all four modes, while the high, low, close and volume
  // come from the chosen period. The P/E follows that period's close: 20 gives 5.05 and 25 gives
  // 6.3.
  void tradingWindowsShowTheirPeriod() {
    FakeServices s;
    StockC& zephyr = market_.companies[0]->Stock;
    zephyr.d52WkHigh = 44.5;
    zephyr.d52WkLow = 18.25;
    zephyr.dWeekHigh = 23, zephyr.dWeekLow = 21, zephyr.dWeekClose = 22, zephyr.liWeekVolume = 900;
    // The month's row is read from the second monthly record, just as the day's row is read from
    // the second daily one.
    zephyr.MonthlyRecords[1] = {DateC(), 30, 19, 25, 44000};
    zephyr.dYearHigh = 31, zephyr.dYearLow = 17.5, zephyr.dYearClose = 20, zephyr.liYearVolume = 1234567;
    const struct {
      TradingPeriod mode;
      QString caption;
      QStringList row;
    } cases[] = {
        {TradingPeriod::Day, "Day's Trading", {"44.5", "18.25", "ZEPH", "21.25", "20.25", "20.75", "200", "5.2"}},
        {TradingPeriod::Week, "Week's Trading", {"44.5", "18.25", "ZEPH", "23", "21", "22", "900", "5.55"}},
        {TradingPeriod::Month, "Month's Trading", {"44.5", "18.25", "ZEPH", "30", "19", "25", "44000", "6.3"}},
        {TradingPeriod::Year, "Year's Trading", {"44.5", "18.25", "ZEPH", "31", "17.5", "20", "1234567", "5.05"}},
    };
    for (const auto& c : cases) {
      auto* form = new TTradingHistoryForm(s, market_.companies, c.mode);
      Framed<TTradingHistoryForm> w(form);
      QCOMPARE(form->windowTitle(), c.caption);
      QCOMPARE(Headers(form->Grid()),
               (QStringList{"52Wk H", "52Wk L", "Stock Ticker", "High", "Low", "Close", "Volume", "P/E"}));
      QCOMPARE(Widths(form->Grid()), (std::vector<int>{55, 55, 111, 57, 61, 61, 64, 64}));
      QCOMPARE(form->Grid()->verticalHeader()->defaultSectionSize(), 24);
      QCOMPARE(form->Grid()->rowCount(), 3);
      QCOMPARE(Row(form, 0), c.row);
      QCOMPARE(form->Cell(2, 2), QStringLiteral("KSTR"));
    }
  }

  void aTradingDayRefreshesAndKeepsTheTopRow() {
    FakeServices s;
    // With the first three this makes 33 rows, enough for the grid to scroll.
    for (int i = 0; i < 30; ++i) market_.Add("Filler " + std::to_string(i), "F" + std::to_string(i), 10);
    auto* form = new TTradingHistoryForm(s, market_.companies, TradingPeriod::Day);
    Framed<TTradingHistoryForm> w(form);
    w.ShowAtItsSize();
    // The scroll bar has its range only once the window is laid out; before that it would cut the
    // 12 down.
    QVERIFY(QTest::qWaitForWindowExposed(&w.area));
    QTableWidget* grid = form->Grid();
    grid->verticalScrollBar()->setValue(12);
    grid->selectRow(14);
    StockC& zephyr = market_.companies[0]->Stock;
    zephyr.DailyRecords[1].dClose = 99;
    form->Notify(1136);  // not its code
    QCOMPARE(form->Cell(0, 5), QStringLiteral("20.75"));
    form->Notify(1124);
    QCOMPARE(form->Cell(0, 5), QStringLiteral("99"));
    // The refresh refills the cells but must not move the player's view or lose the selected row.
    QCOMPARE(grid->verticalScrollBar()->value(), 12);
    QCOMPARE(grid->selectedItems().front()->row(), 14);
    form->Notify(1137);
    QCOMPARE(s.helpContexts, std::vector<int>{65});
  }

  // With two companies of the same name only the ticker tells the rows apart. The click is on the
  // volume column, so the whole row leads to the statement and not just the ticker cell.
  void doubleClickingARowOpensTheStatementOfItsTicker() {
    FakeServices s;
    market_.companies[2]->sName = "Zephyr Mills";  // the name alone would find the first
    auto* form = new TTradingHistoryForm(s, market_.companies, TradingPeriod::Week);
    Framed<TTradingHistoryForm> w(form);
    w.ShowAtItsSize();
    DoubleClickItem(form->Grid(), form->Grid()->model()->index(2, 6));
    QCOMPARE(s.statements, std::vector<CompanyC*>{market_.companies[2].get()});
  }

  void theGridWindowsKeepTheirWidth() {
    FakeServices s;
    auto* form = new TTradingHistoryForm(s, market_.companies, TradingPeriod::Year);
    Framed<TTradingHistoryForm> w(form);
    w.ShowAtItsSize();
    QVERIFY(QTest::qWaitForWindowExposed(&w.area));
    const int kept = w.frame->width();
    QCOMPARE(form->KeptWidth(), kept);
    // Every column and the scroll bar fit the window.
    int columns = 0;
    for (int width : Widths(form->Grid())) columns += width;
    // The viewport leaves out the scroll bar, so this shows that no column is pushed out of sight.
    QVERIFY(form->Grid()->viewport()->width() >= columns);
    s.tunes.clear();
    const int taller = w.frame->height() + 20;
    // Changes width and height at once: the new width is refused with a beep and goes back a
    // little later, while the new height stays.
    w.frame->resize(kept + 60, taller);
    QCOMPARE(s.beeps, 1);
    QTRY_COMPARE(w.frame->width(), kept);
    QCOMPARE(w.frame->height(), taller);  // only the width goes back
    // Putting the width back is a resize too, but it must not sound like one made by the player.
    QVERIFY(s.tunes.empty());
    w.frame->resize(kept, w.frame->height() + 40);
    QCOMPARE(s.beeps, 1);
    QCOMPARE(s.tunes, std::vector<int>{kResizeTune});
    // Minimizing changes the width as well, and must not be taken for an attempt to widen the
    // window.
    w.frame->showMinimized();
    QCOMPARE(s.beeps, 1);
  }
};

QTEST_MAIN(GridFormsTest)
#include "grid_forms_test.moc"
