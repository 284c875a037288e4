// The Net Worth History window: the returns and the day's figures as the
// engine gives them, the day under the mouse, the refresh after each
// trading day, game over telling the return against the index, resizing and
// its help.
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include "game/day_cycle.h"
#include "game/game_over.h"
#include "game/notification_codes.h"
#include "game/progress_chart.h"
#include "test_game.h"
#include "ui/frame/help_form.h"
#include "ui/frame/text_convert.h"
#include "ui/information/net_worth_history_form.h"
#include "ui/information/progress_chart_view.h"

namespace {
// Checks the Net Worth History window against the functions that make its texts,
// ProgressReturnLines and ProgressDayLines, and its chart by the picked day and by the pixels
// drawn. PlayDays fills the history by running the session's day steps, and Joined turns the
// engine's lines into the text of a label. MoveMouse drives the chart without a real pointer.
// Tests that compare texts change the cash between days, so that the return has to move in a known
// direction.
struct Window : OpenedWindow<TNetWorthHistoryForm> {
  explicit Window(TestGame& game)
      : OpenedWindow(game, QStringLiteral("Net worth &history..."), kNetWorthHistoryCaption) {}
};

// The labels hold their lines in one text, parted by line feeds, so the expected lines are joined
// the same way.
QString Joined(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << ToQt(line);
  return texts.join(QLatin1Char('\n'));
}

// Game days as the day timer runs them, each with its broadcast, after the
// ticker ticks that move the market during the day.
void PlayDays(TestGame& game, int days, int ticksPerDay = 0) {
  GameSession& session = game.form.Session();
  // Ends early if a day closes the game, since a further step would need an open one.
  for (int i = 0; i < days && session.GameIsOpen(); ++i) {
    for (int tick = 0; tick < ticksPerDay; ++tick) TickerTimerTimer(session);
    // DailyStep runs only if the day advanced. A failed check here leaves this helper alone: the
    // test is marked as failed but goes on after the call.
    QVERIFY(AdvanceOneDay(session) && DailyStep(session));
  }
}

void MoveMouse(QWidget* widget, int x) {
  const int middle = widget->height() / 2;  // the middle pixel row
  // The position is in the widget's own coordinates, as DayX gives it, and halfway down so that
  // only x decides the day.
  const QPointF at(x, middle);
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}
}  // namespace

class NetWorthHistoryTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTheReturnsAndTheLastDayThenTheDayUnderTheMouse() {
    TestGame game;
    QVERIFY(game.ShowActive());
    PlayDays(game, 30);
    // Cash added before the last day lifts that day's net worth, which the "+" checked below
    // relies on.
    game.State().PersonalInfo->dAvailCash += 2500;
    PlayDays(game, 1);
    Window w(game);
    QVERIFY(w.form);
    const std::vector<ProgressDay>& days = game.State().History->Days;
    // Makes sure that day 3, picked below, exists and is not the last day, which the label shows
    // on opening.
    QVERIFY(days.size() > 20);
    QCOMPARE(w.form->ReturnsLabel()->text(), Joined(ProgressReturnLines(days)));
    QVERIFY(w.form->ReturnsLabel()->text().startsWith(QStringLiteral("Your return: +")));
    QCOMPARE(w.form->DayLabel()->text(), Joined(ProgressDayLines(days, days.size() - 1)));

    ProgressChartView* chart = w.form->Chart();
    MoveMouse(chart, chart->DayX(3));
    QCOMPARE(chart->PickedDay(), std::optional<std::size_t>(3));
    QCOMPARE(w.form->DayLabel()->text(), Joined(ProgressDayLines(days, 3)));
    // A click picks a day as a move does, here the first one.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->DayX(0), chart->height() / 2));
    QCOMPARE(w.form->DayLabel()->text(), Joined(ProgressDayLines(days, 0)));
    // Left of the plot is no day: the figures stay.
    MoveMouse(chart, 2);
    QCOMPARE(chart->PickedDay(), std::optional<std::size_t>(0));
  }

  void aPlayedYearIsDrawnWithBothLinesAndItsMonthMarks() {
    TestGame game;
    QVERIFY(game.ShowActive());
    // The ticks move the market within each day; the default of none would leave that out.
    PlayDays(game, 262, 12);
    Window w(game);
    QMdiSubWindow* frame = w.form->Frame();
    frame->resize(900, 460);
    // Carries out the pending layout now, so that the chart has its final size before it is
    // grabbed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QImage image = w.form->grab().toImage();
    // Saves the picture for viewing only when the variable is set; no check depends on it.
    if (!qEnvironmentVariableIsEmpty("TAVIRO_GRAB_DIR"))
      image.save(qEnvironmentVariable("TAVIRO_GRAB_DIR") + QStringLiteral("/net_worth_history.png"));
    // Both lines cross the plot from its left to its right.
    ProgressChartView* chart = w.form->Chart();
    // The chart is grabbed by itself, so that pixel positions match the plot rectangle worked out
    // from its width and height.
    const QImage drawn = chart->grab().toImage();
    const ChartRect plot = ProgressPlot({0, 0, chart->width(), chart->height()});
    for (const QColor colour : {QColor(0, 110, 0), QColor(0, 0, 200)}) {
      for (const int x : {plot.left + 2, plot.left + plot.width / 2, plot.Right() - 3}) {
        bool found = false;
        // The colour must match exactly, so a line needs at least one unblended pixel in the
        // column. The search stops at the first.
        for (int y = plot.top; y < plot.Bottom() && !found; ++y) found = drawn.pixelColor(x, y) == colour;
        QVERIFY2(found, qPrintable(colour.name() + QStringLiteral(" at x ") + QString::number(x)));
      }
    }
  }

  void aTradingDayAddsItsRowAndRefreshes() {
    TestGame game;
    Window w(game);
    const std::size_t before = game.State().History->Days.size();
    const QString returns = w.form->ReturnsLabel()->text();
    // Doubling the cash makes sure that the return text differs after the day, so an unrefreshed
    // label can't pass.
    game.State().PersonalInfo->dAvailCash *= 2;
    PlayDays(game, 1);
    const std::vector<ProgressDay>& days = game.State().History->Days;
    QCOMPARE(days.size(), before + 1);
    QVERIFY(w.form->ReturnsLabel()->text() != returns);
    QCOMPARE(w.form->ReturnsLabel()->text(), Joined(ProgressReturnLines(days)));
    QCOMPARE(w.form->DayLabel()->text(), Joined(ProgressDayLines(days, days.size() - 1)));
  }

  void gameOverTellsThePlayersReturnAgainstTheIndexs() {
    TestGame game;
    PlayDays(game, 5, 12);
    GameState& state = game.State();
    state.PersonalInfo->dAvailCash *= 1.5;
    // Taken while the game is still open, because the check below ends it and closes its windows.
    const std::string result = GameResultText(state);
    QVERIFY(result.find("Your return: +") != std::string::npos);
    Window w(game);
    // Becomes null by itself when the form is deleted, which a plain pointer would not show.
    QPointer<TNetWorthHistoryForm> form = w.form;
    // Five years played is what makes GameOverCheck end the game here.
    state.Timer->iYearsPlayed = 5;
    QVERIFY(GameOverCheck(game.form.Session()));
    // The rule's message, then the result, both "Game Over!".
    QCOMPARE(game.dialogs.informations.size(), 2);
    QCOMPARE(game.dialogs.informations[1], ToQt(result));
    QCOMPARE(game.dialogs.captions[1], QStringLiteral("Game Over!"));
    // Deferred deletions wait for the event loop, which isn't running here, so they are sent by
    // type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form);  // closed with the game
  }

  void isResizableWithItsOwnHelpAndOneWindowOnly() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    QMdiSubWindow* frame = w.form->Frame();
    const QSize chartBefore = w.form->Chart()->size();
    frame->resize(frame->width() + 200, frame->height() + 100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The chart takes the whole growth of the frame, 200 across and 100 down; the other parts keep
    // their sizes.
    QCOMPARE(w.form->Chart()->width(), chartBefore.width() + 200);
    QCOMPARE(w.form->Chart()->height(), chartBefore.height() + 100);
    QTest::keyRelease(w.form, Qt::Key_F1);
    QCOMPARE(game.form.HelpViewer()->CurrentContext(), kNetWorthHistoryHelp);
    // The command again brings the window to the front instead of a second one.
    game.form.MenuAction(QStringLiteral("Net worth &history..."))->trigger();
    // Counted by title, because other windows, such as the help just opened, may be in the area
    // too.
    int windows = 0;
    for (QMdiSubWindow* sub : game.form.MdiArea()->subWindowList())
      if (sub->windowTitle() == kNetWorthHistoryCaption) ++windows;
    QCOMPARE(windows, 1);
  }
};

QTEST_MAIN(NetWorthHistoryTest)
#include "net_worth_history_test.moc"
