#pragma once
// The layout both option order windows share: contract quantity, premium and
// price limit fields, the fill-instruction and time-limit choices, the two
// Quick Analysis groups, the action, cancel and statement buttons and a
// status line. Leaving a field runs its exit rule, Enter anywhere recomputes
// the analysis.
#include <QPointer>
#include <string>

#include "ui/frame/child_form.h"
#include "ui/frame/numeric_entry.h"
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

  virtual void Recompute() = 0;
  virtual void QuantityExit() = 0;
  virtual void PremiumExit() = 0;
  virtual void LimitExit() {}
  // After the button sound.
  virtual void ActionButtonClick() = 0;

  // The order is always GTC, AON and without a limit: those controls go.
  void HideOrderTerms();
  void HidePremium();
  void ShowStatus(const std::string& text);
  std::string FieldText(const QLineEdit* edit) const;
  void SetFieldText(QLineEdit* edit, const std::string& text);

  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* AddField(QGridLayout* grid, int row, const QString& caption, KeyFilter filter, double step);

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
};
