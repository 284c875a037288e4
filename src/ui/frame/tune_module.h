#pragma once
// The game's way to the tunes: the first tune loads the tunes' module and
// opens the default output; without the module or an output every tune is
// silently dropped. Until a tune is asked for, nothing of the sound stack
// is loaded.
#include <QPluginLoader>
#include <QStringList>
#include <memory>

#include "ui/frame/tune_output.h"

class TuneModule {
 public:
  // folders: where the module is looked for, in turn (by default where the
  // game installs it, then the build tree).
  explicit TuneModule(QStringList folders = DefaultFolders());
  ~TuneModule();
  TuneModule(const TuneModule&) = delete;
  TuneModule& operator=(const TuneModule&) = delete;

  static QStringList DefaultFolders();

  void PlayTune(int tune);
  // Closes the output; no tune plays after this.
  void Close();
  // True once a tune has loaded the module.
  bool Loaded() const { return output_ != nullptr; }

 private:
  void Load();

  QStringList folders_;
  QPluginLoader loader_;
  std::unique_ptr<TuneOutput> output_;
  bool tried_ = false;
  bool closed_ = false;
};
