// The Game Summary window: its 26 lines in red or black, the positions it
// counts, the refresh after each trading day, and its effects.
#include <QListWidget>
#include <QMdiArea>
#include <QTest>

#include "game/notification_codes.h"
#include "test_game.h"
#include "ui/frame/tunes.h"
#include "ui/information/game_summary_form.h"

namespace {
// Checks the Game Summary window, which is a list of 26 text lines, by the index of a line and by
// the list's text colour. The tests set cash, loans and trade records directly in the game's
// state, then either open the window or run a trading day, since a change of state alone doesn't
// alter the lines. AddPosition supplies records with round figures, so that the sums can be
// followed by hand. The last test reads the frame's sound effects from the game form's list of
// tunes.
struct Window : OpenedWindow<TGameSummaryForm> {
  explicit Window(TestGame& game) : OpenedWindow(game, QStringLiteral("&Summary..."), kGameSummaryCaption) {}
  QColor TextColour() const { return form->List()->palette().color(QPalette::Text); }
};

// A long position in the first company, filled, of 100 shares bought at 10
// with a broker's loan of 300.
TradeRecordC& AddPosition(GameState& state, std::uint8_t kind) {
  auto record = std::make_unique<TradeRecordC>();
  record->enTradeKind = kind;
  record->bOpenFilled = 1;
  record->sSecurity = state.Companies.front()->sName;
  record->liQuantity = 100;
  record->dPrice = 10;
  record->dLoan = 300;
  // The list takes ownership and the caller gets a reference to the stored record, so a test can
  // change one flag of it in the same statement.
  state.TradeRecords.push_back(std::move(record));
  return *state.TradeRecords.back();
}
}  // namespace

class GameSummaryTest : public QObject {
  Q_OBJECT
 private slots:
  void withoutPositionsTheNetWorthIsCashLessTheBankLoan() {
    const struct {
      double cash, bankLoan;
      const char* netWorth;
      QColor colour;
    } cases[] = {
        {500, 2000, "= Net worth: $ -1500", Qt::red},
        {10000, 0, "= Net worth: $ 10000", Qt::black},
        {1000, 1000, "= Net worth: $ 0", Qt::black},
    };
    // A fresh game for each case keeps the loan and the cash of one from reaching the next. 500
    // less 2000 gives -1500 in red, while a net worth of exactly 0 is still black.
    for (const auto& c : cases) {
      TestGame game;
      game.State().PersonalInfo->dAvailCash = c.cash;
      game.State().Bank->Loan.dLoanTtl = c.bankLoan;
      Window w(game);
      const QStringList lines = w.form->Lines();
      // A failed comparison leaves the test, so the indexes up to 25 below can't run past the end.
      QCOMPARE(lines.size(), 26);
      QCOMPARE(lines[0], QStringLiteral("Date: ") + QString::fromStdString(game.State().Timer->Today.sText));
      QCOMPARE(lines[6], QStringLiteral("+ Market value of long stocks: $ 0"));
      QCOMPARE(lines[8], QStringLiteral("- Broker's loan: $ 0"));
      QCOMPARE(lines[10], QString::fromLatin1(c.netWorth));
      QCOMPARE(lines[16], QStringLiteral("+ Purchase value of long stocks: $ 0"));
      QCOMPARE(lines[25], QStringLiteral("Game number of losing trades: 0"));
      QCOMPARE(w.TextColour(), c.colour);
    }
  }

  void aPositionWithASalePendingStillCounts() {
    TestGame game;
    GameState& state = game.State();
    // The market value uses this close: 100 shares at 12.5 make 1250.
    state.Companies.front()->Stock.DailyRecords[1].dClose = 12.5;
    AddPosition(state, tkSellStock);
    AddPosition(state, tkLongEquity).bFinished = 1;    // sold: not counted
    AddPosition(state, tkLongEquity).bOpenFilled = 0;  // an order, not a position
    Window w(game);
    const QStringList lines = w.form->Lines();
    QCOMPARE(lines.mid(5, 6),
             (QStringList{"+ Available cash: $ 10000", "+ Market value of long stocks: $ 1250", "= Total: $ 11250",
                          "- Broker's loan: $ 300", "- Bank loan: $ 0", "= Net worth: $ 10950"}));
    QCOMPARE(lines[16], QStringLiteral("+ Purchase value of long stocks: $ 1000"));
  }

  void aTradingDayRebuildsItKeepingTheSelection() {
    TestGame game;
    Window w(game);
    w.form->List()->setCurrentRow(5);
    // With no positions held, this takes the net worth below zero, so the colour has to turn red
    // in the same refresh.
    game.State().PersonalInfo->dAvailCash = -20000;
    game.form.DayTimerTimer();
    const QStringList lines = w.form->Lines();
    QCOMPARE(lines[0], QStringLiteral("Date: ") + QString::fromStdString(game.State().Timer->Today.sText));
    QCOMPARE(lines[1], QStringLiteral("Days played: ") + QString::number(game.State().Timer->iDaysPlayed));
    QCOMPARE(lines[5], QStringLiteral("+ Available cash: $ -20000"));
    QCOMPARE(w.form->List()->currentRow(), 5);
    QVERIFY(w.form->HasSelection());
    QCOMPARE(w.TextColour(), QColor(Qt::red));
    // Other codes leave it alone.
    game.State().PersonalInfo->dAvailCash = 0;
    // The cash is now 0 in the state, so the old -20000 still in the list shows that this code
    // caused no rebuild.
    w.form->Notify(kTradeListChangedCode);
    QCOMPARE(w.form->Lines()[5], QStringLiteral("+ Available cash: $ -20000"));
  }

  void opensCentredAtItsSizeWithItsEffectsAndHelp() {
    TestGame game;
    QVERIFY(game.ShowActive());
    // Cleared before the window is built, so that the effects of opening it are recorded and
    // nothing earlier is.
    game.form.tunes.clear();
    Window w(game);
    QMdiSubWindow* frame = w.form->Frame();
    QCOMPARE(frame->size(), QSize(286, 275));
    // The frame's geometry is in the viewport's coordinates, so the two centres compare directly.
    QCOMPARE(frame->geometry().center(), game.form.MdiArea()->viewport()->rect().center());
    // The resize that comes with its creation plays, once; its moves do not.
    QCOMPARE(game.form.tunes, std::vector<int>{kResizeTune});
    frame->resize(300, 300);
    QCOMPARE(game.form.tunes, (std::vector<int>{kResizeTune, kResizeTune}));
    frame->move(frame->pos() + QPoint(5, 5));
    QCOMPARE(game.form.tunes, (std::vector<int>{kResizeTune, kResizeTune, kMoveTune}));
    QTest::keyRelease(w.form->List(), Qt::Key_F1);
    QCOMPARE(game.form.HelpViewer()->CurrentContext(), 35);
    // Drops what was recorded up to here, leaving the close as the only effect to check.
    game.form.tunes.clear();
    frame->close();
    QCOMPARE(game.form.tunes, std::vector<int>{kCloseTune});
  }
};

QTEST_MAIN(GameSummaryTest)
#include "game_summary_test.moc"
