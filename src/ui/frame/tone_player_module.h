#pragma once
// The root object of the tunes' module: it makes tone players.
#include <QObject>

#include "ui/frame/tune_output.h"

class TonePlayerModule : public QObject, public TuneOutputFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TAVIRO_TUNE_OUTPUT_FACTORY_IID)
  Q_INTERFACES(TuneOutputFactory)
 public:
  TuneOutput* CreateTuneOutput() override;
};
