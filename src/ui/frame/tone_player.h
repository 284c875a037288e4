#pragma once
// A one-voice tone generator: tunes are synthesised in memory and played
// through the default audio output, one after the other, without holding up
// the game. With no output device every tune is silently dropped.
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QPointer>

#include "ui/frame/tune_queue.h"

class QAudioSink;
class QBuffer;

class TonePlayer : public QObject {
  Q_OBJECT
 public:
  explicit TonePlayer(QObject* parent = nullptr);
  ~TonePlayer() override;

  // Opens the default output; false when there is none or it takes no format we make.
  bool Open();
  void Close();
  bool IsOpen() const { return open_; }

  // Queues tune 1..6 behind every tune still playing or waiting.
  void PlayTune(int tune);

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
