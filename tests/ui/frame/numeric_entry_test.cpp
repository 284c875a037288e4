// The edit fields that apply the numeric entry rules without a window model.
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "ui/frame/numeric_entry.h"

namespace {
// A window of two edit fields, the first one filtered.
struct Fields {
  QWidget widget;
  QLineEdit* edit;
  QLineEdit* next;
  // The layout gives both edits to the widget. The window is shown but not activated, so a test
  // that needs the focus activates it first.
  Fields() {
    auto* layout = new QVBoxLayout(&widget);
    edit = new QLineEdit;
    next = new QLineEdit;
    layout->addWidget(edit);
    layout->addWidget(next);
    widget.resize(300, 200);
    widget.show();
  }
};
}  // namespace

// AttachNumericEntry and OnEditExit are hooked straight onto plain edits here, with lambdas that
// count or store what they report. Tests that only send keys need no window, because QTest
// delivers keys directly to the widget; those about focus use Fields.
class NumericEntryTest : public QObject {
  Q_OBJECT
 private slots:
  void typingIntoNumericFieldsDropsAndBeeps() {
    // In "1.2.3" only the second point is refused, one beep; in "12a3." the letter and the point
    // are, two beeps; without a filter everything passes.
    const struct {
      KeyFilter filter;
      const char* typed;
      const char* shown;
      int beeps;
    } cases[] = {
        {KeyFilter::Decimal, "1.2.3", "1.23", 1},
        {KeyFilter::WholeNumber, "12a3.", "123", 2},
        {KeyFilter::None, "1x.", "1x.", 0},
    };
    for (const auto& c : cases) {
      QLineEdit edit;
      int beeps = 0;
      // The step and the length are both 0 here. A length of 0 sets no maximum of zero characters,
      // since the keys still arrive.
      AttachNumericEntry(
          &edit, c.filter, 0, 0, [&beeps] { ++beeps; }, [](const std::string&) {});
      QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
      QCOMPARE(edit.text(), QString::fromLatin1(c.shown));
      QCOMPARE(beeps, c.beeps);
    }
  }

  // Tab and Shift+Tab move between the fields of a window; they are not typed.
  void tabLeavesAFilteredField() {
    // Tab reaches a key filter as a character that is no digit. Were it treated like a letter, it
    // would beep and the focus would stay.
    for (KeyFilter filter : {KeyFilter::WholeNumber, KeyFilter::Decimal}) {
      Fields w;
      int beeps = 0;
      AttachNumericEntry(
          w.edit, filter, 100, 0, [&beeps] { ++beeps; }, [](const std::string&) {});
      w.widget.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w.widget));
      w.edit->setFocus();
      QTest::keyClick(w.edit, Qt::Key_Tab);
      QVERIFY(!w.edit->hasFocus());
      w.edit->setFocus();
      // Going back from the first field wraps round to the second, so the focus leaves in this
      // direction too.
      QTest::keyClick(w.edit, Qt::Key_Backtab, Qt::ShiftModifier);
      QVERIFY(!w.edit->hasFocus());
      QCOMPARE(beeps, 0);
    }
  }

  void arrowKeysInAFieldShowTheNewValue() {
    QLineEdit edit;
    std::string error;
    AttachNumericEntry(
        &edit, KeyFilter::Decimal, 0.125, 8, [] {}, [&error](const std::string& e) { error = e; });
    QCOMPARE(edit.maxLength(), 8);
    edit.setText(QStringLiteral("20"));
    // One step up and two down: 20 to 20.125, back to 20, then 19.875.
    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(edit.text(), QStringLiteral("20.125"));
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Down);
    QCOMPARE(edit.text(), QStringLiteral("19.875"));
    edit.setText(QString());
    // Nothing to step from: the error is reported and the field stays empty instead of starting
    // from zero.
    QTest::keyClick(&edit, Qt::Key_Up);
    QVERIFY(!error.empty());
    QCOMPARE(edit.text(), QString());
  }

  // Leaving a field runs its exit rule; a popup that takes the focus for a
  // moment is no leaving.
  void leavingAFieldRunsItsExitRule() {
    Fields w;
    int exits = 0;
    OnEditExit(w.edit, [&exits] { ++exits; });
    w.widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));
    w.edit->setFocus();
    // Sent by hand, because no real popup opens; the edit keeps the focus throughout.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(w.edit, &popup);
    QCOMPARE(exits, 0);
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QCOMPARE(exits, 1);
    // Tab has already put the focus here, so nothing is left a second time and the count stays at
    // 1.
    w.next->setFocus();
    QCOMPARE(exits, 1);
  }
};

QTEST_MAIN(NumericEntryTest)
#include "numeric_entry_test.moc"
