/*
 * Searches a fixed list of folders for the help file and the company files; the first folder that
 * has them wins, so the order in Candidates sets the priority.
 */
#include "ui/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
QString InstalledDataFolder() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../" TAVIRO_INSTALL_DATA_SUBDIR));
}

QStringList Candidates() {
  return {QCoreApplication::applicationDirPath(), InstalledDataFolder(), QStringLiteral(TAVIRO_SOURCE_DATA_DIR)};
}
}  // namespace

QString FindHelpFile() {
  for (const QString& folder : Candidates()) {
    const QFileInfo file(QDir(folder), kHelpFileName);
    if (file.isFile()) return file.canonicalFilePath();
  }
  return {};
}

QString MarketsFolder() {
  for (const QString& folder : Candidates()) {
    const QDir dir(folder);
    if (!dir.entryList({QStringLiteral("*.cos")}, QDir::Files).isEmpty()) {
      return dir.canonicalPath();
    }
  }
  // Made absolute, not canonical, because canonicalPath returns an empty text for a folder that
  // does not exist.
  return QDir(InstalledDataFolder()).absolutePath();
}
