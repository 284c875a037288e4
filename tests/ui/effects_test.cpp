// Pressed-button effects, the closing wipe's colours and the numeric entry rules.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/button_effects.h"
#include "ui/numeric_entry.h"

namespace {
// A window with an edit, a label-like control and two buttons in a row.
struct Window {
  // The window owns everything below it through Qt's parent chain, so the raw pointers are valid
  // only as long as this member lives.
  QWidget widget;
  QLineEdit* edit;
  QPushButton* ok;
  QPushButton* cancel;
  Window() {
    auto* layout = new QVBoxLayout(&widget);
    edit = new QLineEdit;
    layout->addWidget(edit);
    // The buttons sit one level deeper than the edit. An effect that hid each direct child of the
    // window would take the buttons away with this row.
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    ok = new QPushButton(QStringLiteral("OK"));
    cancel = new QPushButton(QStringLiteral("Cancel"));
    rowLayout->addWidget(ok);
    rowLayout->addWidget(cancel);
    layout->addWidget(row);
    widget.resize(300, 200);
    // isVisible() is true only when all parents are shown too, so the checks need a window that is
    // really shown.
    widget.show();
  }
  bool Covered() const {
    // The overlay is found by its object name, which must stay the same as the one the effects
    // give it.
    return widget.findChild<QWidget*>(QStringLiteral("taviro_effect_overlay")) != nullptr;
  }
};
}  // namespace

class EffectsTest : public QObject {
  Q_OBJECT
 private slots:
  void pressDrawingHidesControlsButNotButtons() {
    for (auto drawing : {PressDrawing::Ok, PressDrawing::Cancel, PressDrawing::Close}) {
      Window w;
      // The function passed last tells whether visual effects are on.
      BindPressEffect(w.ok, &w.widget, drawing, [] { return true; });
      QTest::mousePress(w.ok, Qt::LeftButton);
      QVERIFY(w.Covered());
      QVERIFY(w.edit->isHidden());
      QVERIFY(w.ok->isVisible());
      QVERIFY(w.cancel->isVisible());
      QTest::mouseRelease(w.ok, Qt::LeftButton);
      QVERIFY(!w.Covered());
      QVERIFY(w.edit->isVisible());
    }
  }

  void pressWithVisualEffectsOffDrawsNothing() {
    Window w;
    BindPressEffect(w.ok, &w.widget, PressDrawing::Ok, [] { return false; });
    QTest::mousePress(w.ok, Qt::LeftButton);
    QVERIFY(!w.Covered());
    QVERIFY(w.edit->isVisible());
    QTest::mouseRelease(w.ok, Qt::LeftButton);
  }

  void releaseShowsOnlyWhatTheEffectHid() {
    Window w;
    // Hidden before the effect starts, as a program might do itself. The release must restore what
    // the effect hid, not show every child.
    auto* hidden = new QLineEdit(&w.widget);
    hidden->hide();
    PressEffectCancel(&w.widget);
    ReleaseEffect(&w.widget);
    QVERIFY(hidden->isHidden());
    QVERIFY(w.edit->isVisible());
  }

  void pressColourTakesBackTheOpeningColour() {
    Window w;
    // Read before the press, because afterwards the palette holds the press colour.
    const QColor opened = w.widget.palette().color(QPalette::Window);
    BindPressColour(w.cancel, &w.widget, kPressCancelColour, [] { return true; });
    QTest::mousePress(w.cancel, Qt::LeftButton);
    QCOMPARE(w.widget.palette().color(QPalette::Window), kPressCancelColour);
    QVERIFY(w.edit->isVisible());
    QTest::mouseRelease(w.cancel, Qt::LeftButton);
    QCOMPARE(w.widget.palette().color(QPalette::Window), opened);
  }

  void randomColourReadsTheFractionAsBlueGreenRed() {
    // The lowest byte is red, the next green and the highest blue: 65280 is 255 * 256 and so gives
    // pure green.
    const struct { double value; QColor colour; } cases[] = {
        {0.0, QColor(0, 0, 0)},
        {255.0, QColor(255, 0, 0)},
        {65280.0, QColor(0, 255, 0)},
        {16711680.0, QColor(0, 0, 255)},
    };
    // The fraction is multiplied by 16777215 and cut to a whole number. The added half keeps the
    // product clear of the integer below, which a rounding error could otherwise reach.
    for (const auto& c : cases) {
      // A fraction that gives exactly this value after the multiplication.
      const double fraction = (c.value + 0.5) / 16777215.0;
      QCOMPARE(RandomColour(fraction), c.colour);
    }
  }

  void closeWipeDrawsOneColourPerGridLine() {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.resize(110, 60);
    window.show();
    int draws = 0;
    // The passed function stands in for the random source and counts how often a colour is asked
    // for.
    CloseWipe(&window, [&draws] { ++draws; return 0.25; });
    // The fill, then x = 0, 11, .., 110: eleven lines.
    QCOMPARE(draws, 1 + 11);
    // The cover stays and the edit remains hidden after the wipe, unlike a button effect, which is
    // undone on release.
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("taviro_effect_overlay")));
    QVERIFY(edit->isHidden());
  }

  void keyFiltersKeepDigitsEnterBackspaceAndOnePoint() {
    QVERIFY(FilterWholeNumberKey('7'));
    QVERIFY(FilterWholeNumberKey(kEnterChar));
    QVERIFY(FilterWholeNumberKey(kBackspaceChar));
    QVERIFY(!FilterWholeNumberKey('.'));
    QVERIFY(!FilterWholeNumberKey('a'));
    // The second argument is the text already in the field, which is how a second point is
    // recognised. A minus is refused even in an empty field, so negative numbers cannot be typed.
    QVERIFY(FilterDecimalKey('.', "12"));
    QVERIFY(!FilterDecimalKey('.', "1.2"));
    QVERIFY(!FilterDecimalKey('-', ""));
  }

  void typingIntoNumericFieldsDropsAndBeeps() {
    const struct { KeyFilter filter; const char* typed; const char* shown; int beeps; } cases[] = {
        {KeyFilter::Decimal, "1.2.3", "1.23", 1},
        {KeyFilter::WholeNumber, "12a3.", "123", 2},
        {KeyFilter::None, "1x.", "1x.", 0},
    };
    for (const auto& c : cases) {
      QLineEdit edit;
      int beeps = 0;
      // A maximum length of 0 sets no limit; taken literally, it would let no character in.
      AttachNumericEntry(&edit, c.filter, 0, 0, [&beeps] { ++beeps; }, [](const std::string&) {});
      QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
      QCOMPARE(edit.text(), QString::fromLatin1(c.shown));
      QCOMPARE(beeps, c.beeps);
    }
  }

  // Tab and Shift+Tab move between the fields of a window; they are not typed.
  void tabLeavesAFilteredField() {
    for (KeyFilter filter : {KeyFilter::WholeNumber, KeyFilter::Decimal}) {
      Window w;
      auto* next = new QLineEdit(&w.widget);
      next->show();
      int beeps = 0;
      AttachNumericEntry(w.edit, filter, 100, 0, [&beeps] { ++beeps; },
                         [](const std::string&) {});
      // Qt gives keyboard focus only within the active window, so the test waits for activation
      // before it sets the focus.
      w.widget.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w.widget));
      w.edit->setFocus();
      QTest::keyClick(w.edit, Qt::Key_Tab);
      QVERIFY(!w.edit->hasFocus());
      w.edit->setFocus();
      QTest::keyClick(w.edit, Qt::Key_Backtab, Qt::ShiftModifier);
      QVERIFY(!w.edit->hasFocus());
      QCOMPARE(beeps, 0);
    }
  }

  void arrowStepAddsAndTakesOffNotBelowZero() {
    // Up and Right add the step, Down and Left take it off. A result below zero becomes 0, as with
    // 50 - 100.
    const struct { const char* text; ArrowKey key; double step; double result; } cases[] = {
        {"50", ArrowKey::Down, 100, 0},       {"50", ArrowKey::Up, 100, 150},
        {"1.5", ArrowKey::Right, 0.125, 1.625}, {"0.05", ArrowKey::Left, 0.1, 0},
        {"250", ArrowKey::Left, 250, 0},
    };
    for (const auto& c : cases) {
      const ArrowResult r = ArrowStep(c.text, c.key, c.step);
      QVERIFY(r.value);
      QCOMPARE(*r.value, c.result);
    }
    // A key that is no arrow gives no value, so the field's text is left alone.
    QVERIFY(!ArrowStep("50", ArrowKey::None, 100).value);
    const ArrowResult bad = ArrowStep("abc", ArrowKey::Up, 1);
    QVERIFY(!bad.value);
    QCOMPARE(bad.error, std::string("'abc' is not a valid floating point value"));
  }

  void arrowKeysInAFieldShowTheNewValue() {
    QLineEdit edit;
    std::string error;
    // A step of 0.125 is exact in binary, so the texts compare without rounding: 20, 20.125, 20,
    // 19.875.
    AttachNumericEntry(&edit, KeyFilter::Decimal, 0.125, 8, [] {},
                       [&error](const std::string& e) { error = e; });
    QCOMPARE(edit.maxLength(), 8);
    edit.setText(QStringLiteral("20"));
    QTest::keyClick(&edit, Qt::Key_Up);
    QCOMPARE(edit.text(), QStringLiteral("20.125"));
    QTest::keyClick(&edit, Qt::Key_Down);
    QTest::keyClick(&edit, Qt::Key_Down);
    QCOMPARE(edit.text(), QStringLiteral("19.875"));
    // An empty text is no number, so the step reports an error and leaves the field empty instead
    // of counting from zero.
    edit.setText(QString());
    QTest::keyClick(&edit, Qt::Key_Up);
    QVERIFY(!error.empty());
    QCOMPARE(edit.text(), QString());
  }
};

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// below it.
QTEST_MAIN(EffectsTest)
#include "effects_test.moc"
