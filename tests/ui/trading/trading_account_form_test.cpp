// The Trading Account Statement: its grids and totals, the position
// buttons, cancelling orders, the selection across refreshes, the idle
// marker and the size rule.
#include <QHeaderView>
#include <QTest>

#include "game/notification_codes.h"
#include "trading_game.h"
#include "ui/frame/tunes.h"
#include "ui/trading/trading_account_form.h"

namespace {
// A cell without an item reads as an empty string, the same as an item with empty text, so a test
// can compare blank cells without caring which of the two the form left.
QString Cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}
QStringList Row(const QTableWidget* grid, int row) {
  QStringList cells;
  for (int c = 0; c < grid->columnCount(); ++c) cells << Cell(grid, row, c);
  return cells;
}
// Finds a label by its object name, so the names in the tests must match those the form gives its
// labels. The label has to exist, since its text is read at once.
QString Value(TTradingAccountForm* form, const char* name) {
  return form->findChild<QLabel*>(QString::fromLatin1(name))->text();
}
// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the grid
// itself. The row needs an item in column 0 to be found by.
void ClickRow(QTableWidget* grid, int row) {
  const QRect cell = grid->visualItemRect(grid->item(row, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}
// Answers -1 with nothing selected, otherwise the top row of the first selected range. This is
// enough while the tests click one row at a time.
int SelectedRow(const QTableWidget* grid) {
  const auto ranges = grid->selectedRanges();
  return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

// An option position of the first company (or the index).
TradeRecordC& AddOption(TradingGame& g, std::uint8_t kind, bool index, int series, double premium) {
  // The option starts as a stock position of 10 at a price of 2.0 with 55 commission, and the
  // fields below turn it into contracts. Kind, series, multiplier and expiry are set before the
  // form opens, so its first fill already sees an option.
  TradeRecordC& r = g.AddPosition(10, 2.0, 55.0);
  r.enTradeKind = kind;
  r.bIsIndex = index ? 1 : 0;
  r.iSeries = static_cast<std::int16_t>(series);
  r.liMultiplier = 100;
  r.dStrike = 15.0;
  r.ExpiryDate = DateC(20, 2, 0, DateC::kFriday);
  // An index option takes its name and its premium from the index series. A company option keeps
  // the names AddPosition gave it and is priced from the first company's series. The premium goes
  // on the market's series and not on the record, because the form values a holding at the current
  // premium.
  if (index) {
    r.sSecurity = r.sSymbol = "Index";
    g.State().IndexOptions->At(series).dLastPremium = premium;
  } else {
    g.Company(0).EquityOptions.At(series).dLastPremium = premium;
  }
  return r;
}
}  // namespace

// QTest runs each private slot as a test. The helpers stand in the plain private section so that
// they are not taken for tests. Every test builds its own TradingGame, so none depends on what
// another left behind.
class TradingAccountFormTest : public QObject {
  Q_OBJECT

 private:
  // Collects the serials passed to each command, one list per button, so a test sees both which
  // command ran and for which position.
  struct Opened {
    std::vector<std::uint64_t> sold, closedOut, exercised;
  };
  // Without an Opened the commands stay empty, which the form takes as having no windows to open
  // and keeps the position buttons off. The lambdas keep the pointer, so the Opened must live as
  // long as the form can still call them.
  TTradingAccountForm* Open(TradingGame& g, Opened* opened = nullptr) {
    AccountCommands commands;
    if (opened) {
      commands.sell = [opened](std::uint64_t s) { opened->sold.push_back(s); };
      commands.closeOut = [opened](std::uint64_t s) { opened->closedOut.push_back(s); };
      commands.exercise = [opened](std::uint64_t s) { opened->exercised.push_back(s); };
    }
    auto* form = g.Show(new TTradingAccountForm(g.services, g.session, std::move(commands)));
    // The frame is brought to the opening size by hand, as no main window is here to do it.
    form->Frame()->resize(TTradingAccountForm::OpeningSize());
    return form;
  }

 private slots:
  void anEmptyAccountShowsItsEmptyGrids() {
    TradingGame g;
    // All three commands are supplied, so the disabled buttons checked below come from the missing
    // position and not from a missing command.
    Opened opened;
    auto* form = Open(g, &opened);
    QCOMPARE(form->windowTitle(), QStringLiteral("Trading Account Statement"));
    QTableWidget* unfilled = form->UnfilledOrdersGrid();
    QTableWidget* portfolio = form->PortfolioGrid();
    QCOMPARE(unfilled->columnCount(), 12);
    QCOMPARE(portfolio->columnCount(), 11);
    QCOMPARE(unfilled->horizontalHeaderItem(11)->text(), QStringLiteral("Open/Second"));
    QCOMPARE(portfolio->horizontalHeaderItem(2)->text(), QStringLiteral("Type"));
    // An empty grid still has one row, which carries the message in column 2. A row count of 1
    // therefore does not prove that there is an order.
    QCOMPARE(unfilled->rowCount(), 1);
    QCOMPARE(Cell(unfilled, 0, 2), QStringLiteral("No unfilled orders"));
    QCOMPARE(Cell(unfilled, 0, 0), QString());
    QCOMPARE(Cell(portfolio, 0, 2), QStringLiteral("No trades"));
    QVERIFY(!form->CancelButton()->isEnabled());
    QVERIFY(!form->SellButton()->isEnabled());
    QVERIFY(!form->CloseOutButton()->isEnabled());
    QVERIFY(!form->ExerciseButton()->isEnabled());
    // With neither shares nor options held, both percentages show 0 instead of the result of a
    // division by zero.
    QCOMPARE(Value(form, "sPerCentShares"), QStringLiteral("0"));
    QCOMPARE(Value(form, "sPerCentOptions"), QStringLiteral("0"));
    QCOMPARE(Value(form, "sAvailCash"), QStringLiteral("10000"));
    // Rows of 18 pixels in bold; columns at least as wide as designed.
    QCOMPARE(unfilled->verticalHeader()->defaultSectionSize(), 18);
    QVERIFY(unfilled->font().bold());
    QVERIFY(!unfilled->verticalHeader()->isVisible());
    QVERIFY(unfilled->columnWidth(2) >= 118);
    QVERIFY(portfolio->columnWidth(2) >= 117);
  }

  void summedTotalsShowWithoutTheirResidue() {
    TradingGame g;
    double sum = 0;
    // 0.05 has no exact binary form, so 3584 additions drift away from 179.2. The same sum goes
    // into the cash, the dividends and the commission, and each label has to drop the residue on
    // its own.
    for (int day = 0; day < 3584; ++day) sum += 0.05;  // 179.2000000000065
    g.State().PersonalInfo->dAvailCash = sum;
    g.State().PersonalInfo->dDivInc = sum;
    g.State().Broker->dTotalCommission = sum;
    g.AddPosition(500, 15.0, 65.0);
    auto* form = Open(g);
    for (const char* total : {"sAvailCash", "sTotalDividends", "sTotalCommPaid"})
      QCOMPARE(Value(form, total), QStringLiteral("179.2"));
  }

  void aPositionWithASaleOrderIsListedTwice() {
    TradingGame g;
    TradeRecordC& r = g.AddPosition(500, 15.0, 65.0);
    // The pending sale lives in the same record as the holding: the kind changes and the secondary
    // fields hold the order's quantity, price and date, while the 500 shares bought stay as they
    // were.
    r.enTradeKind = tkSellStock;
    r.liSecQuantity = 200;
    r.dSecPrice = 16.5;
    r.SecDate = DateC(16, 1, 0, DateC::kThursday);
    auto* form = Open(g);
    // The order row counts only the 200 shares on sale: 200 at 16.5 makes 3300 and 200 at 15 makes
    // 3000. The type still reads Long Equity although the record's kind is now tkSellStock.
    QCOMPARE(Row(form->UnfilledOrdersGrid(), 0), (QStringList{"200", "ALD", "Long Equity", "1/16/0", "16.5", "3300",
                                                              "15", "3000", "N/A", "N/A", "N/A", "Secondary"}));
    // A waiting sale takes nothing off the portfolio, which keeps all 500 shares and their value
    // of 7500 until the order is filled.
    QCOMPARE(Row(form->PortfolioGrid(), 0),
             (QStringList{"500", "ALD", "Long Equity", "1/15/0", "15", "7500", "15", "7500", "N/A", "N/A", "N/A"}));
    QVERIFY(form->CancelButton()->isEnabled());
    QCOMPARE(Value(form, "sMVShares"), QStringLiteral("7500"));
    QCOMPARE(Value(form, "sCommOnSecurities"), QStringLiteral("65"));
  }

  void cancellingASaleAndABuy() {
    TradingGame g;
    TradeRecordC& sale = g.AddPosition(500, 15.0, 65.0);
    sale.enTradeKind = tkSellStock;
    sale.liSecQuantity = 200;
    sale.dSecPrice = 16.5;
    TradeRecordC& buy = g.AddBuyOrder(100, 14.0);
    auto* form = Open(g);
    QTableWidget* unfilled = form->UnfilledOrdersGrid();
    QCOMPARE(unfilled->rowCount(), 2);

    // No leaves the order.
    ClickRow(unfilled, 0);
    g.services.answer = false;
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    QCOMPARE(g.services.lastQuestion, QStringLiteral("Do you want to cancel the sale of \n200 ALD shares at 16.5 ?"));
    QCOMPARE(sale.enTradeKind, std::uint8_t{tkSellStock});

    g.services.answer = true;
    // The row is not clicked again, so this also shows that answering No left the sale selected.
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    // Cancelling a sale turns the record back into the plain holding it was: 500 shares, no
    // secondary quantity, and not finished.
    QCOMPARE(sale.enTradeKind, std::uint8_t{tkLongEquity});
    QCOMPARE(sale.liQuantity, 500);
    QCOMPARE(sale.liSecQuantity, 0);
    // Exactly one code in the list means that the cancelled order was announced once and the
    // refused one not at all.
    QCOMPARE(g.host.codes, std::vector<int>{kTradeListChangedCode});
    QCOMPARE(unfilled->rowCount(), 1);

    // With the sale gone the purchase has moved up from row 1 to row 0.
    ClickRow(unfilled, 0);
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    QCOMPARE(g.services.lastQuestion, QStringLiteral("Do you want to cancel the purchase of \n100 ALD shares at 14 ?"));
    // A purchase never filled has no holding to return to, so its record is marked finished and
    // stays in the list. That keeps the reference valid for this check.
    QCOMPARE(buy.bFinished, std::uint8_t{1});
    QCOMPARE(Cell(unfilled, 0, 2), QStringLiteral("No unfilled orders"));
    QVERIFY(!form->CancelButton()->isEnabled());
  }

  void anExerciseOrderCannotBeCancelled() {
    TradingGame g;
    TradeRecordC& r = AddOption(g, tkExerciseCall, false, 1, 1.5);
    r.liSecQuantity = 10;
    auto* form = Open(g);
    // The answer is set to yes so that a question asked by mistake would go through and change the
    // kind, which the last check would notice.
    g.services.answer = true;
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    // The refusal comes as an information in place of the question, so the player is not asked
    // about something that cannot be done.
    QCOMPARE(g.services.questions, 0);
    QCOMPARE(g.services.informations.size(), std::size_t{1});
    QVERIFY(g.services.informations[0].startsWith(QStringLiteral("Sorry! Your order to exercise ")));
    QCOMPARE(r.enTradeKind, std::uint8_t{tkExerciseCall});
  }

  void anOrderFilledWhileTheQuestionWasOpenStays() {
    TradingGame g;
    TradeRecordC& buy = g.AddBuyOrder(100, 14.0);
    auto* form = Open(g);
    // The answer must be yes here; with No the order would stay in any case and the test would
    // prove nothing.
    g.services.answer = true;
    // The fill happens as the player reads the question.
    buy.bOpenFilled = 1;
    // The form was not notified of the fill, so its grid still lists the order. Cancelling has to
    // look at the record itself and not rely on the row shown.
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    QCOMPARE(buy.bFinished, std::uint8_t{0});
    QCOMPARE(g.services.informations.back(),
             QStringLiteral("This order is no longer waiting to be filled, so nothing was cancelled."));
  }

  void percentagesOfSharesAndOptions() {
    // Each percentage is a part of shares plus options, without the cash: 8025 of 10000 is 80.25.
    // In the second case 66.666... shows as 66.7 and 33.333... as 33.35, both taken up to the next
    // multiple of 0.05, so the two need not add up to 100.
    const struct {
      double shares, options;
      const char *pcShares, *pcOptions;
    } cases[] = {{8025, 1975, "80.25", "19.75"}, {2000, 1000, "66.7", "33.35"}};
    for (const auto& c : cases) {
      TradingGame g;
      // Every close becomes 25 while the shares were bought at 15, so the expected value is
      // reached only from the market price. 8025 / 25 gives 321 shares and 2000 / 25 gives 80.
      for (auto& day : g.Company(0).Stock.DailyRecords) day.dClose = 25.0;
      g.AddPosition(static_cast<std::int32_t>(c.shares / 25), 15.0, 45.0);
      // Ten index contracts of 100 shares at the premium.
      AddOption(g, tkLongOption, true, 2, c.options / 1000);
      auto* form = Open(g);
      QCOMPARE(Value(form, "sMVShares"), QString::number(c.shares));
      QCOMPARE(Value(form, "sMVOptions"), QString::number(c.options));
      QCOMPARE(Value(form, "sPerCentShares"), QString::fromLatin1(c.pcShares));
      QCOMPARE(Value(form, "sPerCentOptions"), QString::fromLatin1(c.pcOptions));
    }
  }

  void positionButtonsFollowTheSelectedRow() {
    TradingGame g;
    Opened opened;
    const TradeRecordC& stock = g.AddPosition(100, 15.0, 45.0);
    const TradeRecordC& bought = AddOption(g, tkLongOption, false, 1, 1.5);
    const TradeRecordC& written = AddOption(g, tkShortOption, true, 3, 1.5);
    auto* form = Open(g, &opened);
    QTableWidget* portfolio = form->PortfolioGrid();
    // The rows follow the order in which the positions were added. Shares can only be sold, a
    // bought option can be closed out or exercised, and a written one can only be closed out.
    const struct {
      int row;
      bool sell, closeOut, exercise;
    } cases[] = {{0, true, false, false}, {1, false, true, true}, {2, false, true, false}};
    for (const auto& c : cases) {
      ClickRow(portfolio, c.row);
      QCOMPARE(form->SellButton()->isEnabled(), c.sell);
      QCOMPARE(form->CloseOutButton()->isEnabled(), c.closeOut);
      QCOMPARE(form->ExerciseButton()->isEnabled(), c.exercise);
    }
    ClickRow(portfolio, 0);
    QTest::mouseClick(form->SellButton(), Qt::LeftButton);
    ClickRow(portfolio, 1);
    QTest::mouseClick(form->ExerciseButton(), Qt::LeftButton);
    ClickRow(portfolio, 2);
    QTest::mouseClick(form->CloseOutButton(), Qt::LeftButton);
    // Each list holds one serial and no more, so no button reached another button's command or
    // acted on a row selected earlier.
    QCOMPARE(opened.sold, std::vector<std::uint64_t>{stock.Serial()});
    QCOMPARE(opened.exercised, std::vector<std::uint64_t>{bought.Serial()});
    QCOMPARE(opened.closedOut, std::vector<std::uint64_t>{written.Serial()});
  }

  void withoutTheirWindowsThePositionButtonsStayOff() {
    TradingGame g;
    AddOption(g, tkLongOption, false, 1, 1.5);
    auto* form = Open(g);
    ClickRow(form->PortfolioGrid(), 0);
    // The same kind of row turns both buttons on in the test above; here only the missing commands
    // keep them off.
    QVERIFY(!form->CloseOutButton()->isEnabled());
    QVERIFY(!form->ExerciseButton()->isEnabled());
  }

  void theSelectionMovesUpWhenTheLastRowGoes() {
    TradingGame g;
    g.AddPosition(100, 15.0, 45.0);
    g.AddPosition(200, 15.0, 45.0);
    TradeRecordC& last = g.AddPosition(300, 15.0, 45.0);
    auto* form = Open(g);
    ClickRow(form->PortfolioGrid(), 2);
    // Finishing the position takes it out of the grid only at the next refresh, which the
    // notification brings. Row 2 was selected and no longer exists, so the selection falls back to
    // row 1, the new last row.
    last.bFinished = 1;
    form->Notify(kTradeListChangedCode);
    QCOMPARE(form->PortfolioGrid()->rowCount(), 2);
    QCOMPARE(SelectedRow(form->PortfolioGrid()), 1);
    QVERIFY(form->SellButton()->isEnabled() == false);  // no sell window in this test
    // A selection that still exists stays where it is.
    ClickRow(form->PortfolioGrid(), 0);
    form->Notify(kTradeListChangedCode);
    QCOMPARE(SelectedRow(form->PortfolioGrid()), 0);
  }

  void doubleClickOpensTheSecuritysWindow() {
    TradingGame g;
    g.AddPosition(100, 15.0, 45.0);
    AddOption(g, tkLongOption, true, 2, 1.5);
    std::vector<std::string> statements;
    int indexWindows = 0;
    AccountCommands commands;
    commands.openStatement = [&statements](CompanyC& c) { statements.push_back(c.sName); };
    commands.openCompositeIndex = [&indexWindows] { ++indexWindows; };
    // Open supplies only the sell, close out and exercise commands, so this test builds the form
    // with the two it needs.
    auto* form = g.Show(new TTradingAccountForm(g.services, g.session, std::move(commands)));
    QTableWidget* portfolio = form->PortfolioGrid();
    for (int row : {0, 1}) {
      const QRect cell = portfolio->visualItemRect(portfolio->item(row, 1));
      // An item view accepts a double-click only on the item pressed last, so a single click on
      // the cell goes first.
      QTest::mouseClick(portfolio->viewport(), Qt::LeftButton, {}, cell.center());
      QTest::mouseDClick(portfolio->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Row 0 holds shares and leads to the company's statement, row 1 an index option and leads to
    // the index window. One call of each shows that the single click before it opened nothing.
    QCOMPARE(statements, std::vector<std::string>{"Alder Holdings"});
    QCOMPARE(indexWindows, 1);
  }

  void theIdleMarkerTravelsAndTurns() {
    TradingGame g;
    auto* form = Open(g);
    TIdleMarker* marker = form->IdleMarker();
    const int start = marker->x();
    QVERIFY(marker->MovingLeft());
    // The marker moves on notification 1135. Four of them take it 2 pixels to the left, half a
    // pixel each on average, so a single step may not show in x().
    for (int k = 0; k < 4; ++k) form->Notify(1135);
    QCOMPARE(marker->x(), start - 2);
    QCOMPARE(marker->Fill(), QColor(0, 128, 128));
    // Past 120 from the left it turns right with its colours swapped.
    marker->move(119, marker->y());
    form->Notify(1135);
    QVERIFY(!marker->MovingLeft());
    QCOMPARE(marker->Fill(), QColor(255, 0, 0));
    QCOMPARE(marker->Outline(), QColor(0, 128, 128));
    // At the right edge it turns back with the design colours.
    marker->move(form->width() - marker->width(), marker->y());
    form->Notify(1135);
    QVERIFY(marker->MovingLeft());
    QCOMPARE(marker->Fill(), QColor(0, 128, 128));
    // Without visual effects it hides.
    g.services.visual = false;
    form->Notify(1135);
    QVERIFY(marker->isHidden());
  }

  void growingPastTheOpeningSizeIsRefused() {
    TradingGame g;
    auto* form = Open(g);
    QMdiSubWindow* frame = form->Frame();
    // Lets the events of the opening run first, so that the beeps counted from here belong to the
    // resizing below.
    QTest::qWait(10);
    g.services.beeps = 0;
    frame->resize(700, 420);
    // The size may be put back only once events are handled, hence the retrying comparison. The
    // single beep checked next shows that restoring the size does not count as another attempt to
    // grow.
    QTRY_COMPARE(frame->size(), TTradingAccountForm::OpeningSize());
    QCOMPARE(g.services.beeps, 1);
    frame->resize(500, 300);
    // Gives a late correction time to arrive before the smaller size is taken as accepted.
    QTest::qWait(10);
    QCOMPARE(frame->size(), QSize(500, 300));
    QCOMPARE(g.services.beeps, 1);
  }

  void closeAndHelp() {
    TradingGame g;
    auto* form = Open(g);
    // The QPointer turns null when the form is deleted, which is how the end of the test sees it
    // go. The plain pointer must not be used after the button is released.
    QPointer<TTradingAccountForm> alive(form);
    form->Notify(1137);
    QCOMPARE(g.services.helpContexts, std::vector<int>{15});
    // Holding Close down turns the window fuchsia.
    QTest::mousePress(form->CloseButton(), Qt::LeftButton);
    QCOMPARE(form->palette().color(QPalette::Window), QColor(255, 0, 255));
    // Drops the tunes played so far, so that the list holds only what releasing the button plays.
    g.services.tunes.clear();
    QTest::mouseRelease(form->CloseButton(), Qt::LeftButton);
    QCOMPARE(g.services.tunes, std::vector<int>{kCloseTune});
    // The form is still alive when the release returns to the test and is deleted from the event
    // loop, so the check has to retry.
    QTRY_VERIFY(!alive);
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included here,
// after the class, or its meta-object would not link.
QTEST_MAIN(TradingAccountFormTest)
#include "trading_account_form_test.moc"
