// File > Export...: the table the player chooses, written to the file the
// player names and read back with a CSV reader; cancelling, no game and a
// file that cannot be written; and the Export dialog as the player uses it.
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "fake_services.h"
#include "game/csv_export.h"
#include "support/csv_reader.h"
#include "test_game.h"
#include "ui/export_dlg.h"
#include "ui/frame/text_convert.h"

namespace {
// Triggers the main window's Export action with scripted dialogs, then compares the written files
// with tables built directly from the same game state. The scripted answers are queues, so a test
// pushes its export answers and file names before it triggers the action, and the questions the
// dialogs recorded show how far the command got. ReadBack and RowsOf bring the file and the table
// into the same shape, so one comparison covers header and data. The last test leaves the menu
// aside and works the Export dialog itself with key presses.
const QString kExportItem = QStringLiteral("&Export...");

// A file that cannot be opened and one the CSV reader refuses both come back as no rows, so the
// caller must check for empty before it compares. The string is built with its byte count, so a
// zero byte would not cut it short.
CsvRows ReadBack(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  CsvRows rows;
  if (!ReadCsv(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), rows)) return {};
  return rows;
}

// The header becomes row 0 and the data rows follow, as they stand in the written file.
CsvRows RowsOf(const CsvTable& table) {
  CsvRows rows{table.header};
  rows.insert(rows.end(), table.rows.begin(), table.rows.end());
  return rows;
}
}  // namespace

class ExportCommandTest : public QObject {
  Q_OBJECT
 private slots:
  void writesTheChosenTableToTheChosenFile() {
    TestGame game;
    game.form.DayTimerTimer();
    QTemporaryDir dir;
    const auto& kinds = CsvExportKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      const QString path = dir.filePath(QString::fromLatin1(kinds[i].name) + QStringLiteral(".csv"));
      // The pair is the table's index and the company's index. Company 1 is answered for all
      // kinds, but the expected table is built with a company only where bOfCompany is set, and
      // with null otherwise.
      game.dialogs.exportAnswers.push_back({static_cast<int>(i), 1});
      game.dialogs.saveFiles << path;
      game.form.MenuAction(kExportItem)->trigger();
      const CompanyC* company = kinds[i].bOfCompany ? game.State().Companies[1].get() : nullptr;
      const CsvRows rows = ReadBack(path);
      // Checked first, so a file that is missing or unreadable fails under the table's name and
      // not as a difference in rows.
      QVERIFY2(!rows.empty(), kinds[i].name);
      QVERIFY2(rows == RowsOf(ExportTable(game.State(), kinds[i].what, company)), kinds[i].name);
    }
    QVERIFY(game.dialogs.errors.isEmpty());
    // What the dialogs were asked: every table and company, and a CSV file.
    const ExportQuestion& question = game.dialogs.exportQuestions.front();
    QCOMPARE(question.tables.size(), static_cast<qsizetype>(kinds.size()));
    QCOMPARE(question.tables[1], QStringLiteral("Net worth history"));
    QCOMPARE(question.companies[1], ToQt(game.State().Companies[1]->sName));
    QCOMPARE(game.dialogs.saveQuestions.front().defaultSuffix, QStringLiteral("csv"));
    // The front question comes from the first pass of the loop, so this is the name proposed for
    // table 0.
    QCOMPARE(game.dialogs.saveQuestions.front().fileName, QStringLiteral("account.csv"));
  }

  void cancellingEitherDialogWritesNothing() {
    TestGame game;
    QTemporaryDir dir;
    game.form.MenuAction(kExportItem)->trigger();  // no export answer: cancelled
    // The file question comes after the table question, so cancelling the first dialog must end
    // the command before the second.
    QVERIFY(game.dialogs.saveQuestions.empty());
    game.dialogs.exportAnswers.push_back({1, 0});
    game.form.MenuAction(kExportItem)->trigger();  // no file: cancelled
    QCOMPARE(game.dialogs.saveQuestions.size(), std::size_t{1});
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(game.dialogs.errors.isEmpty());
  }

  void aFileThatCannotBeWrittenIsAnError() {
    TestGame game;
    QTemporaryDir dir;
    game.dialogs.exportAnswers.push_back({2, 0});
    // The folder is never made, so the file cannot be created although the temporary folder itself
    // exists.
    game.dialogs.saveFiles << dir.filePath(QStringLiteral("no-folder/days.csv"));
    game.form.MenuAction(kExportItem)->trigger();
    QCOMPARE(game.dialogs.errors.size(), 1);
    QVERIFY(game.dialogs.errors[0].contains(QStringLiteral("no-folder")));
  }

  void withoutAGameItAsksForOne() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    form.MenuAction(kExportItem)->trigger();
    QVERIFY(dialogs.exportQuestions.empty());
    QCOMPARE(dialogs.informations.size(), 1);
    QVERIFY(dialogs.informations[0].startsWith(QStringLiteral("Export requires an open game!")));
  }

  void theDialogOffersTheCompanyOnlyForACompanysTable() {
    FakeServices services;
    // The list of flags runs parallel to the tables: false for the trading account, true for the
    // corporate statement. The company list must be enabled or disabled by the flag of the current
    // table.
    ExportQuestion question{{QStringLiteral("Trading account"), QStringLiteral("Corporate statement")},
                            {false, true},
                            {QStringLiteral("Zephyr Mills"), QStringLiteral("Amberline Rail")}};
    TExportDlg dialog(nullptr, services, question);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Tables()->currentRow(), 0);
    QVERIFY(!dialog.Companies()->isEnabled());
    QTest::keyClick(dialog.Tables(), Qt::Key_Down);
    QVERIFY(dialog.Companies()->isEnabled());
    dialog.Companies()->setFocus();
    // Moves the company from row 0 to row 1, which is the index expected in the answer below.
    QTest::keyClick(dialog.Companies(), Qt::Key_Down);
    if (!qEnvironmentVariableIsEmpty("TAVIRO_GRAB_DIR"))
      dialog.grab().save(qEnvironmentVariable("TAVIRO_GRAB_DIR") + QStringLiteral("/export_dialog.png"));
    // Return in the table list accepts the dialog; no button is pressed.
    QTest::keyClick(dialog.Tables(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Answer().table, 1);
    QCOMPARE(dialog.Answer().company, 1);
  }
};

QTEST_MAIN(ExportCommandTest)
#include "export_command_test.moc"
