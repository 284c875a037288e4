#pragma once
// The Personal Information window: the player's name, monthly income and
// expenses, stress tolerance and insurance, and the game's judgement of the
// player with the available cash.
#include <QLineEdit>

#include "ui/frame/child_form.h"

class HostInterface;
class PersonalInfoC;
class TRadioGroup;

inline const QString kPersonalInfoCaption = QStringLiteral("Personal Information");

class TPersonalInfoForm : public TChildForm {
  Q_OBJECT
 public:
  TPersonalInfoForm(WindowServices& services, HostInterface& host, PersonalInfoC& player);

 private:
  QWidget* BuildJudgementPanel();
  QLineEdit* AddMoneyEdit(const char* name);
  void Show();
  void ShowStressLevel();
  void OkayButtonClick();
  void CancelButtonClick();

  HostInterface& host_;
  PersonalInfoC& player_;
  double openingIncome_;

  QLineEdit* nameEdit_;
  QLineEdit* incomeEdit_;
  QLineEdit* expensesEdit_;
  TRadioGroup* stressTolerance_;
  TRadioGroup* adequateInsurance_;
  QLineEdit* experienceEdit_ = nullptr;
  QLineEdit* confidenceEdit_ = nullptr;
  QLineEdit* stressLevelEdit_ = nullptr;
  QLineEdit* cashEdit_ = nullptr;
};
