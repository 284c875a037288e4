// The main window: start-up, the File commands, the bars, the timers and the
// windows a game opens.
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "fake_game_files.h"
#include "game/day_cycle.h"
#include "game/game_prefs.h"
#include "game/notification_codes.h"
#include "test_main_form.h"
#include "ui/data_folder.h"
#include "ui/frame/help_form.h"
#include "ui/frame/list_form.h"
#include "ui/frame/tunes.h"
#include "ui/market/company_form.h"

namespace {
// Out of alphabetical order on purpose: a list window that showed them in file order would fail
// the checks for sorted names.
const std::vector<std::string> kNames{"Zephyr Mills", "Amberline Rail", "Kestrel Foods", "Marlow Energy"};

// Sorted, so that a comparison doesn't depend on the order in which the windows were opened or
// raised.
QStringList Titles(TMainForm& form) {
  QStringList titles;
  for (TChildForm* child : form.ChildForms()) titles << child->windowTitle();
  titles.sort();
  return titles;
}

// A window that counts the notifications of one code it receives.
struct CodeProbe : TChildForm {
  CodeProbe(WindowServices& services, int code) : TChildForm(services, "Probe", 1, {}, false), code(code) {}
  // The comparison counts as 1 or 0, so other codes pass without effect.
  void OnNotify(int received) override { count += received == code; }
  const int code;
  int count = 0;
};

// Runs a function at every paint of a window's widgets.
class PaintSpy : public QObject {
 public:
  // The filter sits on the application and not on the window, because paint events go to each
  // child widget separately and a filter on the window would miss those of its children.
  PaintSpy(QWidget& window, std::function<void()> painted) : window_(window), painted_(std::move(painted)) {
    qApp->installEventFilter(this);
  }
  ~PaintSpy() override { qApp->removeEventFilter(this); }

 protected:
  // Called before the event reaches its widget, so the function runs ahead of the painting.
  // Returning false lets the paint go on as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The cast gives null for objects that aren't widgets, which also pass through an application
    // filter, so it must be tested before window() is called.
    if (event->type() == QEvent::Paint && widget && widget->window() == &window_) painted_();
    return false;
  }

 private:
  // Held by reference, so the window has to outlive the spy. Declaring the spy after the form sees
  // to that.
  QWidget& window_;
  std::function<void()> painted_;
};
}  // namespace

// Tests call the timer handlers directly instead of waiting for real timers, and put the answers
// to dialogs into ScriptedDialogs before the command that asks for them. The dialogs are declared
// ahead of the form that uses them, so they are destroyed after it. Only the folder and the market
// file are shared between tests.
class MainFormTest : public QObject {
  Q_OBJECT

 private:
  // Removed with its contents when the test object goes, so the market file lasts for all the
  // tests.
  QTemporaryDir dir_;
  // Path of the test market, set once before the first test runs.
  QString market_;

  // A main window with a game of the test market open.
  void StartGame(TestMainForm& form, ScriptedDialogs& dialogs) {
    // The path has to be waiting before the command runs, since the command asks for a file and
    // reads it within the one call.
    dialogs.openFiles.push_back(market_);
    form.FileNewItemClick();
    QVERIFY(form.GameIsOpen());
  }

 private slots:
  // Qt Test runs this once, before the first test. Without the file, StartGame would have nothing
  // to open.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    market_ = WriteTestMarket(dir_.path(), kNames);
  }

  // Later tests compare against these starting texts to tell whether a bar has changed.
  void frameHasItsCaptionBarsAndInitialTexts() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    QCOMPARE(form.windowTitle(), QStringLiteral("Taviro Market"));
    QCOMPARE(form.TickerBar()->text(), QStringLiteral("Ticker bar"));
    QCOMPARE(form.NewsBar()->text(), QStringLiteral("News bar"));
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("Status bar"));
    QCOMPARE(form.DateBar()->text(), QStringLiteral("DateBar"));
    QCOMPARE(form.DateBar()->width(), 126);
    QVERIFY(!form.GameIsOpen());
  }

  void startWindowShowsOnceAndCancelLeavesNoGame() {
    ScriptedDialogs dialogs;
    // The last argument turns the start window on; tests that leave it out begin at the bare main
    // window.
    TestMainForm form(dialogs, nullptr, {}, true);
    form.show();
    QTRY_COMPARE(dialogs.startShown, 1);
    // Showing and activating the form again repeats the events that could bring the start window
    // up a second time.
    form.hide();
    form.show();
    form.activateWindow();
    // Leaves time for a second start window to appear; checking at once could pass too early.
    QTest::qWait(50);
    QCOMPARE(dialogs.startShown, 1);
    QVERIFY(!form.GameIsOpen());
  }

  // The frame shows before the start window is built.
  void startWindowWaitsForTheFramesFirstPaint() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs, nullptr, {}, true);
    // Empty until the first paint, which keeps "not painted yet" apart from "painted with no start
    // window shown".
    std::optional<int> shownAtFirstPaint;
    PaintSpy spy(form, [&] {
      if (!shownAtFirstPaint) shownAtFirstPaint = dialogs.startShown;
    });
    form.show();
    QTRY_COMPARE(dialogs.startShown, 1);
    // Fails in both wrong cases: the optional is empty if nothing was painted, and holds 1 if the
    // start window came first.
    QCOMPARE(shownAtFirstPaint, std::optional<int>(0));
  }

  void startWindowNewGameRunsNew() {
    ScriptedDialogs dialogs;
    dialogs.startChoice = StartChoice::NewGame;
    // Queued before the form is shown, because the start window's choice leads straight into the
    // question for a file.
    dialogs.openFiles.push_back(market_);
    TestMainForm form(dialogs, nullptr, {}, true);
    form.show();
    QTRY_VERIFY(form.GameIsOpen());
  }

  void newGameOpensItsWindowsAndShowsTheDate() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    // The first message explains which file to look for, and exactly one file question follows.
    QCOMPARE(dialogs.captions.front(), QStringLiteral("Company File Extension"));
    QCOMPARE(dialogs.informations.front(), QStringLiteral("You will be asked to open a company file.\n"
                                                          "Company files end with a \".cos\" extension."));
    QCOMPARE(dialogs.openQuestions.size(), std::size_t{1});
    QCOMPARE(dialogs.openQuestions[0].filter, QStringLiteral("Company Files (*.cos)"));
    QCOMPARE(dialogs.openQuestions[0].defaultSuffix, QStringLiteral("cos"));
    QCOMPARE(Titles(form), (QStringList{"Listed Companies", "Market Trading History", "News History"}));
    auto* companies = qobject_cast<TCompanyForm*>(form.FindChild(kListedCompaniesCaption));
    QVERIFY(companies);
    // Alphabetical, although the market file has Zephyr Mills first.
    QCOMPARE(companies->Lines(), (QStringList{"Amberline Rail", "Kestrel Foods", "Marlow Energy", "Zephyr Mills"}));
    const DateC& today = form.Session().State().Timer->Today;
    QCOMPARE(form.DateBar()->text(), QString::fromStdString(today.sText));
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("Company info loaded"));
  }

  void newGameStartsInTheShippedMarketsFolder() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    const QString folder = MarketsFolder();
    // Checked first, so that a missing market file fails here and not as a game that wouldn't
    // open.
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("standard.cos"))));
    dialogs.openFiles.push_back(QDir(folder).filePath(QStringLiteral("standard.cos")));
    form.FileNewItemClick();
    QVERIFY(form.GameIsOpen());
    QCOMPARE(dialogs.openQuestions[0].folder, folder);
    QCOMPARE(Titles(form), (QStringList{"Listed Companies", "Market Trading History", "News History"}));
    QCOMPARE(form.DateBar()->text(), QString::fromStdString(form.Session().State().Timer->Today.sText));
    auto* companies = qobject_cast<TCompanyForm*>(form.FindChild(kListedCompaniesCaption));
    QVERIFY(companies);
    // The expected names come from the loaded game, so the test still holds when companies are
    // added to the shipped market.
    QStringList names;
    for (const auto& c : form.Session().State().Companies) names << QString::fromStdString(c->sName);
    names.sort();
    QCOMPARE(companies->Lines(), names);
    // A new game must begin on a day with trading, not on a weekend.
    QVERIFY(form.Session().State().Timer->IsTradingDay(form.Session().State().Timer->Today));
  }

  void gameOverClosesEverythingAndShowsNoDate() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    TimerC& timer = *form.Session().State().Timer;
    // The day step that ends the fifth year's month.
    timer.iYearsPlayed = 5;
    while (!timer.Today.IsLastDayOfMonth()) timer.Today.NextDay();
    // This one step goes past the month's end and has to finish the game from inside the timer
    // handler, while that handler is still working on it.
    form.DayTimerTimer();
    QCOMPARE(dialogs.captions.back(), QStringLiteral("Game Over!"));
    QVERIFY(!form.GameIsOpen());
    QCOMPARE(form.DateBar()->text(), QStringLiteral("------"));
    // Polls while events are handled, so windows that are deleted a little later also pass.
    QTRY_VERIFY(form.ChildForms().isEmpty());
  }

  void newGameAnsweredNoChangesNothing() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    // The address tells whether the same game is still there. A new game with equal contents would
    // not pass as the old one.
    GameState* before = &form.Session().State();
    dialogs.answers = {false};
    form.FileNewItemClick();
    QCOMPARE(&form.Session().State(), before);
    QCOMPARE(dialogs.questions.back(), QStringLiteral("Do you really want to start a new game?"));
    QCOMPARE(form.ChildForms().size(), 3);
  }

  // No second file is queued, so the file question ends without a choice. The old game is already
  // closed by then and doesn't come back.
  void newGameCancelledInTheDialogLeavesNoGame() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    dialogs.answers = {true};
    form.FileNewItemClick();
    QVERIFY(!form.GameIsOpen());
    QCOMPARE(form.DateBar()->text(), QStringLiteral("------"));
    QTRY_VERIFY(form.ChildForms().isEmpty());
  }

  void notACompanyFileIsRefused() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    // It has the right extension, so it can only be refused for its contents.
    const QString bad = dir_.filePath(QStringLiteral("bad.cos"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(300, '\x01'));
    // Closing writes the bytes out, so that the form reads the whole file.
    f.close();
    dialogs.openFiles.push_back(bad);
    form.FileNewItemClick();
    QVERIFY(!form.GameIsOpen());
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(dialogs.errors.front().contains(QStringLiteral("Naughty! That's not a company file!")));
    // The refusal must come before the game's windows are opened, or they would stand there
    // without a game.
    QVERIFY(form.ChildForms().isEmpty());
  }

  void tickerTickChangesTheBarAndTheHistoryWindow() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    GameState& state = form.Session().State();
    auto* history = qobject_cast<TListForm*>(form.FindChild(QStringLiteral("Market Trading History")));
    QVERIFY(history);
    form.TickerTimerTimer();
    // The expected text is worked out from the bar's starting text, the new trade and the bar's
    // width, so it follows the window's size.
    QCOMPARE(form.TickerBar()->text(),
             QString::fromStdString(NextTickerBarText("Ticker bar", state.Ticker->sText, form.TickerBar()->width())));
    // Guards the comparison above, which would also pass if the helper handed back its input
    // unchanged.
    QVERIFY(form.TickerBar()->text() != QStringLiteral("Ticker bar"));
    QStringList stored;
    for (const std::string& line : state.Ticker->History) stored << QString::fromStdString(line);
    // The whole list is compared, so a line that is missing, doubled or out of order shows up.
    QCOMPARE(history->Lines(), stored);
  }

  void newsTickChangesTheNewsBarAndTheHistoryWindow() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    const NewsC& news = *form.Session().State().News;
    auto* history = qobject_cast<TListForm*>(form.FindChild(QStringLiteral("News History")));
    QVERIFY(history);
    const QStringList before = history->Lines();
    // The history is already full at 50 lines, so the next item must push one out.
    QCOMPARE(before.size(), 50);
    form.NewsTimerTimer();
    QCOMPARE(form.NewsBar()->text(), QString::fromStdString(news.sText));
    QVERIFY(form.NewsBar()->text() != QStringLiteral("News bar"));
    QCOMPARE(history->Lines().front(), QString::fromStdString(news.sText));
    QCOMPARE(history->Lines().mid(1), before.mid(0, 49));
  }

  void tickerIntervalFollowsTheTickerSpeed() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    TimerC& timer = *form.Session().State().Timer;
    // The order matters. Off keeps the interval it finds, so its 1250 is left over from the medium
    // speed before it; after the slow speed it would be 2250. Off must also stay last for the text
    // checked after the loop.
    const struct {
      std::uint8_t speed;
      int interval;
    } cases[] = {{kTickerFast, 500}, {kTickerSlow, 2250}, {kTickerMedium, 1250}, {kTickerOff, 1250}};
    for (const auto& c : cases) {
      timer.enTickerSpeed = c.speed;
      form.TickerTimerTimer();
      QCOMPARE(form.TickerTimer().interval(), c.interval);
    }
    QCOMPARE(form.TickerBar()->text(), QStringLiteral("Ticker turned off"));
  }

  void saturdayTickerTickSaysNoTrading() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    // A reference to the timer's own date, so moving it changes the game's day without running a
    // day step.
    DateC& today = form.Session().State().Timer->Today;
    while (today.bDayOfWeek != 7) today.NextDay();
    form.TickerTimerTimer();
    QCOMPARE(form.TickerBar()->text(), QStringLiteral("Weekend -- no trading. Plan your strategy."));
  }

  // Without a game there is no state to read, so each handler has to return before it touches the
  // session.
  void timerTicksWithoutAGameChangeNoBar() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.DayTimerTimer();
    form.NewsTimerTimer();
    form.TickerTimerTimer();
    QCOMPARE(form.TickerBar()->text(), QStringLiteral("Ticker bar"));
    QCOMPARE(form.NewsBar()->text(), QStringLiteral("News bar"));
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("Status bar"));
    QCOMPARE(form.DateBar()->text(), QStringLiteral("DateBar"));
  }

  void dayStepShowsTheNewDate() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    // A copy of the text. A reference would follow the date, and the two strings would then always
    // be equal.
    const std::string before = form.Session().State().Timer->Today.sText;
    form.DayTimerTimer();
    const std::string after = form.Session().State().Timer->Today.sText;
    QVERIFY(after != before);
    QCOMPARE(form.DateBar()->text(), QString::fromStdString(after));
  }

  void closeReturnsToNoGame() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    dialogs.answers = {true};
    form.FileCloseItemClick();
    QVERIFY(!form.GameIsOpen());
    // The dashes mark a game that has ended; the text from start-up does not come back.
    QCOMPARE(form.DateBar()->text(), QStringLiteral("------"));
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("Game closed. Use the File menu to start a new game."));
    QTRY_VERIFY(form.ChildForms().isEmpty());
  }

  // Close, New and Open leave no trade or news of the game that went on the
  // bars; the next game's ticker starts its line afresh.
  void closingAGameClearsTheTickerAndNewsBars() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    // The first round goes through Close, the second through New. Close leaves no game open, so
    // the second round can start its own.
    for (int command = 0; command < 2; ++command) {
      StartGame(form, dialogs);
      // Several ticks, so that the bar holds a longer line of trades that must go.
      for (int tick = 0; tick < 3; ++tick) form.TickerTimerTimer();
      form.NewsTimerTimer();
      QVERIFY(form.TickerBar()->text() != QStringLiteral("Ticker bar"));
      QVERIFY(form.NewsBar()->text() != QStringLiteral("News bar"));
      if (command == 0) {
        // The answers are used in order: yes to closing the game, no to saving it.
        dialogs.answers = {true, false};  // close it, without saving
        form.FileCloseItemClick();
      } else {
        dialogs.answers = {true, false};  // a new game, without saving
        dialogs.openFiles.push_back(market_);
        form.FileNewItemClick();
        // The second round ends with a game open, which the tick after the loop needs.
        QVERIFY(form.GameIsOpen());
      }
      QCOMPARE(form.TickerBar()->text(), QStringLiteral("Ticker bar"));
      QCOMPARE(form.NewsBar()->text(), QStringLiteral("News bar"));
    }
    // The first tick of the new game must build on the starting text. Anything left from the old
    // line would give another result.
    form.TickerTimerTimer();
    QCOMPARE(form.TickerBar()->text(),
             QString::fromStdString(
                 NextTickerBarText("Ticker bar", form.Session().State().Ticker->sText, form.TickerBar()->width())));
  }

  // The windows a game opens come up silently; the player's first move or
  // resize of one plays its tune.
  void childWindowsOpenSilentlyAndTheFirstMovePlaysItsTune() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.resize(1024, 768);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    StartGame(form, dialogs);
    // Gives late move and resize events from the opening windows time to arrive, so that a tune
    // they set off would be seen.
    QTest::qWait(50);
    QVERIFY(form.tunes.empty());
    QMdiSubWindow* news = form.FindChild(QStringLiteral("News History"))->Frame();
    // Changes only the position, and the resize below only the height, so each plays its one tune.
    news->move(news->pos() + QPoint(-20, 10));
    QCOMPARE(form.tunes, std::vector<int>{kMoveTune});
    news->resize(news->size() + QSize(0, 30));
    QCOMPARE(form.tunes, (std::vector<int>{kMoveTune, kResizeTune}));
  }

  void closeAnsweredNoKeepsTheGame() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    dialogs.answers = {false};
    form.FileCloseItemClick();
    QVERIFY(form.GameIsOpen());
  }

  void closeWithoutAGameOnlySaysSoAndBeeps() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.FileCloseItemClick();
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("No game open. Use the File menu to start a new game."));
    QCOMPARE(form.beeps, 1);
    // With no game there is nothing to lose, so the player isn't asked to confirm.
    QVERIFY(dialogs.questions.isEmpty());
  }

  void commandWithoutAGameAsksForOne() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    // The message names the window's caption and not the menu text: "B&ank loan..." gives "Bank
    // Loan requires an open game!".
    const struct {
      const char* item;
      const char* title;
    } commands[] = {
        {"&Listed companies...", "Listed Companies"},
        {"&Ticker trading history...", "Market Trading History"},
        {"Trading &commentary...", "Trading Commentary (double-click list to clear)"},
        {"&Personal information...", "Personal Information"},
        {"B&ank loan...", "Bank Loan"},
        {"Pre&ferences...", "Preferences"},
        {"&Summary...", "Game Summary"},
        {"&Economic indicators...", "Economic Indicators"},
    };
    QStringList expected;
    for (const auto& c : commands) {
      form.MenuAction(QString::fromLatin1(c.item))->trigger();
      expected << QString::fromLatin1(c.title) + " requires an open game!\nSelect an option from the \"File\" menu.";
    }
    QCOMPARE(dialogs.informations, expected);
    // One beep for each command, so none of them failed silently or beeped twice.
    QCOMPARE(form.beeps, static_cast<int>(std::size(commands)));
    QVERIFY(form.ChildForms().isEmpty());
  }

  void singleWindowCommandsOnlyBringTheWindowForward() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    // This window isn't open yet, so it adds a fourth to the three that a new game opens.
    form.MenuAction(QStringLiteral("Trading &commentary..."))->trigger();
    // This one is open already. The count stays at four and the window only becomes the active
    // one.
    form.MenuAction(QStringLiteral("&Ticker trading history..."))->trigger();
    QCOMPARE(form.ChildForms().size(), 4);
    QCOMPARE(form.MdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("Market Trading History"));
    QVERIFY(form.CommentaryWindow());
  }

  void bringingAWindowToTheFrontRestoresIt() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.show();
    StartGame(form, dialogs);
    QMdiSubWindow* news = form.FindChild(QStringLiteral("News History"))->Frame();
    // Minimised first, because making a window active does not by itself bring it back to its
    // size.
    news->showMinimized();
    QVERIFY(form.BringWindowToFront(QStringLiteral("News History")));
    QVERIFY(!news->isMinimized());
    QCOMPARE(form.MdiArea()->activeSubWindow(), news);
    // The whole caption has to match: "News" is only the start of "News History" and finds
    // nothing.
    QVERIFY(!form.BringWindowToFront(QStringLiteral("News")));
  }

  void commentaryGoesToTheOpenWindowOnly() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    // No commentary window is open, so the line is dropped. It isn't kept for later, as the list
    // below shows.
    form.AddCommentary("lost line");
    form.MenuAction(QStringLiteral("Trading &commentary..."))->trigger();
    form.AddCommentary("first");
    form.AddCommentary("second");
    // The newest line comes first.
    QCOMPARE(form.CommentaryWindow()->Lines(), (QStringList{"second", "first"}));
    form.CommentaryWindow()->CloseWindow();
    // Must be null as soon as the window is closed, so that the line added next isn't sent to a
    // window that is going away.
    QVERIFY(!form.CommentaryWindow());
    form.AddCommentary("after closing");
  }

  void everyMenuItemIsEnabled() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    const QList<QAction*> menus = form.menuBar()->actions();
    QCOMPARE(menus.size(), 5);
    for (QAction* menu : menus) {
      // Each entry of the bar has to carry a menu, and the loop below depends on that.
      QVERIFY(menu->menu());
      for (QAction* item : menu->menu()->actions())
        if (!item->isSeparator()) QVERIFY2(item->isEnabled(), qPrintable(item->text()));
    }
    QCOMPARE(form.MenuAction(QStringLiteral("&File"))->statusTip(), QStringLiteral("File related commands"));
    QCOMPARE(form.MenuAction(QStringLiteral("&Help"))->statusTip(), QStringLiteral("Help topics"));
    QCOMPARE(form.MenuAction(QStringLiteral("Pre&ferences..."))->statusTip(),
             QStringLiteral("Change tax rates, special effects, ticker speed, day length, auto save"));
  }

  void menuHintShowsInTheStatusBarAndTheMessageComesBack() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.SetStatusText("latest message");
    // Qt sends this event when the mouse is over a menu item, and one with an empty text when the
    // hint is to go.
    QStatusTipEvent hint(QStringLiteral("File related commands"));
    QCoreApplication::sendEvent(&form, &hint);
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("File related commands"));
    QStatusTipEvent gone{QString()};
    QCoreApplication::sendEvent(&form, &gone);
    // The hint only covers the message. The form has to remember the last status text in order to
    // put it back.
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("latest message"));
  }

  void leavingTheMenuBarBringsTheMessageBack() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    // A given size lays the menu bar out, so that the position of the File entry can be asked for.
    form.resize(800, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.SetStatusText("latest message");
    QMenuBar* bar = form.menuBar();
    QAction* file = form.MenuAction(QStringLiteral("&File"));
    const QPoint over = bar->actionGeometry(file).center();
    // Made by hand and sent straight to the bar, so the test doesn't depend on where the real
    // mouse is.
    QMouseEvent hover(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &hover);
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("File related commands"));
    // Leaving the bar must clear the hint even when no menu was opened.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(bar, &leave);
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("latest message"));
  }

  void f1InAChildWindowOpensItsHelpTopic() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.show();
    StartGame(form, dialogs);
    auto* companies = qobject_cast<TCompanyForm*>(form.FindChild(kListedCompaniesCaption));
    // Each F1 goes to a different kind of widget: here the list inside the window, and for the
    // news the frame around it. Both must find the topic of their window.
    QTest::keyRelease(companies->List(), Qt::Key_F1);
    QVERIFY(form.HelpViewer());
    QCOMPARE(form.HelpViewer()->CurrentContext(), 75);
    auto* ticker = form.FindChild(QStringLiteral("Market Trading History"));
    QTest::keyRelease(qobject_cast<TListForm*>(ticker)->List(), Qt::Key_F1);
    QCOMPARE(form.HelpViewer()->CurrentContext(), 85);
    QTest::keyRelease(form.FindChild(QStringLiteral("News History"))->Frame(), Qt::Key_F1);
    QCOMPARE(form.HelpViewer()->CurrentContext(), 80);
    // Outside the child windows F1 opens nothing.
    form.HelpViewer()->ShowContext(1);
    // The viewer stood at 80 and was set to 1, so a topic opened from here for one of the child
    // windows would be noticed.
    QTest::keyRelease(form.StatusBarLabel(), Qt::Key_F1);
    QCOMPARE(form.HelpViewer()->CurrentContext(), 1);
  }

  // The viewer belongs to the main window, which keeps it above itself: it
  // opens over the window area, clear of the menu bar, comes forward for each
  // topic F1 asks for, and stays open over a question.
  void theHelpViewerStaysOverTheMainWindowClearOfItsMenus() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    // Large enough for the whole viewer to fit inside the window and below the menu bar, as
    // checked further down.
    form.setGeometry(20, 20, 1000, 760);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    StartGame(form, dialogs);
    auto* companies = qobject_cast<TCompanyForm*>(form.FindChild(kListedCompaniesCaption));
    QTest::keyRelease(companies->List(), Qt::Key_F1);
    THelpForm* help = form.HelpViewer();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->parentWidget(), &form);
    QCOMPARE(help->windowType(), Qt::Dialog);
    // This link between the two native windows is what lets the window system keep the viewer
    // above the main window.
    QCOMPARE(help->windowHandle()->transientParent(), form.windowHandle());
    // Turned into screen coordinates, because the frame geometry of a top-level window is given in
    // those.
    const QRect menus(form.menuBar()->mapToGlobal(QPoint(0, 0)), form.menuBar()->size());
    QVERIFY(help->frameGeometry().top() > menus.bottom());
    QVERIFY(form.geometry().contains(help->frameGeometry()));

    // Puts the main window in front again, so that the next F1 has to bring the viewer forward and
    // not merely change its topic.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* ticker = qobject_cast<TListForm*>(form.FindChild(QStringLiteral("Market Trading History")));
    QTest::keyRelease(ticker->List(), Qt::Key_F1);
    QCOMPARE(help->CurrentContext(), 85);
    QVERIFY(QTest::qWaitForWindowActive(help));

    bool openDuringQuestion = false;
    // Looked at while the question is up. A check made only afterwards would miss a viewer that
    // was hidden and then shown again.
    dialogs.duringQuestion = [&] { openDuringQuestion = help->isVisible(); };
    dialogs.answers = {false};
    // This code sets off the auto-save question without waiting for the real interval; the answer
    // prepared above is no.
    form.BroadcastToWindows(kAutoSavePromptCode);
    QCOMPARE(dialogs.questions.size(), 1);
    QVERIFY(openDuringQuestion);
    QVERIFY(help->isVisible());
    QCOMPARE(help->CurrentContext(), 85);
  }

  void helpOnCurrentTopicWithoutAWindowShowsTheContents() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.MenuAction(QStringLiteral("Help on current &topic..."))->trigger();
    QVERIFY(form.HelpViewer());
    QCOMPARE(form.HelpViewer()->CurrentContext(), 1);
  }

  // F1 with no child window open shows the contents, as the menu command does.
  void f1WithoutAWindowShowsTheContents() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.ChildForms().isEmpty());
    // Sent first to the empty window area and later to the main window itself, since either may
    // have the focus when no child is open.
    QTest::keyRelease(form.MdiArea(), Qt::Key_F1);
    QVERIFY(form.HelpViewer());
    QCOMPARE(form.HelpViewer()->CurrentContext(), 1);
    // Moves away from the contents, so that the return to 1 can be seen.
    form.HelpViewer()->ShowContext(80);
    QTest::keyRelease(&form, Qt::Key_F1);
    QCOMPARE(form.HelpViewer()->CurrentContext(), 1);
  }

  void missingHelpFileSaysSo() {
    ScriptedDialogs dialogs;
    // Names a file that doesn't exist, in a folder that does.
    TestMainForm form(dialogs, nullptr, dir_.filePath(QStringLiteral("nowhere.hlp")));
    form.ShowHelp(30);
    QCOMPARE(dialogs.informations, QStringList{"Help file could not be located."});
    // A failed load must leave no empty viewer behind.
    QVERIFY(!form.HelpViewer());
  }

  void closeAllWindowsClosesEveryChild() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    form.Session().State().Prefs->bVisualEffects = 0;
    form.MenuAction(QStringLiteral("&Close all windows..."))->trigger();
    QTRY_VERIFY(form.ChildForms().isEmpty());
    // Closing the windows is not closing the game, which goes on without them.
    QVERIFY(form.GameIsOpen());
  }

  // Three day orders expire in one day step: the windows hear of the trade
  // list once, after the step.
  void aDayStepsTradeListChangesReachTheWindowsOnceAfterIt() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    auto* probe = new CodeProbe(form, kTradeListChangedCode);
    form.AddChild(probe, QRect(0, 0, 100, 100));
    GameState& state = form.Session().State();
    // A reference, so the loops below move the game's own date.
    DateC& today = state.Timer->Today;
    while (today.bDayOfWeek != 3) today.NextDay();
    // Three records, so that a notice sent for each expired order would be counted as three.
    for (int i = 0; i < 3; ++i) {
      auto record = std::make_unique<TradeRecordC>();
      record->enTradeKind = tkLongEquity;
      record->enTimeLimit = tlDay;
      record->sSecurity = state.Companies[0]->sName;
      record->sSymbol = state.Companies[0]->Stock.sSymbol;
      // Keeps the date as it is now. The week added below moves only the game's day, which makes
      // these day orders out of date.
      record->OpenDate = today;
      record->liQuantity = 100;
      record->dPrice = 0.125;
      state.TradeRecords.push_back(std::move(record));
    }
    // A week on, still a Wednesday: the orders are out of force.
    for (int i = 0; i < 7; ++i) today.NextDay();
    form.DayTimerTimer();
    // The orders are finished at this point, as the next check shows, yet the windows haven't
    // heard. The notice waits until the step is over and events are handled.
    QCOMPARE(probe->count, 0);
    QVERIFY(std::all_of(state.TradeRecords.begin(), state.TradeRecords.end(),
                        [](const auto& r) { return r->bFinished == 1; }));
    QTRY_COMPARE(probe->count, 1);
    // Leaves time for a second notice, which would raise the count to 2.
    QTest::qWait(20);
    QCOMPARE(probe->count, 1);
    // Outside a day step the code goes straight through.
    form.BroadcastToWindows(kTradeListChangedCode);
    // Counted at once, without events being handled: only a notice from within a day step is held
    // back.
    QCOMPARE(probe->count, 2);
  }

  void idleMomentsReachTheWindows() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    auto* probe = new CodeProbe(form, 1135);
    form.AddChild(probe, QRect(0, 0, 100, 100));
    // Idle moments come when the event loop is about to wait for events.
    QEventLoop loop;
    // Ends the loop after 200 ms. With little else to do it soon comes to wait, which is when the
    // idle moments arise.
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
    // How many idle moments come depends on the machine, so only their presence is checked.
    QVERIFY(probe->count > 0);
  }

  // An open question runs its own event loop, so real timers can fire in the middle of a day step.
  // The test imitates this by calling the handlers while the question is being asked.
  void aDayStepWithAnOpenQuestionLetsNoOtherTickAct() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    // With these files the form doesn't touch the disk for its saves.
    TestMainForm form(dialogs, &files);
    StartGame(form, dialogs);
    GameState& state = form.Session().State();
    state.Ticker->SetText("ABC 100 @ 10");
    // These are set inside the question and captured by reference, so they are declared before it
    // and outlive it.
    std::string dateDuring;
    QString tickerDuring;
    bool asked = false;
    // The first day step asks the auto-save question; meanwhile the timers fire.
    dialogs.duringQuestion = [&] {
      asked = true;
      dateDuring = state.Timer->Today.sText;
      // The form's clock moves on as well, so the ticks below come at a later time than the step
      // that asked.
      form.now.minutes += 5;
      // A second day step inside the first would move the date again, which the comparison below
      // would show.
      form.DayTimerTimer();
      form.NewsTimerTimer();
      form.TickerTimerTimer();
      QCOMPARE(state.Timer->Today.sText, dateDuring);
      // Noted here and compared after the step, so that a failure ends the test itself and not
      // just this function.
      tickerDuring = form.TickerBar()->text();
    };
    form.DayTimerTimer();
    // If the question never came, the checks inside it would not have run and the test would pass
    // without trying anything.
    QVERIFY(asked);
    QCOMPARE(dialogs.questions.back(),
             QStringLiteral("Auto-save feature enabled. Do you\nwant to save the current game?"));
    QCOMPARE(tickerDuring, QStringLiteral("Ticker bar"));
    // Once the step is over the ticks act again.
    form.TickerTimerTimer();
    // The block on ticks must be lifted when the step ends, or the ticker would stand still for
    // the rest of the game.
    QVERIFY(form.TickerBar()->text() != QStringLiteral("Ticker bar"));
  }
};

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
