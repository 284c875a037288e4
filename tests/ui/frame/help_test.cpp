// The help file and the help viewer.
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include "ui/data_folder.h"
#include "ui/frame/help_file.h"
#include "ui/frame/help_form.h"

// Checks help from the file on disk up to the window that shows it. The first test loads the
// shipped file and looks for missing topics and dead links; the others parse small texts held in
// memory, so they do not depend on the shipped wording. A parsed HelpFile is either absent or
// complete enough to look topics up by number, and the viewer takes it over by move.
class HelpTest : public QObject {
  Q_OBJECT
 private slots:
  void shippedHelpFileHasATopicForEveryContext() {
    const QString path = FindHelpFile();
    QVERIFY2(!path.isEmpty(), "TAVIHELP.HLP not found");
    const std::optional<HelpFile> help = HelpFile::Load(path);
    QVERIFY(help);
    std::vector<int> contexts{1};
    // Context 1 and then 5, 10 and so on to 135: 28 topics in all.
    for (int c = 5; c <= 135; c += 5) contexts.push_back(c);
    for (int c : contexts) {
      const HelpTopic* topic = help->Topic(c);
      QVERIFY2(topic, qPrintable(QString::number(c)));
      QVERIFY(!topic->title.isEmpty());
      // A floor on the length, so that a topic with a heading but hardly any text fails; the title
      // names it in the failure message.
      QVERIFY2(topic->html.size() > 200, qPrintable(topic->title));
    }
    // Every link leads to a topic.
    for (const auto& [context, topic] : help->Topics()) {
      static const QRegularExpression link(QStringLiteral("href=\"#(\\d+)\""));
      for (auto m = link.globalMatch(topic.html); m.hasNext();) {
        const int target = m.next().captured(1).toInt();
        QVERIFY2(help->Topic(target), qPrintable(QStringLiteral("%1 -> %2").arg(context).arg(target)));
      }
    }
  }

  void helpFileParsingRefusesWhatIsNotAHelpFile() {
    // Refused in turn: a first line that is not the header, a header with no topics, and a topic
    // whose number is not written in digits.
    QVERIFY(!HelpFile::Parse(QStringLiteral("hello\n@@ 1 Contents\n<p>x</p>")));
    QVERIFY(!HelpFile::Parse(QStringLiteral("TAVIHELP 1\n")));
    QVERIFY(!HelpFile::Parse(QStringLiteral("TAVIHELP 1\n@@ one Contents\n")));
    const auto help =
        HelpFile::Parse(QStringLiteral("TAVIHELP 1\n@@ 1 Contents\n<p>a</p>\n"
                                       "@@ 20 Trading Commentary\n<p>b</p>\n"));
    QVERIFY(help);
    QCOMPARE(help->Topic(20)->title, QStringLiteral("Trading Commentary"));
    // A topic's html runs up to the next "@@" line and keeps its final newline.
    QCOMPARE(help->Topic(1)->html, QStringLiteral("<p>a</p>\n"));
    QVERIFY(!help->Topic(5));
  }

  void helpViewerOpensAtAContextFollowsLinksAndGoesBack() {
    auto help = HelpFile::Parse(
        QStringLiteral("TAVIHELP 1\n@@ 1 Contents\n<a href=\"#80\">news</a>\n@@ 80 News History\n<p>n</p>\n"));
    QVERIFY(help);
    // The viewer now holds the topics; help must not be read after this move.
    THelpForm viewer(nullptr, std::move(*help));
    viewer.ShowContext(80);
    QCOMPARE(viewer.CurrentContext(), 80);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Taviro Market Help - News History"));
    viewer.ShowContext(999);  // unknown: the contents
    QCOMPARE(viewer.CurrentContext(), 1);
    // Emitting the browser's signal stands for a click on the link; the number after "#" is the
    // context to show.
    emit viewer.Browser()->anchorClicked(QUrl(QStringLiteral("#80")));
    QCOMPARE(viewer.CurrentContext(), 80);
  }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
