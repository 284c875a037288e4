/*
 * Lets the player edit a name, monthly income and expenses, stress tolerance and insurance, above
 * a panel of judgements that can only be read. The constructor builds the widgets and then calls
 * Show, which copies the player's data into them. Edits stay in the widgets until OK, which
 * converts both amounts before it stores anything and then closes the window; Cancel closes it
 * without storing. The one link between entries and panel is the stress level, worked out again
 * when a tolerance is clicked.
 */
#include "ui/information/personal_info_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

#include "core/host.h"
#include "core/number_text.h"
#include "economy/personal_info.h"
#include "ui/frame/numeric_entry.h"
#include "ui/frame/ok_cancel_row.h"
#include "ui/frame/radio_group.h"
#include "ui/frame/show_field.h"
#include "ui/frame/text_convert.h"
#include "ui/frame/tunes.h"

namespace {
constexpr CreationEventSkip kPersonalInfoSkip{2, kAllResizes, false};
constexpr int kPersonalInfoHelp = 5;
constexpr int kNameLength = 30;
constexpr int kMoneyLength = 7;
constexpr double kMoneyStep = 100;

// The setting of each radio item, in the items' order.
constexpr std::array<std::uint8_t, 3> kTolerances{kStressHigh, kStressAverage, kStressLow};
// The order must match the items "Yes" and "No": item 0 stands for 1 and item 1 for 0.
constexpr std::array<std::uint8_t, 2> kYesNo{1, 0};

// A label and its field on the next row of a grid.
void AddRow(QGridLayout* grid, const QString& label, QWidget* field) {
  // Each row adds two items, so a grid holding four gets its next row at index 2. This works only
  // while the grid is filled through this function alone.
  const int row = grid->count() / 2;
  // The label takes the field's parent, so the field must already belong to the window or panel
  // that the grid lays out.
  grid->addWidget(new QLabel(label, field->parentWidget()), row, 0);
  grid->addWidget(field, row, 1);
}
}  // namespace

TPersonalInfoForm::TPersonalInfoForm(WindowServices& services, HostInterface& host,
                                     PersonalInfoC& player)
    : TChildForm(services, kPersonalInfoCaption, kPersonalInfoHelp, kPersonalInfoSkip, false),
      host_(host), player_(player), openingIncome_(player.dMosInc),
      nameEdit_(new QLineEdit(this)), incomeEdit_(AddMoneyEdit("dMosIncEdit")),
      expensesEdit_(AddMoneyEdit("dMosExpEdit")),
      stressTolerance_(new TRadioGroup(QStringLiteral("Stress Tolerance"),
                                       {"High", "Average", "Low"}, 3, this)),
      adequateInsurance_(
          new TRadioGroup(QStringLiteral("Adequate Insurance"), {"Yes", "No"}, 2, this)) {
  nameEdit_->setObjectName(QStringLiteral("sNameEdit"));
  nameEdit_->setMaxLength(kNameLength);
  nameEdit_->setMinimumWidth(220);
  stressTolerance_->setObjectName(QStringLiteral("RBStressTol"));
  adequateInsurance_->setObjectName(QStringLiteral("RBAdeqIns"));
  // A click changes only the level shown; the player's own tolerance is not stored before OK.
  connect(stressTolerance_, &TRadioGroup::Clicked, this, &TPersonalInfoForm::ShowStressLevel);

  // Grids rather than form layouts: a form layout closes up the rows that the
  // held OK or Cancel button hides, and moves the buttons from under the mouse.
  auto* entries = new QGridLayout;
  AddRow(entries, QStringLiteral("Your name:"), nameEdit_);
  AddRow(entries, QStringLiteral("Gross monthly income:"), incomeEdit_);
  AddRow(entries, QStringLiteral("Gross monthly expenses:"), expensesEdit_);
  auto* choices = new QHBoxLayout;
  choices->addWidget(stressTolerance_, 3);
  choices->addWidget(adequateInsurance_, 2);
  auto* layout = new QVBoxLayout(this);
  // The window keeps the size its layout asks for and cannot be resized by hand.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(entries);
  layout->addLayout(choices);
  // This call creates the four fields of the panel, so it has to come before Show writes to them.
  layout->addWidget(BuildJudgementPanel());
  layout->addLayout(MakeOkCancelRow(
      this, services_, [this] { OkayButtonClick(); }, [this] { CancelButtonClick(); }));
  Show();
}

// Called from the constructor's initialiser list. The two callbacks reach services_ and host_
// through this only when they run, not while the field is being made.
QLineEdit* TPersonalInfoForm::AddMoneyEdit(const char* name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(90);
  AttachNumericEntry(edit, KeyFilter::WholeNumber, kMoneyStep, kMoneyLength,
                     [this] { services_.Beep(); },
                     [this](const std::string& error) { host_.ShowError(error); });
  // On leaving the field an empty entry or a plain 0 becomes 1000; other text stays and is
  // converted on OK.
  OnEditExit(edit, [edit] {
    if (edit->text().isEmpty() || edit->text() == QStringLiteral("0"))
      edit->setText(QStringLiteral("1000"));
  });
  return edit;
}

QWidget* TPersonalInfoForm::BuildJudgementPanel() {
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* layout = new QVBoxLayout(panel);
  layout->addWidget(
      new QLabel(QStringLiteral("Based on the above and game play to date, your ..."), panel));
  auto* fields = new QGridLayout;
  const auto add = [&](const char* name, const QString& label) {
    // The field is made a child of the panel, and AddRow then puts its label there too.
    QLineEdit* field = MakeShowField(panel);
    field->setObjectName(QString::fromLatin1(name));
    AddRow(fields, label, field);
    return field;
  };
  experienceEdit_ = add("sInvExpEdit", QStringLiteral("Investment experience:"));
  confidenceEdit_ = add("sInvConfEdit", QStringLiteral("Investment confidence:"));
  stressLevelEdit_ = add("sStressLevelEdit", QStringLiteral("Current level of stress:"));
  cashEdit_ = add("dAvailCashEdit", QStringLiteral("Available cash:"));
  layout->addLayout(fields);
  return panel;
}

void TPersonalInfoForm::Show() {
  nameEdit_->setText(ToQt(player_.sName));
  incomeEdit_->setText(ToQt(FloatToText(player_.dMosInc)));
  expensesEdit_->setText(ToQt(FloatToText(player_.dMosExp)));
  SelectSetting(stressTolerance_, kTolerances, player_.enStressTol);
  // Has to follow the selection of the tolerance, because it reads the chosen item back from the
  // radio group.
  ShowStressLevel();
  SelectSetting(adequateInsurance_, kYesNo, player_.bAdeqIns);
  experienceEdit_->setText(QString::fromLatin1(JudgementText(player_.enInvExp)));
  confidenceEdit_->setText(QString::fromLatin1(JudgementText(player_.enInvConf)));
  cashEdit_->setText(ToQt(FloatToText(player_.dAvailCash)));
}

// The level of stress shown follows the tolerance chosen in the window.
void TPersonalInfoForm::ShowStressLevel() {
  // An index below 0 means no item is chosen, and the player's stored tolerance is used instead.
  // Index 2, "Low", gives kStressLow.
  const int index = stressTolerance_->ItemIndex();
  const std::uint8_t tolerance =
      index >= 0 ? kTolerances[static_cast<std::size_t>(index)] : player_.enStressTol;
  stressLevelEdit_->setText(QString::fromLatin1(StressLevelTextForTolerance(tolerance)));
}

void TPersonalInfoForm::OkayButtonClick() {
  // The tune plays before the amounts are checked, so it is also heard when one of them is
  // refused.
  services_.PlayTuneIfSoundsOn(kOkTune);
  // Both amounts are read before anything is stored: one that is no number
  // leaves the player's information as it was.
  std::string error;
  const std::optional<double> income = TextToFloat(FromQt(incomeEdit_->text()), &error);
  if (!income) {
    host_.ShowError(error);
    // Returning without CloseWindow keeps the window open, with the focus on the amount to
    // correct.
    incomeEdit_->setFocus();
    return;
  }
  const std::optional<double> expenses = TextToFloat(FromQt(expensesEdit_->text()), &error);
  if (!expenses) {
    host_.ShowError(error);
    expensesEdit_->setFocus();
    return;
  }
  // The edit field limits the name in its own characters; this cut applies to the converted
  // string, whose length may differ.
  player_.sName = FromQt(nameEdit_->text()).substr(0, kPersonalNameCapacity);
  // The new income reaches the player only through this call; unlike the expenses, it is not
  // assigned here. The call gets the income from when the window opened, the new number and the
  // text as typed.
  const IncomeChange change =
      player_.ApplyIncomeChange(openingIncome_, *income, FromQt(incomeEdit_->text()));
  // A message means the player has to be told something about the income, and the field then shows
  // the resulting dIncome in place of the typed text.
  if (!change.sMessage.empty()) {
    host_.ShowInformation(change.sMessage, {});
    incomeEdit_->setText(ToQt(FloatToText(change.dIncome)));
  }
  player_.dMosExp = *expenses;
  // Uses the same arrays as Show, so that an item stands for the same setting when it is read and
  // when it is stored.
  StoreSelected(stressTolerance_, kTolerances, player_.enStressTol);
  StoreSelected(adequateInsurance_, kYesNo, player_.bAdeqIns);
  CloseWindow();
}

// Nothing has been written to the player before OK, so there is nothing to undo here.
void TPersonalInfoForm::CancelButtonClick() {
  services_.PlayTuneIfSoundsOn(kCancelTune);
  CloseWindow();
}
