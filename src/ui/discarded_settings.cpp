#include "ui/discarded_settings.h"

#include <QSettings>
#include <QTemporaryDir>

void DiscardQtSettings() {
  // Lives until the program ends, and takes what was written with it.
  static QTemporaryDir discarded;
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, discarded.path());
}
