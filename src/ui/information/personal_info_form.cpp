/*
 * Binds edit boxes and radio groups to a model and shows judgements that the model works out from
 * them. A change in the model calls ShowJudgements through the listener, so the lower panel
 * follows the entries while the window is open. OK asks the model to accept the entries and closes
 * only on success, otherwise moving the focus to the refused field; Cancel closes without asking.
 * The widgets must exist before the listener and the first ShowJudgements.
 */
#include "ui/information/personal_info_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "forms/personal_info_model.h"
#include "game/game_session.h"
#include "ui/frame/choice_group.h"
#include "ui/frame/form_binding.h"
#include "ui/frame/ok_cancel_row.h"
#include "ui/frame/show_field.h"
#include "ui/frame/text_convert.h"
#include "ui/frame/tunes.h"

namespace {
constexpr CreationEventSkip kPersonalInfoSkip{2, kAllResizes, false};
constexpr int kPersonalInfoHelp = 5;

// A label and its field on the next row of a grid.
void AddRow(QGridLayout* grid, const QString& label, QWidget* field) {
  // Each call adds exactly two items, so half the count is the next free row: with 4 items in the
  // grid the new row is 2. Adding anything else to such a grid would upset this.
  const int row = grid->count() / 2;
  grid->addWidget(new QLabel(label, field->parentWidget()), row, 0);
  grid->addWidget(field, row, 1);
}
}  // namespace

// The binding is built on *model_, so the model must be declared before it in the class. Members
// are destroyed in reverse order, which also lets the binding go first.
TPersonalInfoForm::TPersonalInfoForm(WindowServices& services, GameSession& session)
    : TChildForm(services, kPersonalInfoCaption, kPersonalInfoHelp, kPersonalInfoSkip, false),
      session_(session),
      model_(std::make_unique<PersonalInfoModel>(session)),
      binding_(std::make_unique<TFormBinding>(
          *model_, [this] { services_.Beep(); },
          [this](const std::string& error) { session_.context.host.ShowError(error); },
          [this] { return !IsClosing(); })) {
  QLineEdit* name = AddEdit("sNameEdit", model_->Name());
  name->setMinimumWidth(220);
  QLineEdit* income = AddEdit("dMosIncEdit", model_->Income());
  QLineEdit* expenses = AddEdit("dMosExpEdit", model_->Expenses());
  income->setFixedWidth(90);
  expenses->setFixedWidth(90);
  // The choice is looked up by name and dereferenced at once, so the name must be one the model
  // knows.
  const auto group = [this](const char* choice, const char* objectName, int columns) {
    TRadioGroup* radio = MakeChoiceGroup(*model_->FindChoice(choice), objectName, columns, this);
    binding_->Bind(radio, *model_->FindChoice(choice));
    return radio;
  };

  // Grids rather than form layouts: a form layout closes up the rows that the
  // held OK or Cancel button hides, and moves the buttons from under the mouse.
  auto* entries = new QGridLayout;
  AddRow(entries, QStringLiteral("Your name:"), name);
  AddRow(entries, QStringLiteral("Gross monthly income:"), income);
  AddRow(entries, QStringLiteral("Gross monthly expenses:"), expenses);
  auto* choices = new QHBoxLayout;
  // The stretch factors match the numbers of button columns, 3 and 2, so the buttons get about
  // equal width.
  choices->addWidget(group("stressTolerance", "RBStressTol", 3), 3);
  choices->addWidget(group("adequateInsurance", "RBAdeqIns", 2), 2);
  auto* layout = new QVBoxLayout(this);
  // Keeps the window at the layout's size hint, so the user can't resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(entries);
  layout->addLayout(choices);
  layout->addWidget(BuildJudgementPanel());
  layout->addLayout(MakeOkCancelRow(
      this, services_, [this] { OkayButtonClick(); }, [this] { CancelButtonClick(); }));
  // The level of stress shown follows the tolerance chosen in the window.
  model_->Listen([this] { ShowJudgements(); });
  // The listener reacts to later changes; this call fills the panel for the first time.
  ShowJudgements();
}

// Defined here, where the model and binding types are complete, because the unique_ptr members
// can't delete types that are only forward declared.
TPersonalInfoForm::~TPersonalInfoForm() = default;

// Besides binding the box to its field, records the pair so that OkayButtonClick can find the box
// of a refused field. The window owns the box; the model owns the field.
QLineEdit* TPersonalInfoForm::AddEdit(const char* name, EntryField& field) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  binding_->Bind(edit, field);
  edits_.emplace_back(edit, &field);
  return edit;
}

// Sets the four edit pointers that ShowJudgements writes through, so it must run before the first
// such call.
QWidget* TPersonalInfoForm::BuildJudgementPanel() {
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* layout = new QVBoxLayout(panel);
  layout->addWidget(new QLabel(QStringLiteral("Based on the above and game play to date, your ..."), panel));
  auto* fields = new QGridLayout;
  // The box is made with the panel as parent, and AddRow takes the label's parent from it.
  const auto add = [&](const char* name, const QString& label) {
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

void TPersonalInfoForm::ShowJudgements() {
  experienceEdit_->setText(ToQt(model_->ExperienceText()));
  confidenceEdit_->setText(ToQt(model_->ConfidenceText()));
  stressLevelEdit_->setText(ToQt(model_->StressLevelText()));
  cashEdit_->setText(ToQt(model_->CashText()));
}

void TPersonalInfoForm::OkayButtonClick() {
  services_.PlayTuneIfSoundsOn(kOkTune);
  // On refusal the window stays open with the entries as typed. Fields are compared by address,
  // and if none matches the focus stays where it is.
  if (!model_->Ok().bDone) {
    for (const auto& [edit, field] : edits_) {
      if (field == model_->RefusedField()) edit->setFocus();
    }
    return;
  }
  CloseWindow();
}

void TPersonalInfoForm::CancelButtonClick() {
  services_.PlayTuneIfSoundsOn(kCancelTune);
  CloseWindow();
}
