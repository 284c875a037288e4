#pragma once
// What the game asks of the tunes' player, which lives in a module of its own
// (loaded at the first tune, so that the sound stack loads only when a tune
// plays): a factory, the module's root object, makes the player.
#include <QtPlugin>

class TuneOutput {
 public:
  virtual ~TuneOutput() = default;
  // Opens the default output; false when there is none or it takes no format we make.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // Queues tune 1..6 behind every tune still playing or waiting; nothing
  // when the output is not open.
  virtual void PlayTune(int tune) = 0;
};

class TuneOutputFactory {
 public:
  virtual ~TuneOutputFactory() = default;
  // A new player, closed; the caller owns it.
  virtual TuneOutput* CreateTuneOutput() = 0;
};

#define TAVIRO_TUNE_OUTPUT_FACTORY_IID "net.taviro.market.TuneOutputFactory/1"
Q_DECLARE_INTERFACE(TuneOutputFactory, TAVIRO_TUNE_OUTPUT_FACTORY_IID)
