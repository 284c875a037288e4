#pragma once
// The Personal Information window: the player's name, monthly income and
// expenses, stress tolerance and insurance, and the game's judgement of the
// player with the available cash.
#include <QLineEdit>
#include <memory>
#include <utility>
#include <vector>

#include "ui/frame/child_form.h"

class EntryField;
class GameSession;
class PersonalInfoModel;
class TFormBinding;

inline const QString kPersonalInfoCaption = QStringLiteral("Personal Information");

class TPersonalInfoForm : public TChildForm {
  Q_OBJECT
 public:
  TPersonalInfoForm(WindowServices& services, GameSession& session);
  ~TPersonalInfoForm() override;

 private:
  QWidget* BuildJudgementPanel();
  QLineEdit* AddEdit(const char* name, EntryField& field);
  void ShowJudgements();
  void OkayButtonClick();
  void CancelButtonClick();

  GameSession& session_;
  std::unique_ptr<PersonalInfoModel> model_;
  std::unique_ptr<TFormBinding> binding_;

  std::vector<std::pair<QLineEdit*, EntryField*>> edits_;
  QLineEdit* experienceEdit_ = nullptr;
  QLineEdit* confidenceEdit_ = nullptr;
  QLineEdit* stressLevelEdit_ = nullptr;
  QLineEdit* cashEdit_ = nullptr;
};
