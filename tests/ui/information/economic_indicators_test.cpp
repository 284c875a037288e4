// The Economic Indicators window: every value in its group, the refresh
// after a trading day, and the Close button.
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>

#include "core/number_text.h"
#include "test_game.h"
#include "ui/frame/tunes.h"
#include "ui/information/economic_indicators_form.h"

namespace {
// Checks the Economic Indicators window against the state of the game it belongs to. A test builds
// a TestGame, sets the state that the form must show at once, and only then builds its Window; a
// later change reaches the fields through a trading day run by DayTimerTimer. Shows looks a field
// up by its accessible name, and Number gives the expected text of a double. The game has to
// outlive the Window built on it, hence the order of the two locals.
struct Window : OpenedWindow<TEconomicIndicatorsForm> {
  explicit Window(TestGame& game)
      : OpenedWindow(game, QStringLiteral("&Economic indicators..."), kEconomicIndicatorsCaption) {}

  // The field of a row, by the row's label and, for the indicators, the column.
  QString Shows(const QString& row, const QString& column = {}) const {
    // An indicator's field has both row and column in its accessible name, such as "Retail sales:
    // Last Month"; a government field has the row alone.
    const QString name = column.isEmpty() ? row : row + u' ' + column;
    for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
      if (field->accessibleName() == name) return field->text();
    }
    // A missing field gives a text rather than a null pointer, so that the failed comparison
    // prints the name that was sought.
    return QStringLiteral("(no field %1)").arg(name);
  }
};

QString Number(double value) { return QString::fromStdString(FloatToText(value)); }
const QString kLast = QStringLiteral("Last Month");
const QString kPrevious = QStringLiteral("Previous Month");
}  // namespace

class EconomicIndicatorsTest : public QObject {
  Q_OBJECT
 private slots:
  void showsTheThreeGroupsWithEveryValue() {
    TestGame game;
    EconomyC& e = *game.State().Economy;
    GovernmentC& g = *game.State().Government;
    g.dBudBal = -3.75;
    g.CentBkPolicy = kPolicyTight;
    Window w(game);
    QStringList titles;
    for (QGroupBox* group : w.form->findChildren<QGroupBox*>()) titles << group->title();
    // The column headings are part of the titles, set apart with blanks, so the number of blanks
    // counts here, as does the order of the groups.
    QCOMPARE(titles, (QStringList{"Leading Indicators                        Last Month     Previous Month",
                                  "Co-incident Indicators                   Last Month      Previous Month",
                                  "Government Indicators"}));
    const struct {
      const char* row;
      double last, previous;
    } indicators[] = {{"Durable Goods orders:", e.fDGO, e.fDGOp},       {"Housing starts:", e.fHS, e.fHSp},
                      {"Civilian unemployment rate:", e.fCUR, e.fCURp}, {"Average work week:", e.fAWW, e.fAWWp},
                      {"Consumer price index:", e.fCPI, e.fCPIp},       {"Retail sales:", e.fRS, e.fRSp}};
    for (const auto& i : indicators) {
      QCOMPARE(w.Shows(QString::fromLatin1(i.row), kLast), Number(i.last));
      QCOMPARE(w.Shows(QString::fromLatin1(i.row), kPrevious), Number(i.previous));
    }
    // A new game shows the base values as the previous month.
    QCOMPARE(w.Shows("Durable Goods orders:", kPrevious), QStringLiteral("202.3"));
    QCOMPARE(w.Shows("Year-to-date budget balance:"), QStringLiteral("-3.75"));
    QCOMPARE(w.Shows("Previous year's budget balance:"), QStringLiteral("38.25"));
    QCOMPARE(w.Shows("National debt:"), QStringLiteral("275"));
    QCOMPARE(w.Shows("Central Bank's monetary policy:"), QStringLiteral("Tight"));
    QStringList units;
    // The labels come in the order of the form's children, so the units are compared in sequence.
    // Ten rows are read above but only eight units expected: some rows have none.
    for (QLabel* label : w.form->findChildren<QLabel*>()) {
      if (label->text() == "billions" || label->text() == "thousands" || label->text() == "%" ||
          label->text() == "hours")
        units << label->text();
    }
    QCOMPARE(units,
             (QStringList{"billions", "thousands", "%", "hours", "billions", "billions", "billions", "billions"}));
  }

  void theMonthsEndShowsTheNewMonth() {
    TestGame game;
    Window w(game);
    // Stepping the date alone reaches the month's last day without playing the days between. The
    // single DayTimerTimer call below then crosses into the new month.
    TimerC& timer = *game.State().Timer;
    while (!timer.Today.IsLastDayOfMonth()) timer.Today.NextDay();
    // Copied before the day runs, because the month's end makes this figure the previous month's.
    const double lastMonthSales = game.State().Economy->fRS;
    const double debt = game.State().Government->dNatDebt;
    game.form.DayTimerTimer();
    const EconomyC& e = *game.State().Economy;
    QCOMPARE(w.Shows("Retail sales:", kPrevious), Number(lastMonthSales));
    QCOMPARE(w.Shows("Retail sales:", kLast), Number(e.fRS));
    QCOMPARE(w.Shows("Average work week:", kLast), Number(e.fAWW));
    QVERIFY(game.State().Government->dNatDebt > debt);
    QCOMPARE(w.Shows("National debt:"), Number(game.State().Government->dNatDebt));
    QCOMPARE(w.Shows("Central Bank's monetary policy:"),
             QString::fromLatin1(PolicyText(game.State().Government->CentBkPolicy)));
  }

  void closeButtonDrawsWhileHeldAndCloses() {
    TestGame game;
    // isVisible is false under a hidden parent, so in a game that isn't shown the check on the
    // held button would pass for the wrong reason.
    QVERIFY(game.ShowActive());
    Window w(game);
    QVERIFY(w.form->Frame()->minimumSize() == w.form->Frame()->maximumSize());
    QPushButton* close = w.Button("CloseButton");
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    QLineEdit* field = w.form->findChild<QLineEdit*>();
    QTest::mousePress(close, Qt::LeftButton);
    QVERIFY(!field->isVisible());
    // The button is still held here, and F1 must bring up the window's help all the same.
    QTest::keyRelease(close, Qt::Key_F1);
    QCOMPARE(game.form.HelpViewer()->CurrentContext(), 60);
    game.form.tunes.clear();
    QTest::mouseRelease(close, Qt::LeftButton);
    QCOMPARE(game.form.tunes, std::vector<int>{kCloseTune});
    QTRY_VERIFY(!game.form.FindChild(kEconomicIndicatorsCaption));
  }
};

QTEST_MAIN(EconomicIndicatorsTest)
#include "economic_indicators_test.moc"
