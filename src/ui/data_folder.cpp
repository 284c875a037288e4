#include "ui/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
QStringList Candidates() {
  const QString app = QCoreApplication::applicationDirPath();
  return {app, QDir(app).filePath(QStringLiteral("../" TAVIRO_INSTALL_DATA_SUBDIR)),
          QStringLiteral(TAVIRO_SOURCE_DATA_DIR)};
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
  const QStringList folders = Candidates();
  for (const QString& folder : folders) {
    const QDir dir(folder);
    if (!dir.entryList({QStringLiteral("*.cos")}, QDir::Files).isEmpty()) {
      return dir.canonicalPath();
    }
  }
  return QDir(folders[1]).absolutePath();
}
