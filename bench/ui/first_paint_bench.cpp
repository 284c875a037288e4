// Every game window opened as the player opens it, timed from the command to
// the end of the window's first paint: the main window offscreen with the
// shipped market of 80 companies and 200 trade records. Closing a window is
// not timed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <functional>

#include "busy_main_form.h"
#include "game/available_options.h"
#include "game/game_session.h"
#include "ui/frame/child_form.h"
#include "ui/options/b_s_optn_form.h"
#include "ui/options/option_order_form.h"

namespace {

// Remembers every widget painted since it was last cleared.
class PaintWatch : public QObject {
 public:
  // Installed on the application object, the filter sees the events of every widget before they
  // reach it, so no window has to be known in advance.
  PaintWatch() { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  void Clear() { painted_.clear(); }
  // A paint of the window itself counts, and so does one of any widget inside it, since a child
  // can be painted without its parent.
  bool Painted(const QWidget* window) const {
    for (const QObject* object : painted_) {
      const auto* widget = qobject_cast<const QWidget*>(object);
      if (widget && (widget == window || window->isAncestorOf(widget))) return true;
    }
    return false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_.insert(watched);
    // False passes the event on, so watching does not stop the painting.
    return false;
  }

 private:
  QSet<QObject*> painted_;
};

// The first window in creation order that is missing from the earlier list, or null when the
// command opened none.
QMdiSubWindow* NewestWindow(QMdiArea& area, const QList<QMdiSubWindow*>& before) {
  for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder)) {
    if (!before.contains(sub)) return sub;
  }
  return nullptr;
}

// Closing may only post a deletion, and processEvents alone need not carry it out, so deferred
// deletions are sent explicitly. Further rounds take up events that the earlier ones posted.
void CloseAll(TMainForm& form) {
  form.BroadcastToWindows(kCloseAllWindowsCode);
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// One game serves all iterations. Each notes the open windows, runs the command, finds the window
// that was added and pumps events until the watch has seen it painted.
void FirstPaint(benchmark::State& bench, const std::function<void(BusyMainForm&)>& open) {
  BusyMainForm game;
  QMdiArea& area = *game.Form().MdiArea();
  PaintWatch watch;
  for (auto _ : bench) {
    const QList<QMdiSubWindow*> before = area.subWindowList();
    watch.Clear();
    open(game);
    QMdiSubWindow* window = NewestWindow(area, before);
    if (!window) {
      bench.SkipWithError("no window opened");
      break;
    }
    // A window painted during the command itself needs no round. Otherwise up to 99 rounds of
    // events run: the hundredth increment ends the loop, so 100 means failure, while a paint in
    // round 99 leaves the count at 99.
    int rounds = 0;
    while (!watch.Painted(window) && ++rounds < 100) QCoreApplication::processEvents();
    if (rounds == 100) {
      bench.SkipWithError("the window was never painted");
      break;
    }
    // The window must be gone before the next iteration, so that the command opens a new one
    // instead of finding it in the earlier list.
    bench.PauseTiming();
    CloseAll(game.Form());
    bench.ResumeTiming();
  }
}

void Menu(benchmark::State& bench, const char* caption) {
  FirstPaint(bench, [caption](BusyMainForm& game) { game.Choose(QString::fromUtf8(caption)); });
}

// Each use registers a benchmark of its own, named Menu/ and the given name, with the caption
// passed to Menu.
#define MENU_WINDOW(name, caption) BENCHMARK_CAPTURE(Menu, name, caption)->Unit(benchmark::kMillisecond)

MENU_WINDOW(TradingAccount, "&Trading account...");
MENU_WINDOW(CompositeIndex, "&Composite index...");
MENU_WINDOW(StockAverage, "&Stock average...");
MENU_WINDOW(AvailableOptions, "&Available options...");
MENU_WINDOW(EconomicIndicators, "&Economic indicators...");
MENU_WINDOW(DaysTrading, "&Day's trading...");
MENU_WINDOW(WeeksTrading, "&Week's trading...");
MENU_WINDOW(MonthsTrading, "&Month's trading...");
MENU_WINDOW(YearsTrading, "&Year's trading...");
MENU_WINDOW(InsiderTrading, "&Insider trading...");
MENU_WINDOW(ListedCompanies, "&Listed companies...");
MENU_WINDOW(NewsHistory, "&News history...");
MENU_WINDOW(TickerHistory, "&Ticker trading history...");
MENU_WINDOW(PersonalInformation, "&Personal information...");
MENU_WINDOW(BankLoan, "B&ank loan...");
MENU_WINDOW(TradingCommentary, "Trading &commentary...");
MENU_WINDOW(BrokersSchedule, "&Broker's commission schedule...");
MENU_WINDOW(Preferences, "Pre&ferences...");
MENU_WINDOW(Summary, "&Summary...");

void CorporateStatement(benchmark::State& bench) {
  FirstPaint(bench, [](BusyMainForm& game) { game.Form().OpenCorporateStatement(*game.State().Companies[7]); });
}
BENCHMARK(CorporateStatement)->Unit(benchmark::kMillisecond);

void BuyStock(benchmark::State& bench) {
  FirstPaint(bench, [](BusyMainForm& game) { game.Form().OpenBuyStockWindow(*game.State().Companies[7]); });
}
BENCHMARK(BuyStock)->Unit(benchmark::kMillisecond);

// The sell window is opened by a trade record's serial number, not by a company, so the game needs
// at least one record.
void SellStock(benchmark::State& bench) {
  FirstPaint(bench,
             [](BusyMainForm& game) { game.Form().OpenSellStockWindow(game.State().TradeRecords[0]->Serial()); });
}
BENCHMARK(SellStock)->Unit(benchmark::kMillisecond);

void ConfirmationMail(benchmark::State& bench) {
  FirstPaint(bench, [](BusyMainForm& game) { game.Form().ShowConfirmationMail(*game.State().TradeRecords[0]); });
}
BENCHMARK(ConfirmationMail)->Unit(benchmark::kMillisecond);

// Builds the order form directly and adds it to the main window as a child. Row 5 must hold a
// series, because the result is dereferenced unchecked; looking it up is part of the measured
// time.
void OptionOrder(benchmark::State& bench) {
  FirstPaint(bench, [](BusyMainForm& game) {
    GameState& state = game.State();
    const OptionSeriesChoice series = *AvailableOptionsList::SeriesOfRow(state, 5);
    TMainForm& form = game.Form();
    form.AddChild(new TB_S_OptnForm(form, form.Session(), series, tkLongOption, {}),
                  form.CentredGeometry(TOptionOrderForm::DesignSize()));
  });
}
BENCHMARK(OptionOrder)->Unit(benchmark::kMillisecond);

}  // namespace
