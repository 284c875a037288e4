/*
 * Builds the part common to the order windows: entries on the left, the analysis group on the
 * right, then a button row and a status line. Derived constructors fill the grids through
 * AddEntry, AddReadOnly and AddChoices, and their classes supply QuickAnalysis and PlaceOrder. The
 * event filter reruns the analysis after Enter, and after applying the exit rule of a field the
 * player leaves. The action button passes the order on only while the company is listed, and an
 * accepted order closes the window.
 */
#include "ui/trading/order_form.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <array>
#include <limits>

#include "game/game_state.h"
#include "ui/frame/button_effects.h"
#include "ui/frame/show_field.h"
#include "ui/frame/text_convert.h"
#include "ui/frame/tunes.h"

namespace {
// The order forms sound from the fourth move on; they are never resized.
constexpr CreationEventSkip kOrderFormSkip{3, std::numeric_limits<int>::max(), false};
constexpr int kEntryLength = 7;
constexpr int kFieldWidth = 62;
}  // namespace

TOrderForm::TOrderForm(WindowServices& services, GameSession& session, const CompanyC& company,
                       const QString& caption, int helpContext, const QString& actionCaption, QSize clientSize,
                       std::function<void()> openStatement)
    : TChildForm(services, caption, helpContext, kOrderFormSkip, false), session_(session), company_(&company) {
  // ActionClicked and CancelClicked play tunes of their own before the window closes.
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
  // The object name follows the caption: "Buy" gives "BuyButton".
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
  // With the width ignored, a long message cannot raise the minimum width the layout asks for.
  statusBar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  main->addWidget(statusBar_);

  connect(actionButton_, &QPushButton::clicked, this, &TOrderForm::ActionClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &TOrderForm::CancelClicked);
  // An empty std::function converts to false. This is tested before the function is moved into the
  // lambda below.
  corpStatementButton_->setEnabled(static_cast<bool>(openStatement));
  if (openStatement) {
    connect(corpStatementButton_, &QPushButton::clicked, this, [this, open = std::move(openStatement)] {
      // The listing is checked at each click, because the company can disappear while the window
      // is open; the click then does nothing.
      if (ListedCompany()) open();
    });
  }
  // Passed as a function, so the setting can be looked up at the time of a press instead of being
  // fixed here.
  const auto effects = [this] { return services_.VisualEffectsOn(); };
  BindPressEffect(actionButton_, this, PressDrawing::Ok, effects);
  BindPressEffect(cancelButton_, this, PressDrawing::Cancel, effects);
}

QLineEdit* TOrderForm::AddEntry(const QString& name, const QString& label, KeyFilter filter, double arrowStep,
                                ExitRule exitRule) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  field->setFixedWidth(kFieldWidth);
  field->setAlignment(Qt::AlignRight);
  AttachNumericEntry(
      field, filter, arrowStep, kEntryLength, [this] { services_.Beep(); },
      [this](const std::string& error) { ShowStatus(error); });
  field->installEventFilter(this);
  // Only fields registered here have an exit rule; eventFilter finds the rule by the field's
  // pointer.
  exitRules_.emplace_back(field, std::move(exitRule));
  // Read once, before the widgets are added, so that label and field share a row. An empty
  // QGridLayout already reports one row, so the first entry lands in row 1.
  const int row = entries_->rowCount();
  entries_->addWidget(new QLabel(label), row, 0);
  entries_->addWidget(field, row, 1);
  return field;
}

QLineEdit* TOrderForm::AddReadOnly(QGridLayout* grid, const QString& name, const QString& label,
                                   QLabel** labelOut) {
  QLineEdit* field = MakeShowField(nullptr);
  field->setObjectName(name);
  field->setFixedWidth(kFieldWidth);
  field->setAlignment(Qt::AlignRight);
  auto* caption = new QLabel(label);
  // Hands the caption to callers that need to change its text later.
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

TRadioGroup* TOrderForm::AddChoice(const QString& name, const QString& title, const QStringList& items) {
  auto* group = new TRadioGroup(title, items, static_cast<int>(items.size()));
  group->setObjectName(name);
  // Key events go to the radio button that has the focus, not to the group, so each item needs the
  // filter.
  for (int i = 0; i < group->Count(); ++i) group->Item(i)->installEventFilter(this);
  entryColumn_->addWidget(group);
  return group;
}

void TOrderForm::AddChoices() {
  fillHow_ = AddChoice(QStringLiteral("enFillHowRB"), QStringLiteral("Fill instructions:"),
                       {QStringLiteral("AON"), QStringLiteral("Any part")});
  timeLimit_ = AddChoice(QStringLiteral("enTimeLimitRB"), QStringLiteral("Time limit:"),
                         {QStringLiteral("Day"), QStringLiteral("GTC")});
  // Takes up the spare height, keeping the groups directly below the entries.
  entryColumn_->addStretch(1);
}

namespace {
// The choices' items in order: "AON", "Any part"; "Day", "GTC".
constexpr std::array<std::uint8_t, 2> kFillHows{fhAllOrNone, fhAnyPart};
// Both arrays run parallel to the item lists in AddChoices; a change to one needs the same change
// in the other.
constexpr std::array<std::uint8_t, 2> kTimeLimits{tlDay, tlGoodTillCancelled};
}  // namespace

void TOrderForm::SetChoices(std::uint8_t fillHow, std::uint8_t timeLimit) {
  SelectSetting(fillHow_, kFillHows, fillHow);
  SelectSetting(timeLimit_, kTimeLimits, timeLimit);
}

std::uint8_t TOrderForm::FillHow() const {
  // The starting value is the result if StoreSelected writes nothing.
  std::uint8_t fillHow = fhAllOrNone;
  StoreSelected(fillHow_, kFillHows, fillHow);
  return fillHow;
}

std::uint8_t TOrderForm::TimeLimit() const {
  std::uint8_t timeLimit = tlGoodTillCancelled;
  StoreSelected(timeLimit_, kTimeLimits, timeLimit);
  return timeLimit;
}

// The limit is worked out anew on each call: a text of 10 characters raises it to 10, and a later
// one of 4 brings it back to 7. It has to be set before the text, because QLineEdit cuts text to
// its maximum length.
void TOrderForm::SetField(QLineEdit* field, const std::string& text) {
  // A value longer than the typing limit is shown whole, never cut.
  field->setMaxLength(std::max(kEntryLength, static_cast<int>(text.size())));
  field->setText(ToQt(text));
}

std::string TOrderForm::Text(const QLineEdit* field) { return FromQt(field->text()); }

void TOrderForm::ShowStatus(const std::string& text) { statusBar_->setText(ToQt(text)); }

// The stored pointer may outlive its company, so it is only compared with the listed ones here.
// Callers must use the returned pointer, which is null once the company is gone.
const CompanyC* TOrderForm::ListedCompany() const {
  for (const auto& listed : session_.State().Companies)
    if (listed.get() == company_) return company_;
  return nullptr;
}

bool TOrderForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease && watched != Frame()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Acts on release of the key, for any filtered control except the frame, and does not consume
    // the event.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) QuickAnalysis();
  }
  if (event->type() == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Leaving the window or opening a menu does not leave the field.
    const bool leavesField = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    for (auto& [field, rule] : exitRules_) {
      if (field == watched && leavesField && !IsClosing()) {
        // The rule's result goes into the field first, because QuickAnalysis reads the texts
        // again. Nothing happens while the window is closing.
        SetField(field, rule(Text(field)));
        QuickAnalysis();
      }
    }
  }
  return TChildForm::eventFilter(watched, event);
}

void TOrderForm::ActionClicked() {
  services_.PlayTuneIfSoundsOn(kOkTune);
  // Looked up again at the click, since the game can drop the company after the window was opened.
  const CompanyC* company = ListedCompany();
  if (!company) {
    session_.context.host.Beep();
    ShowStatus(CompanyGoneText());
    return;
  }
  const OrderEntryResult result = PlaceOrder(*company);
  if (result.bAccepted) CloseWindow();
  else ShowStatus(result.sMessage);
}

// Closes without reading the fields, so whatever was typed is dropped.
void TOrderForm::CancelClicked() {
  services_.PlayTuneIfSoundsOn(kCancelTune);
  CloseWindow();
}
