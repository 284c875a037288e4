// The corporate statement window.
#include <QGroupBox>
#include <QTest>

#include "economy/economy.h"
#include "fake_services.h"
#include "framed.h"
#include "player_input.h"
#include "research_market.h"
#include "ui/frame/button_effects.h"
#include "ui/research/price_chart_page.h"
#include "ui/research/statement_form.h"
#include "ui/research/statement_page.h"

namespace {
// Gives the item texts in row order, so a test can compare a whole list or single rows by index.
QStringList Lines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

using Figures = std::vector<std::pair<QString, QString>>;
}  // namespace

// Qt Test runs each private slot as a test of its own, except init, which it calls before every
// one of them. The tests build their own services and window, while the market object is shared
// and its company is rebuilt each time.
class StatementFormTest : public QObject {
  Q_OBJECT

 private:
  ResearchMarket market_;
  // Points into market_.companies, so it is valid only until the next init clears that vector.
  CompanyC* kestrel_ = nullptr;

 private slots:
  // Builds a fresh company before each test, so flags, figures or trades changed by one test don't
  // reach the next. Tests that need other data change it before they construct the window.
  void init() {
    market_.companies.clear();
    kestrel_ = &market_.Add("Kestrel Foods", "KSTR", 40);
    kestrel_->sDescription = "Frozen fish from the northern banks.";
    kestrel_->enIndustry = 3;
    kestrel_->Insider.sInsiderName = "Ada Quill";
    // DateC takes day, month and year first, so this is shown as 2/8/3, and the dividend date
    // below as 2/17/6.
    kestrel_->Insider.InsiderTrade(DateC(8, 2, 3, 2), 23.125, 5000, kInsiderPurchase);
    kestrel_->LastDivDate = DateC(17, 2, 6, 3);
    kestrel_->dLastDivPerShare = 0.2;
  }

  void opensOnTheTradingHistoryPageCaptionedWithTheName() {
    FakeServices s;
    // The MDI area takes the form over through Framed and deletes it, so no test deletes it by
    // hand. The services are declared before the frame and so outlive the form built on them.
    auto* form = new TCorpStatementForm(s, *kestrel_);
    Framed<TCorpStatementForm> w(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Kestrel Foods"));
    // Framed has already made the sub-window 200 by 150, so this expects the form to keep its own
    // size whatever the frame's.
    QCOMPARE(form->size(), QSize(588, 451));
    QTabWidget* tabs = form->Notebook();
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Overview and Insider"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Last Year's Fin Info"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("2 Year's Ago Fin Info"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("Trading History"));
    QCOMPARE(tabs->currentIndex(), 3);
    form->Notify(1137);
    QCOMPARE(s.helpContexts, std::vector<int>{55});
    // Buy opens a buy window for the company.
    QTest::mouseClick(form->BuyButton(), Qt::LeftButton);
    QCOMPARE(s.boughtCompanies, std::vector<CompanyC*>{kestrel_});
  }

  // Checks the memo line by line, as both flags changed here alter its wording. Lines holding a
  // single space separate the paragraphs, so they count in the comparison.
  void overviewMemoAndInsider() {
    FakeServices s;
    kestrel_->ffIsDefunct = true;
    kestrel_->ffPaysDividend = false;
    auto* form = new TCorpStatementForm(s, *kestrel_);
    Framed<TCorpStatementForm> w(form);
    QCOMPARE(form->OverViewMemo()->toPlainText().split(QLatin1Char('\n')),
             (QStringList{"Frozen fish from the northern banks.", " ", "This company is defunct and inactive!", " ",
                          "Ticker symbol: KSTR", "Categorized in industry: Consumer", " ",
                          "Kestrel Foods IS included in Taviro Stock Average calculations",
                          "Kestrel Foods IS included in Taviro Composite Index calculations",
                          "Kestrel Foods does NOT pay a dividend", "Kestrel Foods does trade stock options"}));
    QVERIFY(form->OverViewMemo()->isReadOnly());
    QCOMPARE(form->InsiderGroupBox()->title(), QStringLiteral("Insider name: Ada Quill"));
    QCOMPARE(form->InsiderLastTradeDate()->text(), QStringLiteral("2/8/3"));
    QCOMPARE(form->InsiderLastTradeVolume()->text(), QStringLiteral("5000"));
    QCOMPARE(form->InsiderLastTradePrice()->text(), QStringLiteral("23.125"));
    // The purchase in init is the only insider trade, so both fields are expected to repeat its
    // volume and price.
    QCOMPARE(form->InsiderRI()->text(), QStringLiteral("5000"));
    QCOMPARE(form->InsiderAAP()->text(), QStringLiteral("23.125"));
  }

  void statementPagesShowTheFiguresWithTotalsAndTheDividend() {
    FakeServices s;
    kestrel_->PrevFinInfo.dCurAssets = 18000;
    // Recompute follows the direct change to a field, before the window reads the statement.
    kestrel_->PrevFinInfo.Recompute();
    auto* form = new TCorpStatementForm(s, *kestrel_);
    Framed<TCorpStatementForm> w(form);
    const Figures lastYear = form->LastYear()->Shown();
    QCOMPARE(lastYear.size(), std::size_t{20});
    QCOMPARE(lastYear[3], (std::pair<QString, QString>{"Total assets:", "50000"}));
    QCOMPARE(lastYear[8], (std::pair<QString, QString>{"Shareholder's equity:", "25000"}));
    QCOMPARE(lastYear[13], (std::pair<QString, QString>{"Interest expenses:", "1386.45"}));
    QCOMPARE(lastYear[16], (std::pair<QString, QString>{"Net earnings:", "3999.9"}));
    QCOMPARE(lastYear[17], (std::pair<QString, QString>{"Shares outstanding:", "1000000"}));
    QCOMPARE(lastYear[18], (std::pair<QString, QString>{"Debt interest rate%", "8"}));
    QCOMPARE(lastYear[19], (std::pair<QString, QString>{"Tax rate %", "40"}));
    // Last year's current assets are 20000, so a page showing the wrong year would fail here.
    QCOMPARE(form->TwoYearsAgo()->Shown()[0], (std::pair<QString, QString>{"Current assets:", "18000"}));
    QCOMPARE(form->LastDivPaidDate()->text(), QStringLiteral("2/17/6"));
    QCOMPARE(form->LastDivPerShare()->text(), QStringLiteral("0.2"));
  }

  // Zero current liabilities two years ago make the working capital ratio a division by zero,
  // which has to appear as N/A.
  void ratiosOfTheDefaultStatement() {
    FakeServices s;
    kestrel_->PrevFinInfo.dCurLiabs = 0;
    auto* form = new TCorpStatementForm(s, *kestrel_);
    Framed<TCorpStatementForm> w(form);
    w.ShowAtItsSize();
    // The page is brought to the front before its button is clicked. The button index equals the
    // tab index, 1 for last year and 2 for the year before.
    form->Notebook()->setCurrentIndex(1);
    QTest::mouseClick(form->RatiosButton(1), Qt::LeftButton);
    form->Notebook()->setCurrentIndex(2);
    QTest::mouseClick(form->RatiosButton(2), Qt::LeftButton);
    // Last year, 20000 of current assets less 10000 of liabilities gives 10000 and a ratio of 2.
    // Equity of 25000, counted in thousands, over 1000000 shares gives $ 25. Without those
    // liabilities equity is 35000, so the same debt of 14000 gives 0.400 instead of 0.560.
    QCOMPARE(s.informations, (std::vector<QString>{"Kestrel Foods\nRatios from last year.\nWorking capital: 10000\n"
                                                   "Working capital ratio: 2.000\n"
                                                   "Book value per common share: $ 25.000\n"
                                                   "Debt:equity ratio: 0.560",
                                                   "Kestrel Foods\nRatios from 2 years ago.\nWorking capital: 20000\n"
                                                   "Working capital ratio: N/A\n"
                                                   "Book value per common share: $ 35.000\n"
                                                   "Debt:equity ratio: 0.400"}));
  }

  void afterAYearlyStepPageThreeShowsWhatPageTwoShowed() {
    FakeServices s;
    auto* form = new TCorpStatementForm(s, *kestrel_);
    Framed<TCorpStatementForm> w(form);
    // A copy taken before the yearly step. It holds captions as well as values, so the later
    // comparison also needs both pages to name their rows alike.
    const Figures before = form->LastYear()->Shown();
    kestrel_->GoodNewsPoints = 8;  // a result of class 4
    EconomyC economy(market_.context);
    AnnualResult(*kestrel_, economy);
    form->Notify(1131);  // no refresh yet
    QCOMPARE(form->LastYear()->Shown(), before);
    // This notification makes the window read the company again, and last year's old figures must
    // now stand on the page for two years ago.
    form->Notify(1124);
    QCOMPARE(form->TwoYearsAgo()->Shown(), before);
    QCOMPARE(form->LastYear()->Shown()[0], (std::pair<QString, QString>{"Current assets:", "24000"}));
    QCOMPARE(form->LastYear()->Shown()[16], (std::pair<QString, QString>{"Net earnings:", "4883.1"}));
  }

  void tradingHistoryListScrollBarAndFields() {
    FakeServices s;
    auto* form = new TCorpStatementForm(s, *kestrel_);
    Framed<TCorpStatementForm> w(form);
    w.ShowAtItsSize();
    QVERIFY(QTest::qWaitForWindowExposed(&w.area));
    const QStringList closes = Lines(form->ClosingLast130Days());
    QCOMPARE(closes.size(), 130);
    // Day 1 has its low at 40 + 1/8 = 40.125 and closes half a point higher, at 40.625. Day 2 is
    // one calendar day earlier and an eighth higher.
    QCOMPARE(closes.front(), QStringLiteral("3/12/2    40.625"));
    QCOMPARE(closes[1], QStringLiteral("3/11/2    40.75"));
    QCOMPARE(form->GameStart()->text(), QStringLiteral("39"));
    QCOMPARE(form->LastTrade()->text(), QStringLiteral("40"));
    QCOMPARE(form->TodaysHigh()->text(), QStringLiteral("41.125"));
    QCOMPARE(form->TodaysLow()->text(), QStringLiteral("40.125"));
    // The bar counts days from 1 while list rows count from 0, so its value is always expected to
    // be the row plus one.
    QScrollBar* bar = form->GraphScrollBar();
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 130);
    QCOMPARE(bar->pageStep(), 20);
    QCOMPARE(bar->value(), 1);

    QListWidget* list = form->ClosingLast130Days();
    // The click goes to the centre of the item's visible rectangle, so the row must first be
    // scrolled into view.
    list->scrollToItem(list->item(6));
    ClickItem(list, list->model()->index(6, 0));
    QCOMPARE(bar->value(), 7);
    // Four pixels from the right end lies the bar's arrow, which moves it by one day. A click in
    // the trough would move it by the page step of 20.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2));
    QCOMPARE(bar->value(), 8);
    QCOMPARE(list->currentRow(), 7);
    QVERIFY(list->item(7)->isSelected());
  }

  // A refresh fills in new prices but must leave the player on the same day in both the list and
  // the bar.
  void aRefreshKeepsTheSelectedClose() {
    FakeServices s;
    auto* form = new TCorpStatementForm(s, *kestrel_);
    Framed<TCorpStatementForm> w(form);
    QListWidget* list = form->ClosingLast130Days();
    list->setCurrentRow(42);
    QCOMPARE(form->GraphScrollBar()->value(), 43);
    StockC& stock = kestrel_->Stock;
    stock.dLastTrade = 44.5;
    // Using the date of record 0 books the trade on the current day. At 44.5 it lies above the old
    // high of 41.125, so it becomes both the day's high and its close.
    stock.RecordTrade(44.5, 300, stock.DailyRecords[0].Date);
    form->Notify(1124);
    QCOMPARE(list->currentRow(), 42);
    QVERIFY(list->item(42)->isSelected());
    QCOMPARE(form->GraphScrollBar()->value(), 43);
    QCOMPARE(form->LastTrade()->text(), QStringLiteral("44.5"));
    QCOMPARE(form->TodaysHigh()->text(), QStringLiteral("44.5"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("3/12/2    44.5"));
  }

  void theChartsMarkTheSelectedDay() {
    FakeServices s;
    auto* form = new TCorpStatementForm(s, *kestrel_);
    Framed<TCorpStatementForm> w(form);
    w.ShowAtItsSize();
    form->GraphScrollBar()->setValue(60);
    // The chart rectangles serve directly as pixel positions in this image, so one image pixel has
    // to stand for one unit of the page.
    const QImage image = form->ChartPage()->grab().toImage();
    // Day 60 sits in the middle of the 40 days shown; its bars are red.
    const QRect price = TPriceChartPage::PriceRect();
    const QRect volume = TPriceChartPage::VolumeRect();
    int redInPrice = 0, redInVolume = 0;
    for (int x = price.left(); x < price.right(); ++x) {
      // Only the exact red counts, so blended edge pixels are left out. QRect's right and bottom
      // are its last column and row, which these loops stop short of.
      for (int y = price.top(); y < price.bottom(); ++y) redInPrice += image.pixelColor(x, y) == QColor(204, 0, 0);
      for (int y = volume.top(); y < volume.bottom(); ++y) redInVolume += image.pixelColor(x, y) == QColor(204, 0, 0);
    }
    QVERIFY(redInPrice > 10);
    QVERIFY(redInVolume > 10);
  }

  // Press and release are sent separately, because the colour shows only while the button is held.
  void closeButtonsTurnThePageFuchsiaAndCloseTheWindow() {
    FakeServices s;
    auto* form = new TCorpStatementForm(s, *kestrel_);
    Framed<TCorpStatementForm> w(form);
    w.ShowAtItsSize();
    QCOMPARE(form->CloseButtons().size(), 4);
    QPushButton* close = form->CloseButtons()[3];
    QWidget* page = form->Notebook()->widget(3);
    const QColor opened = page->palette().color(QPalette::Window);
    QTest::mousePress(close, Qt::LeftButton);
    QCOMPARE(page->palette().color(QPalette::Window), kPressCloseColour);
    // QPointer turns null when the sub-window is destroyed, which a plain pointer could not show.
    QPointer<QMdiSubWindow> frame = w.frame;
    QTest::mouseRelease(close, Qt::LeftButton);
    QCOMPARE(page->palette().color(QPalette::Window), opened);
    // Waits with the event loop running, as the window may be destroyed only after the release has
    // returned. The colour check above still needs the page alive.
    QTRY_VERIFY(!frame);
  }
};

QTEST_MAIN(StatementFormTest)
#include "statement_form_test.moc"
