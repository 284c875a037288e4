// The start window and the About box.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fake_services.h"
#include "ui/about_box.h"
#include "ui/app_title.h"
#include "ui/frame/tunes.h"
#include "ui/market_picture.h"
#include "ui/start_form.h"

namespace {
QStringList LabelTexts(const QWidget& w) {
  QStringList texts;
  for (const QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
  return texts;
}
}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT
 private slots:
  // The program sets no display name of its own, which the platform would
  // append to every window's caption: the display name follows the
  // program's name, whatever that is.
  void noDisplayNameIsAddedToTheCaptions() {
    NameApplication();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Taviro Market"));
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    NameApplication();
  }

  // On a high-density screen the picture holds a device pixel for each of
  // the screen's, every one of them painted.
  void thePictureIsDrawnAtTheScreensPixelDensity() {
    for (const qreal ratio : {1.0, 2.0}) {
      const QPixmap picture = MarketPicture(96, 64, ratio);
      QCOMPARE(picture.deviceIndependentSize(), QSizeF(96, 64));
      QCOMPARE(picture.size(), QSize(96, 64) * ratio);
      const QImage image = picture.toImage();
      QVERIFY(image.pixelColor(image.width() - 1, image.height() - 1).blue() > 100);
    }
  }

  // A picture drawn ahead on the worker is the picture drawn in place, and it
  // is handed out once: asked for again, or at another size or pixel ratio,
  // the picture is drawn in place.
  void aPictureDrawnAheadIsThePictureDrawnInPlace() {
    for (const qreal ratio : {1.0, 2.0}) {
      const QImage icon = MarketPicture(64, 64, ratio).toImage();
      const QImage splash = MarketPicture(96, 96, ratio).toImage();
      MarketPicturesAhead ahead({QSize(64, 64), QSize(96, 96)}, ratio);
      QVERIFY(ahead.Take(QSize(64, 48), ratio) == std::nullopt);
      QVERIFY(ahead.Take(QSize(64, 64), ratio * 2) == std::nullopt);
      const QPixmap drawnIcon = MarketPicture(64, 64, ratio);
      QCOMPARE(drawnIcon.devicePixelRatio(), ratio);
      QCOMPARE(drawnIcon.toImage(), icon);
      QCOMPARE(MarketPicture(96, 96, ratio).toImage(), splash);
      QVERIFY(ahead.Take(QSize(96, 96), ratio) == std::nullopt);
      QCOMPARE(MarketPicture(96, 96, ratio).toImage(), splash);
    }
  }

  void startWindowOffersNewOrOpen() {
    TStartForm form(nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("Taviro Market Start Options"));
    QVERIFY(LabelTexts(form).contains(QStringLiteral("Taviro Market ")));
    QVERIFY(LabelTexts(form).contains(QStringLiteral("Version 1.3")));
    QCOMPARE(form.NewGameButton()->text(), QStringLiteral("Start a new game"));
    QCOMPARE(form.OpenGameButton()->text(), QStringLiteral("Open a saved game"));
    QVERIFY(form.NewGameButton()->isChecked());
    QCOMPARE(form.Choice(), StartChoice::NewGame);
    form.OpenGameButton()->setChecked(true);
    QCOMPARE(form.Choice(), StartChoice::OpenGame);
  }

  void startWindowButtonsAlwaysShowTheirEffectsAndClose() {
    TStartForm form(nullptr);
    form.show();
    QTest::mousePress(form.OkButton(), Qt::LeftButton);
    QVERIFY(!form.NewGameButton()->isVisible());
    QVERIFY(form.CancelButton()->isVisible());
    QTest::mouseRelease(form.OkButton(), Qt::LeftButton);
    // The click closed the window; what the effect hid is shown again.
    QVERIFY(!form.NewGameButton()->parentWidget()->isHidden());
    QCOMPARE(form.result(), int(QDialog::Accepted));
  }

  void clickingTheSurfaceWritesTheSaying() {
    TStartForm form(nullptr);
    form.show();
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(20, 200));
    QCOMPARE(form.ClickedPoints(), QList<QPoint>{QPoint(20, 200)});
  }

  // The saying starts at the clicked point: its top left corner is there.
  void theSayingHangsBelowTheClickedPoint() {
    TStartForm form(nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage before = form.grab().toImage();
    const QPoint at(8, form.height() - 40);
    QTest::mouseClick(&form, Qt::LeftButton, {}, at);
    const QImage after = form.grab().toImage();
    int firstChangedRow = -1;
    for (int y = 0; y < after.height() && firstChangedRow < 0; ++y) {
      for (int x = at.x(); x < at.x() + 60; ++x) {
        if (before.pixel(x, y) != after.pixel(x, y)) {
          firstChangedRow = y;
          break;
        }
      }
    }
    QVERIFY(firstChangedRow >= at.y());
    QVERIFY(firstChangedRow < at.y() + form.fontMetrics().height());
  }

  void aboutBoxPlaysItsTunesWhenSoundsAreOn() {
    for (bool sound : {true, false}) {
      FakeServices s;
      s.sound = sound;
      TAboutBox box(nullptr, s);
      QCOMPARE(box.windowTitle(), QStringLiteral("About Taviro Market"));
      QVERIFY(LabelTexts(box).contains(QStringLiteral("Version 1.3")));
      box.show();
      QTest::qWait(20);
      // Only the close tune is looked at here.
      s.tunes.erase(std::remove(s.tunes.begin(), s.tunes.end(), kMoveTune), s.tunes.end());
      box.accept();
      QCOMPARE(s.tunes, sound ? std::vector<int>{kCloseTune} : std::vector<int>{});
    }
  }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
