#pragma once
// What the buy and sell order forms share: entry fields bound to the fields
// of the window's model, teal read-only fields out of the tab order, the
// fill and time choices, the "Quick Analysis:" group, the status line, and
// the action, Cancel and Corporate Statement buttons with their tunes and
// drawings.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>

#include "forms/stock_order_model.h"
#include "ui/frame/child_form.h"
#include "ui/frame/form_binding.h"
#include "ui/frame/radio_group.h"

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
  void QuickAnalysis() { model_->Recompute(); }

 protected:
  // The form shows and drives the model; openStatement shows the corporate
  // statement of its company, none leaves that button disabled.
  TOrderForm(WindowServices& services, std::unique_ptr<StockOrderModel> model, int helpContext,
             const QString& actionCaption, QSize clientSize, std::function<void()> openStatement);

  // An entry field bound to the model's field, with its label in the next
  // row of the entry grid.
  QLineEdit* AddEntry(const QString& name, const QString& label, EntryField& field);
  // A teal read-only field with its label in the next row of the grid.
  QLineEdit* AddReadOnly(QGridLayout* grid, const QString& name, const QString& label, QLabel** labelOut = nullptr);
  // A text line in the "Quick Analysis:" group, or under it.
  QLabel* AddAnalysisLine(const QString& name, bool inGroup);
  // Adds the model's "Fill instructions:" and "Time limit:" choices below the entries.
  void AddChoices();
  QGridLayout* EntryGrid() const { return entries_; }
  QGridLayout* AnalysisGrid() const { return analysis_; }
  static void ShowText(QLineEdit* field, const std::string& text);
  StockOrderModel& OrderModel() const { return *model_; }
  // Shows what the model's quick analysis holds; runs after every change of the model.
  virtual void ShowAnalysis() = 0;
  // Presses the model's action button.
  virtual ActionResult Act() = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void OnAttached() override;

 private:
  void ShowModel();
  void ActionClicked();
  void CancelClicked();
  void AddChoice(const QString& name, ChoiceField& choice);

  std::unique_ptr<StockOrderModel> model_;
  // Goes before the model: its filters act on the model.
  std::unique_ptr<TFormBinding> binding_;
  QGridLayout* entries_;
  QGridLayout* analysis_;
  QVBoxLayout* entryColumn_;
  QVBoxLayout* analysisGroup_;
  QVBoxLayout* underAnalysis_;
  QLabel* statusBar_;
  QPushButton* actionButton_;
  QPushButton* cancelButton_;
  QPushButton* corpStatementButton_;
  QLineEdit* firstEntry_ = nullptr;
};
