// The longest the game's window thread is busy with one event while a game
// year plays: the main window on the shipped large market with 200 trade
// records, at the shortest day length, with the trading account, a corporate
// statement, the composite index, the available options and the four
// trading tables open. The main window's timers run on a virtual clock, one
// firing after another every few milliseconds, with the repaints each causes
// in between; each event the application delivers from its
// event loop is timed (one inside another counts towards the outer one).
//
//   taviro_ui_stalls [--days N] [--worst N]
//
// Prints the longest events, what they were and on which game day.
#include <QApplication>
#include <QMdiSubWindow>
#include <QMetaEnum>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "busy_main_form.h"
#include "core/date.h"
#include "headless/virtual_clock_host.h"
#include "headless/virtual_timers.h"

namespace {

constexpr std::int32_t kShortestDayLength = 30000;
constexpr int kFiringGapMs = 10;

struct TimedEvent {
  double ms = 0;
  std::string what;
};

// Times every event delivered from the event loop, nested ones included in
// the outer one.
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (depth_ > 0 || !timing_) {
      ++depth_;
      const bool done = QApplication::notify(receiver, event);
      --depth_;
      return done;
    }
    // Named before delivery: the receiver may be gone after it.
    std::string what = Describe(receiver, event);
    ++depth_;
    const auto start = std::chrono::steady_clock::now();
    const bool done = QApplication::notify(receiver, event);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    --depth_;
    ++count_;
    // What a firing of the game's timers did belongs to the event that ran it.
    if (!firing.empty()) {
      what += " (" + firing + ")";
      firing.clear();
    }
    if (ms >= floorMs_ || longest_.size() < kKept) Keep({ms, day_ + ": " + what});
    return done;
  }

  void StartTiming() { timing_ = true; }
  void StopTiming() { timing_ = false; }
  void SetDay(std::string day) { day_ = std::move(day); }
  // The longest events, longest first.
  std::vector<TimedEvent> Longest() const { return longest_; }
  long long Count() const { return count_; }

  // The game's timer that the event being delivered fired.
  std::string firing;

 private:
  static constexpr std::size_t kKept = 50;

  std::string Describe(QObject* receiver, QEvent* event) const {
    const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    std::string what = std::string(type ? type : "event ") + (type ? "" : std::to_string(event->type()));
    what += " to ";
    what += receiver->metaObject()->className();
    if (!receiver->objectName().isEmpty()) what += " \"" + receiver->objectName().toStdString() + "\"";
    if (const auto* widget = qobject_cast<QWidget*>(receiver)) {
      const QWidget* window = widget;
      while (window && !qobject_cast<const QMdiSubWindow*>(window) && !window->isWindow())
        window = window->parentWidget();
      if (window && window != widget) what += " in \"" + window->windowTitle().toStdString() + "\"";
    }
    return what;
  }

  void Keep(TimedEvent event) {
    longest_.push_back(std::move(event));
    std::sort(longest_.begin(), longest_.end(), [](const TimedEvent& a, const TimedEvent& b) { return a.ms > b.ms; });
    if (longest_.size() > kKept) longest_.resize(kKept);
    floorMs_ = longest_.size() < kKept ? 0 : longest_.back().ms;
  }

  int depth_ = 0;
  bool timing_ = false;
  long long count_ = 0;
  double floorMs_ = 0;
  std::string day_;
  std::vector<TimedEvent> longest_;
};

const char* FiringName(GameTimer timer) {
  switch (timer) {
    case GameTimer::Day: return "day timer";
    case GameTimer::News: return "news timer";
    case GameTimer::Ticker: return "ticker timer";
  }
  return "";
}

}  // namespace

int main(int argc, char* argv[]) {
  TimedApplication app(argc, argv);
  int days = 270;
  std::size_t worst = 5;
  const QStringList arguments = QApplication::arguments();
  for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
    if (arguments[i] == QStringLiteral("--days")) days = arguments[i + 1].toInt();
    if (arguments[i] == QStringLiteral("--worst")) worst = arguments[i + 1].toUInt();
  }

  VirtualClockHost clock(ClockTime{9, 30, 0, 0});
  BusyMainForm game(0, [&clock] { return clock.TimeOfDay(); });
  GameState& state = game.State();
  state.Timer->liDayLength = kShortestDayLength;
  state.Prefs->bVisualEffects = 1;
  for (const char* caption : {"&Trading account...", "&Composite index...", "&Available options...",
                              "&Day's trading...", "&Week's trading...", "&Month's trading...", "&Year's trading..."}) {
    game.Choose(QString::fromUtf8(caption));
  }
  game.Form().OpenCorporateStatement(*state.Companies[7]);
  QApplication::processEvents();

  VirtualTimers timers(game.Form().Session(), clock);
  int played = 0;
  // Long enough for the repaints of one firing to happen before the next.
  QTimer driver;
  driver.setInterval(kFiringGapMs);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    const TimerFiring firing = timers.FireNext();
    app.firing = FiringName(firing.timer);
    if (firing.dayStarted) {
      ++played;
      app.SetDay(std::string(state.Timer->Today.sText.View()));
    }
    if (firing.gameEnded || played >= days) QApplication::exit(0);
  });
  app.SetDay(std::string(state.Timer->Today.sText.View()));
  app.StartTiming();
  driver.start();
  QApplication::exec();
  app.StopTiming();

  std::printf("%d game days, %lld events; the longest:\n", played, app.Count());
  const std::vector<TimedEvent> longest = app.Longest();
  for (std::size_t i = 0; i < std::min(worst, longest.size()); ++i)
    std::printf("%8.2f ms  %s\n", longest[i].ms, longest[i].what.c_str());
  return 0;
}
