#pragma once
// The layout both option order windows share: contract quantity, premium and
// price limit fields, the fill-instruction and time-limit choices, the two
// Quick Analysis groups, the action, cancel and statement buttons and a
// status line. The fields and choices are bound to the window's model;
// Enter anywhere recomputes the analysis.
#include <memory>
#include <string>

#include "forms/form_model.h"
#include "ui/frame/child_form.h"
#include "ui/frame/form_binding.h"
#include "ui/options/underlying_windows.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QuickAnalysisView;
class TRadioGroup;

class TOptionOrderForm : public TChildForm {
  Q_OBJECT
 public:
  // The window's size as designed.
  static QSize DesignSize();

  QLineEdit* QuantityEdit() const { return quantity_; }
  QLineEdit* PremiumEdit() const { return premium_; }
  QLineEdit* LimitEdit() const { return limit_; }
  // "AON", "Any part".
  TRadioGroup* FillGroup() const { return fillGroup_; }
  // "Day", "GTC".
  TRadioGroup* TimeGroup() const { return timeGroup_; }
  QPushButton* ActionButton() const { return action_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* StatementButton() const { return statement_; }
  QLabel* StatusLine() const { return status_; }
  QuickAnalysisView* Analysis() const { return analysis_; }
  // The caption label of an entry field.
  QLabel* CaptionOf(const QLineEdit* edit) const;

 protected:
  // company: the underlying of an equity option; none for the index.
  TOptionOrderForm(WindowServices& services, const QString& caption, int helpContext,
                   const UnderlyingWindows& underlying, CompanyC* company);

  // Takes the window's model, shown from now on; the derived window binds
  // its widgets to the model's fields with Bind.
  void Adopt(std::unique_ptr<FormModel> model);
  void Bind(QLineEdit* edit, EntryField& field);
  void Bind(TRadioGroup* group, ChoiceField& choice);
  // Shows what the model holds: the status line and the analysis.
  void ShowModel();
  // Shows the model's quick analysis; runs after every change of the model.
  virtual void ShowAnalysis() = 0;
  // Presses the model's button, after the button sound.
  virtual ActionResult Act() = 0;

  // The order is always GTC, AON and without a limit: those controls go.
  void HideOrderTerms();
  void HidePremium();

  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLineEdit* AddField(QGridLayout* grid, int row, const QString& name, const QString& caption);

  QLineEdit* quantity_ = nullptr;
  QLineEdit* premium_ = nullptr;
  QLineEdit* limit_ = nullptr;
  TRadioGroup* fillGroup_ = nullptr;
  TRadioGroup* timeGroup_ = nullptr;
  QuickAnalysisView* analysis_ = nullptr;
  QPushButton* action_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* statement_ = nullptr;
  QLabel* status_ = nullptr;
  std::unique_ptr<FormModel> model_;
  // Goes before the model: its filters act on the model.
  std::unique_ptr<TFormBinding> binding_;
};
