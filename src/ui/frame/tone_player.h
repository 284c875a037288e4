#pragma once
// A one-voice tone generator: tunes are synthesised in memory and played
// through the default audio output, one after the other, without holding up
// the game. With no output device every tune is silently dropped. It is built
// into the tunes' module, the one part of the game that uses the sound stack.
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QPointer>

#include "ui/frame/tune_output.h"
#include "ui/frame/tune_queue.h"

class QAudioSink;
class QBuffer;

class TonePlayer : public QObject, public TuneOutput {
  Q_OBJECT
 public:
  explicit TonePlayer(QObject* parent = nullptr);
  ~TonePlayer() override;

  bool Open() override;
  void Close() override;
  bool IsOpen() const { return open_; }
  void PlayTune(int tune) override;

  // Tune samples in the given format (mono signal copied to every channel).
  static QByteArray Synthesise(int tune, const QAudioFormat& format);

 private:
  void Start(int tune);
  void OnStateChanged();

  bool open_ = false;
  QAudioFormat format_;
  TuneQueue tunes_;
  QPointer<QAudioSink> sink_;
  QPointer<QBuffer> buffer_;
};
