// The Research menu of the main window and the ways into the statements.
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include "market/company_file.h"
#include "player_input.h"
#include "research_market.h"
#include "test_main_form.h"
#include "ui/market/company_form.h"
#include "ui/research/graph_form.h"
#include "ui/research/insider_form.h"
#include "ui/research/statement_form.h"
#include "ui/research/trading_history_form.h"

namespace {
// These are the texts MenuAction looks the items up by, with the ampersands of their shortcut
// keys. Their order is also the order of the answers expected when no game is open.
const QStringList kResearchItems{"&Composite index...", "&Stock average...",   "C&orporate statements...",
                                 "&Day's trading...",   "&Week's trading...",  "&Month's trading...",
                                 "&Year's trading...",  "&Insider trading...", "S&pecific company trading..."};

// Sorted so that the result does not depend on the order of opening. Duplicates are kept, which
// lets a test count how many windows share a title.
QStringList Titles(TMainForm& form) {
  QStringList titles;
  for (TChildForm* child : form.ChildForms()) titles << child->windowTitle();
  titles.sort();
  return titles;
}

QString ActiveTitle(TMainForm& form) {
  QMdiSubWindow* active = form.MdiArea()->activeSubWindow();
  return active ? active->windowTitle() : QString();
}

// Null when the window is closed, which the tests use to wait for it to go.
TCompanyForm* Listed(TMainForm& form) { return qobject_cast<TCompanyForm*>(form.FindChild(kListedCompaniesCaption)); }

// A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test carries
// on with the selection unchanged.
void SelectLine(TListForm* list, const QString& text) {
  const QList<QListWidgetItem*> found = list->List()->findItems(text, Qt::MatchExactly);
  QVERIFY(!found.isEmpty());
  list->List()->setCurrentItem(found.front());
}
}  // namespace

// The tests work on a real main form, with the file dialogs answered by ScriptedDialogs. StartGame
// opens a game from the market file written at the start; the commands are then triggered through
// the menu, the lists or the form's own methods. Results are read from the child windows, their
// titles and which one is active. The companies in written_ are separate from those of a running
// game, so changes to a game go through GameCompany.
class ResearchCommandsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString marketFile_;
  // The companies the market file holds, as written.
  ResearchMarket written_;

  // The file name has to be queued before the command runs, because the open dialog takes its
  // answer from there. The form is sized and shown first, so that the child windows are placed in
  // a visible area.
  void StartGame(TestMainForm& form, ScriptedDialogs& dialogs) {
    form.resize(1100, 800);
    form.show();
    dialogs.openFiles.push_back(marketFile_);
    form.FileNewItemClick();
    QVERIFY(form.GameIsOpen());
  }

  // The lookup is used without a check, so the name must be one of those in the market file.
  CompanyC& GameCompany(TMainForm& form, const std::string& name) {
    return *CompanyNamed(form.Session().State().Companies, name);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Zephyr is the only company with a named insider and Amberline the only one outside the
    // index; later tests count rows on the strength of both.
    written_.Add("Zephyr Mills", "ZEPH", 20).Insider.sInsiderName = "Ada Quill";
    written_.Add("Amberline Rail", "AMBR", 30).ffInIndex = false;
    written_.Add("Kestrel Foods", "KSTR", 50);
    marketFile_ = QDir(dir_.path()).filePath(QStringLiteral("research.cos"));
    std::string error;
    QVERIFY(WriteCompanyFile(marketFile_.toStdString(), written_.companies, "research", error));
  }

  // No game is started here, so each command must end in a message and open no window.
  void everyResearchItemIsEnabledAndAsksForAGame() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    for (const QString& item : kResearchItems) {
      QAction* action = form.MenuAction(item);
      QVERIFY2(action && action->isEnabled(), qPrintable(item));
      action->trigger();
    }
    QStringList asked;
    // Keeps the part before " requires", which is the name of the window that was asked for.
    for (const QString& text : dialogs.informations) asked << text.section(QStringLiteral(" requires"), 0, 0);
    // Listed Companies comes twice because both the corporate statements and the specific company
    // trading start from that list.
    QCOMPARE(asked, (QStringList{"Taviro Composite Index", "Taviro Stock Average", "Listed Companies", "Day's Trading",
                                 "Week's Trading", "Month's Trading", "Year's Trading", "Insider Trading Information",
                                 "Listed Companies"}));
    QVERIFY(form.ChildForms().isEmpty());
  }

  void theGraphWindowsOpenOnceAtTheirFixedSizeAndSilently() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    form.tunes.clear();
    form.MenuAction(QStringLiteral("&Composite index..."))->trigger();
    form.MenuAction(QStringLiteral("&Stock average..."))->trigger();
    // Lets queued events run, so that a tune played shortly after the opening would still be
    // caught.
    QTest::qWait(20);
    QVERIFY(form.tunes.empty());
    auto* index = qobject_cast<TGraphForm*>(form.FindChild(kIndexCaption));
    QVERIFY(index);
    index->Frame()->move(index->Frame()->pos() + QPoint(5, 5));  // the player's first move
    QCOMPARE(form.tunes, std::vector<int>{6});
    QCOMPARE(index->size(), QSize(593, 337));
    // Equal smallest and largest sizes are what keep the frame from being resized.
    QCOMPARE(index->Frame()->minimumSize(), index->Frame()->maximumSize());
    QVERIFY(!(index->Frame()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(ActiveTitle(form), kAverageCaption);
    form.OpenCompositeIndexWindow();
    QCOMPARE(ActiveTitle(form), kIndexCaption);
    // Three windows come with a new game and the two graphs make five. Asking for the index again
    // only brought it forward.
    QCOMPARE(form.ChildForms().size(), 5);
    // Each trading day refreshes them.
    const double before = form.Session().State().IndexStats->DailyLevels[0];
    // The level that was the latest before the day passed must now stand one place down the list.
    form.DayTimerTimer();
    QCOMPARE(index->Last31Days()->item(1)->text(), QString::number(before));
  }

  void listedCompaniesLeadToOneStatementPerCompany() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    TCompanyForm* listed = Listed(form);
    QListWidget* list = listed->List();
    // The list is sorted by name, so Kestrel is in row 1 although it was added last.
    const QModelIndex kestrel = list->model()->index(1, 0);
    QCOMPARE(kestrel.data().toString(), QStringLiteral("Kestrel Foods"));
    DoubleClickItem(list, kestrel);
    auto* statement = qobject_cast<TCorpStatementForm*>(form.FindChild(QStringLiteral("Kestrel Foods")));
    QVERIFY(statement);
    // Compares addresses: the statement has to show the game's own company and not a copy that
    // would stop following the game.
    QCOMPARE(&statement->Company(), &GameCompany(form, "Kestrel Foods"));
    QCOMPARE(statement->Frame()->y(), 5);
    QCOMPARE(statement->Frame()->minimumSize(), statement->Frame()->maximumSize());
    QCOMPARE(ActiveTitle(form), QStringLiteral("Kestrel Foods"));

    // Puts the list in front again, so that the next check can only pass if the second double
    // click raises the statement.
    form.BringWindowToFront(kListedCompaniesCaption);
    DoubleClickItem(list, kestrel);
    QCOMPARE(ActiveTitle(form), QStringLiteral("Kestrel Foods"));
    QCOMPARE(Titles(form).count(QStringLiteral("Kestrel Foods")), 1);
    // Another company's statement opens beside it.
    DoubleClickItem(list, list->model()->index(2, 0));
    TChildForm* zephyr = form.FindChild(QStringLiteral("Zephyr Mills"));
    QVERIFY(zephyr);
    QCOMPARE(zephyr->Frame()->y(), 5);
    // Statements are set side by side in steps of 24 to the right, all at the same height.
    QCOMPARE(zephyr->Frame()->x(), statement->Frame()->x() + 24);

    // Ctrl+Enter shows the trading commands.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(listed->TradePopUp()->isVisible());
    listed->TradePopUp()->hide();
  }

  void corporateStatementsCommandUsesTheListedCompanies() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    Listed(form)->CloseWindow();
    QTRY_VERIFY(!Listed(form));
    form.MenuAction(QStringLiteral("C&orporate statements..."))->trigger();
    QVERIFY(Listed(form));
    QCOMPARE(form.StatusBarLabel()->text(), QStringLiteral("Double-click for Corporate Statements"));
    // Still the three windows of a new game, the list having been closed and opened again.
    QCOMPARE(form.ChildForms().size(), 3);

    // Moves another window to the front, so that the next command has something to change. The
    // count stays at three because the news window was already open.
    form.MenuAction(QStringLiteral("&News history..."))->trigger();
    form.MenuAction(QStringLiteral("C&orporate statements..."))->trigger();  // nothing selected
    QCOMPARE(ActiveTitle(form), kListedCompaniesCaption);
    QCOMPARE(form.ChildForms().size(), 3);
    // With a line selected the command goes straight to that company's statement; without one it
    // only shows the list.
    SelectLine(Listed(form), QStringLiteral("Zephyr Mills"));
    form.MenuAction(QStringLiteral("S&pecific company trading..."))->trigger();
    QCOMPARE(ActiveTitle(form), QStringLiteral("Zephyr Mills"));
    QCOMPARE(form.ChildForms().size(), 4);
  }

  void theIndexCompaniesLeadToTheirStatement() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    form.OpenCompositeIndexWindow();
    auto* index = qobject_cast<TGraphForm*>(form.FindChild(kIndexCaption));
    QListWidget* companies = index->CompaniesList();
    QCOMPARE(companies->count(), 2);  // Amberline Rail is not in the index
    // Row 1 of the two that remain, Kestrel and Zephyr, in order of name.
    DoubleClickItem(companies, companies->model()->index(1, 0));
    QCOMPARE(ActiveTitle(form), QStringLiteral("Zephyr Mills"));
  }

  void theDaysTradingOfANewGameShowsRecordTwo() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    form.tunes.clear();
    form.MenuAction(QStringLiteral("&Day's trading..."))->trigger();
    auto* day = qobject_cast<TTradingHistoryForm*>(form.FindChild(QStringLiteral("Day's Trading")));
    QVERIFY(day);
    QTest::qWait(20);
    QVERIFY(form.tunes.empty());
    // Opening the window was silent; the player's first change of its height plays the tune.
    day->Frame()->resize(day->Frame()->width(), day->Frame()->height() - 30);
    QCOMPARE(form.tunes, std::vector<int>{1});
    QCOMPARE(day->Mode(), TradingPeriod::Day);
    // Record two is at index 1, since the array counts from zero. The values come from the written
    // companies, so this also shows that the file brought them into the game unchanged.
    const TradeStatsC& record2 = written_.companies[0]->Stock.DailyRecords[1];
    QCOMPARE(day->Cell(0, 2), QStringLiteral("ZEPH"));
    QCOMPARE(day->Cell(0, 3), QString::number(record2.dHigh));
    QCOMPARE(day->Cell(0, 4), QString::number(record2.dLow));
    QCOMPARE(day->Cell(0, 5), QString::number(record2.dClose));
    QCOMPARE(day->Cell(0, 6), QString::number(record2.liVolume));

    // A double click opens the statement; a second one only brings it forward.
    DoubleClickItem(day->Grid(), day->Grid()->model()->index(2, 2));
    QCOMPARE(ActiveTitle(form), QStringLiteral("Kestrel Foods"));
    form.BringWindowToFront(QStringLiteral("Day's Trading"));
    // Another column of the same row, which must lead to the same statement.
    DoubleClickItem(day->Grid(), day->Grid()->model()->index(2, 0));
    QCOMPARE(ActiveTitle(form), QStringLiteral("Kestrel Foods"));
    QCOMPARE(Titles(form).count(QStringLiteral("Kestrel Foods")), 1);

    for (const char* item : {"&Week's trading...", "&Month's trading...", "&Year's trading..."})
      form.MenuAction(QString::fromLatin1(item))->trigger();
    QVERIFY(Titles(form).contains(QStringLiteral("Week's Trading")));
    QVERIFY(Titles(form).contains(QStringLiteral("Month's Trading")));
    QVERIFY(Titles(form).contains(QStringLiteral("Year's Trading")));
  }

  void theInsiderCommandRebuildsAnOpenWindow() {
    ScriptedDialogs dialogs;
    TestMainForm form(dialogs);
    StartGame(form, dialogs);
    form.MenuAction(QStringLiteral("&Insider trading..."))->trigger();
    auto* insider = qobject_cast<TInsiderForm*>(form.FindChild(kInsiderCaption));
    QVERIFY(insider);
    // One row, because only Zephyr has a named insider in the file.
    QCOMPARE(insider->Grid()->rowCount(), 1);
    QCOMPARE(insider->Cell(0, 0), QStringLiteral("Ada Quill"));
    // Changed directly in the game with no message sent, so the open window cannot know of it
    // until the command is given again.
    GameCompany(form, "Kestrel Foods").Insider.sInsiderName = "Bo Teller";
    form.MenuAction(QStringLiteral("&News history..."))->trigger();
    form.MenuAction(QStringLiteral("&Insider trading..."))->trigger();
    QCOMPARE(ActiveTitle(form), kInsiderCaption);
    // Read through the pointer taken before, so the command has refilled the same window and not
    // put a new one in its place.
    QCOMPARE(insider->Grid()->rowCount(), 2);
    QCOMPARE(insider->Cell(1, 0), QStringLiteral("Bo Teller"));
  }
};

QTEST_MAIN(ResearchCommandsTest)
#include "research_commands_test.moc"
