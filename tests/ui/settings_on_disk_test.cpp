// The game keeps nothing on disk of its own: Qt's file dialogs, which store
// their history as they close, write nothing into the player's home.
#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

#include "ui/main_form.h"

namespace {
// Stands for the player's home while the test runs; set before Qt starts,
// as Qt looks its folders up once.
QTemporaryDir* home = nullptr;

QStringList FilesUnder(const QString& folder) {
  QStringList files;
  for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
    files << it.next();
  return files;
}

// Presses Escape in the file dialog once it is open.
void CancelTheFileDialogWhenItOpens() {
  QTimer::singleShot(50, [] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      CancelTheFileDialogWhenItOpens();
      return;
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
}

// Answers the message box before the file dialog with Enter.
void AnswerTheBoxThenCancelTheFileDialog() {
  QTimer::singleShot(50, [] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || qobject_cast<QFileDialog*>(box)) {
      AnswerTheBoxThenCancelTheFileDialog();
      return;
    }
    QTest::keyClick(box, Qt::Key_Return);
    CancelTheFileDialogWhenItOpens();
  });
}
}  // namespace

class SettingsOnDiskTest : public QObject {
  Q_OBJECT
 private slots:
  void theFileDialogsLeaveNothingInTheHome() {
    QVERIFY(FilesUnder(home->path()).isEmpty());
    {
      MainFormSetup setup;
      setup.openSound = false;
      setup.showStart = false;
      TMainForm form(setup);
      form.show();
      AnswerTheBoxThenCancelTheFileDialog();
      form.MenuAction(QStringLiteral("&Open saved game.."))->trigger();
      QVERIFY(!form.GameIsOpen());
    }
    QCoreApplication::processEvents();
    QCOMPARE(FilesUnder(home->path()), QStringList());
  }
};

int main(int argc, char** argv) {
  QTemporaryDir scratch;
  home = &scratch;
  qputenv("HOME", scratch.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (scratch.path() + QStringLiteral("/.config")).toLocal8Bit());
  QApplication app(argc, argv);
  SettingsOnDiskTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "settings_on_disk_test.moc"
