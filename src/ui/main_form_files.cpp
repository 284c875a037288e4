// The File commands of the main window: close, save, save as, export, open and exit.
#include <QDir>
#include <QFileInfo>

#include "game/csv_export.h"
#include "game/game_over.h"
#include "game/new_game.h"
#include "market/company_file.h"
#include "ui/export_dlg.h"
#include "ui/frame/text_convert.h"
#include "ui/game_file_store.h"
#include "ui/main_form.h"

namespace {
const QString kSaveQuestion = QStringLiteral("Do you want to save the current game?");
}

FileQuestion TMainForm::GameFileQuestion() const {
  FileQuestion q;
  // The home folder serves until a game has been opened or saved; after that the chooser starts
  // where that file was.
  q.folder = gameFolder_.isEmpty() ? QDir::homePath() : gameFolder_;
  q.filter = QStringLiteral("Game Files (*.gam)");
  q.defaultSuffix = QStringLiteral("gam");
  return q;
}

// Read from left to right: a "no" to the question gives true at once, and so does a game that has
// ended by the time of a "yes". Otherwise the save decides, so cancelling its file chooser gives
// false and the caller stops.
bool TMainForm::SaveBeforeLeaving() {
  // The timers run while the question is open: the game may have ended meanwhile.
  return !Confirm(kSaveQuestion) || !GameIsOpen() || FileSaveItemClick();
}

void TMainForm::ReplaceGameForFile() {
  session_->ReplaceGame();
  // Until the file is read no game is open, and the old date is gone with it.
  SetDateBar(kNoGameDateText);
}

void TMainForm::FileNewItemClick() {
  if (GameIsOpen()) {
    if (!Confirm(QStringLiteral("Do you really want to start a new game?"))) return;
    // The old game is still whole here, so a save that did not happen leaves it open and playing.
    if (!SaveBeforeLeaving()) return;
  }
  // From here the old game is gone: cancelling the chooser, or a company file that NewGame does
  // not accept, leaves no game open.
  ReplaceGameForFile();
  dialogs_->Information(QStringLiteral("Company File Extension"),
                        QStringLiteral("You will be asked to open a company file.\n"
                                       "Company files end with a \".cos\" extension."));
  FileQuestion q;
  q.folder = marketsFolder_;
  q.filter = QStringLiteral("Company Files (*.cos)");
  q.defaultSuffix = QStringLiteral("cos");
  const std::optional<QString> file = dialogs_->ChooseOpenFile(q);
  if (!file || !NewGame(*session_, PathToEngine(*file))) return;
  // The first save of the new game asks for a name.
  saveFileName_.clear();
  OpenGameWindows();
  SetStatusText("Company info loaded");
}

void TMainForm::FileOpenItemClick() {
  if (GameIsOpen() && !SaveBeforeLeaving()) return;
  ReplaceGameForFile();
  dialogs_->Information(QStringLiteral("Game File Extension"),
                        QStringLiteral("You will be asked to open a game file.\n"
                                       "Game files end with a \".gam\" extension."));
  const std::optional<QString> file = dialogs_->ChooseOpenFile(GameFileQuestion());
  if (!file) return;
  // Remembered before loading, so that after a failed load the next chooser still starts in this
  // folder.
  gameFolder_ = QFileInfo(*file).absolutePath();
  // The file name, the date and the windows are set only for a load that both succeeded and left a
  // game open.
  if (!gameFiles_->LoadGame(PathToEngine(*file), *session_) || !GameIsOpen()) return;
  ShowStatus(*file + QStringLiteral(" successfully loaded"));
  // Replaces the no-game text that ReplaceGameForFile put in the bar.
  SetDateBar(session_->State().Timer->Today.sText);
  saveFileName_ = *file;
  OpenGameWindows();
}

void TMainForm::FileCloseItemClick() {
  if (!GameIsOpen()) {
    SetStatusText("No game open. Use the File menu to start a new game.");
    Beep();
    return;
  }
  if (!Confirm(QStringLiteral("Do you really want to close the current game?"))) return;
  if (!SaveBeforeLeaving()) return;
  // The save name is not cleared here: a new game clears it, a loaded one replaces it, and
  // HasGameToSave stops a save in between.
  session_->ReplaceGame();
  SetStatusText(kGameClosedStatus);
  SetDateBar(kNoGameDateText);
}

bool TMainForm::HasGameToSave() {
  if (GameIsOpen()) return true;
  SetStatusText("No companies to save, so game cannot be saved.");
  Beep();
  return false;
}

bool TMainForm::FileSaveItemClick() {
  if (!HasGameToSave()) return false;
  // Only a game without a name asks for one; otherwise the known file is written again without a
  // question. A cancelled chooser leaves the name empty, which ends the save below.
  if (saveFileName_.isEmpty()) {
    const std::optional<QString> file = dialogs_->ChooseSaveFile(GameFileQuestion());
    if (file) saveFileName_ = *file;
  }
  if (saveFileName_.isEmpty()) {
    SetStatusText("Still no file name to save");
    return false;
  }
  gameFolder_ = QFileInfo(saveFileName_).absolutePath();
  if (!gameFiles_->SaveGame(PathToEngine(saveFileName_), *session_)) return false;
  ShowStatus(QStringLiteral("Game successfully saved as ") + saveFileName_);
  return true;
}

void TMainForm::FileSaveAsItemClick() {
  if (!HasGameToSave()) return;
  FileQuestion q = GameFileQuestion();
  q.fileName = saveFileName_;
  const std::optional<QString> file = dialogs_->ChooseSaveFile(q);
  if (!file || file->isEmpty()) return;
  // Set before the save, which then finds a name and does not ask again. Later plain saves go to
  // this file too.
  saveFileName_ = *file;
  FileSaveItemClick();
}

void TMainForm::FileExportItemClick() {
  if (!GameIsOpen()) {
    RequireOpenGame(kExportCaption);
    return;
  }
  ExportQuestion question;
  // Both lists are filled in the order of CsvExportKinds, so the one table index in the answer
  // fits all three.
  for (const CsvExportKind& kind : CsvExportKinds()) {
    question.tables << QString::fromLatin1(kind.title);
    question.ofCompany.push_back(kind.bOfCompany);
  }
  for (const auto& company : session_->State().Companies) question.companies << ToQt(company->sName);
  const std::optional<ExportAnswer> answer = dialogs_->ChooseExport(question);
  // With five tables only 0 to 4 pass. Ruling out negative numbers here is what lets the index be
  // cast to an unsigned type below.
  if (!answer || answer->table < 0 || answer->table >= question.tables.size()) return;
  const CsvExportKind& kind = CsvExportKinds()[static_cast<std::size_t>(answer->table)];
  FileQuestion q;
  q.folder = gameFolder_.isEmpty() ? QDir::homePath() : gameFolder_;
  q.filter = QStringLiteral("CSV Files (*.csv)");
  q.defaultSuffix = QStringLiteral("csv");
  q.fileName = QString::fromLatin1(kind.name) + QStringLiteral(".csv");
  const std::optional<QString> file = dialogs_->ChooseSaveFile(q);
  // The timers run while the dialogs are open: the game may have ended meanwhile.
  if (!file || file->isEmpty() || !GameIsOpen()) return;
  const GameState& state = session_->State();
  const CompanyC* company = nullptr;
  if (kind.bOfCompany) {
    // Checked against the companies as they are now, after the dialogs, and only for a table that
    // is about one company. For the others the pointer stays null.
    if (answer->company < 0 || static_cast<std::size_t>(answer->company) >= state.Companies.size()) return;
    company = state.Companies[static_cast<std::size_t>(answer->company)].get();
  }
  std::string error;
  if (!WriteCsvFile(PathToEngine(*file), ExportTable(state, kind.what, company), error)) {
    dialogs_->Error(MessageToQt(error));
    return;
  }
  ShowStatus(QString::fromLatin1(kind.title) + QStringLiteral(" exported to ") + *file);
}

void TMainForm::FileExitItemClick() {
  // close() leads to closeEvent, where the question about saving can still keep the window open.
  if (Confirm(QStringLiteral("Do you want to exit?"))) close();
}
