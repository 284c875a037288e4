#include "ui/frame/tune_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const QString kModuleName = QStringLiteral(TAVIRO_TUNES_MODULE_NAME);
}  // namespace

TuneModule::TuneModule(QStringList folders) : folders_(std::move(folders)) {}

TuneModule::~TuneModule() { Close(); }

QStringList TuneModule::DefaultFolders() {
  return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../" TAVIRO_INSTALL_MODULE_SUBDIR)),
          QStringLiteral(TAVIRO_BUILD_MODULE_DIR)};
}

void TuneModule::PlayTune(int tune) {
  if (closed_) return;
  if (!tried_) Load();
  if (output_) output_->PlayTune(tune);
}

void TuneModule::Close() {
  closed_ = true;
  if (output_) output_->Close();
  // The module stays loaded: the sound stack's threads may outlive the player.
  output_.reset();
}

void TuneModule::Load() {
  tried_ = true;
  for (const QString& folder : folders_) {
    const QFileInfo file(QDir(folder), kModuleName);
    if (!file.isFile()) continue;
    loader_.setFileName(file.absoluteFilePath());
    auto* factory = qobject_cast<TuneOutputFactory*>(loader_.instance());
    if (!factory) continue;
    // Without an output device the player stays closed and drops every tune.
    output_.reset(factory->CreateTuneOutput());
    output_->Open();
    return;
  }
}
