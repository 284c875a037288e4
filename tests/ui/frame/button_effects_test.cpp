// Pressed-button effects and the closing wipe.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/frame/button_effects.h"

namespace {
// A window with an edit, a label-like control and two buttons in a row.
struct Window {
  QWidget widget;
  QLineEdit* edit;
  QPushButton* ok;
  QPushButton* cancel;
  // The layouts take over the widgets they are given, so the controls become children of the
  // window and go with it. The window is shown because isVisible() is false for a control whose
  // window is not.
  Window() {
    auto* layout = new QVBoxLayout(&widget);
    edit = new QLineEdit;
    layout->addWidget(edit);
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    ok = new QPushButton(QStringLiteral("OK"));
    cancel = new QPushButton(QStringLiteral("Cancel"));
    rowLayout->addWidget(ok);
    rowLayout->addWidget(cancel);
    layout->addWidget(row);
    widget.resize(300, 200);
    widget.show();
  }
  // Looks for the covering widget by its object name. It has to be a descendant of the window to
  // be found.
  bool Covered() const { return widget.findChild<QWidget*>(QStringLiteral("taviro_effect_overlay")) != nullptr; }
};
}  // namespace

// Presses and releases real buttons with simulated mouse events and checks what the window shows
// in between. BindPressEffect covers the window and hides its controls while the button is held,
// and BindPressColour changes the window's colour instead; the release undoes either. Both take a
// function that says whether visual effects are on. The last two tests call the colour and wipe
// functions directly, with fixed fractions in place of random ones.
class EffectsTest : public QObject {
  Q_OBJECT
 private slots:
  void pressDrawingHidesControlsButNotButtons() {
    for (auto drawing : {PressDrawing::Ok, PressDrawing::Cancel, PressDrawing::Close}) {
      Window w;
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

  // The hidden controls keep their places, so the held button stays under
  // the mouse and the release clicks it.
  void buttonsOfALaidOutWindowStayInPlaceWhileHeld() {
    Window w;
    int clicks = 0;
    QObject::connect(w.ok, &QPushButton::clicked, [&clicks] { ++clicks; });
    BindPressEffect(w.ok, &w.widget, PressDrawing::Ok, [] { return true; });
    const QPoint place = w.ok->mapTo(&w.widget, QPoint(0, 0));
    QTest::mousePress(w.ok, Qt::LeftButton);
    // Layout changes are posted and would otherwise wait for the event loop. Delivering them now
    // lets any shift caused by the hidden edit happen before the place is compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(w.ok->mapTo(&w.widget, QPoint(0, 0)), place);
    QTest::mouseRelease(w.ok, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    // Keeping a hidden control's place is set just for the press; the release must put the size
    // policy back.
    QVERIFY(!w.edit->sizePolicy().retainSizeWhenHidden());
  }

  // A player who thinks better of it moves off the button before letting go:
  // no click, and the window comes back all the same.
  void releasingOffTheButtonTakesTheEffectsAway() {
    Window w;
    int clicks = 0;
    QObject::connect(w.ok, &QPushButton::clicked, [&clicks] { ++clicks; });
    const QColor opened = w.widget.palette().color(QPalette::Window);
    BindPressEffect(w.ok, &w.widget, PressDrawing::Ok, [] { return true; });
    BindPressColour(w.cancel, &w.widget, kPressCancelColour, [] { return true; });
    QTest::mousePress(w.ok, Qt::LeftButton);
    // The point lies outside the button, so Qt sends no click. The effect must therefore end with
    // the release and not with the click.
    QTest::mouseRelease(w.ok, Qt::LeftButton, {}, QPoint(-5, -5));
    QVERIFY(!w.Covered());
    QVERIFY(w.edit->isVisible());
    QTest::mousePress(w.cancel, Qt::LeftButton);
    QTest::mouseRelease(w.cancel, Qt::LeftButton, {}, QPoint(-5, -5));
    // The colour effect is undone without a click too.
    QCOMPARE(w.widget.palette().color(QPalette::Window), opened);
    QCOMPARE(clicks, 0);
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
    auto* hidden = new QLineEdit(&w.widget);
    hidden->hide();
    // Calls the drawing directly, without a button. The second edit was hidden beforehand, so a
    // release that showed all controls would wrongly bring it up.
    PressEffectCancel(&w.widget);
    ReleaseEffect(&w.widget);
    QVERIFY(hidden->isHidden());
    QVERIFY(w.edit->isVisible());
  }

  void pressColourTakesBackTheOpeningColour() {
    Window w;
    const QColor opened = w.widget.palette().color(QPalette::Window);
    BindPressColour(w.cancel, &w.widget, kPressCancelColour, [] { return true; });
    QTest::mousePress(w.cancel, Qt::LeftButton);
    QCOMPARE(w.widget.palette().color(QPalette::Window), kPressCancelColour);
    QVERIFY(w.edit->isVisible());
    QTest::mouseRelease(w.cancel, Qt::LeftButton);
    QCOMPARE(w.widget.palette().color(QPalette::Window), opened);
  }

  void randomColourReadsTheFractionAsBlueGreenRed() {
    // The fraction is scaled by 16777215 and the low byte read as red, the next as green, the
    // third as blue. So 255 is pure red, 65280 (255 * 256) pure green and 16711680 (255 * 65536)
    // pure blue. The half added below keeps the product clear of a whole number: 255.5 becomes 255
    // when its fraction is dropped, whatever the small rounding error of the division.
    const struct {
      double value;
      QColor colour;
    } cases[] = {
        {0.0, QColor(0, 0, 0)},
        {255.0, QColor(255, 0, 0)},
        {65280.0, QColor(0, 255, 0)},
        {16711680.0, QColor(0, 0, 255)},
    };
    for (const auto& c : cases) {
      // A fraction that gives exactly this value after the multiplication.
      const double fraction = (c.value + 0.5) / 16777215.0;
      QCOMPARE(RandomColour(fraction), c.colour);
    }
  }

  void closeWipeDrawsOneColourPerGridLine() {
    QWidget window;
    auto* edit = new QLineEdit(&window);
    // The width is ten grid steps of 11, so a line falls on both edges and the count below is
    // exact.
    window.resize(110, 60);
    window.show();
    int draws = 0;
    CloseWipe(&window, [&draws] {
      ++draws;
      return 0.25;
    });
    // The fill, then x = 0, 11, .., 110: eleven lines.
    QCOMPARE(draws, 1 + 11);
    // The wipe leaves its cover in place and the controls hidden; nothing here takes them back,
    // unlike a press effect.
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("taviro_effect_overlay")));
    QVERIFY(edit->isHidden());
  }
};

QTEST_MAIN(EffectsTest)
#include "button_effects_test.moc"
