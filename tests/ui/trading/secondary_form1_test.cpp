// The sell window: the position it opens on, the quick analysis of the
// sale, the field exits and the sale order it puts on the position.
#include <QTest>

#include "game/notification_codes.h"
#include "player_input.h"
#include "trading_game.h"
#include "ui/frame/tunes.h"
#include "ui/trading/secondary_form1.h"

namespace {
QLineEdit* Edit(TSecondaryForm1* form, const char* name) {
  return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}
QString Field(TSecondaryForm1* form, const char* name) { return Edit(form, name)->text(); }
QString Caption(TSecondaryForm1* form, const char* name) {
  return form->findChild<QLabel*>(QString::fromLatin1(name))->text();
}
}  // namespace

// Each slot works on a new game. A Sale holds a plain position to be sold, while the tests that
// need other quantities or prices add their own position to a TradingGame.
class SecondaryForm1Test : public QObject {
  Q_OBJECT

 private:
  // 100 shares bought at 15 with a commission of 45; the last close 16.
  struct Sale : TradingGame {
    // The close is set on every day, so the last one is 16 whichever record that is. It differs
    // from the purchase price of 15, which lets the tests tell the two apart. The pointer leads to
    // the record in the trade list, so tests can see what the window did to it.
    Sale() {
      for (auto& day : Company(0).Stock.DailyRecords) day.dClose = 16.0;
      position = &AddPosition(100, 15.0, 45.0);
    }
    TSecondaryForm1* Open() { return Show(new TSecondaryForm1(services, session, *position, Company(0), {})); }
    TradeRecordC* position;
  };

 private slots:
  void opensOnTheWholePositionAtTheLastClose() {
    Sale g;
    auto* form = g.Open();
    QCOMPARE(form->windowTitle(), QStringLiteral("Sell Alder Holdings"));
    QCOMPARE(form->size(), QSize(394, 403));
    QCOMPARE(Field(form, "sQuantity2"), QStringLiteral("100"));
    QCOMPARE(Field(form, "sPrice2"), QStringLiteral("16"));
    QCOMPARE(Field(form, "sPriceLimit"), QStringLiteral("0"));
    QCOMPARE(Caption(form, "Label11"), QStringLiteral("Entire opening quantity available."));
    QCOMPARE(form->FillHow(), std::uint8_t{fhAllOrNone});
    QCOMPARE(form->TimeLimit(), std::uint8_t{tlGoodTillCancelled});
    QCOMPARE(Field(form, "sPurchPriceEdit"), QStringLiteral("1500"));
    QCOMPARE(Field(form, "sPurchCommEdit"), QStringLiteral("45"));
    QCOMPARE(Field(form, "sSalePriceEdit"), QStringLiteral("1600"));
    QCOMPARE(Field(form, "sSaleCommEdit"), QStringLiteral("45"));
    // 1600 less the sale commission of 45 leaves 1555; less the 1500 paid and its commission of
    // 45, the profit is 10.
    QCOMPARE(Field(form, "sNetProfitEdit"), QStringLiteral("10"));
    QCOMPARE(Caption(form, "Label10"), QStringLiteral("= Net profit:"));
    QCOMPARE(form->StatusBar()->text(), QStringLiteral("1/8 = .125     3/8 = .375     5/8 = .625     7/8 = .875"));
  }

  // The figures of the largest sale the fields take are shown whole.
  void everyFigureIsShownWholeAtOrdinaryAndLargeValues() {
    const char* shown[] = {"sPurchPriceEdit", "sPurchCommEdit", "sSalePriceEdit", "sSaleCommEdit", "sNetProfitEdit"};
    {
      Sale g;
      auto* form = g.Open();
      for (const char* name : shown) {
        QVERIFY2(ShowsWholeText(Edit(form, name)), name);
        QCOMPARE(Edit(form, name)->font().pixelSize(), 13);
      }
    }
    TradingGame g;
    // The largest quantity and price give a purchase price of 99999980000001. Selling at 1 brings
    // in only 9999999, so the net loss is nearly as long a figure.
    TradeRecordC& r = g.AddPosition(9999999, 9999999, 45.0);
    auto* form = g.Show(new TSecondaryForm1(g.services, g.session, r, g.Company(0), {}));
    TypeInto(Edit(form, "sPrice2"), QStringLiteral("1"));
    LeaveField(Edit(form, "sPrice2"));
    QCOMPARE(Field(form, "sPurchPriceEdit"), QStringLiteral("99999980000001"));
    QCOMPARE(Caption(form, "Label10"), QStringLiteral("= Net loss:"));
    for (const char* name : shown) QVERIFY2(ShowsWholeText(Edit(form, name)), name);
    QCOMPARE(form->size(), QSize(394, 403));
  }

  void aLowerPriceShowsTheNetLoss() {
    Sale g;
    auto* form = g.Open();
    TypeInto(Edit(form, "sPrice2"), QStringLiteral("14.5"));
    LeaveField(Edit(form, "sPrice2"));
    QCOMPARE(Field(form, "sSalePriceEdit"), QStringLiteral("1450"));
    // 1450 - 45 - 1500 - 45 is -140. The field shows the amount without its sign, and the caption
    // beside it turns to a loss.
    QCOMPARE(Field(form, "sNetProfitEdit"), QStringLiteral("140"));
    QCOMPARE(Caption(form, "Label10"), QStringLiteral("= Net loss:"));
  }

  // A purchase price of eight characters comes back whole when the price is
  // emptied; the field then takes no more typed characters than its seven.
  void aLongPurchasePriceIsShownWholeAndTypingStaysWithinTheField() {
    TradingGame g;
    TradeRecordC& r = g.AddPosition(10, 1234.625, 45.0);
    auto* form = g.Show(new TSecondaryForm1(g.services, g.session, r, g.Company(0), {}));
    // Leaving the price empty brings back the purchase price, 1234.625, one character more than
    // can be typed.
    TypeInto(Edit(form, "sPrice2"), QString());
    LeaveField(Edit(form, "sPrice2"));
    QCOMPARE(Field(form, "sPrice2"), QStringLiteral("1234.625"));
    QLineEdit* price = Edit(form, "sPrice2");
    price->setFocus();
    price->end(false);
    // The text is already past seven characters, so the key is refused and the value is not cut.
    QTest::keyClicks(price, QStringLiteral("5"));
    QCOMPARE(Field(form, "sPrice2"), QStringLiteral("1234.625"));
    TypeInto(price, QStringLiteral("12345678"));
    QCOMPARE(Field(form, "sPrice2"), QStringLiteral("1234567"));
  }

  void sharesAlreadyOnOrderLimitWhatMayBeTyped() {
    TradingGame g;
    TradeRecordC& r = g.AddPosition(1000, 15.0, 90.0);
    // Gives the position a sale order for 400 of its 1000 shares before the window opens, so 600
    // are left to sell.
    r.enTradeKind = tkSellStock;
    r.liSecQuantity = 400;
    auto* form = g.Show(new TSecondaryForm1(g.services, g.session, r, g.Company(0), {}));
    QCOMPARE(Caption(form, "Label11"), QStringLiteral("400 shares already on order to be sold."));
    QCOMPARE(form->AvailableQuantity(), 600);
    // The field still opens on the whole position and not on the 600 available.
    QCOMPARE(Field(form, "sQuantity2"), QStringLiteral("1000"));
    // 600 is the highest quantity accepted. 700, an empty field and 0 are each replaced by the
    // opening quantity of 1000, while 250 is within the limit and stays.
    const struct {
      const char* typed;
      const char* left;
    } cases[] = {{"700", "1000"}, {"600", "600"}, {"", "1000"}, {"0", "1000"}, {"250", "250"}};
    for (const auto& c : cases) {
      TypeInto(Edit(form, "sQuantity2"), QString::fromLatin1(c.typed));
      LeaveField(Edit(form, "sQuantity2"));
      QCOMPARE(Field(form, "sQuantity2"), QString::fromLatin1(c.left));
    }
  }

  void pricesLeftAtNothingBecomeThePurchasePrice() {
    Sale g;
    auto* form = g.Open();
    // Both fields follow the same rule: 0 becomes the purchase price of 15, and 16.1 goes up to
    // the eighth above it, 16.125.
    for (const char* name : {"sPrice2", "sPriceLimit"}) {
      TypeInto(Edit(form, name), QStringLiteral("0"));
      LeaveField(Edit(form, name));
      QCOMPARE(Field(form, name), QStringLiteral("15"));
      TypeInto(Edit(form, name), QStringLiteral("16.1"));
      LeaveField(Edit(form, name));
      QCOMPARE(Field(form, name), QStringLiteral("16.125"));
    }
  }

  void sellPutsTheSaleOrderOnThePositionAndCloses() {
    Sale g;
    auto* form = g.Open();
    QPointer<TSecondaryForm1> alive(form);
    // Only the quantity is visited. Leaving the limit field at 0 would fill in the purchase price
    // and so turn this into an order with a limit.
    TypeInto(Edit(form, "sQuantity2"), QStringLiteral("60"));
    LeaveField(Edit(form, "sQuantity2"));
    g.services.tunes.clear();
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    const TradeRecordC& r = *g.position;
    QCOMPARE(r.enTradeKind, std::uint8_t{tkSellStock});
    // The order is written on the position itself: its kind changes and the second set of fields
    // takes the 60 shares, the price and the commission, with no new trade record needed.
    QCOMPARE(r.liSecQuantity, 60);
    QCOMPARE(r.dSecPrice, 16.0);
    QCOMPARE(r.dSecComm, 45.0);
    // The limit field was never visited: no limit.
    QCOMPARE(r.dPriceLimit, 0.0);
    QVERIFY(r.SecDate.SameDay(g.State().Timer->Today));
    QCOMPARE(g.host.codes, std::vector<int>{kTradeListChangedCode});
    QCOMPARE(g.services.tunes, std::vector<int>{kOkTune});
    QTRY_VERIFY(!alive);
  }

  void aPositionGoneMeanwhileIsRefused() {
    Sale g;
    auto* form = g.Open();
    // Sold out and purged while the window was open.
    g.State().TradeRecords.clear();
    // The new position has the same company, quantity and price as the old one, so the window must
    // recognise its own record and not just one that looks the same.
    g.AddPosition(100, 15.0, 45.0);
    QTest::mouseClick(form->ActionButton(), Qt::LeftButton);
    QCOMPARE(form->StatusBar()->text(),
             QStringLiteral("This position is no longer held, so no sale order was placed."));
    QCOMPARE(g.host.beeps, 1);
    // Read from the list and not through g.position, which was set for the record that has been
    // removed. The new position must have no shares on order.
    QCOMPARE(g.State().TradeRecords[0]->liSecQuantity, 0);
    QVERIFY(form->isVisible());
  }

  void helpAndCancelLeaveThePositionAlone() {
    Sale g;
    auto* form = g.Open();
    // The notification asks for help on this window, whose context is 95, and must not touch the
    // position.
    form->Notify(1137);
    QCOMPARE(g.services.helpContexts, std::vector<int>{95});
    g.services.tunes.clear();
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    QCOMPARE(g.services.tunes, std::vector<int>{kCancelTune});
    // Selling would change both the kind and the quantity on order, so these two show that Cancel
    // placed nothing.
    QCOMPARE(g.position->enTradeKind, std::uint8_t{tkLongEquity});
    QCOMPARE(g.position->liSecQuantity, 0);
  }
};

QTEST_MAIN(SecondaryForm1Test)
#include "secondary_form1_test.moc"
