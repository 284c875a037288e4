// The Available Options window and the menu commands that lead to it.
#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "game/game_state.h"
#include "game/notification_codes.h"
#include "options_game.h"
#include "ui/frame/help_form.h"
#include "ui/frame/tunes.h"
#include "ui/options/available_options_form.h"
#include "ui/options/b_s_optn_form.h"

namespace {
// Takes rows from 1 and columns from 0. A cell without an item reads as an empty string, so
// comparing with QString() accepts both an empty cell and one that was not filled.
QString Cell(QTableWidget* grid, int specRow, int column) {
  const QTableWidgetItem* item = grid->item(specRow - 1, column);
  return item ? item->text() : QString();
}

// Clicks a grid row as the player does; rows count from 1 as the list does.
void ClickRow(QTableWidget* grid, int specRow, Qt::MouseButton button = Qt::LeftButton) {
  // Scrolling comes first because visualItemRect gives viewport coordinates for the current scroll
  // position. A row outside the view would put the click outside the viewport.
  grid->scrollToItem(grid->item(specRow - 1, 0));
  const QRect cell = grid->visualItemRect(grid->item(specRow - 1, 0));
  QTest::mouseClick(grid->viewport(), button, {}, cell.center());
}

// Builds the context-menu event by hand and sends it to the viewport, since simulated mouse clicks
// from QTest do not produce one. The event carries both the local point, which finds the row, and
// the matching global point.
void RightClickRow(QTableWidget* grid, int specRow) {
  grid->scrollToItem(grid->item(specRow - 1, 0));
  const QPoint at = grid->visualItemRect(grid->item(specRow - 1, 0)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(grid->viewport(), &event);
}

// Clicks the entry where the menu draws it, so the menu must already be showing. A failed QVERIFY
// returns from this helper only; the failure is recorded, but the calling test goes on.
void Choose(QMenu* menu, QAction* action) {
  QVERIFY(menu->isVisible());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

int Count(const std::vector<int>& tunes, int tune) {
  return static_cast<int>(std::count(tunes.begin(), tunes.end(), tune));
}
}  // namespace

// All tests but commandsNeedAGame build their own OptionsGame from the market that initTestCase
// writes once, so strikes, volumes or preferences changed in one game do not reach the next. A
// company that trades options fills eight rows and the index eight more after the last company,
// and the row arithmetic in the tests rests on this.
class AvailableOptionsFormTest : public QObject {
  Q_OBJECT

 private:
  // The directory is deleted with this member, so it lasts as long as the test object and market_
  // stays usable in all tests.
  QTemporaryDir dir_;
  QString market_;

  // Finds the menu command by its exact text, ampersand included, and then the window by its
  // caption. With a list already open it returns that list, which menuOpensOneListWithItsHint
  // relies on.
  TAvailableOptionsForm* OpenList(OptionsGame& game) {
    game.form->MenuAction(QStringLiteral("&Available options..."))->trigger();
    return game.Window<TAvailableOptionsForm>(kAvailableOptionsCaption);
  }

 private slots:
  // Qt Test runs this once before the other slots and skips them if a check in it fails.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    market_ = WriteTestMarket(dir_.path(), OptionTestCompanies());
  }

  // Uses a bare main form without a game. Both commands must answer with their own message and
  // leave no child window behind.
  void commandsNeedAGame() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.MenuAction(QStringLiteral("&Available options..."))->trigger();
    form.MenuAction(QStringLiteral("Buy or sell &options..."))->trigger();
    QCOMPARE(
        dialogs.informations,
        (QStringList{"Available Options requires an open game!\nSelect an option from the \"File\" menu.",
                     "Buying or selling options requires an open game!\nSelect an option from the \"File\" menu."}));
    QVERIFY(form.ChildForms().isEmpty());
  }

  void menuOpensOneListWithItsHint() {
    OptionsGame game(market_);
    TAvailableOptionsForm* list = OpenList(game);
    QVERIFY(list);
    QCOMPARE(game.form->StatusBarLabel()->text(),
             QStringLiteral("Select series; then right-click or press Ctrl + Enter to buy or sell options"));
    QCOMPARE(game.dialogs.informations,
             QStringList{"Select series; then right-click or press \nCtrl + Enter to buy or sell options.\n"
                         "Index options appear at end of list."});
    QCOMPARE(list->Frame()->size(), QSize(592, 300));
    QVERIFY(list->Frame()->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(list->Frame()->windowFlags() & Qt::WindowMaximizeButtonHint));
    // A second choice brings the open list forward; no second window, no second message.
    OpenList(game);
    QCOMPARE(game.form->ChildForms().count(list), 1);
    QCOMPARE(game.dialogs.informations.size(), 1);
    // The trading menu's command without the list opens it the same way.
    list->CloseWindow();
    // Polls while events are processed, so the window may disappear some time after CloseWindow
    // returns.
    QTRY_VERIFY(!game.Window<TAvailableOptionsForm>(kAvailableOptionsCaption));
    game.form->MenuAction(QStringLiteral("Buy or sell &options..."))->trigger();
    QVERIFY(game.Window<TAvailableOptionsForm>(kAvailableOptionsCaption));
    // The list was closed and opened anew, so its hint appears a second time.
    QCOMPARE(game.dialogs.informations.size(), 2);
  }

  // Two companies trade options with one that does not between them.
  void gridListsEachOptionCompanyThenTheIndex() {
    OptionsGame game(market_);
    // Leaves companies 0 and 2 trading, which gives 8 + 8 + 8 = 24 rows: 1 to 8 for SYM0, 9 to 16
    // for SYM2 and 17 to 24 for the index.
    game.Company(3).ffTradesStockOptions = false;
    TAvailableOptionsForm* list = OpenList(game);
    QTableWidget* grid = list->Grid();
    QCOMPARE(grid->rowCount(), 24);
    QStringList header;
    for (int c = 0; c < grid->columnCount(); ++c) header << grid->horizontalHeaderItem(c)->text();
    QCOMPARE(header, (QStringList{"Series", "Expiry Date", "Strike", "Type", "Last", "Volume", "Open Int"}));
    const int widths[] = {84, 146, 64, 64, 64, 64, 64};
    for (int c = 0; c < 7; ++c) QCOMPARE(grid->columnWidth(c), widths[c]);
    for (int row = 1; row <= 24; ++row) {
      const QString underlying = row <= 8 ? "SYM0" : row <= 16 ? "SYM2" : "Index";
      QCOMPARE(Cell(grid, row, 0), underlying);
    }
    // Row 13 is 13 - 8 = 5, the fifth series of the second trading company. The date is copied so
    // that RefreshText works on the test's own object and not on the one in the game.
    DateC expiry = game.Company(2).EquityOptions.At(5).ExpiryDate;
    QCOMPARE(Cell(grid, 13, 1), QString::fromStdString(expiry.RefreshText()));
    QCOMPARE(Cell(grid, 13, 2), QStringLiteral("45"));
    QCOMPARE(Cell(grid, 13, 3), QStringLiteral("Call"));
    QCOMPARE(Cell(grid, 13, 4), QStringLiteral("1.625"));
    QCOMPARE(Cell(grid, 13, 5), QStringLiteral("105"));
    QCOMPARE(Cell(grid, 13, 6), QStringLiteral("205"));
    QCOMPARE(Cell(grid, 24, 3), QStringLiteral("Put"));
  }

  void popUpOpensTheBuyOrSellWindowOfTheSelectedSeries() {
    OptionsGame game(market_);
    game.Company(3).ffTradesStockOptions = false;
    TAvailableOptionsForm* list = OpenList(game);
    ClickRow(list->Grid(), 13);
    RightClickRow(list->Grid(), 13);
    Choose(list->BuySellPopUp(), list->SellOption());
    auto* sell = game.Newest<TB_S_OptnForm>();
    QVERIFY(sell);
    // The expected title takes its expiry from the same series the row stands for, so the test
    // does not depend on a fixed calendar date.
    const std::string expiry = game.Company(2).EquityOptions.At(5).ExpiryDate.ShortDateText();
    QCOMPARE(sell->windowTitle(), QString::fromStdString("Opening sale. Sell/Write SYM2 " + expiry + " 45 Calls"));

    // A right click on another row acts on that row.
    RightClickRow(list->Grid(), 24);
    // currentRow counts from 0, so 23 is row 24. That row is the index's eighth series, 24 - 16 =
    // 8, whose title is checked below.
    QCOMPARE(list->Grid()->currentRow(), 23);
    Choose(list->BuySellPopUp(), list->BuyOption());
    auto* buy = game.Newest<TB_S_OptnForm>();
    QVERIFY(buy != sell);
    const std::string indexExpiry = game.State().IndexOptions->At(8).ExpiryDate.ShortDateText();
    QCOMPARE(buy->windowTitle(), QString::fromStdString("Opening purchase. Buy Index " + indexExpiry + " 998 Puts"));

    // The arrow keys move the selection the menu acts on.
    ClickRow(list->Grid(), 1);
    // Two steps down from row 1 lead to row 3, the third series of SYM0, a put with strike 23.
    QTest::keyClick(list->Grid(), Qt::Key_Down);
    QTest::keyClick(list->Grid(), Qt::Key_Down);
    QTest::keyClick(list->Grid(), Qt::Key_Return, Qt::ControlModifier);
    Choose(list->BuySellPopUp(), list->BuyOption());
    const QString third = game.Newest<TB_S_OptnForm>()->windowTitle();
    // Matches only the start and end of the title, leaving the expiry date between them open, and
    // prints the whole title on failure.
    QVERIFY2(
        third.startsWith(QStringLiteral("Opening purchase. Buy SYM0 ")) && third.endsWith(QStringLiteral(" 23 Puts")),
        qPrintable(third));
  }

  void ctrlEnterAndTheMenuCommandShowThePopUpAtTheWindow() {
    OptionsGame game(market_);
    TAvailableOptionsForm* list = OpenList(game);
    QMenu* popUp = list->BuySellPopUp();
    // The pop-up belongs at this fixed point of the frame, whether a key or the menu command opens
    // it, and not at the mouse or the selected row.
    const QPoint place = list->Frame()->mapToGlobal(QPoint(80, 100));
    list->Grid()->setFocus();
    // Ctrl + Enter counts only without further modifiers; with Shift held as well the menu must
    // stay closed.
    QTest::keyClick(list->Grid(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!popUp->isVisible());
    QTest::keyClick(list->Grid(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(popUp->isVisible());
    QCOMPARE(popUp->pos(), place);
    popUp->close();

    // With the list already open, this command shows the pop-up instead of opening a window. The
    // message count of 1 below confirms that the hint was not repeated.
    game.form->MenuAction(QStringLiteral("Buy or sell &options..."))->trigger();
    QTRY_VERIFY(popUp->isVisible());
    QCOMPARE(popUp->pos(), place);
    popUp->close();
    QCOMPARE(game.dialogs.informations.size(), 1);
  }

  void withoutOptionsTheListSaysSoAndThePopUpIsDisabled() {
    OptionsGame game(market_);
    // Only the company flags are cleared, yet the index rows go too: the grid shrinks to one row
    // that carries its text in the date column.
    for (const auto& company : game.State().Companies) company->ffTradesStockOptions = false;
    TAvailableOptionsForm* list = OpenList(game);
    QTableWidget* grid = list->Grid();
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(Cell(grid, 1, 1), QStringLiteral("No options"));
    QCOMPARE(Cell(grid, 1, 0), QString());
    QVERIFY(!list->BuyOption()->isEnabled());
    QVERIFY(!list->SellOption()->isEnabled());
    list->Grid()->setFocus();
    QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(list->BuySellPopUp()->isVisible());
    // The pop-up still opens, but its entries are disabled, and triggering a disabled QAction does
    // nothing. No buy-or-sell window may result.
    list->BuySellPopUp()->actions().front()->trigger();
    list->BuySellPopUp()->close();
    QVERIFY(!game.Newest<TB_S_OptnForm>());
    // The placeholder row stands for no underlying, so a double click on it must not open a window
    // either.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 1)).center());
    QCOMPARE(game.form->ChildForms().size(), 4);  // the game's three windows and the list
  }

  void doubleClickOpensTheWindowOfTheUnderlying() {
    OptionsGame game(market_);
    TAvailableOptionsForm* list = OpenList(game);
    QTableWidget* grid = list->Grid();
    // Rows count from 1 here as well. Scrolling first brings the row into view before the double
    // click is aimed at it.
    const auto doubleClick = [grid](int row) {
      grid->scrollToItem(grid->item(row - 1, 0));
      DoubleClickItem(grid, grid->model()->index(row - 1, 0));
    };
    doubleClick(12);  // Kestrel Foods, the second company with options
    QVERIFY(game.form->FindChild(QStringLiteral("Kestrel Foods")));
    // Three companies trade here, so the index starts at row 25 and row 26 is its second series.
    doubleClick(26);
    QVERIFY(game.form->FindChild(QStringLiteral("Taviro Composite Index")));
    const int windows = game.form->ChildForms().size();
    doubleClick(26);
    // Row 9 is another series of the company already opened through row 12. The window count must
    // not grow, because windows belong to the underlying and not to the series.
    doubleClick(9);
    QCOMPARE(game.form->ChildForms().size(), windows);
  }

  void aTradingDayRefillsTheGridOnlyAfterTheNearExpiry() {
    OptionsGame game(market_);
    TAvailableOptionsForm* list = OpenList(game);
    ClickRow(list->Grid(), 13);
    GameState& state = game.State();
    CompanyC& kestrel = game.Company(2);
    // Row 9 shows this series. The day-done broadcast before expiry must leave its old volume of
    // 101 in the grid although the data now says 777.
    kestrel.EquityOptions.At(1).liVolume = 777;
    game.form->BroadcastToWindows(kDayDoneCode);
    QCOMPARE(Cell(list->Grid(), 9, 5), QStringLiteral("101"));

    // The day after the near expiry: every container has rolled.
    state.Timer->Today = kestrel.EquityOptions.At(1).ExpiryDate;
    state.Timer->Today.NextDay();
    // All companies are rolled, also those without option trading, and then the index, so the
    // refilled grid finds one consistent state.
    for (const auto& company : state.Companies)
      company->EquityOptions.RollSeries(*state.Timer, PreviousClosesOf(company->Stock.DailyRecords));
    state.IndexOptions->RollSeries(*state.Timer, PreviousClosesOf(state.IndexStats->DailyLevels));
    game.form->BroadcastToWindows(kDayDoneCode);
    // Read after the roll, so this is the later expiry that has moved up into place 1.
    const DateC& farExpiry = kestrel.EquityOptions.At(1).ExpiryDate;
    DateC shown = farExpiry;
    QCOMPARE(Cell(list->Grid(), 9, 1), QString::fromStdString(shown.RefreshText()));
    QCOMPARE(Cell(list->Grid(), 9, 2), QStringLiteral("45"));  // series 5 moved into place 1
    // Row 13 was clicked before the refill. The selection must survive it by position, although
    // that row now shows another series.
    QCOMPARE(list->Grid()->currentRow(), 12);
    QVERIFY(list->Grid()->item(12, 0)->isSelected());
  }

  void theWidthStaysTheHeightMayChange() {
    OptionsGame game(market_);
    game.State().Prefs->bSoundEffects = 1;
    TAvailableOptionsForm* list = OpenList(game);
    QMdiSubWindow* frame = list->Frame();
    // Opening the window may already have played tunes or beeped, so the record is cleared and the
    // beep count is kept as a starting value.
    game.form->tunes.clear();
    const int beeps = game.form->beeps;
    // Widening to 660 is answered with a beep and the width returns to 592. The check polls
    // because the return may come after the resize call, and no resize tune may sound.
    frame->resize(660, 300);
    QCOMPARE(game.form->beeps, beeps + 1);
    QTRY_COMPARE(frame->width(), 592);
    QCOMPARE(Count(game.form->tunes, kResizeTune), 0);
    // A change of height alone is accepted: the new size stays, the resize tune plays once and the
    // beep count does not move.
    frame->resize(592, 360);
    QCOMPARE(frame->size(), QSize(592, 360));
    QCOMPARE(Count(game.form->tunes, kResizeTune), 1);
    QCOMPARE(game.form->beeps, beeps + 1);
  }

  void helpAndClosing() {
    OptionsGame game(market_);
    game.State().Prefs->bSoundEffects = 1;
    TAvailableOptionsForm* list = OpenList(game);
    list->Grid()->setFocus();
    QTest::keyClick(list->Grid(), Qt::Key_F1);
    QVERIFY(game.form->HelpViewer());
    QCOMPARE(game.form->HelpViewer()->CurrentContext(), 50);
    // Cleared so that the comparison below can demand exactly one tune, the closing one.
    game.form->tunes.clear();
    list->CloseWindow();
    QCOMPARE(game.form->tunes, std::vector<int>{kCloseTune});
    QTRY_VERIFY(!game.Window<TAvailableOptionsForm>(kAvailableOptionsCaption));
  }
};

// The moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(AvailableOptionsFormTest)
#include "available_options_form_test.moc"
