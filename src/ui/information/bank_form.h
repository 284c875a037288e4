#pragma once
// The Bank Loan window: the player's cash and loan account, the terms on
// offer for a new or refinanced loan, and the Borrow and Payback buttons.
// Two circles at its left edge move at idle moments.
#include <QLineEdit>
#include <optional>

#include "ui/frame/child_form.h"

class BankerC;
class PersonalInfoC;
class TIdleCircle;
class TimerC;
struct GameContext;

inline const QString kBankLoanCaption = QStringLiteral("Bank Loan");

class TBankForm : public TChildForm {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{422, 353};

  TBankForm(WindowServices& services, GameContext& context, PersonalInfoC& player,
            BankerC& bank, const TimerC& timer);

  // The circles move while visual effects are on.
  bool AnimatesWhenIdle() const override;

 protected:
  void OnNotify(int code) override;

 private:
  QLineEdit* AddField(const char* name, const char* label, int row, int labelLeft, int x,
                      int width);
  void BuildButtons();
  // Brings the account up to today, works out the terms on offer and shows them.
  void RefreshLoan();
  void ShowLoan();
  // The amount typed, or nothing (after the conversion message) when it is no number.
  std::optional<double> ReadAmount();
  void BorrowButtonClick();
  void PaybackButtonClick();
  void IdleStep();

  GameContext& context_;
  PersonalInfoC& player_;
  BankerC& bank_;
  const TimerC& timer_;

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
