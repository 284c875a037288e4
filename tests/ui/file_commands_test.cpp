// Open, Save, Save as, Exit and closing the main window, against a stand-in
// saved-game store.
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "fake_game_files.h"
#include "game/saved_game.h"
#include "test_main_form.h"

// Runs the file commands of the main window with scripted dialogs and checks the questions asked,
// the status bar and what reached the store. Most tests give the form a FakeGameFiles that records
// saves and loads; the ones that construct it without a store read and write real files in the
// temporary folder. A test starts a game through StartGame, queues the answers and file names in
// the order the command will use them, then calls the command. An empty queue stands for a
// cancelled file dialog.
class FileCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Shared by all tests of the class and removed with it. The tests use different file names, so a
  // file written by one is not met by another.
  QTemporaryDir dir_;
  QString market_;

  QString Game(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  void StartGame(TestMainForm& form, ScriptedDialogs& dialogs, FakeGameFiles& files) {
    files.marketFile = market_.toStdString();
    StartGame(form, dialogs);
  }
  // A game of the test market, for a window with the game's own file store.
  void StartGame(TestMainForm& form, ScriptedDialogs& dialogs) {
    // Queued before the command, because New asks for the market file while it runs.
    dialogs.openFiles.push_back(market_);
    form.FileNewItemClick();
    QVERIFY(form.GameIsOpen());
  }

 private slots:
  // Qt Test runs this once before the first test, so the market file exists for all of them. Its
  // three companies are the three counted after a real save and open.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    market_ = WriteTestMarket(dir_.path(), {"North Bank", "South Mill", "East Port"});
  }

  void saveOfANewGameAsksOnceThenWritesTheSameFile() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    StartGame(form, dialogs, files);
    // One name for two saves: the second must reuse the name kept from the first and ask nothing.
    dialogs.saveFiles = {Game("one.gam")};
    form.FileSaveItemClick();
    form.FileSaveItemClick();
    QCOMPARE(dialogs.saveQuestions.size(), std::size_t{1});
    QCOMPARE(dialogs.saveQuestions[0].filter, QStringLiteral("Game Files (*.gam)"));
    QCOMPARE(dialogs.saveQuestions[0].defaultSuffix, QStringLiteral("gam"));
    QCOMPARE(files.saved, (std::vector<std::string>{Game("one.gam").toStdString(), Game("one.gam").toStdString()}));
    QCOMPARE(form.StatusBarLabel()->text(), "Game successfully saved as " + Game("one.gam"));
  }

  void saveWithTheDialogCancelledSaysSo() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    StartGame(form, dialogs, files);
    // No file name is queued, so the save dialog answers as cancelled.
    form.FileSaveItemClick();
    QVERIFY(files.saved.empty());
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("Still no file name to save"));
  }

  void saveAndSaveAsWithoutAGameBeep() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    form.FileSaveItemClick();
    form.FileSaveAsItemClick();
    // One beep for Save and one for Save as; neither gets as far as asking for a file.
    QCOMPARE(form.beeps, 2);
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("No companies to save, so game cannot be saved."));
    QVERIFY(dialogs.saveQuestions.empty());
  }

  void saveAsCancelledKeepsTheFileName() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    StartGame(form, dialogs, files);
    // Taken in order: the first Save gets first.gam, the cancelled Save as gets the null string,
    // and the last Save as gets second.gam. The Save in between must not ask. Had the cancelled
    // dialog cleared the name, that Save would take second.gam and the check for first.gam would
    // fail.
    dialogs.saveFiles = {Game("first.gam"), QString(), Game("second.gam")};
    form.FileSaveItemClick();
    form.FileSaveAsItemClick();  // cancelled
    form.FileSaveItemClick();
    QCOMPARE(files.saved.back(), Game("first.gam").toStdString());
    form.FileSaveAsItemClick();
    // Save as proposes the name the game already has.
    QCOMPARE(dialogs.saveQuestions.back().fileName, Game("first.gam"));
    QCOMPARE(files.saved.back(), Game("second.gam").toStdString());
  }

  void saveThenOpenRestoresTheGameAndSavesBackToIt() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    StartGame(form, dialogs, files);
    dialogs.saveFiles = {Game("kept.gam")};
    form.FileSaveItemClick();
    dialogs.answers = {false};  // do not save the current game first
    dialogs.openFiles = {Game("kept.gam")};
    form.FileOpenItemClick();
    QVERIFY(form.GameIsOpen());
    QCOMPARE(dialogs.questions.back(), QStringLiteral("Do you want to save the current game?"));
    QCOMPARE(dialogs.captions.back(), QStringLiteral("Game File Extension"));
    QCOMPARE(dialogs.informations.back(), QStringLiteral("You will be asked to open a game file.\n"
                                                         "Game files end with a \".gam\" extension."));
    QCOMPARE(dialogs.openQuestions.back().filter, QStringLiteral("Game Files (*.gam)"));
    QCOMPARE(form.StatusBarLabel()->text(), Game("kept.gam") + " successfully loaded");
    QCOMPARE(form.DateBar()->text(), QString::fromStdString(form.Session().State().Timer->Today.sText));
    QCOMPARE(form.ChildForms().size(), 3);
    // The opened game has taken over the name of its file, so this Save asks nothing: the one save
    // question counted below is still the one from before the open.
    form.FileSaveItemClick();
    QCOMPARE(dialogs.saveQuestions.size(), std::size_t{1});
    QCOMPARE(files.saved.back(), Game("kept.gam").toStdString());
  }

  void realSaveThenOpenRestoresTheGame() {
    ScriptedDialogs dialogs;
    // Without a store argument the form uses the game's own, so this test goes through the real
    // file format on disk.
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    const QString file = Game("real.gam");
    dialogs.saveFiles = {file};
    form.FileSaveItemClick();
    QCOMPARE(form.StatusBarLabel()->text(), "Game successfully saved as " + file);
    QVERIFY(dialogs.errors.isEmpty());
    // A copy and not a reference, since the state it is read from is replaced when the file is
    // opened.
    const std::string savedDate = form.Session().State().Timer->Today.sText;
    // Moves the game past the saved day. Without this step the date would match after the open
    // even if nothing had been restored.
    form.DayTimerTimer();
    QVERIFY(form.Session().State().Timer->Today.sText != savedDate);
    // Declines to save first; a Yes would write the later day over the file that is about to be
    // opened.
    dialogs.answers = {false};
    dialogs.openFiles = {file};
    form.FileOpenItemClick();
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(form.GameIsOpen());
    QCOMPARE(form.Session().State().Timer->Today.sText, savedDate);
    QCOMPARE(form.DateBar()->text(), QString::fromStdString(savedDate));
    QCOMPARE(form.Session().State().Companies.size(), std::size_t{3});
    QCOMPARE(form.ChildForms().size(), 3);
  }

  // A save into a folder that has gone says so in the status bar and with the
  // error message; it never reads as saved. The next save, to a symbolic
  // link, writes the file the link points to and keeps the link.
  void realSaveThatFailsSaysSoAndASaveThroughALinkKeepsIt() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    // The folder "gone" is never made, so the write has to fail.
    const QString vanished = Game("gone/vanished.gam");
    dialogs.saveFiles = {vanished};
    QVERIFY(!form.FileSaveItemClick());
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(dialogs.errors[0].contains(vanished));
    QCOMPARE(form.StatusBarLabel()->text(), dialogs.errors[0]);
    // A failed save must not cost the player the game, which the second half of the test goes on
    // to save.
    QVERIFY(form.GameIsOpen());

    const QString real = Game("pointed-to.gam");
    const QString link = Game("link.gam");
    // The link holds just the file name, which is resolved from the link's own folder. The target
    // does not exist yet, so the save has to create it through the link.
    QVERIFY(QFile::link(QFileInfo(real).fileName(), link));
    dialogs.saveFiles = {link};
    form.FileSaveAsItemClick();
    QCOMPARE(form.StatusBarLabel()->text(), "Game successfully saved as " + link);
    // Writing a new file over the chosen name would turn the link into a plain file and fail here.
    // The next two checks show that the contents went to the target.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(real).isFile());
    QVERIFY(QFileInfo(real).size() > 0);
  }

  // Folder and file names in any script read as they are in the messages.
  void fileNamesOutsideLatinOneReadAsTheyAre() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    dialogs.openFiles = {market_};
    form.FileNewItemClick();
    QVERIFY(form.GameIsOpen());
    const QString file = dir_.filePath(QString::fromUtf8("Spiel \u00fc \u0416.gam"));
    dialogs.saveFiles = {file};
    QVERIFY(form.FileSaveItemClick());
    QCOMPARE(form.StatusBarLabel()->text(), "Game successfully saved as " + file);
    dialogs.answers = {false};
    dialogs.openFiles = {file};
    form.FileOpenItemClick();
    QCOMPARE(form.StatusBarLabel()->text(), file + " successfully loaded");
    // The folder does not exist, so the open fails and the error has to quote the path unspoiled.
    const QString missing = dir_.filePath(QString::fromUtf8("caf\u00e9 \u0416/none.gam"));
    // The game opened just above is still there, so the save question comes again and needs its
    // own answer.
    dialogs.answers = {false};
    dialogs.openFiles = {missing};
    form.FileOpenItemClick();
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY2(dialogs.errors.front().contains(missing), qPrintable(dialogs.errors.front()));
  }

  void realOpenOfAForeignFileShowsTheRejection() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    // No game is open yet, so no answer to a save question is queued.
    dialogs.openFiles = {market_};  // a company file is no saved game
    form.FileOpenItemClick();
    QVERIFY(!form.GameIsOpen());
    QCOMPARE(dialogs.errors, QStringList{QString::fromLatin1(kForeignGameFileMessage)});
    QVERIFY(form.ChildForms().isEmpty());
  }

  void openOfAForeignFileLeavesNoGame() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    StartGame(form, dialogs, files);
    dialogs.answers = {false};
    // No save in this test made this file, and the store refuses it with one error. The game that
    // was open does not come back.
    dialogs.openFiles = {Game("foreign.gam")};
    form.FileOpenItemClick();
    QVERIFY(!form.GameIsOpen());
    QCOMPARE(form.DateBar()->text(), QStringLiteral("------"));
    QCOMPARE(dialogs.errors.size(), 1);
    // The child windows may go only when the event loop runs, so the check is repeated until they
    // have.
    QTRY_VERIFY(form.ChildForms().isEmpty());
  }

  void openCancelledLeavesNoGame() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    StartGame(form, dialogs, files);
    dialogs.answers = {false};  // no saving; the file dialog is cancelled
    form.FileOpenItemClick();
    QCOMPARE(dialogs.openQuestions.back().filter, QStringLiteral("Game Files (*.gam)"));
    // The old game is given up before the file is chosen, so cancelling at that point leaves no
    // game at all.
    QVERIFY(!form.GameIsOpen());
    QCOMPARE(form.DateBar()->text(), QStringLiteral("------"));
    // The store was never asked to load anything.
    QVERIFY(files.loaded.empty());
  }

  void newAnsweredYesToSavingSavesFirst() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    StartGame(form, dialogs, files);
    // The first Yes confirms the new game, the second agrees to save the old one.
    dialogs.answers = {true, true};
    dialogs.saveFiles = {Game("before-new.gam")};
    dialogs.openFiles = {market_};
    form.FileNewItemClick();
    QCOMPARE(dialogs.questions,
             (QStringList{"Do you really want to start a new game?", "Do you want to save the current game?"}));
    QCOMPARE(files.saved, std::vector<std::string>{Game("before-new.gam").toStdString()});
    QVERIFY(form.GameIsOpen());
    // A new game starts without a file name.
    dialogs.saveFiles = {Game("after-new.gam")};
    // Had the old name been carried over, this Save would write before-new.gam without asking, and
    // the last saved name would not match.
    form.FileSaveItemClick();
    QCOMPARE(files.saved.back(), Game("after-new.gam").toStdString());
  }

  // New, Open, Close and closing the window, answered Yes to saving, with a
  // save that does not happen: the game stays, nothing of it is lost.
  void leavingAGameWhoseSaveFailedKeepsIt_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("dialogCancelled");
    const char* names[] = {"new", "open", "close", "close window"};
    for (int command = 0; command < 4; ++command) {
      // Four commands with two ways to fail make eight rows. The command number is the case label
      // in the switch of the test, so the names above must keep that order.
      QTest::newRow(qPrintable(QStringLiteral("%1, dialog cancelled").arg(names[command]))) << command << true;
      QTest::newRow(qPrintable(QStringLiteral("%1, write failed").arg(names[command]))) << command << false;
    }
  }

  void leavingAGameWhoseSaveFailedKeepsIt() {
    QFETCH(int, command);
    QFETCH(bool, dialogCancelled);
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    form.show();
    StartGame(form, dialogs, files);
    // The two failures are set up apart. For a cancelled dialog no file name is queued; for a
    // failed write a name is given and the store refuses to save.
    files.failSaves = !dialogCancelled;
    if (!dialogCancelled) dialogs.saveFiles = {Game("full-disk.gam")};
    const QString date = form.DateBar()->text();
    const int windows = form.ChildForms().size();
    // The first market file was used up by StartGame. This one lies ready so that a New that
    // wrongly went on would find a file and open a game, which the checks below would notice.
    dialogs.openFiles = {market_};
    switch (command) {
      case 0:
        // New and Close ask for confirmation before the save question and need two answers; Open
        // and closing the window go straight to the save question.
        dialogs.answers = {true, true};
        form.FileNewItemClick();
        break;
      case 1:
        dialogs.answers = {true};
        form.FileOpenItemClick();
        break;
      case 2:
        dialogs.answers = {true, true};
        form.FileCloseItemClick();
        break;
      case 3:
        dialogs.answers = {true};
        form.close();
        break;
    }
    QCOMPARE(dialogs.questions.back(), QStringLiteral("Do you want to save the current game?"));
    QVERIFY(form.GameIsOpen());
    QVERIFY(form.isVisible());
    // The windows and the date are compared with those noted before the command, so a game dropped
    // and replaced by another would show as well.
    QCOMPARE(form.ChildForms().size(), windows);
    QCOMPARE(form.DateBar()->text(), date);
    QCOMPARE(dialogs.openQuestions.size(), std::size_t{1});  // only the first New's
    if (dialogCancelled) {
      QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("Still no file name to save"));
    } else {
      QCOMPARE(dialogs.errors, QStringList{"Disk full: " + Game("full-disk.gam")});
    }
  }

  // A game that ends while the save question is open leaves nothing to keep.
  void closingWhileTheGameEndsDuringTheSaveQuestionCloses() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    form.show();
    StartGame(form, dialogs, files);
    dialogs.answers = {true};
    // Runs while the save question is on the screen and takes the game away. The Yes that follows
    // then has nothing to save, so no file name may be asked for and the window closes.
    dialogs.duringQuestion = [&form] { form.Session().ReplaceGame(); };
    form.close();
    QVERIFY(!form.isVisible());
    QVERIFY(dialogs.saveQuestions.empty());
  }

  void autoSaveYesSavesTheGame() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    StartGame(form, dialogs, files);
    // Yes to the prompt for saving. The game has no file name yet, so the save goes on to ask for
    // one.
    dialogs.answers = {true};
    dialogs.saveFiles = {Game("auto.gam")};
    form.DayTimerTimer();  // the first day step prompts
    QCOMPARE(files.saved, std::vector<std::string>{Game("auto.gam").toStdString()});
  }

  void exitAsksAndClosingOffersToSave() {
    ScriptedDialogs dialogs;
    FakeGameFiles files;
    TestMainForm form(dialogs, &files);
    form.show();
    StartGame(form, dialogs, files);
    // No to the exit question: the window stays and the game with it.
    dialogs.answers = {false};
    form.FileExitItemClick();
    QVERIFY(form.isVisible());
    QCOMPARE(dialogs.questions.back(), QStringLiteral("Do you want to exit?"));
    // Yes to leaving, then Yes to saving. The save has to be finished before the window goes.
    dialogs.answers = {true, true};
    dialogs.saveFiles = {Game("on-exit.gam")};
    form.FileExitItemClick();
    QVERIFY(!form.isVisible());
    QCOMPARE(dialogs.questions.back(), QStringLiteral("Do you want to save the current game?"));
    QCOMPARE(files.saved, std::vector<std::string>{Game("on-exit.gam").toStdString()});
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("Bye, bye."));
  }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
