// The game's way to the tunes: the module loads at the first tune, from the
// build tree here, and nowhere to be found it leaves the game silent.
#include <QTemporaryDir>
#include <QTest>

#include "ui/frame/tune_module.h"
#include "ui/frame/tunes.h"

class TuneModuleTest : public QObject {
  Q_OBJECT
 private slots:
  void firstTuneLoadsTheModule() {
    TuneModule tunes;
    QVERIFY(!tunes.Loaded());
    // Offscreen there may be no output device: the tune is dropped either way.
    tunes.PlayTune(kOkTune);
    QVERIFY(tunes.Loaded());
    tunes.PlayTune(kMoveTune);
    tunes.Close();
    QVERIFY(!tunes.Loaded());
    tunes.PlayTune(kCloseTune);
    QVERIFY(!tunes.Loaded());
  }

  void noModuleOrABrokenOneMeansSilence() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile broken(folder.filePath(QStringLiteral(TAVIRO_TUNES_MODULE_NAME)));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a module");
    broken.close();
    for (const QStringList& folders :
         {QStringList{}, QStringList{folder.filePath(QStringLiteral("none"))}, QStringList{folder.path()}}) {
      TuneModule tunes(folders);
      tunes.PlayTune(kOkTune);
      tunes.PlayTune(kCancelTune);
      QVERIFY(!tunes.Loaded());
    }
  }
};

QTEST_MAIN(TuneModuleTest)
#include "tune_module_test.moc"
