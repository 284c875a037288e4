// The Personal Information window: what it shows, the money edits, the
// income-raise rule on OK, and Cancel.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "test_game.h"
#include "ui/frame/tunes.h"
#include "ui/information/personal_info_form.h"

namespace {
// Checks the Personal Information window from both sides: what the form shows of the player's
// state, and what OK or Cancel leaves in that state. A test sets the state before it builds the
// Window, works the named edits, radio groups and buttons through the helpers of OpenedWindow, and
// then reads PersonalInfo, the recorded dialogs, tunes and beeps. Entries stay in the form until
// OK is pressed, so checks on stored values come after it. Tests that depend on keyboard focus or
// visibility call ShowActive first.
struct Window : OpenedWindow<TPersonalInfoForm> {
  explicit Window(TestGame& game)
      : OpenedWindow(game, QStringLiteral("&Personal information..."), kPersonalInfoCaption) {}
};
}  // namespace

class PersonalInfoTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithThePlayersInformation() {
    TestGame game;
    PersonalInfoC& player = *game.State().PersonalInfo;
    player.sName = "Ann Lee";
    player.enStressTol = kStressHigh;
    player.bAdeqIns = 1;
    player.enInvExp = kAboveAverage;
    player.enInvConf = kBelowAverage;
    // Set against the tolerance on purpose: a high tolerance shows as "Below average" stress, so a
    // form that read this field would fail below.
    player.enStressLevel = kStressHigh;  // the window shows the tolerance's level instead
    player.dAvailCash = 10250.5;
    Window w(game);
    QVERIFY(w.form);
    QCOMPARE(w.Text("sNameEdit"), QStringLiteral("Ann Lee"));
    QCOMPARE(w.Text("dMosIncEdit"), QStringLiteral("2500"));
    QCOMPARE(w.Text("dMosExpEdit"), QStringLiteral("1500"));
    // The items run from High at 0 through average at 1 to Low at 2, and Yes comes before No.
    QCOMPARE(w.Group("RBStressTol")->ItemIndex(), 0);  // High
    QCOMPARE(w.Group("RBAdeqIns")->ItemIndex(), 0);    // Yes
    QCOMPARE(w.Text("sInvExpEdit"), QStringLiteral("Above average"));
    QCOMPARE(w.Text("sInvConfEdit"), QStringLiteral("Below average"));
    QCOMPARE(w.Text("sStressLevelEdit"), QStringLiteral("Below average"));
    QCOMPARE(w.Text("dAvailCashEdit"), QStringLiteral("10250.5"));
    QVERIFY(w.Edit("dAvailCashEdit")->isReadOnly());
    // Without focus the read-only cash can't be reached by Tab or by a click.
    QCOMPARE(w.Edit("dAvailCashEdit")->focusPolicy(), Qt::NoFocus);
  }

  void choosingAToleranceShowsItsLevelOfStressAtOnce() {
    TestGame game;
    Window w(game);
    const struct {
      int item;
      const char* level;
    } cases[] = {{2, "Above average"}, {0, "Below average"}, {1, "Average"}};
    // A new game has the average tolerance, so starting with item 2 makes each click a real change
    // of choice.
    for (const auto& c : cases) {
      w.Click("RBStressTol", c.item);
      QCOMPARE(w.Text("sStressLevelEdit"), QString::fromLatin1(c.level));
    }
    QCOMPARE(game.State().PersonalInfo->enStressTol, kStressAverage);
  }

  void okAppliesTheIncomeRaiseRule() {
    // Both messages are compared as they stand, line breaks included.
    const QString capped = QStringLiteral(
        "$4000 per month, huh?! That's quite an\n"
        "increase. How about a 20% increase for now.\n"
        "Your monthly income will be set to $3000");
    const QString maximum = QStringLiteral(
        "$21000 per month, huh?! Sure. Right.\n"
        "Maximum monthly income is $20000!\n"
        "You're monthly income will be set to that\n"
        "amount. (Unless, of course, you know the\n"
        "undocumented hotkey to get more.)");
    // The cap is 20%: from 2500 that is 3000, so 4000 is cut to it and 3000 itself passes without
    // a message. From 2000 the cap doesn't apply, and 19000 is taken as typed. The maximum of
    // 20000 goes before the cap: 18000 could rise to 21600, yet 21000 is cut to 20000, and 25000
    // typed over 17000 gives the maximum's message, not the one for 20%.
    const struct {
      double opening;
      const char* typed;
      double income;
      QString message;
    } cases[] = {
        {2500, "4000", 3000, capped},
        {2500, "3000", 3000, {}},
        {2000, "19000", 19000, {}},
        {18000, "21000", 20000, maximum},
        {17000, "25000", 20000, QString(maximum).replace("21000", "25000")},
    };
    for (const auto& c : cases) {
      TestGame game;
      // The rule measures the raise from the income held on opening, so it must be set before the
      // window is built.
      game.State().PersonalInfo->dMosInc = c.opening;
      Window w(game);
      w.Type("dMosIncEdit", QString::fromLatin1(c.typed));
      w.Press("OkayButton");
      QCOMPARE(game.State().PersonalInfo->dMosInc, c.income);
      // A case without a message expects no dialog at all, not an empty one.
      QCOMPARE(game.dialogs.informations, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
      QTRY_VERIFY(!game.form.FindChild(kPersonalInfoCaption));
    }
  }

  void okStoresEveryEntryAndPlaysItsTunes() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    w.Type("sNameEdit", QStringLiteral("Jo Brand"));
    w.Type("dMosExpEdit", QStringLiteral("1750"));
    w.Click("RBStressTol", 2);
    w.Click("RBAdeqIns", 0);
    // Cleared after the entries, so that only the effects of OK are left to compare, in their
    // order.
    game.form.tunes.clear();
    w.Press("OkayButton");
    const PersonalInfoC& player = *game.State().PersonalInfo;
    QCOMPARE(player.sName, std::string("Jo Brand"));
    QCOMPARE(player.dMosExp, 1750.0);
    // The income was not touched, so OK must store it unchanged and without applying a raise.
    QCOMPARE(player.dMosInc, 2500.0);
    QCOMPARE(player.enStressTol, kStressLow);
    QCOMPARE(player.bAdeqIns, 1);
    QCOMPARE(game.form.tunes, (std::vector<int>{kOkTune, kCloseTune}));
  }

  // Tab into the expenses selects "1500"; the keys typed replace it, and
  // "0" leaves the field as its exit rule puts it.
  void keysTypedOverTheSelectedExpensesReplaceThem() {
    const struct {
      const char* typed;
      double expenses;
    } cases[] = {{"0", 1000}, {"750", 750}};
    for (const auto& c : cases) {
      TestGame game;
      QVERIFY(game.ShowActive());
      Window w(game);
      QLineEdit* expenses = w.Edit("dMosExpEdit");
      w.Edit("dMosIncEdit")->setFocus();
      // Leaving the income moves the focus on to the expenses and selects their text. Without that
      // selection the keys below would be added to "1500" instead of replacing it.
      w.Leave("dMosIncEdit");
      QCOMPARE(expenses->selectedText(), QStringLiteral("1500"));
      QTest::keyClicks(expenses, QString::fromLatin1(c.typed));
      w.Leave("dMosExpEdit");
      w.Press("OkayButton");
      // 750 is stored as typed, while the 0 became 1000 when the edit was left, before OK read it.
      QCOMPARE(game.State().PersonalInfo->dMosExp, c.expenses);
    }
  }

  // Tab reaches each choice at the player's item, so that Space there keeps
  // it; the arrow keys move within the choice and choose as they go.
  void tabReachesTheChosenItemsAndArrowsMoveWithinAChoice() {
    TestGame game;
    // Low and No are not the first items of their groups, so a Tab that merely went to the first
    // item would be caught.
    game.State().PersonalInfo->enStressTol = kStressLow;
    game.State().PersonalInfo->bAdeqIns = 0;
    QVERIFY(game.ShowActive());
    Window w(game);
    TRadioGroup* stress = w.Group("RBStressTol");
    TRadioGroup* insurance = w.Group("RBAdeqIns");
    w.Edit("dMosExpEdit")->setFocus();
    // Keys go to whichever widget has the focus, so each step starts from where the one before
    // really ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stress->Item(2));  // Low
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), insurance->Item(1));  // No
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), stress->Item(2));
    // Up goes from item 2 to item 1 and chooses it too, which the stress level shows at once,
    // without Space.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), stress->Item(1));
    QCOMPARE(w.Text("sStressLevelEdit"), QStringLiteral("Average"));
    // Tab leaves the choice at once and comes back to the new item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), insurance->Item(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), stress->Item(1));
    w.Press("OkayButton");
    // The arrow's choice is stored, and Space on the item already chosen left the insurance at No.
    QCOMPARE(game.State().PersonalInfo->enStressTol, kStressAverage);
    QCOMPARE(game.State().PersonalInfo->bAdeqIns, 0);
  }

  void heldButtonsStayUnderTheMouse() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    QVERIFY(w.OkAndCancelStayInPlaceWhileHeld());
    QVERIFY(w.Edit("sNameEdit")->isVisible());
    // Holding the buttons must neither close the window nor replace it with another.
    QCOMPARE(game.form.FindChild(kPersonalInfoCaption), w.form);
  }

  void cancelChangesNothing() {
    TestGame game;
    Window w(game);
    w.Type("sNameEdit", QStringLiteral("Someone"));
    w.Type("dMosIncEdit", QStringLiteral("3000"));
    // Item 0 is High, so it differs from the average tolerance that must still be in the state
    // after Cancel.
    w.Click("RBStressTol", 0);
    game.form.tunes.clear();
    w.Press("CancelButton");
    // Closing may finish only in the event loop, so this waits for the window to go before the
    // state is read.
    QTRY_VERIFY(!game.form.FindChild(kPersonalInfoCaption));
    const PersonalInfoC& player = *game.State().PersonalInfo;
    QCOMPARE(player.sName, std::string("Player"));
    QCOMPARE(player.dMosInc, 2500.0);
    QCOMPARE(player.enStressTol, kStressAverage);
    QCOMPARE(game.form.tunes, (std::vector<int>{kCancelTune, kCloseTune}));
  }

  void moneyEditsTakeWholeNumbersAndStepByAHundred() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    // The letter and the point are refused with a beep each, and the digits around them are kept:
    // "1234" and two beeps.
    w.Type("dMosIncEdit", QStringLiteral("12a3.4"));
    QCOMPARE(w.Text("dMosIncEdit"), QStringLiteral("1234"));
    QCOMPARE(game.form.beeps, 2);
    // Up and Right add 100, Down and Left take 100 away. The result stops at zero: 50 less 100
    // gives 0, not -50.
    const struct {
      const char* shown;
      Qt::Key key;
      const char* after;
    } steps[] = {{"1234", Qt::Key_Up, "1334"},
                 {"1234", Qt::Key_Right, "1334"},
                 {"50", Qt::Key_Down, "0"},
                 {"150", Qt::Key_Left, "50"}};
    for (const auto& s : steps) {
      // The paste replaces the whole content, so no step depends on the result of the one before.
      PasteInto(w.Edit("dMosExpEdit"), QString::fromLatin1(s.shown));
      QTest::keyClick(w.Edit("dMosExpEdit"), s.key);
      QCOMPARE(w.Text("dMosExpEdit"), QString::fromLatin1(s.after));
    }
    // Leaving an edit that is empty or 0 puts 1000 in it.
    for (const char* left : {"", "0"}) {
      w.Type("dMosExpEdit", QString::fromLatin1(left));
      // The 1000 is put in on leaving the edit and not while typing, so that the user can clear
      // the field and type a new amount.
      w.Leave("dMosExpEdit");
      QCOMPARE(w.Text("dMosExpEdit"), QStringLiteral("1000"));
    }
  }

  void editsTakeOnlyWhatTheirFieldsTake() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    // A pasted amount must pass the key filter too, and a name holds no control characters.
    PasteInto(w.Edit("dMosExpEdit"), QStringLiteral("1,500"));
    // The comma is dropped from the paste and the digits stay.
    QCOMPARE(w.Text("dMosExpEdit"), QStringLiteral("1500"));
    PasteInto(w.Edit("sNameEdit"), QStringLiteral("Ann\tLee"));
    // For the name one control character refuses the whole paste, so the old name stays and
    // "AnnLee" is not made.
    QCOMPARE(w.Text("sNameEdit"), QStringLiteral("Player"));
    w.Type("sNameEdit", QString(31, QLatin1Char('x')));
    // The name takes 30 characters; the 31st is ignored.
    QCOMPARE(w.Text("sNameEdit"), QString(30, QLatin1Char('x')));
    QTest::keyClick(w.Edit("sNameEdit"), Qt::Key_Backspace);
    // Backspace still works in a full field, so neither the limit nor the key filter may hold it
    // back.
    QCOMPARE(w.Text("sNameEdit"), QString(29, QLatin1Char('x')));
    // The refused paste and the character over the limit are silent; only a refused key beeps.
    QCOMPARE(game.form.beeps, 0);
    // A key beyond Latin-1 beeps and goes nowhere.
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)));
    // The event is built by hand to carry a character beyond Latin-1 as its text, and is sent
    // straight to the edit.
    QApplication::sendEvent(w.Edit("sNameEdit"), &euro);
    QCOMPARE(w.Text("sNameEdit"), QString(29, QLatin1Char('x')));
    QCOMPARE(game.form.beeps, 1);
    w.Press("OkayButton");
    QCOMPARE(game.State().PersonalInfo->sName, std::string(29, 'x'));
  }

  void isFixedButMinimizableWithItsHelp() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    QVERIFY(w.form->Frame()->minimumSize() == w.form->Frame()->maximumSize());
    QVERIFY(w.form->Frame()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // The frame can't grow, so it has no maximize button, but it can still be minimized.
    QVERIFY(!(w.form->Frame()->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Here the help comes through the menu, which has to find the context of the active window.
    game.form.MenuAction(QStringLiteral("Help on current &topic..."))->trigger();
    QVERIFY(game.form.HelpViewer());
    QCOMPARE(game.form.HelpViewer()->CurrentContext(), 5);
  }
};

QTEST_MAIN(PersonalInfoTest)
#include "personal_info_test.moc"
