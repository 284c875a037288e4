/*
 * Builds the widgets of an option order window and joins them to a FormModel through a
 * TFormBinding. A derived constructor must call Adopt first, because Bind and ShowModel use what
 * it stores. After that, each notice from the model runs ShowModel, which sets the status text and
 * calls the derived ShowAnalysis. The action button calls the derived Act and closes the window
 * only if the result is done.
 */
#include "ui/options/option_order_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/frame/button_effects.h"
#include "ui/frame/radio_group.h"
#include "ui/frame/text_convert.h"
#include "ui/frame/tunes.h"
#include "ui/options/quick_analysis_view.h"

namespace {
constexpr CreationEventSkip kOrderFormSkip{2, 1, false};
constexpr int kFieldWidth = 80;
}  // namespace

QSize TOptionOrderForm::DesignSize() { return QSize(560, 480); }

TOptionOrderForm::TOptionOrderForm(WindowServices& services, const QString& caption, int helpContext,
                                   const UnderlyingWindows& underlying, CompanyC* company)
    : TChildForm(services, caption, helpContext, kOrderFormSkip, false) {
  auto* fields = new QGridLayout;
  quantity_ = AddField(fields, 0, QStringLiteral("QuantityEdit"), QStringLiteral("Contract quantity:"));
  premium_ = AddField(fields, 1, QStringLiteral("PremiumEdit"), QStringLiteral("Premium:"));
  limit_ = AddField(fields, 2, QStringLiteral("LimitEdit"), QStringLiteral("Price limit:"));
  fields->setRowStretch(3, 1);

  fillGroup_ =
      new TRadioGroup(QStringLiteral("Fill instructions:"), {QStringLiteral("AON"), QStringLiteral("Any part")}, 2);
  timeGroup_ = new TRadioGroup(QStringLiteral("Time limit:"), {QStringLiteral("Day"), QStringLiteral("GTC")}, 2);
  fillGroup_->setObjectName(QStringLiteral("FillGroup"));
  timeGroup_->setObjectName(QStringLiteral("TimeGroup"));
  auto* choices = new QVBoxLayout;
  choices->addWidget(fillGroup_);
  choices->addWidget(timeGroup_);

  auto* top = new QHBoxLayout;
  top->addLayout(fields);
  top->addStretch(1);
  top->addLayout(choices);

  analysis_ = new QuickAnalysisView;

  action_ = new QPushButton;
  cancel_ = new QPushButton(QStringLiteral("Cancel"));
  // A null company means that the underlying is the index.
  statement_ = new QPushButton(company ? QStringLiteral("Corporate Statement") : QStringLiteral("Composite Index"));
  action_->setObjectName(QStringLiteral("ActionButton"));
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  statement_->setObjectName(QStringLiteral("StatementButton"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(action_);
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  buttons->addWidget(statement_);

  status_ = new QLabel;
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  status_->setObjectName(QStringLiteral("StatusBar"));
  status_->setMinimumWidth(1);
  // The width of the text is ignored in the layout, so a long refusal is cut off and does not
  // widen the window.
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  // Adding the parts to this layout makes the form the parent of the widgets created above without
  // one. CaptionOf depends on that when it searches the children.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(analysis_);
  layout->addStretch(1);
  layout->addLayout(buttons);
  layout->addWidget(status_);

  // Holds services by reference, so services must outlive the buttons that use this.
  const auto visualOn = [&services] { return services.VisualEffectsOn(); };
  BindPressEffect(action_, this, PressDrawing::Ok, visualOn);
  BindPressEffect(cancel_, this, PressDrawing::Cancel, visualOn);
  connect(action_, &QPushButton::clicked, this, [this] {
    services_.PlayTuneIfSoundsOn(kOkTune);
    // A refusal stays on the status line, where the model puts it.
    if (Act().bDone) CloseWindow();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    services_.PlayTuneIfSoundsOn(kCancelTune);
    CloseWindow();
  });
  const std::function<void()> openUnderlying = underlying.For(company);
  // An empty function means that the link is missing: the button is then disabled and left
  // unconnected.
  statement_->setEnabled(static_cast<bool>(openUnderlying));
  if (openUnderlying) connect(statement_, &QPushButton::clicked, this, openUnderlying);
}

QLineEdit* TOptionOrderForm::AddField(QGridLayout* grid, int row, const QString& name, const QString& caption) {
  auto* label = new QLabel(caption);
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  edit->setFixedWidth(kFieldWidth);
  // The buddy link is what CaptionOf goes by to find the label of a field.
  label->setBuddy(edit);
  grid->addWidget(label, row, 0);
  grid->addWidget(edit, row, 1);
  return edit;
}

void TOptionOrderForm::Adopt(std::unique_ptr<FormModel> model) {
  model_ = std::move(model);
  // The binding gets a reference to *model_, so the model has to be stored before this line. Its
  // last callback answers false once the window is closing.
  binding_ = std::make_unique<TFormBinding>(
      *model_, [this] { services_.Beep(); }, [this](const std::string& error) { status_->setText(ToQt(error)); },
      [this] { return !IsClosing(); });
  model_->Listen([this] { ShowModel(); });
}

void TOptionOrderForm::Bind(QLineEdit* edit, EntryField& field) { binding_->Bind(edit, field); }

void TOptionOrderForm::Bind(TRadioGroup* group, ChoiceField& choice) { binding_->Bind(group, choice); }

// Calls a pure virtual method, so the base constructor cannot run it; derived constructors call it
// at their end.
void TOptionOrderForm::ShowModel() {
  status_->setText(ToQt(model_->Status()));
  ShowAnalysis();
}

void TOptionOrderForm::HideOrderTerms() {
  fillGroup_->hide();
  timeGroup_->hide();
  limit_->hide();
  // Hiding a field does not hide its buddy label, so the caption is hidden separately.
  CaptionOf(limit_)->hide();
}

void TOptionOrderForm::HidePremium() {
  premium_->hide();
  CaptionOf(premium_)->hide();
}

// Searches all labels below the form, those of the analysis view included. Gives null when none
// has this field as its buddy.
QLabel* TOptionOrderForm::CaptionOf(const QLineEdit* edit) const {
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->buddy() == edit) return label;
  }
  return nullptr;
}

void TOptionOrderForm::keyPressEvent(QKeyEvent* event) {
  // Key_Return is the main key and Key_Enter the one on the keypad. Neither is passed on to the
  // base class.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    model_->Recompute();
    return;
  }
  TChildForm::keyPressEvent(event);
}
