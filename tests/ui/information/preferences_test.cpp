// The Preferences window: what it shows, the rate edits, the effect switches,
// OK and Cancel, and the idle circle.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <algorithm>

#include "game/notification_codes.h"
#include "test_game.h"
#include "ui/frame/idle_circle.h"
#include "ui/frame/radio_group.h"
#include "ui/frame/tunes.h"
#include "ui/information/preferences_dlg.h"

namespace {
const QString kMenuItem = QStringLiteral("Pre&ferences...");

// Opens the Preferences window from its menu item in a running game. Whatever the window is to
// show must be in the game state before this is built.
struct Window : OpenedWindow<TPreferencesDlg> {
  explicit Window(TestGame& game) : OpenedWindow(game, kMenuItem, kPreferencesCaption) {}
};
}  // namespace

// Each test builds its own TestGame, so a setting changed in one can't reach the next. Where a
// test sets nothing, it counts on the starting values: rates of 15, 20 and 10, a medium ticker,
// sounds on and auto-save at 15 minutes.
class PreferencesTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithTheGamesSettings() {
    TestGame game;
    // In milliseconds, so this is one minute and must select the item at index 1.
    game.State().Timer->liDayLength = 60000;
    game.State().Timer->enTickerSpeed = kTickerOff;
    game.State().Prefs->enAutoSave = kAutoSaveHour;
    game.State().Prefs->bVisualEffects = 0;
    // Differs from the starting 20, so the 22.5 seen below can only come from the state. The other
    // two rates keep their starting values.
    game.State().Government->dTaxCapGain = 22.5;
    Window w(game);
    QVERIFY(w.form);
    QCOMPARE(w.Edit("dTaxGrossInc")->text(), QStringLiteral("15"));
    QCOMPARE(w.Edit("dTaxCapGain")->text(), QStringLiteral("22.5"));
    QCOMPARE(w.Edit("dTaxDivInc")->text(), QStringLiteral("10"));
    // The item order differs between groups: the effect switches have On at 0 and Off at 1, while
    // the ticker speed has Off at 0.
    QCOMPARE(w.Group("RBSoundEffects")->ItemIndex(), 0);   // On
    QCOMPARE(w.Group("RBVisualEffects")->ItemIndex(), 1);  // Off
    QCOMPARE(w.Group("RBTickerSpeed")->ItemIndex(), 0);    // Off
    QCOMPARE(w.Group("RBDayEquals")->ItemIndex(), 1);      // 1 minute
    QCOMPARE(w.Group("RBAutoSave")->ItemIndex(), 3);       // Hour
    QCOMPARE(w.Group("RBTickerSpeed")->Item(2)->text(), QStringLiteral("Medium"));
    QVERIFY(w.form->font().bold());
  }

  void aDayLengthOfNoItemSelectsNoneAndOkKeepsIt() {
    TestGame game;
    // 45 seconds, a length that none of the three items stands for.
    game.State().Timer->liDayLength = 45000;
    Window w(game);
    // With no item chosen the index is -1. OK must then leave the length alone, not turn -1 into a
    // length.
    QCOMPARE(w.Group("RBDayEquals")->ItemIndex(), -1);
    w.Press("OkayButton");
    QCOMPARE(game.State().Timer->liDayLength, 45000);
  }

  // Tab goes from the ticker speed's chosen item to the day length, whose
  // first item stands for the group while none is chosen; Up there goes
  // round to the last item and chooses it.
  void tabReachesAChoiceWithNoItemAtItsFirst() {
    TestGame game;
    game.State().Timer->liDayLength = 45000;
    game.State().Timer->enTickerSpeed = kTickerSlow;
    // Keyboard focus needs an active window; without one, focusWidget() could be null and the key
    // clicks below would have no target.
    QVERIFY(game.ShowActive());
    Window w(game);
    w.Group("RBTickerSpeed")->Item(3)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Group("RBDayEquals")->Item(0));
    // Reaching the group by Tab only moves the focus. The choice is made by the arrow key.
    QCOMPARE(w.Group("RBDayEquals")->ItemIndex(), -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w.Group("RBDayEquals")->Item(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Group("RBAutoSave")->Item(1));  // 15 minutes
    w.Press("OkayButton");
    // The last item, reached by key, is stored just as a clicked one would be: 1.5 minutes is
    // 90000 ms.
    QCOMPARE(game.State().Timer->liDayLength, 90000);
  }

  void cancelAfterTurningSoundOffKeepsItOff() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    // The two effect switches write to the state at the click, before OK. The ticker speed and the
    // rates wait for OK, which is why Cancel drops those and keeps these.
    w.Click("RBSoundEffects", 1);
    QCOMPARE(game.State().Prefs->bSoundEffects, 0);
    w.Click("RBVisualEffects", 1);
    QCOMPARE(game.State().Prefs->bVisualEffects, 0);
    w.Click("RBTickerSpeed", 1);
    w.Type("dTaxGrossInc", QStringLiteral("30"));
    // Drops the tunes played so far, so that the check at the end sees only those of the cancel
    // and the close.
    game.form.tunes.clear();
    w.Press("CancelButton");
    QTRY_VERIFY(!game.form.FindChild(kPreferencesCaption));
    QCOMPARE(game.State().Prefs->bSoundEffects, 0);
    QCOMPARE(game.State().Prefs->bVisualEffects, 0);
    QCOMPARE(game.State().Timer->enTickerSpeed, kTickerMedium);
    QCOMPARE(game.State().Government->dTaxGrossInc, 15.0);
    // Sounds are off: neither the cancel nor the close tune.
    QVERIFY(game.form.tunes.empty());
  }

  void heldButtonsStayUnderTheMouse() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    QVERIFY(w.OkAndCancelStayInPlaceWhileHeld());
    // The window is still the open one, so holding the buttons neither stored nor cancelled
    // anything.
    QCOMPARE(game.form.FindChild(kPreferencesCaption), w.form);
  }

  void cancelWithSoundsOnPlaysTheCancelTune() {
    TestGame game;
    Window w(game);
    game.form.tunes.clear();
    w.Press("CancelButton");
    // The order counts: the button's own tune comes first, then that of the closing window.
    QCOMPARE(game.form.tunes, (std::vector<int>{kCancelTune, kCloseTune}));
  }

  // Rates are kept in steps of 0.05, rounded up. For 12.31, 12.31 * 20 = 246.2 goes up to 247, and
  // 247 / 20 = 12.35. Likewise 0.01 becomes 0.05. An empty edit counts as 0.
  void leavingARateEditRoundsItUpToATwentieth() {
    // The last two cases guard against binary fractions. Neither 12.3 nor 20.7 can be held
    // exactly, so a plain round-up could push them a whole step too far, to 12.35 or 20.75.
    const struct {
      const char* edit;
      const char* typed;
      const char* shown;
    } cases[] = {
        {"dTaxGrossInc", "12.31", "12.35"},
        {"dTaxGrossInc", "", "0"},
        {"dTaxCapGain", "7", "7"},
        {"dTaxDivInc", "0.01", "0.05"},
        // A rate typed on a twentieth stays as typed.
        {"dTaxGrossInc", "12.3", "12.3"},
        {"dTaxCapGain", "20.7", "20.7"},
    };
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    for (const auto& c : cases) {
      w.Type(c.edit, QString::fromLatin1(c.typed));
      w.Leave(c.edit);
      QCOMPARE(w.Edit(c.edit)->text(), QString::fromLatin1(c.shown));
    }
    // The empty text went through as 0, without an error message.
    QVERIFY(game.dialogs.errors.isEmpty());
  }

  void onlyTheGrossIncomeRateFiltersKeys() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    // The second point and the x are each refused with a beep, which leaves 1.23 and two beeps.
    w.Type("dTaxGrossInc", QStringLiteral("1.2.3x"));
    QCOMPARE(w.Edit("dTaxGrossInc")->text(), QStringLiteral("1.23"));
    QCOMPARE(game.form.beeps, 2);
    w.Type("dTaxCapGain", QStringLiteral("2x"));
    QCOMPARE(w.Edit("dTaxCapGain")->text(), QStringLiteral("2x"));
    // Still the two beeps from before: this edit took the x without complaint, so its text is only
    // checked on leaving or at OK.
    QCOMPARE(game.form.beeps, 2);
    // Leaving it with a text that is no number says so and leaves the text.
    w.Leave("dTaxCapGain");
    QCOMPARE(game.dialogs.errors, QStringList{"'2x' is not a valid floating point value"});
    QCOMPARE(w.Edit("dTaxCapGain")->text(), QStringLiteral("2x"));
  }

  // Up and Right add 0.1, Down and Left take it off. From 0.05 a step down would give -0.05, so
  // the result is held at 0.
  void arrowKeysStepTheRateByATenthNotBelowZero() {
    const struct {
      const char* edit;
      const char* shown;
      Qt::Key key;
      const char* after;
    } cases[] = {
        {"dTaxGrossInc", "0.05", Qt::Key_Down, "0"},
        {"dTaxCapGain", "12.35", Qt::Key_Up, "12.45"},
        {"dTaxDivInc", "10", Qt::Key_Left, "9.9"},
        {"dTaxDivInc", "10", Qt::Key_Right, "10.1"},
    };
    TestGame game;
    Window w(game);
    for (const auto& c : cases) {
      // Each case puts in its own starting text, so the two for dTaxDivInc both step from 10 and
      // don't build on each other.
      PasteInto(w.Edit(c.edit), QString::fromLatin1(c.shown));
      QTest::keyClick(w.Edit(c.edit), c.key);
      QCOMPARE(w.Edit(c.edit)->text(), QString::fromLatin1(c.after));
    }
  }

  void okStoresEverySettingAndTheTickerSpeedActsAtOnce() {
    TestGame game;
    QVERIFY(game.ShowActive());
    QCOMPARE(game.form.TickerTimer().interval(), 500);
    // The timer starts at 500 ms, which is also the fast interval. This tick first brings it to
    // the medium 1250, so that the 500 after OK proves a change.
    game.form.TickerTimerTimer();
    QCOMPARE(game.form.TickerTimer().interval(), 1250);
    Window w(game);
    w.Type("dTaxGrossInc", QStringLiteral("12.31"));
    w.Type("dTaxCapGain", QStringLiteral("25"));
    w.Type("dTaxDivInc", QStringLiteral("0"));
    w.Click("RBTickerSpeed", 1);  // Fast
    w.Click("RBDayEquals", 2);    // 1-1/2 minutes
    w.Click("RBAutoSave", 0);     // Never
    game.form.tunes.clear();
    w.Press("OkayButton");
    QTRY_VERIFY(!game.form.FindChild(kPreferencesCaption));
    QCOMPARE(game.form.tunes, (std::vector<int>{kOkTune, kCloseTune}));
    const GameState& s = game.State();
    // The stored rate is the rounded one, not the 12.31 that was typed.
    QCOMPARE(s.Government->dTaxGrossInc, 12.35);
    QCOMPARE(s.Government->dTaxCapGain, 25.0);
    QCOMPARE(s.Government->dTaxDivInc, 0.0);
    QCOMPARE(s.Timer->enTickerSpeed, kTickerFast);
    QCOMPARE(s.Timer->liDayLength, 90000);
    QCOMPARE(s.Prefs->enAutoSave, kAutoSaveNever);
    // No tick has been called since OK, so OK itself must have set the interval.
    QCOMPARE(game.form.TickerTimer().interval(), 500);
    QVERIFY(game.form.TickerTimer().isActive());
  }

  void turningTheTickerOffKeepsTheIntervalAndSaysSoAtTheNextTick() {
    TestGame game;
    // Moves the interval from its starting 500 to 1250, so that a kept interval can be told from
    // one that was reset.
    game.form.TickerTimerTimer();
    Window w(game);
    w.Click("RBTickerSpeed", 0);
    w.Press("OkayButton");
    QCOMPARE(game.form.TickerTimer().interval(), 1250);
    // The bar gets its message from the tick handler, not from OK.
    game.form.TickerTimerTimer();
    QCOMPARE(game.form.TickerBar()->text(), QStringLiteral("Ticker turned off"));
  }

  void okWithARateThatIsNoNumberStoresNothing() {
    TestGame game;
    Window w(game);
    // A good rate ahead of the bad one. It must not be stored either, so OK has to check all the
    // rates before it writes the first setting.
    w.Type("dTaxGrossInc", QStringLiteral("30"));
    w.Type("dTaxCapGain", QStringLiteral("abc"));
    w.Click("RBTickerSpeed", 3);
    w.Click("RBAutoSave", 0);
    w.Press("OkayButton");
    QCOMPARE(game.dialogs.errors, QStringList{"'abc' is not a valid floating point value"});
    QCOMPARE(game.State().Government->dTaxGrossInc, 15.0);
    QCOMPARE(game.State().Timer->enTickerSpeed, kTickerMedium);
    QCOMPARE(game.State().Prefs->enAutoSave, kAutoSave15Minutes);
    // The window stays open after the error, so the player can correct the rate.
    QCOMPARE(game.form.FindChild(kPreferencesCaption), w.form);
  }

  // The range is checked twice, on leaving the edit and again at OK, and both times the typed text
  // stays. 1e308 is still a finite number, but twenty times it overflows a double, so it also
  // tries the rounding to twentieths.
  void aRateOutsideNoughtToAHundredIsRefusedAndStoresNothing() {
    const struct {
      const char* edit;
      const char* typed;
    } cases[] = {{"dTaxCapGain", "-5"}, {"dTaxDivInc", "1e308"}, {"dTaxGrossInc", "100.5"}};
    for (const auto& c : cases) {
      // A fresh game for each case, so that the error list starts empty and the rates are at their
      // starting values.
      TestGame game;
      QVERIFY(game.ShowActive());
      Window w(game);
      const QString typed = QString::fromLatin1(c.typed);
      const QString refusal = QStringLiteral("A tax rate must lie between 0 and 100 percent.");
      w.Type(c.edit, typed);
      w.Leave(c.edit);
      QCOMPARE(game.dialogs.errors, QStringList{refusal});
      QCOMPARE(w.Edit(c.edit)->text(), typed);
      w.Press("OkayButton");
      // The second refusal comes from OK, which gives it once and stores none of the rates.
      QCOMPARE(game.dialogs.errors, (QStringList{refusal, refusal}));
      QCOMPARE(game.form.FindChild(kPreferencesCaption), w.form);
      const GovernmentC& government = *game.State().Government;
      QCOMPARE(government.dTaxGrossInc, 15.0);
      QCOMPARE(government.dTaxCapGain, 20.0);
      QCOMPARE(government.dTaxDivInc, 10.0);
    }
  }

  void theRatesAtTheEndsAreTaken() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    w.Type("dTaxCapGain", QStringLiteral("100"));
    // Rounding up may reach the limit: 99.99 * 20 = 1999.8 goes to 2000, which is exactly 100 and
    // still allowed.
    w.Type("dTaxDivInc", QStringLiteral("99.99"));
    w.Leave("dTaxDivInc");
    QCOMPARE(w.Edit("dTaxDivInc")->text(), QStringLiteral("100"));
    w.Type("dTaxGrossInc", QStringLiteral("0"));
    w.Press("OkayButton");
    QTRY_VERIFY(!game.form.FindChild(kPreferencesCaption));
    QVERIFY(game.dialogs.errors.isEmpty());
    QCOMPARE(game.State().Government->dTaxCapGain, 100.0);
    QCOMPARE(game.State().Government->dTaxDivInc, 100.0);
    QCOMPARE(game.State().Government->dTaxGrossInc, 0.0);
  }

  void idleCircleBouncesInThePanelWithVisualEffectsOn() {
    TestGame game;
    Window w(game);
    auto* circle = w.form->findChild<TIdleCircle*>(QStringLiteral("OnIdleShape"));
    const int panelHeight = circle->parentWidget()->height();
    QCOMPARE(circle->Fill(), kIdleTeal);
    const int start = circle->y();
    w.form->Notify(kIdleMomentCode);
    // Each idle moment moves the circle by one pixel, at first downwards.
    QCOMPARE(circle->y(), start + 1);
    // Down to past the panel's bottom edge, where it turns red and goes up.
    while (circle->y() <= panelHeight - circle->height()) w.form->Notify(kIdleMomentCode);
    // The loop ends one pixel past the edge. With a panel of 40 and a circle of 10 it stops at 31,
    // and this moment turns the circle and brings it to 30.
    w.form->Notify(kIdleMomentCode);
    QCOMPARE(circle->Fill(), kIdleRed);
    QCOMPARE(circle->Outline(), kIdleTeal);
    QCOMPARE(circle->y(), panelHeight - circle->height());
    while (circle->y() > 0) w.form->Notify(kIdleMomentCode);
    // At the top the circle turns at 0, so this one moment both changes the colour back and moves
    // it down to 1.
    w.form->Notify(kIdleMomentCode);
    QCOMPARE(circle->Fill(), kIdleTeal);
    QCOMPARE(circle->y(), 1);
    // The switch is read at each idle moment, so the circle stops without the window being opened
    // again.
    game.State().Prefs->bVisualEffects = 0;
    w.form->Notify(kIdleMomentCode);
    QCOMPARE(circle->y(), 1);
  }

  void opensOnceAtItsFixedSizeWithItsHelp() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    // Equal minimum and maximum sizes are what keep the player from resizing the frame.
    QVERIFY(w.form->Frame()->minimumSize() == w.form->Frame()->maximumSize());
    QVERIFY(!(w.form->Frame()->windowFlags() & Qt::WindowMinimizeButtonHint));
    // Chosen a second time with the window open. The count of frames with this caption must stay
    // at one.
    game.form.MenuAction(kMenuItem)->trigger();
    const QList<QMdiSubWindow*> frames = game.form.MdiArea()->subWindowList();
    QCOMPARE(std::count_if(frames.begin(), frames.end(),
                           [](QMdiSubWindow* s) { return s->windowTitle() == kPreferencesCaption; }),
             1);
    // Help opens on the release of F1, here sent to an edit inside the window, and shows the topic
    // of the whole window.
    QTest::keyRelease(w.Edit("dTaxDivInc"), Qt::Key_F1);
    QVERIFY(game.form.HelpViewer());
    QCOMPARE(game.form.HelpViewer()->CurrentContext(), 30);
  }
};

// The test class is declared in a .cpp file, so its generated moc code has to be included after
// it, below this line.
QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
