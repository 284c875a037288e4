/*
 * Turns tunes into PCM samples in memory and plays them one at a time through an audio sink. Open
 * picks the sample format and must succeed before PlayTune does anything. PlayTune starts a tune
 * at once or leaves it in the queue; when the sink stops being active, OnStateChanged takes the
 * next one. Each tune gets its own sink and buffer.
 */
#include "ui/frame/tone_player.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <cmath>
#include <numbers>

#include "ui/frame/tunes.h"

namespace {
// Note value 1 is the C below middle C; each value one semitone up.
constexpr double kNoteOneHz = 130.81;
// A whole note lasts two seconds (120 quarter notes a minute).
constexpr double kWholeNoteSeconds = 2.0;
constexpr double kVolume = 0.25;
// Fade in and out over a few milliseconds so that notes do not click.
constexpr double kFadeSeconds = 0.004;

// Twelve steps double the pitch: note 1 gives 130.81 Hz and note 13 gives 261.62 Hz.
double NoteHz(int note) { return kNoteOneHz * std::pow(2.0, (note - 1) / 12.0); }

// Expects a value from -1 to 1 and writes it once per channel. At the peak volume of 0.25, Int16
// gives 8191 and UInt8 gives 159, where 128 is silence.
void AppendSample(QByteArray& out, const QAudioFormat& format, double value) {
  for (int c = 0; c < format.channelCount(); ++c) {
    switch (format.sampleFormat()) {
      case QAudioFormat::Int16: {
        const auto s = static_cast<qint16>(value * 32767.0);
        out.append(reinterpret_cast<const char*>(&s), sizeof s);
        break;
      }
      case QAudioFormat::Int32: {
        const auto s = static_cast<qint32>(value * 2147483647.0);
        out.append(reinterpret_cast<const char*>(&s), sizeof s);
        break;
      }
      case QAudioFormat::Float: {
        const auto s = static_cast<float>(value);
        out.append(reinterpret_cast<const char*>(&s), sizeof s);
        break;
      }
      case QAudioFormat::UInt8: {
        const auto s = static_cast<quint8>(128 + value * 127.0);
        out.append(static_cast<char>(s));
        break;
      }
      default: return;
    }
  }
}
}  // namespace

TonePlayer::TonePlayer(QObject* parent) : QObject(parent) {}

TonePlayer::~TonePlayer() { Close(); }

bool TonePlayer::Open() {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;
  QAudioFormat format;
  format.setSampleRate(22050);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  // The samples are made in whatever format is kept here, so the device's preferred one serves as
  // well.
  if (!device.isFormatSupported(format)) format = device.preferredFormat();
  if (!format.isValid() || format.sampleFormat() == QAudioFormat::Unknown) return false;
  format_ = format;
  open_ = true;
  return true;
}

void TonePlayer::Close() {
  open_ = false;
  tunes_.Clear();
  if (sink_) {
    // Disconnected first, because stop() can signal a state change, and OnStateChanged would then
    // queue a second deletion of the same sink.
    sink_->disconnect(this);
    sink_->stop();
    delete sink_;
  }
  delete buffer_;
}

QByteArray TonePlayer::Synthesise(int tune, const QAudioFormat& format) {
  QByteArray out;
  const int rate = format.sampleRate();
  if (rate <= 0) return out;
  for (const TuneNote& n : TuneNotes(tune)) {
    // A length of 4 at 22050 Hz gives 22050 * 2 / 4 = 11025 frames.
    const int frames = static_cast<int>(rate * kWholeNoteSeconds / n.length);
    const int fade = static_cast<int>(rate * kFadeSeconds);
    const double hz = n.note > 0 ? NoteHz(n.note) : 0.0;
    for (int i = 0; i < frames; ++i) {
      double value = 0.0;
      if (hz > 0) {
        // The smallest of the three is the gain: it rises from 0 over the first frames (88 at
        // 22050 Hz), stays at 1, and falls back to 0 on the last frame.
        const double edge = std::min({1.0, double(i) / fade, double(frames - 1 - i) / fade});
        value = kVolume * edge * std::sin(2.0 * std::numbers::pi * hz * i / rate);
      }
      AppendSample(out, format, value);
    }
  }
  return out;
}

void TonePlayer::PlayTune(int tune) {
  if (!open_ || TuneNotes(tune).empty()) return;
  if (tunes_.Request(tune)) Start(tune);
}

void TonePlayer::Start(int tune) {
  buffer_ = new QBuffer(this);
  buffer_->setData(Synthesise(tune, format_));
  buffer_->open(QIODevice::ReadOnly);
  sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format_, this);
  connect(sink_, &QAudioSink::stateChanged, this, &TonePlayer::OnStateChanged);
  sink_->start(buffer_);
  if (sink_->error() != QAudio::NoError) {
    // The device went away: drop what is queued and stay silent.
    delete sink_;
    delete buffer_;
    tunes_.Clear();
    open_ = false;
  }
}

void TonePlayer::OnStateChanged() {
  if (!sink_ || sink_->state() == QAudio::ActiveState) return;
  QAudioSink* finished = sink_;
  QBuffer* data = buffer_;
  finished->disconnect(this);
  // Both pointers are cleared before the next tune starts, since Start stores its own sink and
  // buffer in them. The finished pair lives on in the queued call alone.
  sink_ = nullptr;
  buffer_ = nullptr;
  // The sink is still inside its own signal: delete it from the event loop.
  QMetaObject::invokeMethod(
      this,
      [finished, data] {
        finished->stop();
        delete finished;
        delete data;
      },
      Qt::QueuedConnection);
  if (const std::optional<int> next = tunes_.Next(); next && open_) Start(*next);
}
