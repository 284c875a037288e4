/*
 * Stands in for the player by taking answers from queues in order, and logs each question before
 * answering it. An empty queue means No or a cancelled dialog, so no test waits for input.
 */
#include "scripted_dialogs.h"

void ScriptedDialogs::Information(const QString& caption, const QString& text) {
  captions << caption;
  informations << text;
}

void ScriptedDialogs::Error(const QString& text) { errors << text; }

bool ScriptedDialogs::Confirm(const QString& question) {
  questions << question;
  // Moved out and cleared before it runs, so a question asked inside it can't start it again.
  // Answers are read afterwards, so it may still queue one.
  if (duringQuestion) {
    auto run = std::move(duringQuestion);
    duringQuestion = nullptr;
    run();
  }
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

StartChoice ScriptedDialogs::AskStart() {
  ++startShown;
  return startChoice;
}

namespace {
// An empty name is used up too, so it cancels one dialog and leaves later files in place.
std::optional<QString> Next(QStringList& files) {
  if (files.isEmpty()) return std::nullopt;
  const QString file = files.takeFirst();
  if (file.isEmpty()) return std::nullopt;
  return file;
}
}  // namespace

std::optional<QString> ScriptedDialogs::ChooseOpenFile(const FileQuestion& question) {
  openQuestions.push_back(question);
  return Next(openFiles);
}

std::optional<QString> ScriptedDialogs::ChooseSaveFile(const FileQuestion& question) {
  saveQuestions.push_back(question);
  return Next(saveFiles);
}

std::optional<ExportAnswer> ScriptedDialogs::ChooseExport(const ExportQuestion& question) {
  exportQuestions.push_back(question);
  if (exportAnswers.empty()) return std::nullopt;
  const ExportAnswer answer = exportAnswers.front();
  exportAnswers.pop_front();
  return answer;
}
