// The broker's schedule window: its fields, OK storing them in order and
// stopping at a field that is no number, and Cancel.
#include <QTabWidget>
#include <QTest>

#include "trading_game.h"
#include "ui/frame/tunes.h"
#include "ui/trading/broker_form.h"

namespace {
QLineEdit* Edit(TBrokerForm* form, const char* name) { return form->findChild<QLineEdit*>(QString::fromLatin1(name)); }
}  // namespace

// Each slot builds its own TradingGame, so nothing one test stores in the broker reaches the next.
class BrokerFormTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheSchedulesOnThreePages() {
    TradingGame g;
    auto* form = g.Show(new TBrokerForm(g.services, g.session));
    QCOMPARE(form->windowTitle(), QStringLiteral("Taviro Deep Deep Discount Broker"));
    QTabWidget* pages = form->Pages();
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QStringLiteral("&Stock Commission"));
    QCOMPARE(pages->tabText(1), QStringLiteral("&Equity Option Commission"));
    QCOMPARE(pages->tabText(2), QStringLiteral("&Index Option Commission"));
    const struct {
      const char* name;
      const char* text;
    } fields[] = {{"dStockMinEdit", "45"},      {"dStockBaseEdit", "40"},    {"dStockPriceForMinEdit", "2000"},
                  {"dStockComm1Edit", "0.005"}, {"dStockComm6Edit", "0.07"}, {"dMarg1Edit", "80"},
                  {"dMarg3Edit", "50"},         {"dEqOpBaseEdit", "35"},     {"dEqOpComm5Edit", "3.5"},
                  {"dIdxOpBaseEdit", "35"},     {"dIdxOpComm1Edit", "2"}};
    // Looking fields up by object name finds them on whichever page they sit, shown or not. Whole
    // amounts appear without decimals, as 45 and not 45.0.
    for (const auto& f : fields) QCOMPARE(Edit(form, f.name)->text(), QString::fromLatin1(f.text));
  }

  void wholeNumberFieldsRefuseAPointAndRatesTakeOne() {
    TradingGame g;
    auto* form = g.Show(new TBrokerForm(g.services, g.session));
    // Of the four keys the point and the x are refused, each with a beep, which leaves 55 and two
    // beeps.
    TypeInto(Edit(form, "dStockMinEdit"), QStringLiteral("5.5x"));
    QCOMPARE(Edit(form, "dStockMinEdit")->text(), QStringLiteral("55"));
    QCOMPARE(g.services.beeps, 2);
    TypeInto(Edit(form, "dStockComm2Edit"), QStringLiteral(".03"));
    QCOMPARE(Edit(form, "dStockComm2Edit")->text(), QStringLiteral(".03"));
    // The margin percentages take 3 typed characters, the other fields 7.
    TypeInto(Edit(form, "dMarg2Edit"), QStringLiteral("1234"));
    QCOMPARE(Edit(form, "dMarg2Edit")->text(), QStringLiteral("123"));
    TypeInto(Edit(form, "dStockPriceForMinEdit"), QStringLiteral("12345678"));
    QCOMPARE(Edit(form, "dStockPriceForMinEdit")->text(), QStringLiteral("1234567"));
    // An emptied field becomes 0 when it is left, so OK later finds a number there.
    TypeInto(Edit(form, "dStockBaseEdit"), QString());
    LeaveField(Edit(form, "dStockBaseEdit"));
    QCOMPARE(Edit(form, "dStockBaseEdit")->text(), QStringLiteral("0"));
  }

  void okStoresEveryFieldAndCloses() {
    TradingGame g;
    auto* form = g.Show(new TBrokerForm(g.services, g.session));
    // QPointer turns null when the form is destroyed. That happens some time after the click, so
    // the end of the test waits for it with QTRY_VERIFY instead of checking once.
    QPointer<TBrokerForm> alive(form);
    TypeInto(Edit(form, "dStockMinEdit"), QStringLiteral("50"));
    TypeInto(Edit(form, "dMarg2Edit"), QStringLiteral("65"));
    TypeInto(Edit(form, "dEqOpComm3Edit"), QStringLiteral("2.75"));
    TypeInto(Edit(form, "dIdxOpComm1Edit"), QStringLiteral("2.5"));
    g.services.tunes.clear();
    // The OK button of one page stores the stock, equity option and index option fields together.
    QTest::mouseClick(form->OkButton(1), Qt::LeftButton);
    const BrokerC& broker = *g.State().Broker;
    QCOMPARE(broker.StockComm.dStockMin, 50.0);
    QCOMPARE(broker.StockMargin.dMarg2, 65.0);
    QCOMPARE(broker.EqOpComm.dEqOpComm3, 2.75);
    QCOMPARE(broker.IdxOpComm.dIdxOpComm1, 2.5);
    // This field was not typed in: storing its shown text must give back the same value.
    QCOMPARE(broker.StockComm.dStockComm1, 0.005);
    QCOMPARE(g.services.tunes, std::vector<int>{kOkTune});
    QTRY_VERIFY(!alive);
  }

  void aLonePointStopsTheStoringAtItsField() {
    TradingGame g;
    auto* form = g.Show(new TBrokerForm(g.services, g.session));
    TypeInto(Edit(form, "dStockMinEdit"), QStringLiteral("50"));
    // A point passes the key filter because a rate may hold one, yet alone it is no number, so it
    // is caught only when OK converts it. The first field is stored by then, while the third and
    // fourth rates keep 0.04 and 0.05, although 0.09 was typed in the fourth.
    TypeInto(Edit(form, "dStockComm3Edit"), QStringLiteral("."));
    TypeInto(Edit(form, "dStockComm4Edit"), QStringLiteral("0.09"));
    // OK is pressed on the last page so that the jump back to the first page can be seen.
    form->Pages()->setCurrentIndex(2);
    g.services.tunes.clear();
    QTest::mouseClick(form->OkButton(2), Qt::LeftButton);
    const BrokerC& broker = *g.State().Broker;
    QCOMPARE(broker.StockComm.dStockMin, 50.0);
    QCOMPARE(broker.StockComm.dStockComm3, 0.04);
    QCOMPARE(broker.StockComm.dStockComm4, 0.05);
    QCOMPARE(g.host.errors, std::vector<std::string>{"'.' is not a valid floating point value"});
    QVERIFY(g.services.tunes.empty());
    QVERIFY(form->isVisible());
    // The page of the field that stopped it is shown.
    QCOMPARE(form->Pages()->currentIndex(), 0);
  }

  // Holding OK or Cancel colours the whole window, its pages included, not
  // only the fields' borders; releasing off the button gives the window back
  // its own colour and stores nothing.
  void aHeldButtonColoursTheWholeWindow() {
    const struct {
      int page;
      bool ok;
      QColor colour;
    } cases[] = {{0, true, QColor(0, 128, 0)}, {1, false, QColor(128, 0, 0)}, {2, true, QColor(0, 128, 0)}};
    // A new game and window for each case keeps the colour of one press from reaching the next.
    for (const auto& c : cases) {
      TradingGame g;
      auto* form = g.Show(new TBrokerForm(g.services, g.session));
      form->Pages()->setCurrentIndex(c.page);
      // The share of the window in the colour or a shade of it (the group
      // boxes draw a slightly darker one).
      const auto share = [form](QColor colour) {
        const QImage image = form->grab().toImage();
        int inColour = 0;
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // The comparison adds 1 for a pixel whose red, green and blue differences sum to less
            // than 40. Against (0, 128, 0), a shade of (0, 110, 0) differs by 18 and counts, while
            // a light grey does not.
            inColour += std::abs(p.red() - colour.red()) + std::abs(p.green() - colour.green()) +
                            std::abs(p.blue() - colour.blue()) <
                        40;
          }
        }
        return double(inColour) / (image.width() * image.height());
      };
      QPushButton* button = c.ok ? form->OkButton(c.page) : form->CancelButton(c.page);
      QTest::mousePress(button, Qt::LeftButton);
      QVERIFY2(share(c.colour) > 0.5, qPrintable(QString::number(share(c.colour))));
      // The point lies outside the button, so Qt sends no click and neither OK nor Cancel runs.
      QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
      // An exact comparison works here because a count of no pixels divides to exactly 0.
      QCOMPARE(share(c.colour), 0.0);
      QVERIFY(form->isVisible());
    }
  }

  void cancelStoresNothing() {
    TradingGame g;
    auto* form = g.Show(new TBrokerForm(g.services, g.session));
    QPointer<TBrokerForm> alive(form);
    TypeInto(Edit(form, "dStockMinEdit"), QStringLiteral("99"));
    // The notification must reach the help service with this window's context, 25, and leave the
    // typed 99 in place for the Cancel that follows.
    form->Notify(1137);
    QCOMPARE(g.services.helpContexts, std::vector<int>{25});
    QTest::mousePress(form->CancelButton(0), Qt::LeftButton);
    QCOMPARE(form->palette().color(QPalette::Window), QColor(128, 0, 0));
    // Cleared between press and release, so the list holds just what the release plays.
    g.services.tunes.clear();
    QTest::mouseRelease(form->CancelButton(0), Qt::LeftButton);
    QCOMPARE(g.services.tunes, std::vector<int>{kCancelTune});
    // 45 is the value the window opened with; the typed 99 is dropped with the form.
    QCOMPARE(g.State().Broker->StockComm.dStockMin, 45.0);
    QTRY_VERIFY(!alive);
  }
};

QTEST_MAIN(BrokerFormTest)
#include "broker_form_test.moc"
