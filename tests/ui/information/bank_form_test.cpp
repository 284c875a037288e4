// The Bank Loan window: the account it shows, Borrow and Payback with their
// messages, the amount field, the refresh after a trading day and the idle
// circles.
#include <QEventLoop>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <set>

#include "core/number_text.h"
#include "game/notification_codes.h"
#include "test_game.h"
#include "ui/frame/idle_circle.h"
#include "ui/frame/tunes.h"
#include "ui/information/bank_form.h"

namespace {
// Opens the loan window from the game's menu and works it as a player would, checking both the
// fields on screen and the LoanC behind them. Each test starts its own TestGame, sets up the state
// it needs, then presses buttons, types, or sends the notifications that make the window refresh.
// Message boxes are recorded and answered by the game's dialogs object, so an answer has to be set
// before the press that asks for it. State changed behind an open window shows only after the next
// refresh.
struct Window : OpenedWindow<TBankForm> {
  explicit Window(TestGame& game) : OpenedWindow(game, QStringLiteral("B&ank loan..."), kBankLoanCaption) {}
  TIdleCircle* Circle(const char* name) const { return form->findChild<TIdleCircle*>(name); }
  // A paste replaces the amount in one go, but the field's rules still apply to it, so a text they
  // refuse leaves the old amount standing.
  void Amount(const QString& text) const { PasteInto(Edit("dAmountEdit"), text); }
};

// A loan taken today: nothing has accrued on it yet.
void OweToday(GameState& state, double principal, double interest) {
  // A reference, so the figures are written into the running game.
  LoanC& loan = state.Bank->Loan;
  loan.dLoanPrin = principal;
  loan.dLoanInt = interest;
  // The total is stored beside its two parts, and whoever sets them has to keep it equal to their
  // sum.
  loan.dLoanTtl = principal + interest;
  loan.dIntRate = 8;
  // With an earlier date, bringing the interest up to today would add to the figures the test has
  // just set.
  loan.InterestDate = state.Timer->Today;
  loan.LoanDate = state.Timer->Today;
}
}  // namespace

class BankFormTest : public QObject {
  Q_OBJECT
 private slots:
  void aNewGameShowsAnUpToDateAccountWithNothingOwed() {
    TestGame game;
    Window w(game);
    // Stops here if the menu did not open the window; the lines below use the form without asking.
    QVERIFY(w.form);
    QCOMPARE(w.Text("dAvailCashEdit"), QStringLiteral("10000"));
    QCOMPARE(w.Text("sCredRateEdit"), QStringLiteral("R1 up-to-date"));
    for (const char* zero : {"dLoanPrinEdit", "dLoanIntEdit", "dLoanTtlEdit", "dArrearsEdit"})
      QCOMPARE(w.Text(zero), QStringLiteral("0"));
    QCOMPARE(w.Text("dIntRateEdit"), QStringLiteral("8"));  // floored by the first refresh
    QCOMPARE(w.Text("dNewRepayPerMosEdit"), QStringLiteral("5"));
    QCOMPARE(w.Text("dAmountEdit"), QStringLiteral("1000.00"));
    // A figure of the account, to be read and not edited.
    QVERIFY(w.Edit("dLoanTtlEdit")->isReadOnly());
    // The interest has been brought up to today.
    QCOMPARE(game.State().Bank->Loan.InterestDate.sText, game.State().Timer->Today.sText);
  }

  void eachRefreshOffersAnRateOfEightToEightAndAQuarter() {
    TestGame game;
    Window w(game);
    std::set<QString> offered;
    // The offer depends on the hundredths of the clock, so going through 0 to 99 makes the test
    // repeatable. The set drops repeats, and the comparison fails both for a rate that is missing
    // and for one that does not belong.
    for (int hundredths = 0; hundredths < 100; ++hundredths) {
      game.form.now.hundredths = hundredths;
      w.form->Notify(kDayDoneCode);
      offered.insert(w.Text("dNewIntRateEdit"));
    }
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(offered, (std::set<QString>{"8", "8.125", "8.25"}));
  }

  void borrowingLendsOnTheOfferedTerms() {
    TestGame game;
    Window w(game);
    // Read before the press, because a refresh can put a different rate on offer; the loan must
    // carry the rate the player saw.
    const QString offered = w.Text("dNewIntRateEdit");
    w.Press("BorrowButton");
    const LoanC& loan = game.State().Bank->Loan;
    // The untouched "1000.00" is read as 1000, and the cash goes from 10000 to 11000.
    QCOMPARE(loan.dLoanPrin, 1000.0);
    QCOMPARE(game.State().PersonalInfo->dAvailCash, 11000.0);
    QCOMPARE(loan.LoanDate.sText, game.State().Timer->Today.sText);
    QCOMPARE(loan.dRepayPerMos, 5.0);
    QCOMPARE(w.Text("dAvailCashEdit"), QStringLiteral("11000"));
    QCOMPARE(w.Text("dLoanPrinEdit"), QStringLiteral("1000"));
    QCOMPARE(w.Text("dLoanTtlEdit"), QStringLiteral("1000"));
    QCOMPARE(w.Text("dIntRateEdit"), offered);
    QVERIFY(game.dialogs.informations.isEmpty());
  }

  void noAmountIsRefusedBeforeTheCreditRating() {
    TestGame game;
    game.State().Bank->Loan.enCredRate = kRatingR3;
    Window w(game);
    // Both reasons to refuse hold at this press, yet only the amount is complained about, which
    // shows that it is checked first.
    w.Amount(QStringLiteral("0"));
    w.Press("BorrowButton");
    w.Amount(QStringLiteral("1000"));
    w.Press("BorrowButton");
    QCOMPARE(game.dialogs.informations,
             (QStringList{"Enter an amount to borrow!",
                          "Your credit rating is not good\nenough to borrow money right now!"}));
    QCOMPARE(game.dialogs.captions.back(), QStringLiteral("Bad Credit!"));
    QCOMPARE(game.State().Bank->Loan.dLoanPrin, 0.0);
  }

  void borrowingPastTheLimitOffersTheMostThatIsLeft() {
    const QString question = QStringLiteral(
        "You can't borrow that much!\nYour monthly income is too low.\n"
        "The most you can borrow is $ 500.\nDo you want to borrow that amount?");
    // With 12000 owed, another 1000 would pass the limit of 12500, which leaves 500. A yes lends
    // those 500, not the 1000 asked for; a no lends nothing.
    const struct {
      bool yes;
      double principal;
    } cases[] = {{false, 12000}, {true, 12500}};
    for (const auto& c : cases) {
      TestGame game;
      OweToday(game.State(), 12000, 0);
      Window w(game);
      game.dialogs.answers = {c.yes};
      w.Press("BorrowButton");
      QCOMPARE(game.dialogs.questions, QStringList{question});
      QCOMPARE(game.State().Bank->Loan.dLoanPrin, c.principal);
      QCOMPARE(w.Text("dLoanPrinEdit"), QString::number(c.principal));
    }
  }

  void paybackRefusalsAndAPaymentInFull() {
    TestGame game;
    Window w(game);
    // With nothing owed the amount does not count, not even an empty one.
    w.Amount(QString());
    w.Press("PaybackButton");
    QCOMPARE(game.dialogs.informations, QStringList{"You don't owe anything!"});
    QVERIFY(game.dialogs.errors.isEmpty());

    // 300 is owed and 400 is at hand. The 500 entered below is above both, and the cash is what it
    // is refused for.
    OweToday(game.State(), 200, 100);
    game.State().PersonalInfo->dAvailCash = 400;
    w.Amount(QStringLiteral("0"));
    w.Press("PaybackButton");
    w.Amount(QStringLiteral("500"));
    w.Press("PaybackButton");
    // Skips the message already checked above.
    QCOMPARE(game.dialogs.informations.mid(1),
             (QStringList{"Enter an amount to payback!",
                          "You don't have enough available cash\nto make a payment of that amount."}));
    QCOMPARE(game.State().Bank->Loan.dLoanTtl, 300.0);

    game.State().PersonalInfo->dAvailCash = 1000;
    // The amount is still 500, but only the 300 owed are taken: the cash falls from 1000 to 700,
    // not to 500.
    w.Press("PaybackButton");
    QCOMPARE(game.State().Bank->Loan.dLoanTtl, 0.0);
    QCOMPARE(w.Text("dLoanTtlEdit"), QStringLiteral("0"));
    QCOMPARE(w.Text("dAvailCashEdit"), QStringLiteral("700"));
  }

  void amountFieldTakesWholeNumbersAndStepsByTwoHundredFifty() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    // The step is added to the value 1000, and the result is written without the two decimals of
    // the opening text.
    QTest::keyClick(w.Edit("dAmountEdit"), Qt::Key_Up);
    QCOMPARE(w.Text("dAmountEdit"), QStringLiteral("1250"));
    // The point and the "k" are refused with a beep each, which leaves "15".
    w.Type("dAmountEdit", QStringLiteral("1.5k"));
    QCOMPARE(w.Text("dAmountEdit"), QStringLiteral("15"));
    QCOMPARE(game.form.beeps, 2);
    w.Amount(QStringLiteral("100"));
    // 100 less 250 would be negative, so the amount stops at 0.
    QTest::keyClick(w.Edit("dAmountEdit"), Qt::Key_Down);
    QCOMPARE(w.Text("dAmountEdit"), QStringLiteral("0"));
    w.Type("dAmountEdit", QString());
    // The exit rule fills an empty amount with 1000, where the price field of a plain form would
    // get whatever its own rule says.
    w.Leave("dAmountEdit");
    QCOMPARE(w.Text("dAmountEdit"), QStringLiteral("1000"));
    // Neither typing nor pasting goes past seven digits or takes what is no digit.
    w.Type("dAmountEdit", QStringLiteral("123456789"));
    QCOMPARE(w.Text("dAmountEdit"), QStringLiteral("1234567"));
    // "e" and "x" are no digits, so the paste is refused whole and the seven digits typed before
    // stay.
    w.Amount(QStringLiteral("1e3x"));
    QCOMPARE(w.Text("dAmountEdit"), QStringLiteral("1234567"));
  }

  // The opening "1000.00" holds a point no key types; Backspace, Delete and
  // a key typed over part of it act on it all the same.
  void theOpeningAmountGivesWayToBackspaceDeleteAndTyping() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    QLineEdit* amount = w.Edit("dAmountEdit");
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_End);
    QTest::keyClick(amount, Qt::Key_Backspace);
    QCOMPARE(amount->text(), QStringLiteral("1000.0"));
    QTest::keyClick(amount, Qt::Key_Home);
    QTest::keyClick(amount, Qt::Key_Delete);
    QCOMPARE(amount->text(), QStringLiteral("000.0"));
    // Position 3 is the point in "000.0". Typing the "3" over the two selected characters gives
    // "0003", and the only point is gone.
    amount->setSelection(3, 2);  // ".0", as a drag of the mouse selects it
    QTest::keyClicks(amount, QStringLiteral("3"));
    QCOMPARE(amount->text(), QStringLiteral("0003"));
    QTest::keyClick(amount, Qt::Key_End);
    // Four characters and eight presses: the last four find the field empty and must neither beep
    // nor upset it.
    for (int i = 0; i < 8; ++i) QTest::keyClick(amount, Qt::Key_Backspace);
    QTest::keyClicks(amount, QStringLiteral("2500"));
    QCOMPARE(amount->text(), QStringLiteral("2500"));
    QCOMPARE(game.form.beeps, 0);
    w.Press("BorrowButton");
    QCOMPARE(game.State().Bank->Loan.dLoanPrin, 2500.0);
  }

  void aTradingDayRefreshesTheAccount() {
    TestGame game;
    Window w(game);
    // Set after the window opened, so the fields still show the old account until the day has run.
    OweToday(game.State(), 10000, 0);
    game.State().PersonalInfo->dAvailCash = 5000;
    game.form.DayTimerTimer();
    const LoanC& loan = game.State().Bank->Loan;
    QVERIFY(loan.dLoanInt > 0);
    // The expected texts are built from the game's own figures, so the test does not fix how much
    // a day's interest comes to.
    QCOMPARE(w.Text("dLoanIntEdit"), QString::fromStdString(DisplayNumberText(loan.dLoanInt)));
    QCOMPARE(w.Text("dLoanTtlEdit"), QString::fromStdString(DisplayNumberText(loan.dLoanTtl)));
    QCOMPARE(w.Text("dAvailCashEdit"),
             QString::fromStdString(DisplayNumberText(game.State().PersonalInfo->dAvailCash)));
  }

  void summedFiguresShowWithoutTheirBinaryResidue() {
    TestGame game;
    double interest = 0;
    for (int day = 0; day < 3584; ++day) interest += 0.05;  // 179.2000000000065
    OweToday(game.State(), 10000, interest);
    game.State().PersonalInfo->dAvailCash = 5000 + interest;
    // Opened after the sums are in place, so its first refresh already has to show them rounded.
    Window w(game);
    QCOMPARE(w.Text("dLoanIntEdit"), QStringLiteral("179.2"));
    QCOMPARE(w.Text("dLoanTtlEdit"), QStringLiteral("10179.2"));
    QCOMPARE(w.Text("dAvailCashEdit"), QStringLiteral("5179.2"));
    // The game keeps the sums as they are.
    QCOMPARE(game.State().Bank->Loan.dLoanInt, interest);
  }

  void idleCirclesMoveOppositeWaysOnEveryOtherIdleMoment() {
    TestGame game;
    Window w(game);
    TIdleCircle* low = w.Circle("OnIdleShape1");
    TIdleCircle* high = w.Circle("OnIdleShape2");
    QCOMPARE(low->Fill(), kIdleTeal);
    QCOMPARE(high->Fill(), kIdleRed);
    const int lowStart = low->y();
    const int highStart = high->y();
    w.form->Notify(kIdleMomentCode);  // count 1: no move
    QCOMPARE(low->y(), lowStart);
    w.form->Notify(kIdleMomentCode);  // count 2
    QCOMPARE(low->y(), lowStart + 1);
    QCOMPARE(high->y(), highStart - 1);
    // Near the bottom the first circle turns red and both turn round.
    const int turn = w.form->height() - TIdleCircle::kSize - 20;
    while (low->y() <= turn) w.form->Notify(kIdleMomentCode);
    // This moment moves nothing, but the colours swap and the direction changes.
    w.form->Notify(kIdleMomentCode);
    QCOMPARE(low->Fill(), kIdleRed);
    QCOMPARE(low->Outline(), kIdleTeal);
    QCOMPARE(high->Fill(), kIdleTeal);
    w.form->Notify(kIdleMomentCode);
    w.form->Notify(kIdleMomentCode);
    // One of the last two moments moved the circle. Still going down it would be at turn + 2, so
    // this bound shows that it turned.
    QVERIFY(low->y() <= turn + 1);
    // The preference is read at the next idle moment, so a moment has to follow each change before
    // the circles hide or come back.
    game.State().Prefs->bVisualEffects = 0;
    w.form->Notify(kIdleMomentCode);
    QVERIFY(low->isHidden());
    QVERIFY(high->isHidden());
    game.State().Prefs->bVisualEffects = 1;
    w.form->Notify(kIdleMomentCode);
    QVERIFY(!low->isHidden());
  }

  void theCirclesKeepMovingWhileTheProgramIsIdle() {
    TestGame game;
    Window w(game);
    TIdleCircle* low = w.Circle("OnIdleShape1");
    const int start = low->y();
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
    // Three pixels take about six idle moments, as every other one moves the circle. No moment is
    // sent by hand here, so the program has to produce them itself.
    QVERIFY(low->y() >= start + 3);
  }

  void opensAtItsClientSizeAndClosesWithItsTune() {
    TestGame game;
    QVERIFY(game.ShowActive());
    Window w(game);
    QCOMPARE(w.form->size(), QSize(422, 353));
    QVERIFY(w.form->Frame()->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Help opens when F1 is released, at the context of this window, 10.
    QTest::keyRelease(w.Edit("dAmountEdit"), Qt::Key_F1);
    QCOMPARE(game.form.HelpViewer()->CurrentContext(), 10);
    // Forgets the tunes played so far, so that the list below holds just what closing adds.
    game.form.tunes.clear();
    w.Press("CloseButton");
    QCOMPARE(game.form.tunes, std::vector<int>{kCloseTune});
    // The window may go only once events have been handled, so this retries for a while instead of
    // looking once.
    QTRY_VERIFY(!game.form.FindChild(kBankLoanCaption));
  }
};

QTEST_MAIN(BankFormTest)
#include "bank_form_test.moc"
