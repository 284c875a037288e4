#pragma once
// The Preferences window: the three yearly tax rates, the sound and visual
// effects, the ticker speed, the length of a game day and the auto-save
// interval, with a circle that moves at idle moments.
#include <QFrame>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/frame/child_form.h"

class EntryField;
class GameSession;
class PreferencesModel;
class QGridLayout;
class TFormBinding;
class TIdleCircle;

inline const QString kPreferencesCaption = QStringLiteral("Preferences");

class TPreferencesDlg : public TChildForm {
  Q_OBJECT
 public:
  // timingChanged runs after OK has stored a new ticker speed and day length.
  TPreferencesDlg(WindowServices& services, GameSession& session, std::function<void()> timingChanged);
  ~TPreferencesDlg() override;

  // The circles move while visual effects are on.
  bool AnimatesWhenIdle() const override;

 protected:
  void OnNotify(int code) override;

 private:
  QWidget* BuildTaxPanel();
  void AddRateEdit(QGridLayout* grid, int row, const char* name, const QString& label, EntryField& rate);
  void IdleStep();
  void OkayButtonClick();
  void CancelButtonClick();

  GameSession& session_;
  std::function<void()> timingChanged_;
  std::unique_ptr<PreferencesModel> model_;
  std::unique_ptr<TFormBinding> binding_;

  QFrame* taxPanel_ = nullptr;
  std::vector<std::pair<QLineEdit*, EntryField*>> rateEdits_;
  TIdleCircle* idleShape_ = nullptr;
  bool idleMovingDown_ = true;
};
