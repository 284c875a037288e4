// Widgets bound to a window's model: the edit shows the model's text whole,
// keys and pastes obey the field, arrows step it, leaving applies the exit
// rule, and a radio group follows its choice both ways.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "forms/form_model.h"
#include "player_input.h"
#include "ui/frame/form_binding.h"
#include "ui/frame/radio_group.h"

namespace {
// Drives real Qt widgets tied to a form model by TFormBinding and checks that widget and model
// agree afterwards. Each test builds its own BoundWindow, whose binding carries keys, pastes,
// clicks and loss of focus into the model, and carries the model's own changes back to the
// widgets. Beeps and errors come out through callbacks that store them in the window, so a test
// can read them right after the input. The window has to be active before focus moves count.
class PriceModel : public FormModel {
 public:
  // The 7 caps what a player can enter, the 0.125 and 100 are the arrow steps, and the price's
  // function is its exit rule: an empty text becomes "0". The quantity has no exit function.
  PriceModel()
      : price(AddField("price",
                       EntryRule{7, KeyFilter::Decimal, 0.125,
                                 [](const std::string& text) { return text.empty() ? std::string("0") : text; }},
                       "15")),
        quantity(AddField("quantity", EntryRule{7, KeyFilter::WholeNumber, 100, {}}, "1500")),
        fill(AddChoice("fill", "Fill instructions:", {"AON", "Any part"}, 0)) {}
  // Ten characters, three more than the price rule lets a player enter, so a test can tell the
  // model's own text from typed text.
  void ShowLong() {
    Set(price, "74999992.5");
    Changed();
  }
  EntryField& price;
  EntryField& quantity;
  ChoiceField& fill;
};

// Members are built in this order and destroyed in reverse, so the binding, declared last, goes
// while the model, the widget and the counters it refers to still exist.
struct BoundWindow {
  PriceModel model;
  QWidget widget;
  // Created without a parent; adding them to the layout hands the edits and the group to the
  // widget, which deletes them.
  QLineEdit* edit = new QLineEdit;
  QLineEdit* next = new QLineEdit;
  TRadioGroup* group =
      new TRadioGroup(QStringLiteral("Fill instructions:"), {QStringLiteral("AON"), QStringLiteral("Any part")}, 2);
  int beeps = 0;
  std::string error;
  // The callbacks capture this, so a BoundWindow must stay where it was built. The error callback
  // keeps just the latest text.
  TFormBinding binding{model, [this] { ++beeps; }, [this](const std::string& e) { error = e; }, [] { return true; }};

  BoundWindow() {
    auto* layout = new QVBoxLayout(&widget);
    layout->addWidget(edit);
    layout->addWidget(next);
    layout->addWidget(group);
    binding.Bind(edit, model.price);
    binding.Bind(next, model.quantity);
    binding.Bind(group, model.fill);
    widget.show();
    widget.activateWindow();
    // Without an active window Qt moves no focus, and the tests of Tab and of leaving a field
    // would see nothing happen.
    static_cast<void>(QTest::qWaitForWindowActive(&widget));
  }
};
}  // namespace

class FormBindingTest : public QObject {
  Q_OBJECT
 private slots:
  void typedKeysFollowTheFieldAndReachTheModel() {
    BoundWindow w;
    QCOMPARE(w.edit->text(), QStringLiteral("15"));
    // The second point and the "a" beep. The other keys give "1.23456", which is seven characters,
    // so the "7" and "8" are dropped in silence.
    TypeInto(w.edit, QStringLiteral("1.2.3a45678"));
    QCOMPARE(w.edit->text(), QStringLiteral("1.23456"));
    QCOMPARE(w.model.price.Text(), std::string("1.23456"));
    QCOMPARE(w.beeps, 2);
    // The field is full: more keys are dropped without a beep.
    QTest::keyClicks(w.edit, QStringLiteral("9"));
    QCOMPARE(w.model.price.Text(), std::string("1.23456"));
    QCOMPARE(w.beeps, 2);
  }

  // Tab into a field selects its text; the keys typed then replace it, a
  // point too where the selection held the field's point.
  void keysTypedOverASelectionReplaceIt() {
    BoundWindow w;
    TypeInto(w.edit, QStringLiteral("1.5"));
    Leave(w.edit);
    QCOMPARE(w.next->selectedText(), QStringLiteral("1500"));
    QTest::keyClicks(w.next, QStringLiteral("0"));
    QCOMPARE(w.next->text(), QStringLiteral("0"));
    QCOMPARE(w.model.quantity.Text(), std::string("0"));
    QTest::keyClick(w.next, Qt::Key_Backtab);
    QCOMPARE(w.edit->selectedText(), QStringLiteral("1.5"));
    // The old "1.5" is selected whole, so its point goes with it and the new one is not counted as
    // a second.
    QTest::keyClicks(w.edit, QStringLiteral(".75"));
    QCOMPARE(w.edit->text(), QStringLiteral(".75"));
    QCOMPARE(w.model.price.Text(), std::string(".75"));
    QCOMPARE(w.beeps, 0);
  }

  void aLongValueIsShownWholeAndAPasteStaysWithinTheField() {
    BoundWindow w;
    w.model.ShowLong();
    QCOMPARE(w.edit->text(), QStringLiteral("74999992.5"));
    w.edit->setFocus();
    w.edit->end(false);
    QTest::keyClicks(w.edit, QStringLiteral("1"));
    QCOMPARE(w.edit->text(), QStringLiteral("74999992.5"));
    // Nine digits exceed the limit of seven, and the paste is refused whole instead of being cut
    // to fit.
    QApplication::clipboard()->setText(QStringLiteral("123456789"));
    w.edit->selectAll();
    w.edit->paste();
    QCOMPARE(w.edit->text(), QStringLiteral("74999992.5"));
    // Four characters would fit, but "e" is no decimal key, so this paste is refused whole too.
    QApplication::clipboard()->setText(QStringLiteral("1e12"));
    w.edit->selectAll();
    w.edit->paste();
    QCOMPARE(w.model.price.Text(), std::string("74999992.5"));
  }

  void arrowsStepTheModelsValue() {
    BoundWindow w;
    w.edit->setFocus();
    QTest::keyClick(w.edit, Qt::Key_Up);
    QCOMPARE(w.edit->text(), QStringLiteral("15.125"));
    // An empty text gives the arrow no number to step from, so the step reports an error.
    TypeInto(w.edit, QString());
    QTest::keyClick(w.edit, Qt::Key_Down);
    QVERIFY(!w.error.empty());
  }

  void leavingTheFieldAppliesItsExitRuleButAPopupDoesNot() {
    BoundWindow w;
    TypeInto(w.edit, QString());
    // Qt sends this reason when a menu or other popup takes the focus; the empty text must survive
    // it, since the player has not left the field.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(w.edit, &popup);
    QCOMPARE(w.edit->text(), QString());
    Leave(w.edit);
    QCOMPARE(w.edit->text(), QStringLiteral("0"));
    QCOMPARE(w.model.price.Text(), std::string("0"));
  }

  void theRadioGroupFollowsItsChoiceBothWays() {
    BoundWindow w;
    QCOMPARE(w.group->ItemIndex(), 0);
    ClickItem(w.group, 1);
    QCOMPARE(w.model.fill.SelectedWord(), std::string("Any part"));
    // No call to Changed follows: Choose by itself has to bring the group back to item 0.
    w.model.Choose(w.model.fill, 0);
    QCOMPARE(w.group->ItemIndex(), 0);
  }
};

// The macro supplies main and runs the private slots as tests. The .moc include below it is needed
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(FormBindingTest)
#include "form_binding_test.moc"
