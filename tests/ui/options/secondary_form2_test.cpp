// The closing-out and exercise window, opened as the trading account opens
// it: through the main window's OpenClosingWindow on a position of the game.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "game/game_state.h"
#include "options_game.h"
#include "ui/frame/help_form.h"
#include "ui/frame/tunes.h"
#include "ui/options/quick_analysis_view.h"
#include "ui/options/secondary_form2.h"

namespace {

// True only if the widget and everything that contains it are on show, so a field inside a hidden
// group counts as not shown even when it was never hidden itself.
bool Shown(QWidget* w) { return w->isVisible(); }
}  // namespace

// Each test builds a new OptionsGame from one shared market file, puts positions straight into it
// and opens the window with Open. It then types and clicks as a player would, and checks both the
// captions and the trade record behind them. Orders are written into the position's own record, so
// the reference returned by AddPosition is what shows whether an order was placed, replaced or
// refused.
class SecondaryForm2Test : public QObject {
  Q_OBJECT

 private:
  // Holds the market file and deletes it with the directory, so it has to live as long as the test
  // object.
  QTemporaryDir dir_;
  QString market_;

  // The position is named by its serial, and the window is then fetched as the newest of its type.
  // If the main window refuses to open one, this gives whatever older window is still there, so
  // tests of a refusal call OpenClosingWindow themselves and expect none.
  TSecondaryForm2* Open(OptionsGame& game, const TradeRecordC& position, bool exercise) {
    game.form->OpenClosingWindow(position.Serial(), exercise);
    return game.Newest<TSecondaryForm2>();
  }

 private slots:
  // Qt Test runs this once before the first test and skips all the tests if it fails, so they can
  // rely on market_ naming a written file.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    market_ = WriteTestMarket(dir_.path(), OptionTestCompanies());
  }

  void closingSaleOfBoughtCalls() {
    OptionsGame game(market_);
    TradeRecordC& x = game.AddPosition(&game.Company(0), tkLongOption, false, 10, 1.5, 21, 40);
    TSecondaryForm2* form = Open(game, x, false);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(),
             QString::fromStdString("Closing out sale SYM0 " + x.ExpiryDate.ShortDateText() + " 21 Calls"));
    // The fields start from the position itself: all 10 contracts, at the premium of 1.5 it was
    // opened with.
    QCOMPARE(form->QuantityEdit()->text(), QStringLiteral("10"));
    QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("1.5"));
    QVERIFY(Shown(form->PremiumEdit()));
    // These groups stay hidden here, yet the order still gets a time limit and a fill rule, as the
    // checks of the record at the end show.
    QVERIFY(!Shown(form->LimitEdit()) && !Shown(form->FillGroup()) && !Shown(form->TimeGroup()));
    QCOMPARE(form->ActionButton()->text(), QStringLiteral("Close"));
    QVERIFY(Shown(form->Analysis()->OneColumnGroup()));
    QVERIFY(!Shown(form->Analysis()->NineRowGroup()));
    QCOMPARE(Caption(form, 13), QStringLiteral("- Premium paid:"));
    QCOMPARE(Caption(form, 14), QStringLiteral("- Opening comm:"));
    QCOMPARE(Caption(form, 15), QStringLiteral("+ Closing premium rec'd:"));
    QCOMPARE(Caption(form, 16), QStringLiteral("- Closing comm:"));
    QCOMPARE(Value(form, 14), QStringLiteral("40"));
    QVERIFY(!Shown(form->Analysis()->RowValue(18)));
    QVERIFY(!Shown(form->Analysis()->Line(20)));
    QCOMPARE(Line(form, 21), QStringLiteral("Last premium paid $ 1.125 for this series"));
    QVERIFY(!Shown(form->Analysis()->Line(22)));

    // 3 of the 10 carry their share of the opening commission: 40 / 10 x 3.
    EnterInto(form->QuantityEdit(), QStringLiteral("3"));
    // A contract covers 100 shares, so 3 contracts at 1.5 cost 3 x 100 x 1.5 = 450.
    QCOMPARE(Value(form, 13), QStringLiteral("450"));
    QCOMPARE(Value(form, 14), QStringLiteral("12"));
    EnterInto(form->PremiumEdit(), QStringLiteral("2"));
    // Taken from the game's own broker for 3 contracts at 2, so the test does not depend on the
    // commission rates.
    const double closingComm = game.State().Broker->EquityOptionCommission(3, 2);
    QCOMPARE(Value(form, 15), QStringLiteral("600"));
    QCOMPARE(Value(form, 16), Number(closingComm));
    // Sale, less the shares of commission and premium, less the closing commission: 600 - 12 - 450
    // leaves 138 before the broker's charge. The sign only picks the caption; the value is shown
    // without it.
    const double net = 600 - 12 - 450 - closingComm;
    QCOMPARE(Caption(form, 17), net < 0 ? QStringLiteral("= Net loss:") : QStringLiteral("= Net profit:"));
    QCOMPARE(Value(form, 17), Number(std::fabs(net)));
    QCOMPARE(form->StatusLine()->text(), QStringLiteral("1/8 = .125     3/8 = .375     5/8 = .625     7/8 = .875"));

    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    // The window goes away through the event loop after the click, so the check has to be repeated
    // until it is gone.
    QTRY_VERIFY(!game.Newest<TSecondaryForm2>());
    // The order turns the bought position's record into a closing sale and fills its Sec fields;
    // no second record is looked for.
    QCOMPARE(x.enTradeKind, std::uint8_t{tkClosingSale});
    QCOMPARE(x.liSecQuantity, 3);
    QCOMPARE(x.dSecPrice, 2.0);
    QCOMPARE(x.dSecComm, closingComm);
    QCOMPARE(x.enTimeLimit, std::uint8_t{tlGoodTillCancelled});
    QCOMPARE(x.enFillHow, std::uint8_t{fhAllOrNone});
    QVERIFY(x.SecDate.SameDay(game.State().Timer->Today));
  }

  // An entry that cannot be used is replaced when the field is left: the quantity returns to the
  // full position and the premium to the position's price, rounded up to an eighth.
  void leavingTheFieldsSetsThemBackToThePosition() {
    OptionsGame game(market_);
    TradeRecordC& x = game.AddPosition(&game.Company(0), tkShortOption, false, 10, 1.3, 21, 40);
    TSecondaryForm2* form = Open(game, x, false);
    QCOMPARE(Caption(form, 13), QStringLiteral("+ Premium rec'd:"));
    QCOMPARE(Caption(form, 15), QStringLiteral("- Closing premium paid:"));
    // More than the 10 held, none at all, and an empty field are all refused alike; the 7 that
    // follows is within the position and stays.
    for (const char* text : {"12", "0", ""}) {
      EnterInto(form->QuantityEdit(), QString::fromLatin1(text));
      QCOMPARE(form->QuantityEdit()->text(), QStringLiteral("10"));
    }
    EnterInto(form->QuantityEdit(), QStringLiteral("7"));
    QCOMPARE(form->QuantityEdit()->text(), QStringLiteral("7"));
    for (const char* text : {"", "0"}) {
      EnterInto(form->PremiumEdit(), QString::fromLatin1(text));
      // The position's 1.3 is 10.4 eighths and goes up to 11, which is 1.375. The nearest eighth
      // would have been 1.25, so this also fixes the direction of the rounding.
      QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("1.375"));
    }
    EnterInto(form->PremiumEdit(), QStringLiteral("2.3"));
    // 2.3 is 18.4 eighths, which goes up to 19, or 2.375.
    QCOMPARE(form->PremiumEdit()->text(), QStringLiteral("2.375"));
    // The total uses the corrected entries: 7 x 100 x 2.375 = 1662.5.
    QCOMPARE(Value(form, 15), QStringLiteral("1662.5"));
  }

  void exercisingPutsTellsWhetherTheSharesAreHeld() {
    const struct {
      std::int32_t shares;
      const char* row4;
      const char* line10;
      const char* line11;
    } cases[] = {
        {150, "- Buy at market * :", "* You are uncovered and must buy at market",
         "Broker will handle uncovered stock purchase"},
        {250, "- Cost long shares * ", "* You are covered", ""},
    };
    for (const auto& c : cases) {
      // A new game for each case keeps the shares of the first from adding to those of the second.
      OptionsGame game(market_);
      CompanyC& zephyr = game.Company(0);
      zephyr.Stock.DailyRecords[1].dClose = 19.5;
      game.AddShares(zephyr, c.shares, 18);
      TradeRecordC& x = game.AddPosition(&zephyr, tkLongOption, true, 2, 1.5, 23, 40);
      TSecondaryForm2* form = Open(game, x, true);
      QCOMPARE(form->windowTitle(),
               QString::fromStdString("Exercising SYM0 " + x.ExpiryDate.ShortDateText() + " 23 Puts"));
      QCOMPARE(form->ActionButton()->text(), QStringLiteral("Exer"));
      QVERIFY(!Shown(form->PremiumEdit()));
      QVERIFY(!Shown(form->CaptionOf(form->PremiumEdit())));
      QVERIFY(Shown(form->Analysis()->NineRowGroup()));
      QCOMPARE(Caption(form, 4), QString::fromLatin1(c.row4));
      // Uncovered, all 200 shares are priced at the market, 200 x 19.5 = 3900, although 150 are
      // held. Covered, they are priced at their cost, 200 x 18 = 3600.
      QCOMPARE(Value(form, 4), c.shares < 200 ? QStringLiteral("3900") : QStringLiteral("3600"));
      QCOMPARE(Line(form, 10), QString::fromLatin1(c.line10));
      QCOMPARE(Line(form, 11), QString::fromLatin1(c.line11));
      QCOMPARE(Line(form, 12), QStringLiteral("SYM0 last traded at 19.5"));
    }
  }

  void theCancelNoticeShowsForAPendingOrderButNeverOnIndexExercise() {
    OptionsGame game(market_);
    TradeRecordC& equity = game.AddPosition(&game.Company(0), tkClosingSale, false, 4, 1.5, 21, 40);
    // A position without a company is one on the index.
    TradeRecordC& index = game.AddPosition(nullptr, tkClosingSale, false, 4, 1.5, 991, 40);
    // A closing kind together with a quantity other than zero makes a pending order.
    for (TradeRecordC* r : {&equity, &index}) r->liSecQuantity = 2;
    const QString notice = QStringLiteral("Existing secondary order will be cancelled");

    QCOMPARE(Line(Open(game, equity, false), 22), notice);
    TSecondaryForm2* equityExercise = Open(game, equity, true);
    QCOMPARE(Line(equityExercise, 22), notice);
    // Only the 30 characters of fixed text are compared; the price after them is left open.
    QCOMPARE(Line(equityExercise, 20).left(30), QStringLiteral("Effective purchase price is $ "));
    QCOMPARE(Line(Open(game, index, false), 22), notice);

    TSecondaryForm2* indexExercise = Open(game, index, true);
    QCOMPARE(Caption(indexExercise, 15), QStringLiteral("+ Index level settlement value * :"));
    QCOMPARE(Line(indexExercise, 20), QStringLiteral("* At or close to actual value"));
    QVERIFY(!Shown(indexExercise->Analysis()->Line(21)));
    QVERIFY(!Shown(indexExercise->Analysis()->Line(22)));

    // The kind is still a closing sale, so this shows that the quantity alone takes the notice
    // away.
    equity.liSecQuantity = 0;
    QVERIFY(!Shown(Open(game, equity, false)->Analysis()->Line(22)));
  }

  // The order of an exercise carries no premium, whatever the hidden field holds.
  void exerciseReplacesTheEarlierOrderWithoutAPrice() {
    OptionsGame game(market_);
    TradeRecordC& x = game.AddPosition(&game.Company(0), tkClosingSale, false, 5, 1.5, 21, 40);
    x.liSecQuantity = 5;
    // The earlier order gets a price and a limit so that the zeros checked at the end can only
    // come from the exercise clearing them.
    x.dSecPrice = 2.5;
    x.dPriceLimit = 2;
    TSecondaryForm2* form = Open(game, x, true);
    // Written into the hidden field directly; the 9 must reach neither the commission nor the
    // record.
    form->PremiumEdit()->setText(QStringLiteral("9"));
    EnterInto(form->QuantityEdit(), QStringLiteral("4"));
    // An exercise trades the shares themselves, so the charge is the stock commission on 4 x 100
    // shares at the strike price of 21, not the option commission.
    const double commission = game.State().Broker->StockCommission(400, 21);
    QCOMPARE(Value(form, 16), Number(commission));
    QCOMPARE(form->OrderCommission(), commission);
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    QTRY_VERIFY(!game.Newest<TSecondaryForm2>());
    QCOMPARE(x.enTradeKind, std::uint8_t{tkExerciseCall});
    QCOMPARE(x.liSecQuantity, 4);
    QCOMPARE(x.dSecPrice, 0.0);
    QCOMPARE(x.dSecComm, commission);
    QCOMPARE(x.dPriceLimit, 0.0);
  }

  // The window can outlast its position, so the position is checked again when an order is given,
  // and not only when the window opens.
  void aPositionGoneMeanwhileTakesNoOrder() {
    OptionsGame game(market_);
    TradeRecordC& x = game.AddPosition(&game.Company(0), tkLongOption, false, 10, 1.5, 21, 40);
    TSecondaryForm2* form = Open(game, x, false);
    x.bFinished = 1;  // expired at the day's processing
    const QString gone = QStringLiteral("This option position is no longer held, so no order was placed.");
    TypeInto(form->QuantityEdit(), QStringLiteral("4"));
    QTest::keyClick(form->QuantityEdit(), Qt::Key_Return);
    QCOMPARE(form->StatusLine()->text(), gone);
    // Counted after the Return key has had its answer, so the one further beep belongs to the
    // button alone.
    const int beeps = game.form->beeps;
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    QCOMPARE(form->StatusLine()->text(), gone);
    QCOMPARE(game.form->beeps, beeps + 1);
    QCOMPARE(x.liSecQuantity, 0);
    QCOMPARE(x.enTradeKind, std::uint8_t{tkLongOption});
    // The refusal leaves the window open with its message on the status line.
    QCOMPARE(game.Newest<TSecondaryForm2>(), form);

    // Opened again it is refused at once.
    form->CloseWindow();
    // The old window must be gone first, or Newest would find it and the check after the refused
    // opening would mean nothing.
    QTRY_VERIFY(!game.Newest<TSecondaryForm2>());
    game.form->OpenClosingWindow(x.Serial(), false);
    QVERIFY(!game.Newest<TSecondaryForm2>());
    QCOMPARE(game.dialogs.informations.last(), gone);
  }

  // The button follows the underlying: a company leads to its statement, and a position without
  // one to the composite index.
  void statementButtonOpensTheUnderlyingsWindow() {
    OptionsGame game(market_);
    TradeRecordC& equity = game.AddPosition(&game.Company(2), tkLongOption, false, 1, 1.5, 41, 40);
    TradeRecordC& index = game.AddPosition(nullptr, tkShortOption, false, 1, 1.5, 991, 40);
    TSecondaryForm2* form = Open(game, equity, false);
    QCOMPARE(form->StatementButton()->text(), QStringLiteral("Corporate Statement"));
    ClickButton(form->StatementButton());
    QVERIFY(game.form->FindChild(QStringLiteral("Kestrel Foods")));
    form = Open(game, index, false);
    QCOMPARE(form->StatementButton()->text(), QStringLiteral("Composite Index"));
    ClickButton(form->StatementButton());
    QVERIFY(game.form->FindChild(QStringLiteral("Taviro Composite Index")));
  }

  // The refusal comes from the main window before any form is made, so it is told in a dialog and
  // not on a status line.
  void writtenOptionsCannotBeExercised() {
    OptionsGame game(market_);
    TradeRecordC& x = game.AddPosition(&game.Company(0), tkShortOption, true, 3, 1.5, 23, 40);
    game.form->OpenClosingWindow(x.Serial(), true);
    QVERIFY(!game.Newest<TSecondaryForm2>());
    QCOMPARE(game.dialogs.informations.last(),
             QStringLiteral("Only bought options can be exercised; the market decides when written options are "
                            "assigned."));
  }

  void cancelAndHelp() {
    OptionsGame game(market_);
    game.State().Prefs->bSoundEffects = 1;
    TradeRecordC& x = game.AddPosition(&game.Company(0), tkLongOption, false, 10, 1.5, 21, 40);
    for (const bool exercise : {false, true}) {
      TSecondaryForm2* form = Open(game, x, exercise);
      QTest::keyClick(form->QuantityEdit(), Qt::Key_F1);
      QCOMPARE(game.form->HelpViewer()->CurrentContext(), exercise ? 125 : 120);
      // Drops the sounds of opening and of the help window, so that only those of Cancel are
      // compared, in the order they are played.
      game.form->tunes.clear();
      QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
      QCOMPARE(game.form->tunes, (std::vector<int>{kCancelTune, kCloseTune}));
      QTRY_VERIFY(!game.Newest<TSecondaryForm2>());
    }
    // Neither cancelled window, closing or exercise, may leave a trace in the record.
    QCOMPARE(x.enTradeKind, std::uint8_t{tkLongOption});
    QCOMPARE(x.liSecQuantity, 0);
  }
};

QTEST_MAIN(SecondaryForm2Test)
#include "secondary_form2_test.moc"
