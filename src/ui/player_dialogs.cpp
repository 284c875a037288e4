/*
 * Puts questions and messages to the player in modal Qt dialogs over one parent window. Each call
 * waits for the player and returns the answer as a value. A cancelled file or export question
 * gives nullopt.
 */
#include "ui/player_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "ui/about_box.h"
#include "ui/app_title.h"
#include "ui/export_dlg.h"
#include "ui/frame/window_services.h"
#include "ui/start_form.h"

namespace {
std::optional<QString> RunFileDialog(QWidget* parent, const FileQuestion& q, bool save) {
  QFileDialog dialog(parent, kAppTitle, q.folder, q.filter);
  // Added by Qt only to a name typed without a suffix.
  dialog.setDefaultSuffix(q.defaultSuffix);
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Accepts a name that does not exist yet, as a new save needs; ExistingFile below does not.
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (!q.fileName.isEmpty()) dialog.selectFile(q.fileName);
  // Cancelling and accepting with no file both count as no answer, so front below has an entry to
  // read.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}
}  // namespace

QtPlayerDialogs::QtPlayerDialogs(QWidget* parent, WindowServices& services) : parent_(parent), services_(services) {}

void QtPlayerDialogs::Information(const QString& caption, const QString& text) {
  // An empty caption falls back to the program's title.
  QMessageBox::information(parent_, caption.isEmpty() ? kAppTitle : caption, text);
}

void QtPlayerDialogs::Error(const QString& text) { QMessageBox::critical(parent_, kAppTitle, text); }

bool QtPlayerDialogs::Confirm(const QString& question) {
  // Anything but Yes counts as no, closing the box included.
  return QMessageBox::question(parent_, kAppTitle, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

StartChoice QtPlayerDialogs::AskStart() {
  TStartForm form(parent_);
  // The form's choice is read only after it was accepted.
  return form.exec() == QDialog::Accepted ? form.Choice() : StartChoice::Cancel;
}

std::optional<QString> QtPlayerDialogs::ChooseOpenFile(const FileQuestion& question) {
  return RunFileDialog(parent_, question, false);
}

std::optional<QString> QtPlayerDialogs::ChooseSaveFile(const FileQuestion& question) {
  return RunFileDialog(parent_, question, true);
}

std::optional<ExportAnswer> QtPlayerDialogs::ChooseExport(const ExportQuestion& question) {
  TExportDlg dialog(parent_, services_, question);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Answer();
}

void QtPlayerDialogs::About() {
  TAboutBox box(parent_, services_);
  box.exec();
}
