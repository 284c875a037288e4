// The trading commands of the main window: the menu items and the Listed
// Companies pop-up that lead to the trading windows, the sell window opened
// from the statement, the confirmation mail of a day step, and closing the
// game with these windows open.
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "game/day_cycle.h"
#include "test_main_form.h"
#include "ui/market/company_form.h"
#include "ui/trading/broker_form.h"
#include "ui/trading/buy_stock_form.h"
#include "ui/trading/mail_form.h"
#include "ui/trading/secondary_form1.h"
#include "ui/trading/trading_account_form.h"

namespace {
// The tests find these companies by name, in the list window or with CompanyNamed. The one
// exception takes Companies[0] for Zephyr Mills, so the first name should keep its place.
const std::vector<std::string> kNames{"Zephyr Mills", "Amberline Rail", "Kestrel Foods"};

template <class Form>
QList<Form*> Windows(TMainForm& form) {
  // Collects the open windows of one type in the order of ChildForms. The mail test depends on
  // that order when it tells the first mail from the second.
  QList<Form*> found;
  for (TChildForm* child : form.ChildForms())
    if (auto* f = qobject_cast<Form*>(child)) found << f;
  return found;
}

void SelectCompany(TMainForm& form, const QString& name) {
  // The Listed Companies window must be open, as it is once a game has started, and the name must
  // match a row exactly. The click goes through the viewport, so the selection changes the way it
  // does for a player.
  auto* companies = qobject_cast<TCompanyForm*>(form.FindChild(kListedCompaniesCaption));
  QListWidget* list = companies->List();
  const QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).front();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// What has the focus: a field or button by its name, a radio item by its caption.
QString FocusName() {
  QWidget* focus = QApplication::focusWidget();
  // A placeholder name makes a lost focus show up in a failed comparison as a readable word.
  if (!focus) return QStringLiteral("(none)");
  if (auto* item = qobject_cast<QRadioButton*>(focus)) return item->text();
  return focus->objectName();
}

// The controls the focus meets from where it is, pressing Tab after each.
QStringList TabWalk(int steps) {
  // The name is noted before Tab is pressed, so the focus ends one control beyond the last name
  // returned. A walk one step longer than the number of controls ends on the name it began with,
  // which proves that the circle is closed.
  QStringList met;
  for (int i = 0; i < steps; ++i) {
    met << FocusName();
    // The focus widget is asked for anew at each step, since the Tab before it has moved the
    // focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  return met;
}

// The caption must match with its ampersand and dots. A caption that is not in the menu gives
// nullptr, which the callers do not expect.
QAction* PopUpItem(TMainForm& form, const QString& caption) {
  auto* companies = qobject_cast<TCompanyForm*>(form.FindChild(kListedCompaniesCaption));
  for (QAction* a : companies->TradePopUp()->actions())
    if (a->text() == caption) return a;
  return nullptr;
}
}  // namespace

// Each test declares its dialogs before the form that uses them. C++ destroys locals in reverse
// order, so the form goes first and never outlives the dialogs it was given.
class TradingMenusTest : public QObject {
  Q_OBJECT

 private:
  // The directory lasts as long as the test object and is removed with it, so the market file
  // written once serves all the tests.
  QTemporaryDir dir_;
  QString market_;

  void StartGame(TestMainForm& form, ScriptedDialogs& dialogs) {
    // The file name has to be queued before the New command runs, because the command asks for the
    // market file while it is being handled.
    dialogs.openFiles.push_back(market_);
    // The window is given a fixed size and shown, as some tests click in its child windows and
    // measure where they are placed.
    form.resize(1000, 760);
    form.show();
    form.FileNewItemClick();
    QVERIFY(form.GameIsOpen());
  }

  // A purchase of the company filled at its last close.
  TradeRecordC& FilledPurchase(TMainForm& form, const std::string& name) {
    // The record goes straight into the trade list without the buy window, the cash or a
    // notification. Tests that read the statement therefore add the purchase before they open it.
    GameState& state = form.Session().State();
    CompanyC& company = *CompanyNamed(state.Companies, name);
    auto r = std::make_unique<TradeRecordC>();
    r->sSecurity = company.sName;
    r->sSymbol = company.Stock.sSymbol;
    r->OpenDate = state.Timer->Today;
    r->liQuantity = 100;
    r->dPrice = company.Stock.DailyRecords[1].dClose;
    r->dOpenComm = 45;
    r->bOpenFilled = 1;
    // The list owns its records through unique_ptr. After the move r is empty, but the record
    // itself stays where it is, so the returned reference survives later additions and ends only
    // when the record is removed.
    state.TradeRecords.push_back(std::move(r));
    return *state.TradeRecords.back();
  }

 private slots:
  // QTest calls this once before the first test. If the directory cannot be made, the failure here
  // keeps the other tests from running.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    market_ = WriteTestMarket(dir_.path(), kNames);
  }

  void withoutAGameTheCommandsAskForOne() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    // StartGame is left out on purpose. Each command has to answer with a message of its own and
    // open nothing.
    for (const char* item :
         {"Buy &stock...", "&Trading account...", "Ca&ncel order...", "&Broker's commission schedule..."})
      form.MenuAction(QString::fromLatin1(item))->trigger();
    const QString tail = QStringLiteral(" requires an open game!\nSelect an option from the \"File\" menu.");
    // The cancel command gives the same message as the account command, because orders are
    // cancelled in the statement and both lead there.
    QCOMPARE(dialogs.informations,
             (QStringList{"Buying stock" + tail, "Trading Account Statement" + tail, "Trading Account Statement" + tail,
                          "Taviro Deep Deep Discount Broker" + tail}));
    QVERIFY(form.ChildForms().isEmpty());
  }

  void everyAccountItemLeadsToTheOneStatement() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    for (const char* item :
         {"&Trading account...", "Sell s&tock...", "&Close out...", "E&xercise...", "Ca&ncel order..."})
      form.MenuAction(QString::fromLatin1(item))->trigger();
    // Five commands and one window: the first command opens the statement and the others find it
    // and bring it forward.
    const QList<TTradingAccountForm*> accounts = Windows<TTradingAccountForm>(form);
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts[0]->Frame()->size(), TTradingAccountForm::OpeningSize());
    QCOMPARE(form.MdiArea()->activeSubWindow(), accounts[0]->Frame());
  }

  void buyStockWithoutASelectedCompanyAsksForOne() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    // Removes whatever starting the game has reported, so that the whole list can be compared
    // below.
    dialogs.informations.clear();
    form.MenuAction(QStringLiteral("Buy &stock..."))->trigger();
    QCOMPARE(form.StatusBarLabel()->text(),
             QStringLiteral("Select company; then right-click or press Ctrl + Enter for trade selections"));
    // The dialog gives the same advice as the status bar, but with a line break before Ctrl and a
    // full stop at the end. The two texts have to be kept in step by hand.
    QCOMPARE(dialogs.informations,
             QStringList{"Select company; then right-click or press \nCtrl + Enter for trade selections."});
    // The Listed Companies window comes to the front, since that is where the player has to make
    // the choice.
    QCOMPARE(form.MdiArea()->activeSubWindow()->windowTitle(), kListedCompaniesCaption);
    QVERIFY(Windows<TBuyStockForm>(form).isEmpty());
  }

  void buyStockOpensAWindowForTheSelectedCompanyEachTime() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    SelectCompany(form, QStringLiteral("Amberline Rail"));
    form.MenuAction(QStringLiteral("Buy &stock..."))->trigger();
    // The menu and the pop-up lead to the same command. Unlike the statement, the buy window is
    // not reused, so the second call adds another.
    PopUpItem(form, QStringLiteral("Buy &stock..."))->trigger();
    const QList<TBuyStockForm*> buys = Windows<TBuyStockForm>(form);
    QCOMPARE(buys.size(), 2);
    for (TBuyStockForm* buy : buys) {
      QCOMPARE(buy->windowTitle(), QStringLiteral("Buy Amberline Rail Stock"));
      QCOMPARE(buy->Frame()->y(), 10);
      const int centre = buy->Frame()->x() + buy->Frame()->width() / 2;
      // Halving an odd width drops half a pixel on either side of the comparison, so a difference
      // of 1 still counts as centred.
      QVERIFY(std::abs(centre - form.MdiArea()->viewport()->width() / 2) <= 1);
      QVERIFY(!buy->Frame()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }
  }

  // A player who opens an order window types the quantity at once: it
  // replaces the opening one. Tab then meets the entry fields, the checked
  // item of each choice and the buttons, in the window's order.
  void theOrderWindowsOpenOnTheQuantityAndTabInTheirOrder() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    // A window that is not active has no focus widget, and the Tab walks below would have nothing
    // to send their keys to.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FilledPurchase(form, "Kestrel Foods");
    form.MenuAction(QStringLiteral("&Trading account..."))->trigger();
    TTradingAccountForm* account = Windows<TTradingAccountForm>(form).front();
    QTest::mouseClick(account->SellButton(), Qt::LeftButton);
    TSecondaryForm1* sell = Windows<TSecondaryForm1>(form).front();
    QCOMPARE(FocusName(), QStringLiteral("sQuantity2"));
    // The sell window has 8 stops, so the ninth name is the first one again. AON and GTC stand for
    // the checked item of their groups, as Tab visits a group of radio buttons once.
    QCOMPARE(TabWalk(9), (QStringList{"sQuantity2", "sPrice2", "sPriceLimit", "AON", "GTC", "SellButton",
                                      "CancelButton", "CorpStatementButton", "sQuantity2"}));
    sell->CloseWindow();

    SelectCompany(form, QStringLiteral("Kestrel Foods"));
    form.MenuAction(QStringLiteral("Buy &stock..."))->trigger();
    QCOMPARE(FocusName(), QStringLiteral("sQuantity1"));
    // The digits are typed without clearing the field. The order below has 500 shares only if the
    // opening quantity was selected and is replaced by the first key.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
    // Nine stops here, one more than in the sell window because of sMargin. The tenth name closes
    // the circle and leaves the focus on sPrice1, which the next check confirms.
    QCOMPARE(TabWalk(10), (QStringList{"sQuantity1", "sPrice1", "sMargin", "sPriceLimit", "AON", "GTC", "BuyButton",
                                       "CancelButton", "CorpStatementButton", "sQuantity1"}));
    QCOMPARE(FocusName(), QStringLiteral("sPrice1"));
    // Five Tabs from sPrice1 pass sMargin, sPriceLimit, AON and GTC and arrive at BuyButton.
    TabWalk(5);
    QCOMPARE(FocusName(), QStringLiteral("BuyButton"));
    // Space presses the button that has the focus, so the order is placed without the mouse.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // New orders go to the end of the list, behind the purchase added at the start. This one is
    // not filled yet, unlike that purchase.
    const TradeRecordC& order = *form.Session().State().TradeRecords.back();
    QCOMPARE(order.enTradeKind, tkLongEquity);
    QCOMPARE(order.bOpenFilled, 0);
    QCOMPARE(order.liQuantity, 500);
  }

  // Closing a window brings back the one the player came from, and so on
  // back along the way, not the window opened first; a mail that came
  // meanwhile stays behind.
  void closingAWindowActivatesTheOneThePlayerCameFrom() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FilledPurchase(form, "Kestrel Foods");
    form.MenuAction(QStringLiteral("&Trading account..."))->trigger();
    TTradingAccountForm* account = Windows<TTradingAccountForm>(form).front();
    QTest::mouseClick(account->SellButton(), Qt::LeftButton);
    TSecondaryForm1* sell = Windows<TSecondaryForm1>(form).front();
    // The way so far is account, sell window, corporate statement. Closing them one after the
    // other has to lead back over the same windows.
    QTest::mouseClick(sell->CorpStatementButton(), Qt::LeftButton);
    TChildForm* statement = form.FindChild(QStringLiteral("Kestrel Foods"));
    QVERIFY(statement);
    QCOMPARE(form.MdiArea()->activeSubWindow(), statement->Frame());
    // The mail is now the newest window but must not take the place of the active one, nor count
    // as a step on the player's way.
    form.ShowConfirmationMail(*form.Session().State().TradeRecords.front());
    QCOMPARE(Windows<TMailForm>(form).size(), 1);
    QCOMPARE(form.MdiArea()->activeSubWindow(), statement->Frame());
    // Handles whatever opening the mail has left in the event queue, so a late activation cannot
    // be mistaken for the effect of a close.
    QCoreApplication::processEvents();

    statement->Frame()->close();
    // The sell window comes next, neither the mail as the newest window nor the account as the
    // first opened.
    QCOMPARE(form.MdiArea()->activeSubWindow(), sell->Frame());
    QTest::mouseClick(sell->CancelButton(), Qt::LeftButton);
    // The Cancel button's window goes only when events are handled, so the test waits for it
    // before it looks at the active window.
    QTRY_VERIFY(Windows<TSecondaryForm1>(form).isEmpty());
    QCOMPARE(form.MdiArea()->activeSubWindow(), account->Frame());
    // Activating the frame is not enough. The keyboard focus has to be inside the statement too,
    // or keys would still go elsewhere.
    QVERIFY(account->isAncestorOf(QApplication::focusWidget()));
  }

  void thePopUpLeadsToTheStatementToo() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    for (const char* item : {"Buy &stock...", "Sell s&tock...", "Buy or sell &options...", "&Close out...",
                             "E&xercise...", "Ca&ncel order..."})
      QVERIFY2(PopUpItem(form, QString::fromLatin1(item))->isEnabled(), item);
    PopUpItem(form, QStringLiteral("E&xercise..."))->trigger();
    QCOMPARE(Windows<TTradingAccountForm>(form).size(), 1);
  }

  void sellOpensFromTheStatementOnThePosition() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    TradeRecordC& position = FilledPurchase(form, "Kestrel Foods");
    form.MenuAction(QStringLiteral("&Trading account..."))->trigger();
    TTradingAccountForm* account = Windows<TTradingAccountForm>(form).front();
    // No row is clicked: with a single position the statement opens with it selected, and the
    // button is already on.
    QVERIFY(account->SellButton()->isEnabled());
    QTest::mouseClick(account->SellButton(), Qt::LeftButton);
    const QList<TSecondaryForm1*> sells = Windows<TSecondaryForm1>(form);
    QCOMPARE(sells.size(), 1);
    QCOMPARE(sells[0]->windowTitle(), QStringLiteral("Sell Kestrel Foods"));
    // The title shows only the company, which several positions could share. The serial proves
    // that the window belongs to this one.
    QCOMPARE(sells[0]->PositionSerial(), position.Serial());

    // A position sold or gone by the time the window is asked for is refused.
    const std::uint64_t serial = position.Serial();
    position.bFinished = 1;
    // The record is still in the list but finished, so the message speaks of a position no longer
    // held. Once the list is empty the same serial is not found at all and gets a different
    // message.
    form.OpenSellStockWindow(serial);
    QCOMPARE(dialogs.informations.back(), QStringLiteral("This position is no longer held, so it cannot be sold."));
    form.Session().State().TradeRecords.clear();
    form.OpenSellStockWindow(serial);
    QCOMPARE(dialogs.informations.back(),
             QStringLiteral("The trading account holds no order or position with this id."));
    // Still the one window from the button, so neither refusal opened another.
    QCOMPARE(Windows<TSecondaryForm1>(form).size(), 1);
  }

  void theTradingWindowsLeadToTheCorporateStatement() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    FilledPurchase(form, "Kestrel Foods");
    SelectCompany(form, QStringLiteral("Kestrel Foods"));
    form.MenuAction(QStringLiteral("Buy &stock..."))->trigger();
    TBuyStockForm* buy = Windows<TBuyStockForm>(form).front();
    QTest::mouseClick(buy->CorpStatementButton(), Qt::LeftButton);
    QVERIFY(form.FindChild(QStringLiteral("Kestrel Foods")));
    // From the statement a double-click on the position brings it forward again.
    form.MenuAction(QStringLiteral("&Trading account..."))->trigger();
    TTradingAccountForm* account = Windows<TTradingAccountForm>(form).front();
    QTableWidget* portfolio = account->PortfolioGrid();
    const QPoint cell = portfolio->visualItemRect(portfolio->item(0, 1)).center();
    // The click comes before the double-click because an item view ignores a double-click on an
    // item that was not pressed just before.
    QTest::mouseClick(portfolio->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(portfolio->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(form.MdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("Kestrel Foods"));
    // Counts the windows with the company's name as title, each match adding 1. A second statement
    // opened by the double-click would make it 2.
    int statements = 0;
    for (TChildForm* child : form.ChildForms()) statements += child->windowTitle() == QStringLiteral("Kestrel Foods");
    QCOMPARE(statements, 1);
  }

  void closeOutAndExerciseOpenTheClosingWindow() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    TradeRecordC& call = FilledPurchase(form, "Zephyr Mills");
    // Turns the filled purchase into 5 bought call contracts of 100 shares each. Expiry comes from
    // the company's own series 1, so record and market agree. All of it has to be set before the
    // statement opens and reads the record.
    call.enTradeKind = tkLongOption;
    call.iSeries = 1;
    call.liMultiplier = 100;
    call.liQuantity = 5;
    call.dStrike = 20;
    call.ExpiryDate = form.Session().State().Companies[0]->EquityOptions.At(1).ExpiryDate;
    form.MenuAction(QStringLiteral("&Trading account..."))->trigger();
    TTradingAccountForm* account = Windows<TTradingAccountForm>(form).front();
    QVERIFY(account->CloseOutButton()->isEnabled());
    QVERIFY(account->ExerciseButton()->isEnabled());
    // Only the number of windows is compared: each button adds one of its own, and closing out
    // does not reuse the window opened for exercising.
    const int before = form.ChildForms().size();
    QTest::mouseClick(account->ExerciseButton(), Qt::LeftButton);
    QCOMPARE(form.ChildForms().size(), before + 1);
    QTest::mouseClick(account->CloseOutButton(), Qt::LeftButton);
    QCOMPARE(form.ChildForms().size(), before + 2);
  }

  void theBrokerWindowOpensOnceAtItsSize() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    form.MenuAction(QStringLiteral("&Broker's commission schedule..."))->trigger();
    // The second call has to find the window already open; the count below would otherwise be 2.
    form.MenuAction(QStringLiteral("&Broker's commission schedule..."))->trigger();
    const QList<TBrokerForm*> brokers = Windows<TBrokerForm>(form);
    QCOMPARE(brokers.size(), 1);
    QCOMPARE(brokers[0]->Frame()->size(), QSize(498, 324));
  }

  void aDayStepMailsTheFillsAndKeepsThePlayersWindowActive() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    GameState& state = form.Session().State();
    state.Timer->bHolidaySet = 2;
    TradeRecordC& bought = FilledPurchase(form, "Zephyr Mills");
    // This purchase is filled but not yet mailed, so the day step owes the player its
    // confirmation. Thursday the 8th settles on Thursday the 15th, seven days later.
    bought.OpenDate = DateC(8, 1, 1, DateC::kThursday);
    TradeRecordC& sold = FilledPurchase(form, "Amberline Rail");
    sold.enTradeKind = tkSellStock;
    sold.bFinished = 1;
    // The opening of this record is marked as mailed, so only its sale is left to confirm. Without
    // this line a third mail would come and the count of 2 below would fail.
    sold.bOpenMailed = 1;
    // 100 shares at 25 make 2500, and the commission of 45 leaves the net 2455 that the mail must
    // show.
    sold.liSecQuantity = 100;
    sold.dSecPrice = 25;
    sold.dSecComm = 45;
    sold.SecDate = DateC(9, 1, 1, DateC::kFriday);
    form.MenuAction(QStringLiteral("&Trading account..."))->trigger();
    // Stands for the window the player is working in; it has to be active again, or still, after
    // the mails have opened.
    QMdiSubWindow* account = form.MdiArea()->activeSubWindow();

    QVERIFY(DailyStep(form.Session()));
    // The mails come in the order of the trade records, the purchase first and the sale second,
    // and the checks below depend on it.
    const QList<TMailForm*> mails = Windows<TMailForm>(form);
    QCOMPARE(mails.size(), 2);
    QCOMPARE(mails[0]->windowTitle(), QStringLiteral("Unopened Confirmation Mail"));
    QCOMPARE(mails[0]->Label(3)->text(), QStringLiteral("the following purchase on Thu  Jan 8, 001 of "));
    QCOMPARE(mails[0]->Label(8)->text(), QStringLiteral("Settle on Thu  Jan 15, 001"));
    QCOMPARE(mails[1]->Label(3)->text(), QStringLiteral("the following sale on Fri  Jan 9, 001 of "));
    QCOMPARE(mails[1]->Label(7)->text(), QStringLiteral("net $ 2455"));
    QCOMPARE(mails[1]->Label(8)->text(), QStringLiteral("Settle on Fri  Jan 16, 001"));
    QCOMPARE(mails[1]->Label(11)->text(), QStringLiteral("To: ") + QString::fromStdString(state.PersonalInfo->sName));
    QCOMPARE(form.MdiArea()->activeSubWindow(), account);
    const QRect area(QPoint(0, 0), form.MdiArea()->viewport()->size());
    // Each mail has to lie wholly inside the visible area. The check retries, as a window may get
    // its final place only when events are handled.
    for (TMailForm* mail : mails) QTRY_VERIFY(area.contains(mail->Frame()->geometry()));
  }

  void closingTheGameClosesTheTradingWindows() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    SelectCompany(form, QStringLiteral("Zephyr Mills"));
    form.MenuAction(QStringLiteral("Buy &stock..."))->trigger();
    form.MenuAction(QStringLiteral("&Trading account..."))->trigger();
    form.MenuAction(QStringLiteral("&Broker's commission schedule..."))->trigger();
    form.ShowConfirmationMail(FilledPurchase(form, "Zephyr Mills"));
    // Four of the seven are opened in this test: buy window, statement, commission schedule and
    // mail. The other three came with the game, the Listed Companies among them, so a change to
    // the opening windows changes this number.
    QCOMPARE(form.ChildForms().size(), 7);
    // The answers are scripted before the close command, which asks its questions while it runs.
    dialogs.answers = {true, false};
    form.FileCloseItemClick();
    QVERIFY(!form.GameIsOpen());
    // The game is closed at once, but its windows may disappear only through the event loop, so
    // this check retries while the one before it does not.
    QTRY_VERIFY(form.ChildForms().isEmpty());
  }
};

QTEST_MAIN(TradingMenusTest)
#include "trading_menus_test.moc"
