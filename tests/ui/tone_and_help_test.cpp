// The tunes, the tone generator's samples, and the help file.
#include <QAudioFormat>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include "ui/data_folder.h"
#include "ui/help_file.h"
#include "ui/help_form.h"
#include "ui/tone_player.h"
#include "ui/tunes.h"

// Checks the tune tables, the samples made from them, playing without a device, and the help file
// from parsing to viewer. Nothing here needs a game; the only outside input is the shipped help
// file, which one test has to find on disk.
class ToneAndHelpTest : public QObject {
  Q_OBJECT
 private slots:
  // Each pair is a note and its length, where the length divides a whole note: 16 is a sixteenth.
  // Note 0 is a rest. Numbers just outside the range, 0 and 7, must give no notes.
  void tunesHoldTheirNotesInOrder() {
    const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> expected{
        {1, {{24, 16}, {34, 16}, {44, 16}}}, {2, {{15, 16}, {25, 6}, {0, 16}}},
        {3, {{8, 8}, {10, 16}, {8, 8}}},     {4, {{34, 16}, {24, 16}, {14, 16}}},
        {5, {{30, 16}, {5, 32}, {1, 32}}},   {6, {{2, 16}, {4, 16}, {6, 16}}}};
    for (const auto& [tune, notes] : expected) {
      std::vector<std::pair<int, int>> got;
      for (const TuneNote& n : TuneNotes(tune)) got.emplace_back(n.note, n.length);
      QCOMPARE(got, notes);
    }
    QVERIFY(TuneNotes(0).empty());
    QVERIFY(TuneNotes(7).empty());
  }

  void synthesisedTuneLastsItsNotesAndRestsAreSilent() {
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    const QByteArray samples = TonePlayer::Synthesise(kOkTune, format);
    // A whole note lasts two seconds: 1/16 + 1/6 + 1/16.
    const int frames = 2756 + 7350 + 2756;
    // At 22050 frames a second a whole note is 44100 frames, so a sixteenth is 2756 after dropping
    // the fraction and a sixth is 7350. The sum is 12862 frames, each with two channels of two
    // bytes, which makes 51448 bytes.
    QCOMPARE(samples.size(), frames * 2 * 2);
    const auto* data = reinterpret_cast<const qint16*>(samples.constData());
    // The channels are interleaved, so a frame number is doubled to index the samples. The last
    // note is the rest, and both of its channels must be zero throughout.
    bool restSilent = true;
    for (int i = (2756 + 7350) * 2; i < frames * 2; ++i) restSilent = restSilent && data[i] == 0;
    QVERIFY(restSilent);
    bool sounds = false;
    // A tone also passes through zero, so one nonzero sample in the first note is enough.
    for (int i = 0; i < 2756 * 2; ++i) sounds = sounds || data[i] != 0;
    QVERIFY(sounds);
    QVERIFY(TonePlayer::Synthesise(9, format).isEmpty());
  }

  void playingWithoutAnOpenDeviceIsHarmless() {
    TonePlayer player;
    QVERIFY(!player.IsOpen());
    // The range goes one past the known tunes at both ends, so unknown numbers are tried on a
    // closed player too.
    for (int tune = 0; tune <= 7; ++tune) player.PlayTune(tune);
    player.Open();  // none offscreen, or a real one: both must be harmless
    player.PlayTune(kCloseTune);
    player.PlayTune(kMoveTune);
    player.Close();
    QVERIFY(!player.IsOpen());
  }

  // Walks the contexts 1 and 5, 10, up to 130, which makes 27, and then follows the links between
  // the topics found.
  void shippedHelpFileHasATopicForEveryContext() {
    const QString path = FindHelpFile();
    QVERIFY2(!path.isEmpty(), "TAVIHELP.HLP not found");
    const std::optional<HelpFile> help = HelpFile::Load(path);
    QVERIFY(help);
    std::vector<int> contexts{1};
    for (int c = 5; c <= 130; c += 5) contexts.push_back(c);
    for (int c : contexts) {
      const HelpTopic* topic = help->Topic(c);
      QVERIFY2(topic, qPrintable(QString::number(c)));
      QVERIFY(!topic->title.isEmpty());
      // The size is in characters of HTML, so a bare heading does not pass as a topic.
      QVERIFY2(topic->html.size() > 200, qPrintable(topic->title));
    }
    // Every link leads to a topic.
    for (const auto& [context, topic] : help->Topics()) {
      // The expression is static so that it is built once rather than for each topic. Its capture
      // is the digits after the hash, which is the context number to look up.
      static const QRegularExpression link(QStringLiteral("href=\"#(\\d+)\""));
      for (auto m = link.globalMatch(topic.html); m.hasNext();) {
        const int target = m.next().captured(1).toInt();
        QVERIFY2(help->Topic(target), qPrintable(QStringLiteral("%1 -> %2").arg(context).arg(target)));
      }
    }
  }

  void helpFileParsingRefusesWhatIsNotAHelpFile() {
    // Three refusals, each for a different reason: a wrong first line, a right first line with no
    // topic after it, and a topic whose context is not a number.
    QVERIFY(!HelpFile::Parse(QStringLiteral("hello\n@@ 1 Contents\n<p>x</p>")));
    QVERIFY(!HelpFile::Parse(QStringLiteral("TAVIHELP 1\n")));
    QVERIFY(!HelpFile::Parse(QStringLiteral("TAVIHELP 1\n@@ one Contents\n")));
    const auto help = HelpFile::Parse(QStringLiteral("TAVIHELP 1\n@@ 1 Contents\n<p>a</p>\n"
                                                     "@@ 20 Trading Commentary\n<p>b</p>\n"));
    QVERIFY(help);
    QCOMPARE(help->Topic(20)->title, QStringLiteral("Trading Commentary"));
    // The body keeps its line end, and it stops where the next topic's marker line begins.
    QCOMPARE(help->Topic(1)->html, QStringLiteral("<p>a</p>\n"));
    // The lookup itself gives nothing for an unknown context; falling back to the contents is left
    // to the viewer.
    QVERIFY(!help->Topic(5));
  }

  void helpViewerOpensAtAContextFollowsLinksAndGoesBack() {
    auto help = HelpFile::Parse(QStringLiteral(
        "TAVIHELP 1\n@@ 1 Contents\n<a href=\"#80\">news</a>\n@@ 80 News History\n<p>n</p>\n"));
    QVERIFY(help);
    // The parsed help is moved into the viewer, so it must not be used after this.
    THelpForm viewer(nullptr, std::move(*help));
    viewer.ShowContext(80);
    QCOMPARE(viewer.CurrentContext(), 80);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Taviro Market Help - News History"));
    viewer.ShowContext(999);  // unknown: the contents
    QCOMPARE(viewer.CurrentContext(), 1);
    // Emitting the browser's signal stands in for a mouse click, so the test needs no position of
    // the link on screen.
    emit viewer.Browser()->anchorClicked(QUrl(QStringLiteral("#80")));
    QCOMPARE(viewer.CurrentContext(), 80);
  }
};

QTEST_MAIN(ToneAndHelpTest)
#include "tone_and_help_test.moc"
