#pragma once
// The Preferences window: the three yearly tax rates, the sound and visual
// effects, the ticker speed, the length of a game day and the auto-save
// interval, with a circle that moves at idle moments.
#include <QFrame>
#include <QLineEdit>
#include <array>
#include <functional>

#include "ui/frame/child_form.h"

class GamePrefsC;
class QGridLayout;
class GovernmentC;
class HostInterface;
class TIdleCircle;
class TimerC;
class TRadioGroup;

inline const QString kPreferencesCaption = QStringLiteral("Preferences");

class TPreferencesDlg : public TChildForm {
  Q_OBJECT
 public:
  // timingChanged runs after OK has stored a new ticker speed and day length.
  TPreferencesDlg(WindowServices& services, HostInterface& host, GovernmentC& government,
                  GamePrefsC& prefs, TimerC& timer, std::function<void()> timingChanged);

  // The circles move while visual effects are on.
  bool AnimatesWhenIdle() const override;

 protected:
  void OnNotify(int code) override;

 private:
  QWidget* BuildTaxPanel();
  QLineEdit* AddRateEdit(QGridLayout* grid, int row, const char* name, const QString& label,
                         double rate, bool decimalKeys);
  void Show();
  void RateExit(QLineEdit* edit);
  void IdleStep();
  void OkayButtonClick();
  void CancelButtonClick();

  HostInterface& host_;
  GovernmentC& government_;
  GamePrefsC& prefs_;
  TimerC& timer_;
  std::function<void()> timingChanged_;

  QFrame* taxPanel_ = nullptr;
  std::array<QLineEdit*, 3> rateEdits_{};
  TRadioGroup* soundEffects_;
  TRadioGroup* visualEffects_;
  TRadioGroup* tickerSpeed_;
  TRadioGroup* dayEquals_;
  TRadioGroup* autoSave_;
  TIdleCircle* idleShape_ = nullptr;
  bool idleMovingDown_ = true;
};
