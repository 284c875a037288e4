#pragma once
// The modal questions the main window puts to the player: message boxes, the
// start window and the file dialogs. The real ones are Qt dialogs; tests
// answer through their own implementation.
#include <QString>
#include <optional>

#include "ui/export_question.h"
#include "ui/start_choice.h"

class QWidget;

// What a file dialog shows: caption-less, a folder, a filter and a default suffix.
struct FileQuestion {
  QString folder;
  QString filter;         // e.g. "Company Files (*.cos)"
  QString defaultSuffix;  // e.g. "cos"
  QString fileName;       // proposed name, may be empty
};

class PlayerDialogs {
 public:
  virtual ~PlayerDialogs() = default;

  virtual void Information(const QString& caption, const QString& text) = 0;
  virtual void Error(const QString& text) = 0;
  virtual bool Confirm(const QString& question) = 0;
  // The start window.
  virtual StartChoice AskStart() = 0;
  // An existing file to read, or nothing when the player cancels.
  virtual std::optional<QString> ChooseOpenFile(const FileQuestion& question) = 0;
  // A file to write (asking before overwriting), or nothing when cancelled.
  virtual std::optional<QString> ChooseSaveFile(const FileQuestion& question) = 0;
  // The table to export, or nothing when the player cancels.
  virtual std::optional<ExportAnswer> ChooseExport(const ExportQuestion& question) = 0;
  virtual void About() = 0;
};

// The Qt message boxes, start window, About box and file dialogs.
class QtPlayerDialogs : public PlayerDialogs {
 public:
  // services plays the About box's tunes when sounds are on.
  QtPlayerDialogs(QWidget* parent, class WindowServices& services);

  void Information(const QString& caption, const QString& text) override;
  void Error(const QString& text) override;
  bool Confirm(const QString& question) override;
  StartChoice AskStart() override;
  std::optional<QString> ChooseOpenFile(const FileQuestion& question) override;
  std::optional<QString> ChooseSaveFile(const FileQuestion& question) override;
  std::optional<ExportAnswer> ChooseExport(const ExportQuestion& question) override;
  void About() override;

 private:
  QWidget* parent_;
  WindowServices& services_;
};
