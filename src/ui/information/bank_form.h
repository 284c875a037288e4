#pragma once
// The Bank Loan window: the player's cash and loan account, the terms on
// offer for a new or refinanced loan, and the Borrow and Payback buttons.
// Two circles at its left edge move at idle moments.
#include <QLineEdit>
#include <memory>

#include "ui/frame/child_form.h"

class BankLoanModel;
class GameSession;
class TFormBinding;
class TIdleCircle;

inline const QString kBankLoanCaption = QStringLiteral("Bank Loan");

class TBankForm : public TChildForm {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{422, 353};

  TBankForm(WindowServices& services, GameSession& session);
  ~TBankForm() override;

  // The circles move while visual effects are on.
  bool AnimatesWhenIdle() const override;

 protected:
  void OnNotify(int code) override;

 private:
  QLineEdit* AddField(const char* name, const char* label, int row, int labelLeft, int x, int width);
  void BuildButtons();
  void ShowLoan();
  void IdleStep();

  GameSession& session_;
  std::unique_ptr<BankLoanModel> model_;
  std::unique_ptr<TFormBinding> binding_;

  QLineEdit* cash_;
  QLineEdit* rating_;
  QLineEdit* principal_;
  QLineEdit* interest_;
  QLineEdit* rate_;
  QLineEdit* total_;
  QLineEdit* arrears_;
  QLineEdit* newRate_;
  QLineEdit* newRepay_;
  QLineEdit* amount_;
  TIdleCircle* idleShape1_;
  TIdleCircle* idleShape2_;
  int idleCount_ = 0;
  bool idleShape1Down_ = true;
};
