// The buy-or-sell-options window, opened from the Available Options list.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "game/game_state.h"
#include "options_game.h"
#include "ui/frame/help_form.h"
#include "ui/frame/tunes.h"
#include "ui/options/available_options_form.h"
#include "ui/options/b_s_optn_form.h"
#include "ui/options/quick_analysis_view.h"

namespace {
// The reminder expected on the status line when the window opens. Refusals replace it with their
// own text.
const QString kEighths = QStringLiteral("1/8 = .125     3/8 = .375     5/8 = .625     7/8 = .875");
// The list's first index row: three companies trade options.
constexpr int kFirstIndexRow = 25;

}  // namespace

class BuySellOptionsFormTest : public QObject {
  Q_OBJECT

 private:
  // Owns the directory that holds the market, which is removed together with this member.
  QTemporaryDir dir_;
  QString market_;

  // Opens the list, picks the row (from 1) and chooses Buy or Sell from its pop-up menu.
  TB_S_OptnForm* Open(OptionsGame& game, int row, bool buy) {
    // Reuses a list that is already open, so one test can open several buy-or-sell windows from
    // the same list.
    auto* list = game.Window<TAvailableOptionsForm>(kAvailableOptionsCaption);
    if (!list) {
      game.form->MenuAction(QStringLiteral("&Available options..."))->trigger();
      list = game.Window<TAvailableOptionsForm>(kAvailableOptionsCaption);
    }
    QTableWidget* grid = list->Grid();
    // The row must be scrolled into view before its rectangle is taken, or the click would miss
    // the viewport. Index rows from 25 on depend on this most.
    grid->scrollToItem(grid->item(row - 1, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row - 1, 0)).center());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
    QMenu* menu = list->BuySellPopUp();
    QAction* choice = buy ? list->BuyOption() : list->SellOption();
    // Clicks the entry in the pop-up that Ctrl + Enter has just opened. The row selected above
    // decides which series the new window gets.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(choice).center());
    // Drops the hint the list shows when it opens, so tests that check messages see only those of
    // the buy-or-sell window.
    game.dialogs.informations.clear();
    game.dialogs.captions.clear();
    return game.Newest<TB_S_OptnForm>();
  }

 private slots:
  // Runs once before the tests; a failed check here skips them all.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    market_ = WriteTestMarket(dir_.path(), OptionTestCompanies());
  }

  void opensOnTheSeriesWithOneContractAtItsLastPremium() {
    OptionsGame game(market_);
    // Row 5 is the fifth series of SYM0, a call with strike 25. Its last premium of 1.625 becomes
    // the proposed price.
    TB_S_OptnForm* form = Open(game, 5, true);
    QVERIFY(form);
    const std::string expiry = game.Company(0).EquityOptions.At(5).ExpiryDate.ShortDateText();
    QCOMPARE(form->windowTitle(), QString::fromStdString("Opening purchase. Buy SYM0 " + expiry + " 25 Calls"));
    QCOMPARE(form->QuantityEdit()->text(), QStringLiteral("1"));
    QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("1.625"));
    QCOMPARE(form->LimitEdit()->text(), QStringLiteral("0"));
    // These are the defaults an order gets when the player touches neither group: the first way to
    // fill and the second time limit.
    QCOMPARE(form->FillGroup()->ItemIndex(), 0);
    QCOMPARE(form->TimeGroup()->ItemIndex(), 1);
    QCOMPARE(form->ActionButton()->text(), QStringLiteral("Buy"));
    QCOMPARE(form->StatementButton()->text(), QStringLiteral("Corporate Statement"));
    // Equity and index windows share one analysis view and differ in which of its two groups is
    // visible; the index window below must show the reverse.
    QVERIFY(form->Analysis()->NineRowGroup()->isVisible());
    QVERIFY(!form->Analysis()->OneColumnGroup()->isVisible());
    QCOMPARE(form->StatusLine()->text(), kEighths);

    // Row 25 + 6 = 31 is the index's seventh series, 31 - 24 = 7, a put with strike 997.
    TB_S_OptnForm* index = Open(game, kFirstIndexRow + 6, false);
    const std::string indexExpiry = game.State().IndexOptions->At(7).ExpiryDate.ShortDateText();
    QCOMPARE(index->windowTitle(),
             QString::fromStdString("Opening sale. Sell/Write Index " + indexExpiry + " 997 Puts"));
    QCOMPARE(index->ActionButton()->text(), QStringLiteral("Sell"));
    QCOMPARE(index->StatementButton()->text(), QStringLiteral("Composite Index"));
    QVERIFY(!index->Analysis()->NineRowGroup()->isVisible());
    QVERIFY(index->Analysis()->OneColumnGroup()->isVisible());
  }

  void statementButtonOpensTheUnderlyingsWindowOnce() {
    OptionsGame game(market_);
    ClickButton(Open(game, 5, true)->StatementButton());
    QVERIFY(game.form->FindChild(QStringLiteral("Zephyr Mills")));
    ClickButton(Open(game, kFirstIndexRow, false)->StatementButton());
    QVERIFY(game.form->FindChild(QStringLiteral("Taviro Composite Index")));
    // Row 6 belongs to the company whose statement is already open. The windows are counted after
    // this form has opened, so only a second statement window could change the number.
    TB_S_OptnForm* again = Open(game, 6, false);
    const int windows = game.form->ChildForms().size();
    ClickButton(again->StatementButton());
    QCOMPARE(game.form->ChildForms().size(), windows);
  }

  void buttonsStayUnderTheMouseWhileHeld() {
    OptionsGame game(market_);
    game.State().Prefs->bVisualEffects = 1;
    TB_S_OptnForm* form = Open(game, 5, true);
    // With visual effects on, pressing a button redraws the window, and the button must not move
    // away from the mouse while that happens.
    QVERIFY(StaysInPlaceWhileHeld(form->ActionButton()));
    QVERIFY(StaysInPlaceWhileHeld(form->CancelButton()));
    // Holding the buttons must not have triggered them: the window is still open.
    QCOMPARE(game.Newest<TB_S_OptnForm>(), form);
  }

  // 20 calls with strike 25 at 1.5, the stock's last close 27.
  void analysisOfTwentyBoughtCalls() {
    OptionsGame game(market_);
    CompanyC& zephyr = game.Company(0);
    // Strike and close are set before the window opens, so its first computation already uses
    // them. The close in record 1 is the one the analysis takes as the last trading day's.
    zephyr.EquityOptions.At(5).dStrike = 25;
    zephyr.Stock.DailyRecords[1].dClose = 27;
    TB_S_OptnForm* form = Open(game, 5, true);
    // Leaving the quantity field moves the focus on to the premium field, which the next line
    // checks. Twenty contracts are exactly the broker's limit for stock options, so no message may
    // appear.
    EnterInto(form->QuantityEdit(), QStringLiteral("20"));
    QVERIFY(form->PremiumEdit()->hasFocus());
    EnterInto(form->PremiumEdit(), QStringLiteral("1.5"));
    QVERIFY(game.dialogs.informations.isEmpty());

    const BrokerC& broker = *game.State().Broker;
    // One contract stands for 100 shares, so 20 contracts are 2000. The commissions come from the
    // broker itself, which keeps the test independent of its rates.
    const double c1 = broker.EquityOptionCommission(20, 1.5);
    const double c2 = broker.StockCommission(2000, 25);
    const double c3 = broker.StockCommission(2000, 27);
    const double R3 = 2000 * 1.5 + c1;
    // Traced with the numbers: 54000 from the sale, less 3000 premium, less 50000 for the shares,
    // leaves 1000 before the three commissions. Whether a profit or a loss remains depends on
    // those commissions.
    const double net = 2000 * 27 - (R3 + 2000 * 25 + c2) - c3;
    QCOMPARE(Value(form, 1), QStringLiteral("3000"));
    QCOMPARE(Value(form, 2), Number(c1));
    QCOMPARE(Value(form, 3), Number(R3));
    QCOMPARE(Value(form, 4), QStringLiteral("50000"));
    QCOMPARE(Value(form, 5), Number(c2));
    QCOMPARE(Value(form, 6), Number(R3 + 50000 + c2));
    QCOMPARE(Value(form, 7), QStringLiteral("54000"));
    QCOMPARE(Value(form, 8), Number(c3));
    // The sign appears only in the caption; the amount beside it is always shown without one.
    QCOMPARE(Caption(form, 9), net < 0 ? QStringLiteral("= Net loss:") : QStringLiteral("= Net profit:"));
    QCOMPARE(Value(form, 9), Number(std::fabs(net)));
    QCOMPARE(Line(form, 10), QStringLiteral("* Based on last trading day's close"));
    // A buyer who does not exercise loses what was paid, the premium plus its commission. Only the
    // beginning is compared because more text follows on the line.
    QVERIFY(Line(form, 11).startsWith("Loss if not exercised $ " + Number(R3) + "   "));
    QVERIFY(Line(form, 12).startsWith(QStringLiteral("Underlying stock must rise above $ ")));
  }

  void rowCaptionsOfEveryVariant() {
    // Rows 5 and 7 are a call and a put of SYM0; index rows 29 and 31 are the index's fifth and
    // seventh series, again a call and a put. A bought call and a written put buy the shares at
    // the strike, a bought put and a written call buy them at market. Index options settle the
    // difference between two levels, so they need only six captions.
    const struct {
      int row;
      bool buy;
      std::vector<const char*> captions;
    } cases[] = {
        {5,
         true,
         {"- Premium paid:", "- Commission:", "= Total paid:", "- Buy at strike:", "- Comm to exercise:",
          "= Total paid:", "+ Sold at market * :", "- Comm to sell:"}},
        {7,
         true,
         {"- Premium paid:", "- Commission:", "= Total paid:", "- Buy at market * :", "- Comm to buy:", "= Total paid:",
          "+ Strike rec'd on exercise:", "- Comm to sell:"}},
        {5,
         false,
         {"+ Premium rec'd:", "- Commission:", "= Total rec'd:", "- Buy at market * :", "- Comm to buy:",
          "= Total paid:", "+ Strike rec'd on exercise:", "- Comm to sell:"}},
        {7,
         false,
         {"+ Premium rec'd:", "- Commission:", "= Total rec'd:", "- Buy at strike:", "- Comm to exercise:",
          "= Total paid:", "+ Sold at market * :", "- Comm to sell:"}},
        {kFirstIndexRow + 4,
         true,
         {"- Premium paid:", "- Commission:", "= Total paid:", "+ Index level settlement value * :",
          "- Strike level value:", "- Exercise comm:"}},
        {kFirstIndexRow + 6,
         true,
         {"- Premium paid:", "- Commission:", "= Total paid:", "+ Strike level value:",
          "- Index level settlement value * :", "- Exercise comm:"}},
        {kFirstIndexRow + 4,
         false,
         {"+ Premium rec'd:", "- Commission:", "= Total rec'd:", "+ Index level settlement value * :",
          "- Strike level value:", "- Exercise comm:"}},
        {kFirstIndexRow + 6,
         false,
         {"+ Premium rec'd:", "- Commission:", "= Total rec'd:", "+ Strike level value:",
          "- Index level settlement value * :", "- Exercise comm:"}},
    };
    OptionsGame game(market_);
    for (const auto& c : cases) {
      TB_S_OptnForm* form = Open(game, c.row, c.buy);
      const int first = c.row >= kFirstIndexRow ? 13 : 1;
      for (std::size_t i = 0; i < c.captions.size(); ++i) {
        QCOMPARE(Caption(form, first + static_cast<int>(i)), QString::fromLatin1(c.captions[i]));
      }
      const QString net = Caption(form, first + static_cast<int>(c.captions.size()));
      QVERIFY2(net == "= Net profit:" || net == "= Net loss:", qPrintable(form->windowTitle()));
      form->CloseWindow();
    }
  }

  void writtenCallsMustStayBelowTheStrike() {
    // Covers a whole and a fractional strike, so the text must show 25 without decimals and 25.5
    // with them.
    for (const double strike : {25.0, 25.5}) {
      OptionsGame game(market_);
      game.Company(0).EquityOptions.At(5).dStrike = strike;
      TB_S_OptnForm* form = Open(game, 5, false);
      QCOMPARE(Line(form, 12), "Underlying stock must stay below $ " + Number(strike) + " to avoid exercise/called");
    }
  }

  void leavingTheQuantityFieldKeepsToTheBrokersLimits() {
    OptionsGame game(market_);
    TB_S_OptnForm* equity = Open(game, 5, true);
    // An empty field is filled with the largest quantity allowed, without a message. Only a number
    // above the limit brings up the broker's message.
    EnterInto(equity->QuantityEdit(), QString());
    QCOMPARE(equity->QuantityEdit()->text(), QStringLiteral("20"));
    QVERIFY(game.dialogs.informations.isEmpty());
    EnterInto(equity->QuantityEdit(), QStringLiteral("25"));
    QCOMPARE(equity->QuantityEdit()->text(), QStringLiteral("20"));
    QCOMPARE(game.dialogs.informations,
             QStringList{"Taviro Broker wants to restrict your\nstock option trading to 20 contracts.\n"
                         "That represents 2000 shares."});
    QCOMPARE(game.dialogs.captions, QStringList{"Confirm"});
    // The analysis must follow the corrected quantity, not the typed one: 20 contracts are 2000
    // shares, at 1.625 that is 3250.
    QCOMPARE(Value(equity, 1), Number(2000 * 1.625));

    // The index has its own, lower limit of 5 contracts, but an empty field is treated in the same
    // way.
    TB_S_OptnForm* index = Open(game, kFirstIndexRow, true);
    EnterInto(index->QuantityEdit(), QString());
    QCOMPARE(index->QuantityEdit()->text(), QStringLiteral("5"));
    QVERIFY(game.dialogs.informations.isEmpty());
    EnterInto(index->QuantityEdit(), QStringLiteral("6"));
    QCOMPARE(index->QuantityEdit()->text(), QStringLiteral("5"));
    QCOMPARE(game.dialogs.informations.last(),
             QStringLiteral("Taviro Broker wants to restrict your\nindex option trading to 5 contracts.\n"
                            "That represents a multiplier of 500\non the index level settlement value.\n"
                            "Big bucks, huh?!"));
  }

  void premiumAndLimitAreRaisedToEighths() {
    OptionsGame game(market_);
    TB_S_OptnForm* form = Open(game, 5, true);
    // Prices go up to the next eighth, not to the nearest: 1.3 is 10.4 eighths, which becomes 11
    // eighths or 1.375. One contract of 100 shares then costs 137.5.
    EnterInto(form->PremiumEdit(), QStringLiteral("1.3"));
    QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("1.375"));
    QCOMPARE(Value(form, 1), QStringLiteral("137.5"));
    // The limit follows the same rule: 2.01 is 16.08 eighths and becomes 17 eighths, 2.125,
    // although 2 would be nearer.
    EnterInto(form->LimitEdit(), QStringLiteral("2.01"));
    QCOMPARE(form->LimitEdit()->text(), QStringLiteral("2.125"));
    // An empty premium becomes 0 on leaving the field. It is the order button that refuses a price
    // of 0, not the field.
    EnterInto(form->PremiumEdit(), QString());
    QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("0"));
    // Keys: one point only, the arrows step by an eighth.
    TypeInto(form->PremiumEdit(), QStringLiteral("1.2.5"));
    QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("1.25"));
    QTest::keyClick(form->PremiumEdit(), Qt::Key_Up);
    QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("1.375"));
    TypeInto(form->QuantityEdit(), QStringLiteral("4"));
    QTest::keyClick(form->QuantityEdit(), Qt::Key_Down);
    QCOMPARE(form->QuantityEdit()->text(), QStringLiteral("3"));
  }

  // The field shows what its exit rule made of the text, however long;
  // typing and pasting keep to its seven characters and its keys.
  void fieldsHoldTheRulesValueWhole() {
    OptionsGame game(market_);
    // 1000.125 has eight characters, one more than may be typed. A value set by the program must
    // still appear whole, or the order would go out at a cut-off price.
    game.Company(0).EquityOptions.At(5).dLastPremium = 1000.125;
    TB_S_OptnForm* form = Open(game, 5, true);
    QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("1000.125"));
    // 1234.56 is 9876.48 eighths and becomes 9877 eighths, 1234.625. The typed text fits the seven
    // characters and the rounded one does not, yet it must not be shortened.
    EnterInto(form->PremiumEdit(), QStringLiteral("1234.56"));
    QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("1234.625"));
    QCOMPARE(Value(form, 1), QStringLiteral("123462.5"));
    TypeInto(form->QuantityEdit(), QStringLiteral("12345678"));
    QCOMPARE(form->QuantityEdit()->text(), QStringLiteral("1234567"));
    form->QuantityEdit()->selectAll();
    // The text contains a letter, so the paste is refused as a whole and the selected number stays
    // as it was.
    QApplication::clipboard()->setText(QStringLiteral("1e12"));
    form->QuantityEdit()->paste();
    QCOMPARE(form->QuantityEdit()->text(), QStringLiteral("1234567"));
    TypeInto(form->QuantityEdit(), QStringLiteral("3"));
    // The quantity is first brought back to a value the broker allows. The recorded price then
    // proves that the long premium reached the order in full.
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    QTRY_COMPARE(game.State().TradeRecords.size(), std::size_t{1});
    QCOMPARE(game.State().TradeRecords[0]->dPrice, 1234.625);
  }

  void enterAnywhereRecomputes() {
    OptionsGame game(market_);
    TB_S_OptnForm* form = Open(game, 5, true);
    // Typing alone does not recompute: the first line still shows one contract, 100 at 1.625 =
    // 162.5. Enter brings it to 300 at 1.625 = 487.5 without moving the focus out of the field.
    TypeInto(form->QuantityEdit(), QStringLiteral("3"));
    QCOMPARE(Value(form, 1), QStringLiteral("162.5"));
    QTest::keyClick(form->QuantityEdit(), Qt::Key_Return);
    QCOMPARE(Value(form, 1), QStringLiteral("487.5"));
    QVERIFY(form->QuantityEdit()->hasFocus());
    // Enter on another control of the window does the same.
    form->FillGroup()->Item(0)->setFocus();
    // Uses the keypad's Enter, which Qt reports as a different key from Return; both have to work.
    QTest::keyClick(form->FillGroup()->Item(0), Qt::Key_Enter);
    QCOMPARE(Value(form, 1), QStringLiteral("487.5"));
  }

  void buttonRefusesABadPremiumOrQuantity() {
    OptionsGame game(market_);
    // Without the pressed-button drawing, which hides the field and so leaves it.
    game.State().Prefs->bVisualEffects = 0;
    TB_S_OptnForm* form = Open(game, 5, true);
    EnterInto(form->PremiumEdit(), QStringLiteral("0"));
    // The beep count is cumulative, so the two refusals below are checked against this one
    // starting value.
    const int beeps = game.form->beeps;
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    QCOMPARE(form->StatusLine()->text(), QStringLiteral("Invalid price! Can't be <= 0"));
    QCOMPARE(game.form->beeps, beeps + 1);
    // Typed and sent without leaving the field.
    TypeInto(form->PremiumEdit(), QStringLiteral("1.5"));
    TypeInto(form->QuantityEdit(), QStringLiteral("0"));
    // click() activates the button without moving the focus, so the exit rules of the fields have
    // not run. The button must check the typed text itself; the premium of 1.5 passes and the
    // quantity of 0 is refused.
    form->ActionButton()->click();
    QCOMPARE(form->StatusLine()->text(), QStringLiteral("Invalid quantity! Can't be <= 0"));
    QCOMPARE(game.form->beeps, beeps + 2);
    // After both refusals no order exists and the window is still open, so the player can correct
    // the entry.
    QVERIFY(game.State().TradeRecords.empty());
    QCOMPARE(game.Newest<TB_S_OptnForm>(), form);
  }

  void buyPlacesTheOrderAndCloses() {
    OptionsGame game(market_);
    game.State().Prefs->bSoundEffects = 1;
    // Row 7 is a put, so the order's series number and its put flag both differ from those of the
    // call used in most other tests.
    TB_S_OptnForm* form = Open(game, 7, true);
    EnterInto(form->QuantityEdit(), QStringLiteral("2"));
    EnterInto(form->PremiumEdit(), QStringLiteral("1.5"));
    EnterInto(form->LimitEdit(), QStringLiteral("1.75"));
    // Both groups are moved off their defaults, so the record below shows that the choices are
    // passed on and not merely the initial settings.
    ClickItem(form->FillGroup(), 1);
    ClickItem(form->TimeGroup(), 0);
    game.form->tunes.clear();
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    // The confirming tune has to come first; further tunes, such as the one for closing, may
    // follow it.
    QCOMPARE(game.form->tunes.front(), kOkTune);
    QTRY_VERIFY(!game.Newest<TB_S_OptnForm>());
    QCOMPARE(game.State().TradeRecords.size(), std::size_t{1});
    const TradeRecordC& r = *game.State().TradeRecords[0];
    const OptSeriesC& series = game.Company(0).EquityOptions.At(7);
    // QCOMPARE needs the same type on both sides, so the enum constants are converted to the small
    // integer types the record stores.
    QCOMPARE(r.enTradeKind, std::uint8_t{tkLongOption});
    QCOMPARE(r.liQuantity, 2);
    QCOMPARE(r.dPrice, 1.5);
    QCOMPARE(r.dPriceLimit, 1.75);
    QCOMPARE(r.enFillHow, std::uint8_t{fhAnyPart});
    QCOMPARE(r.enTimeLimit, std::uint8_t{tlDay});
    QCOMPARE(r.sSymbol, std::string("SYM0"));
    QCOMPARE(r.iSeries, std::int16_t{7});
    QCOMPARE(r.bIsPut, std::uint8_t{1});
    // The record carries its own strike and expiry besides the series number, because a number can
    // stand for another series after a roll.
    QCOMPARE(r.dStrike, series.dStrike);
    QVERIFY(r.ExpiryDate.SameDay(series.ExpiryDate));
  }

  void indexOrderIsNamedIndex() {
    OptionsGame game(market_);
    // Row 26 is the index's second series. Security and symbol both read Index, and the untouched
    // limit field gives a limit of 0.
    TB_S_OptnForm* form = Open(game, kFirstIndexRow + 1, false);
    EnterInto(form->QuantityEdit(), QStringLiteral("3"));
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    QTRY_COMPARE(game.State().TradeRecords.size(), std::size_t{1});
    const TradeRecordC& r = *game.State().TradeRecords[0];
    QCOMPARE(r.sSecurity, std::string("Index"));
    QCOMPARE(r.sSymbol, std::string("Index"));
    QCOMPARE(r.bIsIndex, std::uint8_t{1});
    QCOMPARE(r.enTradeKind, std::uint8_t{tkShortOption});
    QCOMPARE(r.dPriceLimit, 0.0);
  }

  // The window stays open over the day its series expires and rolls.
  void aSeriesThatRolledMeanwhileIsRefused() {
    OptionsGame game(market_);
    TB_S_OptnForm* form = Open(game, 5, true);
    GameState& state = game.State();
    OptnSeriesCntrC& series = game.Company(0).EquityOptions;
    // Moves to the day after the near expiry, read before the roll. The window was opened on place
    // 5, and rolling moves that series to place 1, so the place it remembers now holds a different
    // one.
    state.Timer->Today = series.At(1).ExpiryDate;
    state.Timer->Today.NextDay();
    series.RollSeries(*state.Timer, PreviousClosesOf(game.Company(0).Stock.DailyRecords));
    const int beeps = game.form->beeps;
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    // Placing the order by number alone would trade a series the player did not choose. The window
    // beeps, explains the refusal, records nothing and stays open.
    QCOMPARE(form->StatusLine()->text(),
             QStringLiteral("This option series has expired or rolled over since the window opened, so no order "
                            "was placed."));
    QCOMPARE(game.form->beeps, beeps + 1);
    QVERIFY(state.TradeRecords.empty());
    QCOMPARE(game.Newest<TB_S_OptnForm>(), form);
  }

  void cancelClosesWithoutAnOrder() {
    OptionsGame game(market_);
    game.State().Prefs->bSoundEffects = 1;
    TB_S_OptnForm* form = Open(game, 5, true);
    game.form->tunes.clear();
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    // The comparison is exact: the cancel tune, then the closing tune and nothing else. The record
    // was cleared after opening so that earlier tunes do not count.
    QCOMPARE(game.form->tunes, (std::vector<int>{kCancelTune, kCloseTune}));
    QTRY_VERIFY(!game.Newest<TB_S_OptnForm>());
    QVERIFY(game.State().TradeRecords.empty());
  }

  void pressingTheButtonCoversTheWindowWhenEffectsAreOn() {
    OptionsGame game(market_);
    game.State().Prefs->bVisualEffects = 1;
    TB_S_OptnForm* form = Open(game, 5, true);
    QTest::mousePress(form->CancelButton(), Qt::LeftButton);
    // While the button is held, the other controls are hidden and the pressed one stays visible.
    // Hiding a field also takes the focus from it, which is why other tests switch the effects
    // off.
    QVERIFY(form->QuantityEdit()->isHidden());
    QVERIFY(form->CancelButton()->isVisible());
    QTest::mouseMove(form->CancelButton(), QPoint(-5, -5));  // off the button: no cancel
    // Releasing outside the button does not count as a click in Qt, so the controls return and the
    // window stays open.
    QTest::mouseRelease(form->CancelButton(), Qt::LeftButton, {}, QPoint(-5, -5));
    QVERIFY(form->QuantityEdit()->isVisible());
    QCOMPARE(game.Newest<TB_S_OptnForm>(), form);
  }

  void helpTopicByKindAndAction() {
    // The topic depends on two things, stock or index and buy or sell, so the four rows cover all
    // combinations.
    const struct {
      int row;
      bool buy;
      int topic;
    } cases[] = {{5, true, 100}, {5, false, 105}, {kFirstIndexRow, true, 110}, {kFirstIndexRow, false, 115}};
    OptionsGame game(market_);
    for (const auto& c : cases) {
      TB_S_OptnForm* form = Open(game, c.row, c.buy);
      // The key goes to the quantity field, so the test also shows that an edit field does not
      // keep F1 from the window's help.
      QTest::keyClick(form->QuantityEdit(), Qt::Key_F1);
      QVERIFY(game.form->HelpViewer());
      QCOMPARE(game.form->HelpViewer()->CurrentContext(), c.topic);
      form->CloseWindow();
    }
  }
};

// Supplies main with a QApplication, which the widgets need. The moc include below belongs to the
// Q_OBJECT class declared in this source file.
QTEST_MAIN(BuySellOptionsFormTest)
#include "b_s_optn_form_test.moc"
