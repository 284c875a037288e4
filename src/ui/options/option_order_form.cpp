/*
 * Builds the shared controls of the option order windows and turns user events into calls that the
 * derived windows answer. The constructor lays everything out but calls none of the virtual
 * methods, so a derived constructor sets the field texts, names the action button and runs the
 * first Recompute itself. Later, leaving a field reaches its exit method through the event filter,
 * Enter reaches Recompute through keyPressEvent, and the action button reaches ActionButtonClick.
 * Texts pass through FieldText and SetFieldText, and messages through ShowStatus.
 */
#include "ui/options/option_order_form.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/frame/button_effects.h"
#include "ui/frame/numeric_entry.h"
#include "ui/frame/radio_group.h"
#include "ui/frame/text_convert.h"
#include "ui/frame/tunes.h"
#include "ui/options/quick_analysis_view.h"

namespace {
constexpr CreationEventSkip kOrderFormSkip{2, 1, false};
constexpr int kFieldLength = 7;
constexpr int kFieldWidth = 80;
constexpr double kQuantityStep = 1;
// Prices step by an eighth: 2.5 goes to 2.625.
constexpr double kPriceStep = 0.125;
}  // namespace

QSize TOptionOrderForm::DesignSize() { return QSize(560, 480); }

TOptionOrderForm::TOptionOrderForm(WindowServices& services, const QString& caption, int helpContext,
                                   const UnderlyingWindows& underlying, CompanyC* company)
    : TChildForm(services, caption, helpContext, kOrderFormSkip, false) {
  auto* fields = new QGridLayout;
  quantity_ = AddField(fields, 0, QStringLiteral("Contract quantity:"), KeyFilter::WholeNumber, kQuantityStep);
  premium_ = AddField(fields, 1, QStringLiteral("Premium:"), KeyFilter::Decimal, kPriceStep);
  limit_ = AddField(fields, 2, QStringLiteral("Price limit:"), KeyFilter::Decimal, kPriceStep);
  // The empty row below the fields takes the spare height, which keeps the three fields together
  // at the top.
  fields->setRowStretch(3, 1);

  fillGroup_ = new TRadioGroup(QStringLiteral("Fill instructions:"), {QStringLiteral("AON"), QStringLiteral("Any part")}, 2);
  timeGroup_ = new TRadioGroup(QStringLiteral("Time limit:"), {QStringLiteral("Day"), QStringLiteral("GTC")}, 2);
  auto* choices = new QVBoxLayout;
  choices->addWidget(fillGroup_);
  choices->addWidget(timeGroup_);

  auto* top = new QHBoxLayout;
  top->addLayout(fields);
  top->addStretch(1);
  top->addLayout(choices);

  analysis_ = new QuickAnalysisView;

  // Left without a text, because the derived window knows which action it performs.
  action_ = new QPushButton;
  cancel_ = new QPushButton(QStringLiteral("Cancel"));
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
  // The label's text has no say in the window's width, so a long message cannot widen the window.
  status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(analysis_);
  layout->addStretch(1);
  layout->addLayout(buttons);
  layout->addWidget(status_);

  // A function rather than a value, so the setting is not fixed at the moment the window is built.
  const auto visualOn = [&services] { return services.VisualEffectsOn(); };
  BindPressEffect(action_, this, PressDrawing::Ok, visualOn);
  BindPressEffect(cancel_, this, PressDrawing::Cancel, visualOn);
  // The tune comes first because ActionButtonClick may close the window.
  connect(action_, &QPushButton::clicked, this, [this] {
    services_.PlayTuneIfSoundsOn(kOkTune);
    ActionButtonClick();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    services_.PlayTuneIfSoundsOn(kCancelTune);
    CloseWindow();
  });
  const std::function<void()> openUnderlying = underlying.For(company);
  // Without a function to call, the button is greyed and left unconnected, since calling an empty
  // std::function would throw.
  statement_->setEnabled(static_cast<bool>(openUnderlying));
  if (openUnderlying) connect(statement_, &QPushButton::clicked, this, openUnderlying);
}

QLineEdit* TOptionOrderForm::AddField(QGridLayout* grid, int row, const QString& caption, KeyFilter filter,
                                      double step) {
  auto* label = new QLabel(caption);
  auto* edit = new QLineEdit;
  edit->setFixedWidth(kFieldWidth);
  // CaptionOf finds a field's label through this link.
  label->setBuddy(edit);
  grid->addWidget(label, row, 0);
  grid->addWidget(edit, row, 1);
  AttachNumericEntry(
      edit, filter, step, kFieldLength, [this] { services_.Beep(); },
      [this](const std::string& error) { ShowStatus(error); });
  // Qt runs the filter installed last first, so the form sees an event before any filter put on
  // the edit earlier.
  edit->installEventFilter(this);
  return edit;
}

// The controls are hidden, not deleted: their pointers stay valid and their contents can still be
// read. Call it after the base constructor has finished, because CaptionOf searches the form's
// children and the labels become children when the layout is installed.
void TOptionOrderForm::HideOrderTerms() {
  fillGroup_->hide();
  timeGroup_->hide();
  limit_->hide();
  CaptionOf(limit_)->hide();
}

void TOptionOrderForm::HidePremium() {
  premium_->hide();
  CaptionOf(premium_)->hide();
}

// Gives null for an edit that is no label's buddy.
QLabel* TOptionOrderForm::CaptionOf(const QLineEdit* edit) const {
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->buddy() == edit) return label;
  }
  return nullptr;
}

void TOptionOrderForm::ShowStatus(const std::string& text) { status_->setText(ToQt(text)); }

std::string TOptionOrderForm::FieldText(const QLineEdit* edit) const { return FromQt(edit->text()); }

void TOptionOrderForm::SetFieldText(QLineEdit* edit, const std::string& text) { edit->setText(ToQt(text)); }

// Enter recomputes from the text as it stands, without running the field's exit rule, and goes no
// further: the base class does not see the key.
void TOptionOrderForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Recompute();
    return;
  }
  TChildForm::keyPressEvent(event);
}

// Exit rules run before the edit itself handles the loss of focus, and the event is then passed on
// as usual. Once the window is closing they no longer run, so closing does not set off corrections
// or messages.
bool TOptionOrderForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !IsClosing()) {
    // Another window or a pop-up taking the focus does not leave the field.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Tab to the next field counts as leaving and runs the exit rule; switching to another program
    // does not, so a half-typed entry is still there on return.
    const bool leftInWindow = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (leftInWindow && watched == quantity_) QuantityExit();
    if (leftInWindow && watched == premium_) PremiumExit();
    if (leftInWindow && watched == limit_) LimitExit();
  }
  return TChildForm::eventFilter(watched, event);
}
