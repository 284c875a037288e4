/*
 * Binds three tax rate boxes and five radio groups to a model, and moves a small circle up and
 * down the tax panel at idle moments. OK has the model store the settings, then runs the timing
 * callback and closes; a refusal keeps the window open and puts the focus on the rate at fault.
 * Cancel closes without calling the model's Ok. The circle's position and idleMovingDown_ carry
 * the animation from one idle notice to the next.
 */
#include "ui/information/preferences_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "forms/preferences_model.h"
#include "game/game_session.h"
#include "game/notification_codes.h"
#include "ui/frame/choice_group.h"
#include "ui/frame/form_binding.h"
#include "ui/frame/idle_circle.h"
#include "ui/frame/ok_cancel_row.h"
#include "ui/frame/tunes.h"

namespace {
constexpr CreationEventSkip kPreferencesSkip{2, kAllResizes, false};
constexpr int kPreferencesHelp = 30;
// A fixed size lets the circle be placed by hand before any layout has run, and gives it a
// constant range to move in.
constexpr QSize kTaxPanelSize{290, 124};
}  // namespace

// The binding refers to the model, so model_ must stay declared ahead of binding_.
TPreferencesDlg::TPreferencesDlg(WindowServices& services, GameSession& session, std::function<void()> timingChanged)
    : TChildForm(services, kPreferencesCaption, kPreferencesHelp, kPreferencesSkip, false),
      session_(session),
      timingChanged_(std::move(timingChanged)),
      model_(std::make_unique<PreferencesModel>(session)),
      binding_(std::make_unique<TFormBinding>(
          *model_, [this] { services_.Beep(); },
          [this](const std::string& error) { session_.context.host.ShowError(error); },
          [this] { return !IsClosing(); })) {
  // Set before the children are made, which inherit it, so the layout's sizes allow for bold text.
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  // Each name must exist in the model, as the result of FindChoice is dereferenced unchecked.
  const auto group = [this](const char* choice, const char* name) {
    TRadioGroup* radio = MakeChoiceGroup(*model_->FindChoice(choice), name, 1, this);
    binding_->Bind(radio, *model_->FindChoice(choice));
    return radio;
  };

  auto* effects = new QVBoxLayout;
  effects->addWidget(group("soundEffects", "RBSoundEffects"));
  effects->addWidget(group("visualEffects", "RBVisualEffects"));
  auto* top = new QHBoxLayout;
  top->addWidget(BuildTaxPanel(), 0, Qt::AlignTop);
  top->addLayout(effects);
  auto* timing = new QHBoxLayout;
  timing->addWidget(group("tickerSpeed", "RBTickerSpeed"));
  timing->addWidget(group("dayLength", "RBDayEquals"));
  timing->addWidget(group("autoSave", "RBAutoSave"));
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(top);
  layout->addLayout(timing);
  layout->addLayout(MakeOkCancelRow(
      this, services_, [this] { OkayButtonClick(); }, [this] { CancelButtonClick(); }));
}

// The unique_ptr members need the complete model and binding types here, which the header only
// declares.
TPreferencesDlg::~TPreferencesDlg() = default;

// taxPanel_ must be set before AddRateEdit runs, since that uses it as the parent of its widgets.
QWidget* TPreferencesDlg::BuildTaxPanel() {
  taxPanel_ = new QFrame(this);
  taxPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  taxPanel_->setFixedSize(kTaxPanelSize);
  auto* grid = new QGridLayout(taxPanel_);
  grid->addWidget(new QLabel(QStringLiteral("Annual income tax charges:"), taxPanel_), 0, 0, 1, 2);
  AddRateEdit(grid, 1, "dTaxGrossInc", QStringLiteral("% gross income"), model_->GrossIncomeRate());
  AddRateEdit(grid, 2, "dTaxCapGain", QStringLiteral("% realized capital gains"), model_->CapitalGainsRate());
  AddRateEdit(grid, 3, "dTaxDivInc", QStringLiteral("% dividend income"), model_->DividendRate());
  grid->setColumnStretch(1, 1);
  // The circle is a child of the panel but not in the grid, so the layout never puts it back while
  // it moves. It starts 4 pixels from the right and bottom edges.
  idleShape_ = new TIdleCircle(kIdleTeal, kIdleRed, taxPanel_);
  idleShape_->setObjectName(QStringLiteral("OnIdleShape"));
  idleShape_->move(kTaxPanelSize.width() - TIdleCircle::kSize - 4, kTaxPanelSize.height() - TIdleCircle::kSize - 4);
  return taxPanel_;
}

void TPreferencesDlg::AddRateEdit(QGridLayout* grid, int row, const char* name, const QString& label,
                                  EntryField& rate) {
  auto* edit = new QLineEdit(taxPanel_);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(56);
  grid->addWidget(edit, row, 0);
  grid->addWidget(new QLabel(label, taxPanel_), row, 1);
  // The box is bound to its rate and also paired with it, so a refused rate can be traced back to
  // its box.
  binding_->Bind(edit, rate);
  rateEdits_.emplace_back(edit, &rate);
}

void TPreferencesDlg::OnNotify(int code) {
  if (code == kIdleMomentCode) IdleStep();
}

bool TPreferencesDlg::AnimatesWhenIdle() const { return services_.VisualEffectsOn(); }

// Each call turns the circle if it has reached an end, then moves it one step. The effects are
// checked again here because they can be switched off while the window is open.
void TPreferencesDlg::IdleStep() {
  if (!services_.VisualEffectsOn()) return;
  // The turn comes once the circle is past the bottom limit. With a circle 20 high in the panel of
  // 124 the limit is 104, so it turns at y = 105 and steps back to 104. At the top it turns at y =
  // 0.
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
  // The loop tries the rate boxes alone; if the refused field is not among them, the focus doesn't
  // move.
  if (!model_->Ok().bDone) {
    for (const auto& [edit, field] : rateEdits_) {
      if (field == model_->RefusedField()) edit->setFocus();
    }
    return;
  }
  // Runs only after Ok() has succeeded, so the callback finds the new settings. An empty callback
  // is allowed and skipped, as calling it would throw.
  if (timingChanged_) timingChanged_();
  CloseWindow();
}

void TPreferencesDlg::CancelButtonClick() {
  services_.PlayTuneIfSoundsOn(kCancelTune);
  CloseWindow();
}
