// The tunes, the tone generator's samples and its queue.
#include <QAudioFormat>
#include <QTest>

#include "ui/frame/tone_player.h"
#include "ui/frame/tune_queue.h"
#include "ui/frame/tunes.h"

// Covers the path of a tune from its number to sound: the note table, the samples made from it,
// the queue that orders requests, and the player that owns the device. The table, the samples and
// the queue are checked without any audio device. The player is checked only for not failing, as a
// test machine may have no output.
class TonePlayerTest : public QObject {
  Q_OBJECT
 private slots:
  void tunesHoldTheirNotesInOrder() {
    // Each pair is a note and its length as a fraction of a whole note, so 16 is a sixteenth; note
    // 0 is a rest.
    const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> expected{
        {1, {{24, 16}, {34, 16}, {44, 16}}}, {2, {{15, 16}, {25, 6}, {0, 16}}}, {3, {{8, 8}, {10, 16}, {8, 8}}},
        {4, {{34, 16}, {24, 16}, {14, 16}}}, {5, {{30, 16}, {5, 32}, {1, 32}}}, {6, {{2, 16}, {4, 16}, {6, 16}}}};
    for (const auto& [tune, notes] : expected) {
      std::vector<std::pair<int, int>> got;
      for (const TuneNote& n : TuneNotes(tune)) got.emplace_back(n.note, n.length);
      QCOMPARE(got, notes);
    }
    // Numbers on either side of 1 to 6 give an empty list, not an error.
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
    // A whole note is 44100 frames at this rate. A sixteenth is 2756.25, cut to 2756, and a sixth
    // is 7350, giving 12862 frames of two channels with two bytes each: 51448 bytes.
    QCOMPARE(samples.size(), frames * 2 * 2);
    const auto* data = reinterpret_cast<const qint16*>(samples.constData());
    bool restSilent = true;
    // The index counts samples, two to a frame, hence the doubling: the rest runs from 20212 up to
    // 25724.
    for (int i = (2756 + 7350) * 2; i < frames * 2; ++i) restSilent = restSilent && data[i] == 0;
    QVERIFY(restSilent);
    bool sounds = false;
    // One sample other than zero is enough, since a wave also passes through zero while it sounds.
    for (int i = 0; i < 2756 * 2; ++i) sounds = sounds || data[i] != 0;
    QVERIFY(sounds);
    QVERIFY(TonePlayer::Synthesise(9, format).isEmpty());
  }

  // Tunes asked for while one plays all wait behind it and play in the order
  // asked, however many there are.
  void tunesAskedForWhileOnePlaysAllWaitTheirTurn() {
    TuneQueue queue;
    // True tells the caller to start the tune now; false means it was put in the queue.
    QVERIFY(queue.Request(kOkTune));
    const std::vector<int> asked{kMoveTune, kMoveTune, kResizeTune, kMoveTune, kCloseTune};
    for (int tune : asked) QVERIFY(!queue.Request(tune));
    QCOMPARE(queue.Waiting(), asked.size());
    std::vector<int> played;
    while (const std::optional<int> next = queue.Next()) played.push_back(*next);
    // Repeated tunes are kept, not merged. The call to Next that finds nothing waiting also ends
    // the playing state.
    QCOMPARE(played, asked);
    QVERIFY(!queue.Playing());
    QVERIFY(queue.Request(kCancelTune));  // nothing plays: it starts at once

    queue.Request(kMoveTune);
    // Drops the tune that plays as well as the one waiting.
    queue.Clear();
    QVERIFY(!queue.Playing());
    QCOMPARE(queue.Waiting(), std::size_t{0});
  }

  void playingWithoutAnOpenDeviceIsHarmless() {
    TonePlayer player;
    QVERIFY(!player.IsOpen());
    // Runs from 0 to 7 to include a number without a tune at each end.
    for (int tune = 0; tune <= 7; ++tune) player.PlayTune(tune);
    player.Open();  // none offscreen, or a real one: both must be harmless
    player.PlayTune(kCloseTune);
    player.PlayTune(kMoveTune);
    player.Close();
    QVERIFY(!player.IsOpen());
  }
};

QTEST_MAIN(TonePlayerTest)
#include "tone_player_test.moc"
