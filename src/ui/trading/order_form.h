#pragma once
// What the buy and sell order forms share: entry fields that apply their
// exit rule when the player leaves them, teal read-only fields out of the tab
// order, the fill and time choices, the "Quick Analysis:" group, the status
// line, and the action, Cancel and Corporate Statement buttons with their
// tunes and drawings.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "game/game_session.h"
#include "game/order_entry.h"
#include "ui/frame/child_form.h"
#include "ui/frame/numeric_entry.h"
#include "ui/frame/radio_group.h"

class CompanyC;

class TOrderForm : public TChildForm {
  Q_OBJECT
 public:
  // The fill instruction and the time limit the choices show.
  std::uint8_t FillHow() const;
  std::uint8_t TimeLimit() const;
  QLabel* StatusBar() const { return statusBar_; }
  QPushButton* ActionButton() const { return actionButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  QPushButton* CorpStatementButton() const { return corpStatementButton_; }

  // Runs the quick analysis again, as Enter does.
  virtual void QuickAnalysis() = 0;

 protected:
  using ExitRule = std::function<std::string(const std::string&)>;

  // The form trades the company's stock; openStatement shows its corporate
  // statement, none leaves that button disabled.
  TOrderForm(WindowServices& services, GameSession& session, const CompanyC& company, const QString& caption,
             int helpContext, const QString& actionCaption, QSize clientSize, std::function<void()> openStatement);

  // An entry field with its label in the next row of the entry grid.
  QLineEdit* AddEntry(const QString& name, const QString& label, KeyFilter filter, double arrowStep,
                      ExitRule exitRule);
  // A teal read-only field with its label in the next row of the grid.
  QLineEdit* AddReadOnly(QGridLayout* grid, const QString& name, const QString& label,
                         QLabel** labelOut = nullptr);
  // A text line in the "Quick Analysis:" group, or under it.
  QLabel* AddAnalysisLine(const QString& name, bool inGroup);
  // Adds the "Fill instructions:" and "Time limit:" choices below the entries.
  void AddChoices();
  QGridLayout* EntryGrid() const { return entries_; }
  QGridLayout* AnalysisGrid() const { return analysis_; }
  void SetChoices(std::uint8_t fillHow, std::uint8_t timeLimit);
  static void SetField(QLineEdit* field, const std::string& text);
  static std::string Text(const QLineEdit* field);
  void ShowStatus(const std::string& text);
  // The company the form trades, while the game still lists it.
  const CompanyC* ListedCompany() const;
  // Records the order on the company, still listed; a refusal keeps the
  // window open with its message on the status line.
  virtual OrderEntryResult PlaceOrder(const CompanyC& company) = 0;
  // What an order is refused with when its company is no longer listed.
  virtual const char* CompanyGoneText() const = 0;

  GameSession& session_;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ActionClicked();
  void CancelClicked();
  TRadioGroup* AddChoice(const QString& name, const QString& title, const QStringList& items);

  const CompanyC* company_;
  QGridLayout* entries_;
  QGridLayout* analysis_;
  QVBoxLayout* entryColumn_;
  QVBoxLayout* analysisGroup_;
  QVBoxLayout* underAnalysis_;
  TRadioGroup* fillHow_;
  TRadioGroup* timeLimit_;
  QLabel* statusBar_;
  QPushButton* actionButton_;
  QPushButton* cancelButton_;
  QPushButton* corpStatementButton_;
  std::vector<std::pair<QLineEdit*, ExitRule>> exitRules_;
};
