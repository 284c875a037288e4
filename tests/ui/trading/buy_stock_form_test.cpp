// The buy window: its fields, the quick analysis, the field exits, the
// messages and the order it records.
#include <QButtonGroup>
#include <QGroupBox>
#include <QMoveEvent>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTest>

#include "game/notification_codes.h"
#include "player_input.h"
#include "trading_game.h"
#include "ui/frame/tunes.h"
#include "ui/trading/buy_stock_form.h"

namespace {
// The name must be that of an existing line edit, since the result of the search is used at once.
QString Field(TBuyStockForm* form, const char* name) {
  return form->findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}
QLineEdit* Edit(TBuyStockForm* form, const char* name) {
  return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}
// Searches inside the named group box only, so an equal caption in another group cannot be picked.
// Gives null when no button carries the caption, so callers must pass one exactly as it is shown.
QRadioButton* Choice(TBuyStockForm* form, const char* group, const char* caption) {
  for (auto* b : form->findChild<QGroupBox*>(QString::fromLatin1(group))->findChildren<QRadioButton*>())
    if (b->text() == QString::fromLatin1(caption)) return b;
  return nullptr;
}
}  // namespace

// Each slot opens the window on a game of its own. Most type with TypeInto and then call
// LeaveField, because the rounding, the replacement of bad values and the new analysis come when a
// field is left, not while it is typed in.
class BuyStockFormTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheLastCloseAndTheQuickAnalysis() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), {}));
    QCOMPARE(form->windowTitle(), QStringLiteral("Buy Alder Holdings Stock"));
    QCOMPARE(form->size(), QSize(441, 405));
    QCOMPARE(Field(form, "sQuantity1"), QStringLiteral("100"));
    QCOMPARE(Field(form, "sPrice1"), QStringLiteral("15"));
    QCOMPARE(Field(form, "sMargin"), QStringLiteral("0"));
    QCOMPARE(Field(form, "sPriceLimit"), QStringLiteral("0"));
    QVERIFY(Choice(form, "enFillHowRB", "AON")->isChecked());
    QVERIFY(Choice(form, "enTimeLimitRB", "GTC")->isChecked());
    QCOMPARE(Field(form, "sMarginReqd2"), QStringLiteral("0"));
    QCOMPARE(Field(form, "sLoanCalc"), QStringLiteral("0"));
    // 100 shares at 15 cost 1500; the commission of 45 makes 1545, and a second 45 for selling
    // again makes 1590. Per share that is 15.45 and 15.9, which the label shows rounded up to the
    // next eighth, 15.5 and 16.
    QCOMPARE(Field(form, "sPurchPriceCalc"), QStringLiteral("1500"));
    QCOMPARE(Field(form, "sFrontCommCalc"), QStringLiteral("45"));
    QCOMPARE(Field(form, "sTotalPaidCalc1"), QStringLiteral("1545"));
    QCOMPARE(Field(form, "sBackCommCalc"), QStringLiteral("45"));
    QCOMPARE(Field(form, "sTotalPaidCalc2"), QStringLiteral("1590"));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("sEffectivePriceCalc"))->text(),
             QStringLiteral("Eff. purch. price is $ 15.5   Break-even price is $ 16"));
    QCOMPARE(form->StatusBar()->text(), QStringLiteral("1/8 = .125     3/8 = .375     5/8 = .625     7/8 = .875"));
    // Entry fields take 7 typed characters; the teal fields cannot be typed in or tabbed to.
    for (const char* name : {"sQuantity1", "sPrice1", "sMargin", "sPriceLimit"}) {
      // Typing comes after the checks of the opening values because it overwrites them.
      TypeInto(Edit(form, name), QStringLiteral("12345678"));
      QCOMPARE(Field(form, name), QStringLiteral("1234567"));
      QVERIFY(!Edit(form, name)->isReadOnly());
    }
    for (const char* name : {"sMinMarginReqd", "sMarginReqd2", "sLoanCalc", "sPurchPriceCalc", "sFrontCommCalc",
                             "sTotalPaidCalc1", "sBackCommCalc", "sTotalPaidCalc2"}) {
      QVERIFY(Edit(form, name)->isReadOnly());
      QCOMPARE(Edit(form, name)->focusPolicy(), Qt::NoFocus);
      QCOMPARE(Edit(form, name)->palette().color(QPalette::Base), QColor(0, 128, 128));
    }
    // The window was given an empty function for the statement, so its button has nothing to run
    // and stays disabled.
    QVERIFY(!form->CorpStatementButton()->isEnabled());
  }

  // The figures of the largest order the fields take are shown whole, each
  // in a smaller size of the font where it needs one; ordinary figures keep
  // the window's font.
  void everyFigureIsShownWholeAtOrdinaryAndLargeValues() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), {}));
    // The computed fields, and the margin, which the window itself may fill with a value longer
    // than can be typed.
    const char* shown[] = {"sMargin",        "sMinMarginReqd",  "sMarginReqd2",  "sLoanCalc",      "sPurchPriceCalc",
                           "sFrontCommCalc", "sTotalPaidCalc1", "sBackCommCalc", "sTotalPaidCalc2"};
    for (const char* name : shown) {
      QVERIFY2(ShowsWholeText(Edit(form, name)), name);
      QCOMPARE(Edit(form, name)->font().pixelSize(), 13);
    }
    // Kept to show that a long figure shrinks the font and never stretches the field or the
    // window.
    const QSize ordinary = Edit(form, "sPurchPriceCalc")->size();
    for (const char* name : {"sQuantity1", "sPrice1"}) {
      // 9999999 is the largest number of seven characters; as both quantity and price it gives the
      // longest purchase price, 99999980000001.
      TypeInto(Edit(form, name), QStringLiteral("9999999"));
      LeaveField(Edit(form, name));
    }
    // A margin of 1 is below the minimum, so leaving the field puts the minimum there. That is
    // half the purchase price, 49999990000000.5, the longest text the margin field has to show in
    // this test.
    TypeInto(Edit(form, "sMargin"), QStringLiteral("1"));
    LeaveField(Edit(form, "sMargin"));
    QCOMPARE(Field(form, "sPurchPriceCalc"), QStringLiteral("99999980000001"));
    QCOMPARE(Field(form, "sMinMarginReqd"), QStringLiteral("49999990000000.5"));
    QCOMPARE(Field(form, "sMargin"), QStringLiteral("49999990000000.5"));
    for (const char* name : shown) QVERIFY2(ShowsWholeText(Edit(form, name)), name);
    for (const char* name : {"sQuantity1", "sPrice1"}) QVERIFY2(ShowsWholeText(Edit(form, name)), name);
    QCOMPARE(Edit(form, "sPurchPriceCalc")->size(), ordinary);
    QCOMPARE(form->size(), QSize(441, 405));
    // Back to an ordinary order, the window's font again.
    TypeInto(Edit(form, "sQuantity1"), QStringLiteral("100"));
    // The price is still 9999999, so the purchase price falls to 999999900, short enough for the
    // ordinary size.
    LeaveField(Edit(form, "sQuantity1"));
    QCOMPARE(Edit(form, "sPurchPriceCalc")->font().pixelSize(), 13);
  }

  void aMarginOutsideTheMinimumAndThePriceIsReplaced() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(1), {}));
    // 1000 shares at 2.5 cost 2500, of which at least 1500 must be margin. All the cases below
    // rest on these two bounds.
    TypeInto(Edit(form, "sQuantity1"), QStringLiteral("1000"));
    LeaveField(Edit(form, "sQuantity1"));
    // 500 is under the minimum and 2600 is over the full price, so both give way to 1500, with a
    // loan of 2500 - 1500 = 1000. 2000 lies between the bounds and stays, which leaves a loan of
    // 500.
    const struct {
      const char* typed;
      const char* margin;
      const char* loan;
    } cases[] = {{"500", "1500", "1000"}, {"2600", "1500", "1000"}, {"2000", "2000", "500"}};
    for (const auto& c : cases) {
      TypeInto(Edit(form, "sMargin"), QString::fromLatin1(c.typed));
      LeaveField(Edit(form, "sMargin"));
      QCOMPARE(Field(form, "sMargin"), QString::fromLatin1(c.margin));
      QCOMPARE(Field(form, "sMarginReqd2"), QString::fromLatin1(c.margin));
      QCOMPARE(Field(form, "sLoanCalc"), QString::fromLatin1(c.loan));
      QCOMPARE(Field(form, "sMinMarginReqd"), QStringLiteral("1500"));
    }
  }

  void aLongMarginIsShownWholeAndTypingStaysWithinTheField() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), {}));
    // 9999999 shares at 15 cost 149999985, and half of that is the minimum margin of 74999992.5,
    // ten characters in a field that takes seven typed ones.
    TypeInto(Edit(form, "sQuantity1"), QStringLiteral("9999999"));
    LeaveField(Edit(form, "sQuantity1"));
    TypeInto(Edit(form, "sMargin"), QStringLiteral("1"));
    LeaveField(Edit(form, "sMargin"));
    QCOMPARE(Field(form, "sMargin"), QStringLiteral("74999992.5"));
    // The long value may be shortened, never lengthened, and a new value is 7 characters at most.
    QLineEdit* margin = Edit(form, "sMargin");
    margin->setFocus();
    // Puts the cursor at the end without selecting, so the keys edit the long value instead of
    // replacing it.
    margin->end(false);
    QTest::keyClick(margin, Qt::Key_Backspace);
    // After the Backspace nine characters are left, still more than seven, so both digits are
    // refused.
    QTest::keyClicks(margin, QStringLiteral("55"));
    QCOMPARE(Field(form, "sMargin"), QStringLiteral("74999992."));
    // TypeInto deletes the old text first, so the limit of seven counts from an empty field.
    TypeInto(margin, QStringLiteral("123456789"));
    QCOMPARE(Field(form, "sMargin"), QStringLiteral("1234567"));
  }

  void leavingAFieldAppliesItsRule() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), {}));
    // Prices go up to the next eighth, not to the nearest: 12.3 is closer to 12.25 but becomes
    // 12.375, and 9.01 becomes 9.125. A price already on an eighth stays. An emptied price becomes
    // 0, while a quantity that is empty or 0 goes back to 100.
    const struct {
      const char* field;
      const char* typed;
      const char* left;
    } cases[] = {{"sPrice1", "12.3", "12.375"},    {"sPrice1", "12", "12"},   {"sPrice1", "", "0"},
                 {"sPriceLimit", "9.01", "9.125"}, {"sQuantity1", "", "100"}, {"sQuantity1", "0", "100"}};
    for (const auto& c : cases) {
      TypeInto(Edit(form, c.field), QString::fromLatin1(c.typed));
      LeaveField(Edit(form, c.field));
      QCOMPARE(Field(form, c.field), QString::fromLatin1(c.left));
    }
  }

  void enterRecomputesTheAnalysisWithoutLeavingTheField() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), {}));
    QLineEdit* quantity = Edit(form, "sQuantity1");
    TypeInto(quantity, QStringLiteral("200"));
    // Typing alone leaves the analysis at the old 100 shares; only Return, or leaving the field,
    // brings it up to date.
    QCOMPARE(Field(form, "sPurchPriceCalc"), QStringLiteral("1500"));
    QTest::keyClick(quantity, Qt::Key_Return);
    QCOMPARE(Field(form, "sPurchPriceCalc"), QStringLiteral("3000"));
    // Return must not move the focus, so the player can go on trying other quantities.
    QVERIFY(quantity->hasFocus());
  }

  void keysFollowTheNumericEntryRules() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), {}));
    QLineEdit* quantity = Edit(form, "sQuantity1");
    // The letter is refused in any number and the point in a whole one, so two beeps are counted
    // and 2 remains.
    TypeInto(quantity, QStringLiteral("2a."));
    QCOMPARE(quantity->text(), QStringLiteral("2"));
    QCOMPARE(g.services.beeps, 2);
    // The arrow keys step from the value in the field without rounding it first: 2 and a step of
    // 100 give 102.
    QTest::keyClick(quantity, Qt::Key_Up);
    QCOMPARE(quantity->text(), QStringLiteral("102"));
    QLineEdit* price = Edit(form, "sPrice1");
    // The first point is taken and the second refused, while the 0 after it still goes in.
    TypeInto(price, QStringLiteral("1.5.0"));
    QCOMPARE(price->text(), QStringLiteral("1.50"));
    // A price moves by one eighth, from 1.5 to 1.375.
    QTest::keyClick(price, Qt::Key_Down);
    QCOMPARE(price->text(), QStringLiteral("1.375"));
    // The key goes straight to the margin field, which steps by 100 as the quantity does.
    QTest::keyClick(Edit(form, "sMargin"), Qt::Key_Up);
    QCOMPARE(Field(form, "sMargin"), QStringLiteral("100"));
  }

  void buyRecordsTheOrderAndCloses() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(1), {}));
    QPointer<TBuyStockForm> alive(form);
    TypeInto(Edit(form, "sQuantity1"), QStringLiteral("1000"));
    LeaveField(Edit(form, "sQuantity1"));
    TypeInto(Edit(form, "sMargin"), QStringLiteral("2000"));
    LeaveField(Edit(form, "sMargin"));
    // A limit is rounded like a price, so the order below carries 2.625.
    TypeInto(Edit(form, "sPriceLimit"), QStringLiteral("2.6"));
    LeaveField(Edit(form, "sPriceLimit"));
    QTest::mouseClick(Choice(form, "enFillHowRB", "Any part"), Qt::LeftButton);
    QTest::mouseClick(Choice(form, "enTimeLimitRB", "Day"), Qt::LeftButton);
    // Leaves just the sound of the button to compare at the end.
    g.services.tunes.clear();
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);

    QCOMPARE(g.State().TradeRecords.size(), std::size_t{1});
    const TradeRecordC& r = *g.State().TradeRecords[0];
    QCOMPARE(r.enTradeKind, std::uint8_t{tkLongEquity});
    QCOMPARE(r.sSecurity, std::string("Birch Mining"));
    QCOMPARE(r.sSymbol, std::string("BIR"));
    QCOMPARE(r.liQuantity, 1000);
    QCOMPARE(r.dPrice, 2.5);
    // Margin and loan add up to the purchase price: 2000 + 500 = 1000 shares at 2.5.
    QCOMPARE(r.dMargin, 2000.0);
    QCOMPARE(r.dLoan, 500.0);
    QCOMPARE(r.dPriceLimit, 2.625);
    QCOMPARE(r.enFillHow, std::uint8_t{fhAnyPart});
    QCOMPARE(r.enTimeLimit, std::uint8_t{tlDay});
    // The order is only placed; it is not marked as filled when the window closes.
    QCOMPARE(r.bOpenFilled, std::uint8_t{0});
    QVERIFY(r.OpenDate.SameDay(g.State().Timer->Today));
    // A single notification of the changed trade list is expected, not one for each field that was
    // stored.
    QCOMPARE(g.host.codes, std::vector<int>{kTradeListChangedCode});
    QCOMPARE(g.services.tunes, std::vector<int>{kOkTune});
    QTRY_VERIFY(!alive);
  }

  void aPriceOrQuantityOfNothingIsRefusedWithABeep() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), {}));
    // Leaving the field accepts a price of 0, so the refusal has to come from the action button.
    TypeInto(Edit(form, "sPrice1"), QStringLiteral("0"));
    LeaveField(Edit(form, "sPrice1"));
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    QCOMPARE(form->StatusBar()->text(), QStringLiteral("Invalid price! Can't be <= 0"));
    // The beep for a refused order is counted by the host, whereas the beep for a refused key is
    // counted by the window services.
    QCOMPARE(g.host.beeps, 1);
    QVERIFY(form->isVisible());
    QVERIFY(g.State().TradeRecords.empty());
    QCOMPARE(Field(form, "sPrice1"), QStringLiteral("0"));
    // With no order recorded, nobody may be told that the trade list changed.
    QVERIFY(g.host.codes.empty());
  }

  void cancelClosesWithoutAnOrder() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), {}));
    QPointer<TBuyStockForm> alive(form);
    g.services.tunes.clear();
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    QCOMPARE(g.services.tunes, std::vector<int>{kCancelTune});
    QTRY_VERIFY(!alive);
    QVERIFY(g.State().TradeRecords.empty());
  }

  void anOrderOnACompanyNoLongerListedIsRefused() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(1), {}));
    // Removes the second and last company, the one this window was opened for, so the button must
    // check the list again before it records anything.
    g.State().Companies.pop_back();
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    QCOMPARE(form->StatusBar()->text(), QStringLiteral("This company is no longer listed, so no order was placed."));
    QCOMPARE(g.host.beeps, 1);
    QVERIFY(g.State().TradeRecords.empty());
  }

  void theStatementButtonOpensTheCompanysStatement() {
    TradingGame g;
    int opened = 0;
    // The function given to the window counts its calls, which shows that the button runs it
    // exactly once for a click.
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), [&opened] { ++opened; }));
    QVERIFY(form->CorpStatementButton()->isEnabled());
    QTest::mouseClick(form->CorpStatementButton(), Qt::LeftButton);
    QCOMPARE(opened, 1);
  }

  void holdingTheButtonsDrawsTheirEffectsWhenVisualEffectsAreOn() {
    TradingGame g;
    auto* form = g.Show(new TBuyStockForm(g.services, g.session, g.Company(0), {}));
    // The effect is drawn on a child widget that exists only while the button is held, so finding
    // it by name tells whether an effect is showing.
    const auto drawn = [form] { return form->findChild<QWidget*>(QStringLiteral("taviro_effect_overlay")) != nullptr; };
    QTest::mousePress(form->CancelButton(), Qt::LeftButton);
    QVERIFY(drawn());
    QVERIFY(!Edit(form, "sPrice1")->isVisible());
    // Let go off the button: no click, the window as it was.
    QTest::mouseMove(form, QPoint(5, 5));
    // The release is outside the button, so the window stays open, the overlay goes and the fields
    // come back.
    QTest::mouseRelease(form->CancelButton(), Qt::LeftButton, {}, QPoint(-50, -50));
    QVERIFY(!drawn());
    QVERIFY(Edit(form, "sPrice1")->isVisible());
    // The setting is read again at each press, so turning it off works in a window that is already
    // open.
    g.services.visual = false;
    QTest::mousePress(form->ActionButton(), Qt::LeftButton);
    QVERIFY(!drawn());
  }

  void helpAndMovesFollowTheWindowRules() {
    TradingGame g;
    // The steps of ShowInArea are done by hand here, because the sounds must be checked between
    // showing the window and its first move.
    auto* form = new TBuyStockForm(g.services, g.session, g.Company(0), {});
    QMdiSubWindow* frame = g.area.addSubWindow(form);
    form->AttachTo(frame);
    form->Notify(1137);
    QCOMPARE(g.services.helpContexts, std::vector<int>{90});
    // Silent while it is put in place, then the player's first move plays the
    // move sound; resizing is silent.
    frame->resize(frame->sizeHint());
    g.area.show();
    frame->show();
    QVERIFY(g.services.tunes.empty());
    frame->move(frame->pos() + QPoint(5, 0));
    // Exactly one tune is expected below, so a resize that played a sound would add an entry and
    // fail the test.
    frame->resize(frame->size() + QSize(10, 10));
    QCOMPARE(g.services.tunes, std::vector<int>{kMoveTune});
  }
};

QTEST_MAIN(BuyStockFormTest)
#include "buy_stock_form_test.moc"
