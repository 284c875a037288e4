/*
 * Edits settings that live in the government, preference and timer objects, which the window holds
 * by reference. The constructor builds the controls, each rate box taking its text as it is made,
 * and Show then selects the radio items. OK parses the rates, writes everything back and runs the
 * timing callback, while Cancel only closes the window. The two effect groups differ: a click on
 * them is written through at once. Idle notifications drive the circle on the tax panel for as
 * long as visual effects are on.
 */
#include "ui/information/preferences_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/host.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/timer.h"
#include "economy/government.h"
#include "game/game_prefs.h"
#include "game/notification_codes.h"
#include "ui/frame/idle_circle.h"
#include "ui/frame/numeric_entry.h"
#include "ui/frame/ok_cancel_row.h"
#include "ui/frame/radio_group.h"
#include "ui/frame/text_convert.h"
#include "ui/frame/tunes.h"

namespace {
constexpr CreationEventSkip kPreferencesSkip{2, kAllResizes, false};
constexpr int kPreferencesHelp = 30;
constexpr int kRateLength = 5;
constexpr double kRateStep = 0.1;
// The circle's starting place is worked out from this size, so the panel is fixed to it.
constexpr QSize kTaxPanelSize{290, 124};

// The setting of each radio item, in the items' order.
constexpr std::array<std::uint8_t, 2> kOnOff{1, 0};
// Only the position links a value to its caption: Off, Fast, Medium, Slow. Reordering the captions
// in the constructor means reordering this array too.
constexpr std::array<std::uint8_t, 4> kTickerSpeeds{kTickerOff, kTickerFast, kTickerMedium,
                                                    kTickerSlow};
// Milliseconds, matching the captions: 30 seconds is 30000 and 1-1/2 minutes is 90000.
constexpr std::array<std::int32_t, 3> kDayLengths{30000, 60000, 90000};
constexpr std::array<std::uint8_t, 4> kAutoSaves{kAutoSaveNever, kAutoSave15Minutes,
                                                 kAutoSave30Minutes, kAutoSaveHour};
}  // namespace

// The government, prefs and timer objects are written on a click or at OK, so they must outlive
// the window.
TPreferencesDlg::TPreferencesDlg(WindowServices& services, HostInterface& host,
                                 GovernmentC& government, GamePrefsC& prefs, TimerC& timer,
                                 std::function<void()> timingChanged)
    : TChildForm(services, kPreferencesCaption, kPreferencesHelp, kPreferencesSkip, false),
      host_(host), government_(government), prefs_(prefs), timer_(timer),
      timingChanged_(std::move(timingChanged)),
      soundEffects_(new TRadioGroup(QStringLiteral("Sound Effects"), {"On", "Off"}, 1, this)),
      visualEffects_(new TRadioGroup(QStringLiteral("Visual Effects"), {"On", "Off"}, 1, this)),
      tickerSpeed_(new TRadioGroup(QStringLiteral("Ticker Speed"),
                                   {"Off", "Fast", "Medium", "Slow"}, 1, this)),
      dayEquals_(new TRadioGroup(QStringLiteral("One Day Equals"),
                                 {"30 seconds", "1 minute", "1-1/2 minutes"}, 1, this)),
      autoSave_(new TRadioGroup(QStringLiteral("Auto Save Every"),
                                {"Never", "15 minutes", "30 minutes", "Hour"}, 1, this)) {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  soundEffects_->setObjectName(QStringLiteral("RBSoundEffects"));
  visualEffects_->setObjectName(QStringLiteral("RBVisualEffects"));
  tickerSpeed_->setObjectName(QStringLiteral("RBTickerSpeed"));
  dayEquals_->setObjectName(QStringLiteral("RBDayEquals"));
  autoSave_->setObjectName(QStringLiteral("RBAutoSave"));

  // The effect switches act at once; Cancel does not take them back.
  connect(soundEffects_, &TRadioGroup::Clicked, this,
          [this] { StoreSelected(soundEffects_, kOnOff, prefs_.bSoundEffects); });
  connect(visualEffects_, &TRadioGroup::Clicked, this,
          [this] { StoreSelected(visualEffects_, kOnOff, prefs_.bVisualEffects); });

  auto* effects = new QVBoxLayout;
  effects->addWidget(soundEffects_);
  effects->addWidget(visualEffects_);
  auto* top = new QHBoxLayout;
  top->addWidget(BuildTaxPanel(), 0, Qt::AlignTop);
  top->addLayout(effects);
  auto* timing = new QHBoxLayout;
  timing->addWidget(tickerSpeed_);
  timing->addWidget(dayEquals_);
  timing->addWidget(autoSave_);
  auto* layout = new QVBoxLayout(this);
  // The window takes exactly the size its contents ask for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(top);
  layout->addLayout(timing);
  layout->addLayout(MakeOkCancelRow(
      this, services_, [this] { OkayButtonClick(); }, [this] { CancelButtonClick(); }));
  Show();
}

// Sets taxPanel_ before anything else, because the labels, rate boxes and circle are all created
// with it as their parent.
QWidget* TPreferencesDlg::BuildTaxPanel() {
  taxPanel_ = new QFrame(this);
  taxPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  taxPanel_->setFixedSize(kTaxPanelSize);
  auto* grid = new QGridLayout(taxPanel_);
  grid->addWidget(new QLabel(QStringLiteral("Annual income tax charges:"), taxPanel_), 0, 0, 1, 2);
  // The order here is the order in which OkayButtonClick assigns the rates: gross income, capital
  // gains, dividends.
  rateEdits_ = {AddRateEdit(grid, 1, "dTaxGrossInc", QStringLiteral("% gross income"),
                            government_.dTaxGrossInc, true),
                AddRateEdit(grid, 2, "dTaxCapGain", QStringLiteral("% realized capital gains"),
                            government_.dTaxCapGain, false),
                AddRateEdit(grid, 3, "dTaxDivInc", QStringLiteral("% dividend income"),
                            government_.dTaxDivInc, false)};
  grid->setColumnStretch(1, 1);
  idleShape_ = new TIdleCircle(kIdleTeal, kIdleRed, taxPanel_);
  idleShape_->setObjectName(QStringLiteral("OnIdleShape"));
  // Placed by hand rather than by the grid, 4 pixels in from the right and bottom edges, so that
  // IdleStep can move it freely.
  idleShape_->move(kTaxPanelSize.width() - TIdleCircle::kSize - 4,
                   kTaxPanelSize.height() - TIdleCircle::kSize - 4);
  return taxPanel_;
}

// The box shows the stored rate unrounded; rounding happens only when the player leaves it.
// Whatever the key filter lets through, RateExit and OK still parse the text.
QLineEdit* TPreferencesDlg::AddRateEdit(QGridLayout* grid, int row, const char* name,
                                        const QString& label, double rate, bool decimalKeys) {
  auto* edit = new QLineEdit(ToQt(FloatToText(rate)), taxPanel_);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(56);
  grid->addWidget(edit, row, 0);
  grid->addWidget(new QLabel(label, taxPanel_), row, 1);
  AttachNumericEntry(edit, decimalKeys ? KeyFilter::Decimal : KeyFilter::None, kRateStep,
                     kRateLength, [this] { services_.Beep(); },
                     [this](const std::string& error) { host_.ShowError(error); });
  OnEditExit(edit, [this, edit] { RateExit(edit); });
  return edit;
}

// Selects the radio items only; the rate boxes were filled in AddRateEdit.
void TPreferencesDlg::Show() {
  SelectSetting(soundEffects_, kOnOff, prefs_.bSoundEffects);
  SelectSetting(visualEffects_, kOnOff, prefs_.bVisualEffects);
  SelectSetting(tickerSpeed_, kTickerSpeeds, timer_.enTickerSpeed);
  SelectSetting(dayEquals_, kDayLengths, timer_.liDayLength);
  SelectSetting(autoSave_, kAutoSaves, prefs_.enAutoSave);
}

// Tidies a box as it is left: empty text becomes 0 and a number is replaced by its rounded form.
// Text that does not parse is reported and left in place, and OK will refuse it again.
void TPreferencesDlg::RateExit(QLineEdit* edit) {
  if (edit->text().isEmpty()) edit->setText(QStringLiteral("0"));
  std::string error;
  const std::optional<double> rate = TextToFloat(FromQt(edit->text()), &error);
  if (!rate) {
    host_.ShowError(error);
    return;
  }
  edit->setText(ToQt(FloatToText(RoundTypedUpToTwentieth(*rate))));
}

void TPreferencesDlg::OnNotify(int code) {
  if (code == kIdleMomentCode) IdleStep();
}

bool TPreferencesDlg::AnimatesWhenIdle() const { return services_.VisualEffectsOn(); }

void TPreferencesDlg::IdleStep() {
  // With effects off the circle stays where it is and keeps its direction for later.
  if (!services_.VisualEffectsOn()) return;
  // The test comes before the move, so the circle goes one pixel past the bottom before it turns.
  // With a panel 124 high and a circle 20 high, say, it turns once y is 105, above the limit of
  // 104. At the top it turns at y 0. The colours swap at each turn.
  if (idleMovingDown_ && idleShape_->y() > taxPanel_->height() - idleShape_->height()) {
    idleShape_->SetColours(kIdleRed, kIdleTeal);
    idleMovingDown_ = false;
  } else if (!idleMovingDown_ && idleShape_->y() <= 0) {
    idleShape_->SetColours(kIdleTeal, kIdleRed);
    idleMovingDown_ = true;
  }
  idleShape_->MoveBy(idleMovingDown_ ? 1 : -1);
}

void TPreferencesDlg::OkayButtonClick() {
  services_.PlayTuneIfSoundsOn(kOkTune);
  // Every rate is read before any is stored: a rate that is no number keeps
  // all the preferences as they were.
  std::array<double, 3> rates{};
  for (std::size_t i = 0; i < rates.size(); ++i) {
    std::string error;
    const std::optional<double> rate = TextToFloat(FromQt(rateEdits_[i]->text()), &error);
    if (!rate) {
      host_.ShowError(error);
      // The first bad rate ends the attempt: its box gets the focus and the window stays open.
      rateEdits_[i]->setFocus();
      return;
    }
    rates[i] = *rate;
  }
  government_.dTaxGrossInc = rates[0];
  government_.dTaxCapGain = rates[1];
  government_.dTaxDivInc = rates[2];
  // The effects were already stored by their click handlers; storing them again writes the current
  // selection.
  StoreSelected(soundEffects_, kOnOff, prefs_.bSoundEffects);
  StoreSelected(visualEffects_, kOnOff, prefs_.bVisualEffects);
  StoreSelected(tickerSpeed_, kTickerSpeeds, timer_.enTickerSpeed);
  StoreSelected(dayEquals_, kDayLengths, timer_.liDayLength);
  StoreSelected(autoSave_, kAutoSaves, prefs_.enAutoSave);
  // Must follow the stores above, so that the callback finds the new values. The test is needed
  // because calling an empty std::function throws.
  if (timingChanged_) timingChanged_();
  CloseWindow();
}

// The rates, ticker speed, day length and auto-save interval need no undoing, as only OK writes
// them.
void TPreferencesDlg::CancelButtonClick() {
  services_.PlayTuneIfSoundsOn(kCancelTune);
  CloseWindow();
}
