/*
 * Builds the common body of an order window over a StockOrderModel and keeps the two in step.
 * Derived constructors add their entries, choices and read-only figures through the Add methods,
 * then start the first analysis. The binding carries edits from the entries and choices to the
 * model; the model's listener runs ShowModel, which writes the status line and calls the derived
 * ShowAnalysis. The action button runs the derived Act and closes the window only if the result
 * says the order was done.
 */
#include "ui/trading/order_form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <limits>

#include "ui/frame/button_effects.h"
#include "ui/frame/show_field.h"
#include "ui/frame/text_convert.h"
#include "ui/frame/tunes.h"
#include "ui/frame/whole_text_field.h"

namespace {
// The order forms sound from the fourth move on; they are never resized.
constexpr CreationEventSkip kOrderFormSkip{3, std::numeric_limits<int>::max(), false};
constexpr int kFieldWidth = 62;
}  // namespace

// The caption is read while the parameter still holds the model: the base class is initialised
// before model_ takes it over. The binding comes after model_, which it refers to. Its callbacks
// reach statusBar_ only when they run, so nothing may trigger them before the body below has
// created that label.
TOrderForm::TOrderForm(WindowServices& services, std::unique_ptr<StockOrderModel> model, int helpContext,
                       const QString& actionCaption, QSize clientSize, std::function<void()> openStatement)
    : TChildForm(services, ToQt(model->Caption()), helpContext, kOrderFormSkip, false),
      model_(std::move(model)),
      binding_(std::make_unique<TFormBinding>(
          *model_, [this] { services_.Beep(); }, [this](const std::string& error) { statusBar_->setText(ToQt(error)); },
          [this] { return !IsClosing(); })) {
  // The action and Cancel buttons play their own tunes before closing, so the window's close tune
  // is turned off.
  SetCloseTune(false);
  setFixedSize(clientSize);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(8, 8, 8, 0);
  auto* top = new QHBoxLayout;
  top->setSpacing(6);
  main->addLayout(top);

  entryColumn_ = new QVBoxLayout;
  entries_ = new QGridLayout;
  entries_->setVerticalSpacing(6);
  entryColumn_->addLayout(entries_);
  top->addLayout(entryColumn_);

  auto* rightColumn = new QVBoxLayout;
  auto* group = new QGroupBox(QStringLiteral("Quick Analysis:"));
  analysisGroup_ = new QVBoxLayout(group);
  analysisGroup_->setContentsMargins(8, 8, 8, 8);
  analysis_ = new QGridLayout;
  analysis_->setVerticalSpacing(6);
  analysisGroup_->addLayout(analysis_);
  rightColumn->addWidget(group);
  rightColumn->addStretch(1);
  top->addLayout(rightColumn, 1);

  underAnalysis_ = new QVBoxLayout;
  main->addLayout(underAnalysis_);
  main->addStretch(1);

  auto* buttons = new QHBoxLayout;
  actionButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), actionCaption);
  actionButton_->setObjectName(actionCaption + QStringLiteral("Button"));
  cancelButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"));
  cancelButton_->setObjectName(QStringLiteral("CancelButton"));
  corpStatementButton_ = new QPushButton(QStringLiteral("Corporate Statement"));
  corpStatementButton_->setObjectName(QStringLiteral("CorpStatementButton"));
  // Enter on any control recomputes the analysis.
  for (QPushButton* b : {actionButton_, cancelButton_, corpStatementButton_}) b->installEventFilter(this);
  buttons->addWidget(actionButton_);
  buttons->addWidget(cancelButton_);
  buttons->addStretch(1);
  buttons->addWidget(corpStatementButton_);
  main->addLayout(buttons);

  statusBar_ = new QLabel;
  statusBar_->setObjectName(QStringLiteral("StatusBar"));
  statusBar_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  statusBar_->setMinimumHeight(22);
  statusBar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  main->addWidget(statusBar_);

  connect(actionButton_, &QPushButton::clicked, this, &TOrderForm::ActionClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &TOrderForm::CancelClicked);
  // The test has to come before the move below, which leaves openStatement in an unspecified
  // state.
  corpStatementButton_->setEnabled(static_cast<bool>(openStatement));
  if (openStatement) {
    connect(corpStatementButton_, &QPushButton::clicked, this, [this, open = std::move(openStatement)] {
      if (model_->ListedCompany()) open();
    });
  }
  const auto effects = [this] { return services_.VisualEffectsOn(); };
  BindPressEffect(actionButton_, this, PressDrawing::Ok, effects);
  BindPressEffect(cancelButton_, this, PressDrawing::Cancel, effects);
  // A change reported by the model ends in the derived ShowAnalysis, so a derived constructor must
  // create the fields that method writes before it calls QuickAnalysis.
  model_->Listen([this] { ShowModel(); });
}

QLineEdit* TOrderForm::AddEntry(const QString& name, const QString& label, EntryField& entry) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  field->setFixedWidth(kFieldWidth);
  field->setAlignment(Qt::AlignRight);
  // The margin takes the minimum margin the window works out, of any length.
  KeepTextWhole(field);
  binding_->Bind(field, entry);
  // Qt asks the filter installed last first, so the form sees a key release ahead of any filter
  // Bind has put on the field.
  field->installEventFilter(this);
  // An empty QGridLayout already reports one row, so the first entry goes to row 1 and the next to
  // row 2.
  const int row = entries_->rowCount();
  entries_->addWidget(new QLabel(label), row, 0);
  entries_->addWidget(field, row, 1);
  // OnAttached uses this field without a test, so a derived form has to add at least one entry.
  if (!firstEntry_) firstEntry_ = field;
  return field;
}

QLineEdit* TOrderForm::AddReadOnly(QGridLayout* grid, const QString& name, const QString& label, QLabel** labelOut) {
  QLineEdit* field = MakeShowField(nullptr);
  field->setObjectName(name);
  // In the "Quick Analysis:" group a figure takes the room its caption
  // leaves; beside the entries it is as wide as they are.
  if (grid == analysis_) {
    field->setMinimumWidth(kFieldWidth);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  } else {
    field->setFixedWidth(kFieldWidth);
  }
  field->setAlignment(Qt::AlignRight);
  auto* caption = new QLabel(label);
  if (labelOut) *labelOut = caption;
  const int row = grid->rowCount();
  grid->addWidget(caption, row, 0);
  grid->addWidget(field, row, 1);
  return field;
}

QLabel* TOrderForm::AddAnalysisLine(const QString& name, bool inGroup) {
  auto* line = new QLabel;
  line->setObjectName(name);
  line->setWordWrap(true);
  (inGroup ? analysisGroup_ : underAnalysis_)->addWidget(line);
  return line;
}

void TOrderForm::AddChoice(const QString& name, ChoiceField& choice) {
  QStringList items;
  for (const std::string& item : choice.Items()) items << ToQt(item);
  auto* group = new TRadioGroup(ToQt(choice.Title()), items, static_cast<int>(items.size()));
  group->setObjectName(name);
  // Keys go to the radio button that has the focus, not to the group, so each button needs the
  // filter.
  for (int i = 0; i < group->Count(); ++i) group->Item(i)->installEventFilter(this);
  binding_->Bind(group, choice);
  entryColumn_->addWidget(group);
}

void TOrderForm::AddChoices() {
  // The model must have choices under the keys "fill" and "time", since the results are
  // dereferenced at once.
  AddChoice(QStringLiteral("enFillHowRB"), *model_->FindChoice("fill"));
  AddChoice(QStringLiteral("enTimeLimitRB"), *model_->FindChoice("time"));
  entryColumn_->addStretch(1);
}

std::uint8_t TOrderForm::FillHow() const { return model_->FillHow(); }

std::uint8_t TOrderForm::TimeLimit() const { return model_->TimeLimit(); }

void TOrderForm::OnAttached() {
  // The window opens on its first field, its text selected so that the
  // player's first keys replace it; Tab goes on round the fields, the
  // choices and the buttons.
  firstEntry_->setFocus();
  firstEntry_->selectAll();
}

void TOrderForm::ShowText(QLineEdit* field, const std::string& text) { field->setText(ToQt(text)); }

void TOrderForm::ShowModel() {
  // Replaces any error text the binding last wrote, as both use the same label.
  statusBar_->setText(ToQt(model_->Status()));
  ShowAnalysis();
}

bool TOrderForm::eventFilter(QObject* watched, QEvent* event) {
  // The frame's own key events are left out. The event still goes on to the base class below, so
  // Enter keeps its other effects.
  if (event->type() == QEvent::KeyRelease && !IsFrame(watched)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) QuickAnalysis();
  }
  return TChildForm::eventFilter(watched, event);
}

void TOrderForm::ActionClicked() {
  // The tune sounds before the order is tried, so a refused order plays it too.
  services_.PlayTuneIfSoundsOn(kOkTune);
  // A refusal stays on the status line, where the model puts it.
  if (Act().bDone) CloseWindow();
}

void TOrderForm::CancelClicked() {
  services_.PlayTuneIfSoundsOn(kCancelTune);
  CloseWindow();
}
