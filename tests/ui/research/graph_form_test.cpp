// The composite-index and stock-average windows.
#include <QLabel>
#include <QTest>

#include "fake_services.h"
#include "framed.h"
#include "market/index_graph.h"
#include "player_input.h"
#include "research_market.h"
#include "ui/research/graph_form.h"

namespace {
QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// Collects the texts of all labels below the form, for captions that are checked by their wording
// alone. Sorting makes the result independent of the order in which the labels were created.
QStringList Labels(const QWidget* form) {
  QStringList texts;
  for (const QLabel* label : form->findChildren<QLabel*>()) texts << label->text();
  texts.sort();
  return texts;
}

// Renders the form afresh on every call, so a pixel shows the state after the latest change. Form
// coordinates match image pixels at a device pixel ratio of 1.
QColor PixelAt(QWidget* form, int x, int y) { return form->grab().toImage().pixelColor(x, y); }

const QColor kGrey(128, 128, 128);
}  // namespace

// init rebuilds the figures before every slot, and each slot puts a new TGraphForm into a Framed
// holder. The form goes on reading index_, average_ and the companies after it is built, so a test
// can change them and call Notify to see the refresh. FakeServices records the help contexts and
// statements the form asks for.
class GraphFormTest : public QObject {
  Q_OBJECT

 private:
  ResearchMarket market_;
  IndexStatsC index_;
  AverageStatsC average_;

 private slots:
  void init() {
    market_.companies.clear();
    market_.Add("Zephyr Mills", "ZEPH", 20);
    // Each flag takes out a different company: Amberline Rail is in the index only, Kestrel Foods
    // in the average only, and Zephyr Mills in both. A mix-up of the two flags would therefore
    // show in the lists and in the current figures.
    market_.Add("Amberline Rail", "AMBR", 30).ffInAvergae = false;
    market_.Add("Kestrel Foods", "KSTR", 50).ffInIndex = false;
    index_ = IndexStatsC{};
    // The level is the sum of the prices over the divisor, times 100: (20 + 30) / 100 x 100 = 50.
    index_.dDivisor = 100;  // the first two make 50 = level 50
    // Day 1 is the newest and stands at 100, and each earlier day is half a point lower, so day 31
    // is 100 - 0.5 x 30 = 85. The newest level differs from the current 50 on purpose, so the two
    // sources cannot be confused.
    for (std::size_t k = 0; k < kDailyLevelCount; ++k) index_.DailyLevels[k] = 100 - 0.5 * k;
    average_ = AverageStatsC{};
    average_.dGameStart = 33.25;
    // Rises where the index falls: day 1 is 35 and day 31 is 35 + 0.25 x 30 = 42.5, so here the
    // high is at the old end.
    for (std::size_t k = 0; k < kDailyLevelCount; ++k) average_.DailyAverages[k] = 35 + 0.25 * k;
  }

  void indexWindowShowsItsFiguresAndCompanies() {
    FakeServices s;
    auto* form = new TGraphForm(s, index_, market_.companies);
    Framed<TGraphForm> w(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Taviro Composite Index"));
    QCOMPARE(form->size(), QSize(593, 337));
    // Worked out from the companies' last trades, not taken from the newest stored level, which is
    // 100.
    QCOMPARE(form->CurrentEdit()->text(), QStringLiteral("50"));
    QCOMPARE(form->CurrentEdit()->geometry(), QRect(519, 26, 57, 24));
    QCOMPARE(form->HighShownEdit()->text(), QStringLiteral("100"));
    QCOMPARE(form->LowShownEdit()->text(), QStringLiteral("85"));
    // The index has no field for its start, since it begins at 100 by definition and a label says
    // so. Only the average has the field.
    QVERIFY(!form->GameStartEdit());
    QVERIFY(Labels(form).contains(QStringLiteral("Game start = 100")));
    QVERIFY(Labels(form).contains(QStringLiteral("Companies in index")));
    const QStringList days = Lines(form->Last31Days());
    QCOMPARE(days.size(), 31);
    QCOMPARE(days.front(), QStringLiteral("100"));
    QCOMPARE(days[1], QStringLiteral("99.5"));
    QCOMPARE(days.back(), QStringLiteral("85"));
    // The list is sorted by name; the companies were added in the opposite order.
    QCOMPARE(Lines(form->CompaniesList()), (QStringList{"Amberline Rail", "Zephyr Mills"}));
    // The bar counts days from 1 while the list counts rows from 0, so the row is always the bar's
    // value less one.
    QCOMPARE(form->GraphScrollBar()->minimum(), 1);
    QCOMPARE(form->GraphScrollBar()->maximum(), 31);
    QCOMPARE(form->GraphScrollBar()->pageStep(), 10);
    QCOMPARE(form->GraphScrollBar()->value(), 1);
    // The code 1137 makes the window ask for its help. The context depends on the kind of graph:
    // 40 for the index, 45 for the average.
    form->Notify(1137);
    QCOMPARE(s.helpContexts, std::vector<int>{40});
  }

  void averageWindowShowsItsGameStart() {
    FakeServices s;
    auto* form = new TGraphForm(s, average_, market_.companies);
    Framed<TGraphForm> w(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Taviro Stock Average"));
    QCOMPARE(form->CurrentEdit()->text(), QStringLiteral("35"));  // (20 + 50) / 2
    QCOMPARE(form->GameStartEdit()->text(), QStringLiteral("33.25"));
    QCOMPARE(form->GameStartEdit()->geometry().topLeft(), QPoint(519, 57));
    QCOMPARE(form->HighShownEdit()->text(), QStringLiteral("42.5"));
    QCOMPARE(form->LowShownEdit()->text(), QStringLiteral("35"));
    QVERIFY(Labels(form).contains(QStringLiteral("Game start:")));
    QVERIFY(!Labels(form).contains(QStringLiteral("Game start = 100")));
    QCOMPARE(Lines(form->CompaniesList()), (QStringList{"Kestrel Foods", "Zephyr Mills"}));
    form->Notify(1137);
    QCOMPARE(s.helpContexts, std::vector<int>{45});
  }

  void clickingLineTenMovesTheScrollBarAndTheMarker() {
    FakeServices s;
    auto* form = new TGraphForm(s, index_, market_.companies);
    Framed<TGraphForm> w(form);
    w.ShowAtItsSize();
    // Clicks and pixel checks need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w.area));
    const QRect r = TGraphForm::GraphRect();
    const ChartRect panel{r.left(), r.top(), r.width(), r.height()};
    const int middle = r.top() + r.height() / 2;
    // The expected place of the marker comes from the layout function, fed with the form's own
    // graph rectangle and the same levels.
    const int today = LayOutIndexGraph(index_.DailyLevels, 1, panel).markerX;
    QCOMPARE(PixelAt(form, today, middle), kGrey);

    // Row 9 may lie below the visible part of the list, and a click can only land on a row that is
    // in view.
    form->Last31Days()->scrollToItem(form->Last31Days()->item(9));
    ClickItem(form->Last31Days(), form->Last31Days()->model()->index(9, 0));
    QCOMPARE(form->GraphScrollBar()->value(), 10);
    const int tenth = LayOutIndexGraph(index_.DailyLevels, 10, panel).markerX;
    // A fixed number beside the computed one: if the layout itself shifted, form and test would
    // move together and the pixel check alone would still pass.
    QCOMPARE(tenth, 309);
    QCOMPARE(PixelAt(form, tenth, middle), kGrey);
    // The marker has to leave its old place, not just appear at the new one.
    QVERIFY(PixelAt(form, today, middle) != kGrey);
  }

  void scrollingSelectsTheDayInTheList() {
    FakeServices s;
    auto* form = new TGraphForm(s, index_, market_.companies);
    Framed<TGraphForm> w(form);
    w.ShowAtItsSize();
    QScrollBar* bar = form->GraphScrollBar();
    // Four pixels from the right end lies on the arrow button, which moves the bar by one day: two
    // clicks take it from 1 to 3.
    const QPoint rightArrow(bar->width() - 4, bar->height() / 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, rightArrow);
    QTest::mouseClick(bar, Qt::LeftButton, {}, rightArrow);
    QCOMPARE(bar->value(), 3);
    QCOMPARE(form->Last31Days()->currentRow(), 2);
    // Thirty pixels from the end is past the arrow and in the trough, so the click moves by a
    // whole page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 30, bar->height() / 2));
    QCOMPARE(bar->value(), 13);  // a large step of 10
    QCOMPARE(form->Last31Days()->currentRow(), 12);
    bar->setValue(31);  // dragged to the end
    QCOMPARE(form->Last31Days()->currentRow(), 30);
    // The 31st day moves the plotted days one back: the marker is at the left.
    QCOMPARE(PixelAt(form, 147, 100), kGrey);
  }

  void aTradingDayRefreshesAndKeepsTheSelectedDay() {
    FakeServices s;
    auto* form = new TGraphForm(s, index_, market_.companies);
    Framed<TGraphForm> w(form);
    w.ShowAtItsSize();
    form->Last31Days()->setCurrentRow(4);
    QCOMPARE(form->GraphScrollBar()->value(), 5);
    // The selection is now made through the bar, so the refresh below has to keep a day that was
    // never clicked in the list.
    form->GraphScrollBar()->setValue(20);  // the list follows the scroll bar
    QCOMPARE(form->Last31Days()->currentRow(), 19);
    // The current figure and the history are separate sources, so both are changed: 25 + 30 gives
    // a level of 55, and the same 55 is pushed in as the newest day.
    market_.companies[0]->Stock.dLastTrade = 25;
    PushFront(index_.DailyLevels, 55.0);
    form->Notify(1124);
    QCOMPARE(form->CurrentEdit()->text(), QStringLiteral("55"));
    QCOMPARE(form->Last31Days()->item(0)->text(), QStringLiteral("55"));
    // The row number is kept, not the date: the levels have moved down by one, so the same row now
    // shows a newer day.
    QCOMPARE(form->Last31Days()->currentRow(), 19);
    QCOMPARE(form->GraphScrollBar()->value(), 20);
    // The old levels still in view end at 85.5, so the new 55 is the lowest shown.
    QCOMPARE(form->LowShownEdit()->text(), QStringLiteral("55"));
  }

  void aRefreshWithNoDaySelectedMovesToToday() {
    FakeServices s;
    auto* form = new TGraphForm(s, index_, market_.companies);
    Framed<TGraphForm> w(form);
    {
      // With its signals blocked the bar goes to 7 without selecting a row in the list. The block
      // ends with the inner scope, so that the refresh runs with signals on.
      const QSignalBlocker quiet(form->GraphScrollBar());
      form->GraphScrollBar()->setValue(7);
    }
    form->Notify(1124);
    // The refresh follows the selected row and not the bar. With no row selected it goes back to
    // day 1, and that move must not select a row either.
    QCOMPARE(form->GraphScrollBar()->value(), 1);
    QVERIFY(form->Last31Days()->selectedItems().isEmpty());
  }

  void aFlatHistoryDrawsAFlatLineAtTheTop() {
    FakeServices s;
    // Highest and lowest level are equal, so there is no range to scale the curve by.
    index_.DailyLevels.fill(100.0);
    auto* form = new TGraphForm(s, index_, market_.companies);
    Framed<TGraphForm> w(form);
    w.ShowAtItsSize();
    const QImage image = form->grab().toImage();
    const QRect r = TGraphForm::GraphRect();
    int blue = 0;
    // Counts the curve's pixels along the top edge. The background and the grey marker both have a
    // blue part of 128, so the limit of 200 leaves them out. The margins keep clear of the ends of
    // the graph.
    for (int x = r.left() + 40; x < r.right() - 10; ++x) blue += image.pixelColor(x, r.top()).blue() > 200;
    QVERIFY(blue > 150);
    QCOMPARE(image.pixelColor(r.left() + 100, r.top() + 100), QColor(0, 128, 128));
  }

  void doubleClickingACompanyOpensItsStatement() {
    FakeServices s;
    auto* form = new TGraphForm(s, index_, market_.companies);
    Framed<TGraphForm> w(form);
    w.ShowAtItsSize();
    QListWidget* list = form->CompaniesList();
    // Row 1 of the sorted list is Zephyr Mills, the first company of the market, so a lookup by
    // row number would give the wrong company.
    DoubleClickItem(list, list->model()->index(1, 0));
    QCOMPARE(s.statements, (std::vector<CompanyC*>{market_.companies[0].get()}));
  }
};

QTEST_MAIN(GraphFormTest)
#include "graph_form_test.moc"
