#pragma once
// Answers the main window's questions from queues and records what it showed.
#include <QStringList>
#include <deque>
#include <functional>

#include "ui/player_dialogs.h"

class ScriptedDialogs : public PlayerDialogs {
 public:
  void Information(const QString& caption, const QString& text) override;
  void Error(const QString& text) override;
  bool Confirm(const QString& question) override;
  StartChoice AskStart() override;
  std::optional<QString> ChooseOpenFile(const FileQuestion& question) override;
  std::optional<QString> ChooseSaveFile(const FileQuestion& question) override;
  std::optional<ExportAnswer> ChooseExport(const ExportQuestion& question) override;
  void About() override { ++abouts; }

  // Yes/No answers in order; No once they run out.
  std::deque<bool> answers;
  // Files chosen in order; an empty name, or none left, cancels the dialog.
  QStringList openFiles, saveFiles;
  StartChoice startChoice = StartChoice::Cancel;
  // Export answers in order; none left cancels the dialog.
  std::deque<ExportAnswer> exportAnswers;
  // Runs inside the next question, while it is "open".
  std::function<void()> duringQuestion;

  QStringList informations, captions, errors, questions;
  std::vector<FileQuestion> openQuestions, saveQuestions;
  std::vector<ExportQuestion> exportQuestions;
  int startShown = 0;
  int abouts = 0;
};
