/*
 * The bank window shows the loan account in read-only fields and lets the player borrow or pay
 * back an amount. The amount field is bound to the model, the buttons call the model, and the
 * model's notification brings ShowLoan to copy the figures from the session into the fields. Two
 * circles drift up and down beside the fields on idle moments while visual effects are on.
 */
#include "ui/information/bank_form.h"

#include <QLabel>
#include <QPushButton>

#include "core/number_text.h"
#include "forms/bank_loan_model.h"
#include "game/game_session.h"
#include "game/notification_codes.h"
#include "ui/frame/button_effects.h"
#include "ui/frame/form_binding.h"
#include "ui/frame/idle_circle.h"
#include "ui/frame/show_field.h"
#include "ui/frame/text_convert.h"

namespace {
// The first three moves come with the window's creation.
constexpr CreationEventSkip kBankSkip{3, kAllResizes, false};
constexpr int kBankHelp = 10;
// After this many idle moments the count starts again at 2.
constexpr int kIdleCountWrap = 32000;

constexpr int kTop = 10;
constexpr int kRowHeight = 28;
constexpr int kFieldHeight = 22;
constexpr int kLabelLeft = 34;
constexpr int kFieldLeft = 224;
constexpr int kTermsFieldLeft = 330;
constexpr int kRateLabelLeft = 316;
constexpr int kRateFieldLeft = 356;
constexpr int kCircleLeft = 8;

// Row 3, for example, starts at 10 + 3 * 28 = 94.
int RowTop(int row) { return kTop + row * kRowHeight; }

// The account's figures are running sums (interest to date, the total owing).
QString Number(double value) { return ToQt(DisplayNumberText(value)); }
}  // namespace

// AddField runs inside the initialiser list; it needs just the base window, which is built by
// then. The binding refers to *model_, so the model has to be created before it and outlive it.
TBankForm::TBankForm(WindowServices& services, GameSession& session)
    : TChildForm(services, kBankLoanCaption, kBankHelp, kBankSkip, false),
      session_(session),
      model_(std::make_unique<BankLoanModel>(session)),
      binding_(std::make_unique<TFormBinding>(
          *model_, [this] { services_.Beep(); },
          [this](const std::string& error) { session_.context.host.ShowError(error); },
          [this] { return !IsClosing(); })),
      cash_(AddField("dAvailCashEdit", "Available cash:", 0, kLabelLeft, kFieldLeft, 110)),
      rating_(AddField("sCredRateEdit", "Credit rating:", 1, kLabelLeft, kFieldLeft, 130)),
      principal_(AddField("dLoanPrinEdit", "Current loan principal:", 2, kLabelLeft, kFieldLeft, 110)),
      interest_(AddField("dLoanIntEdit", "Interest to date:", 3, kLabelLeft, kFieldLeft, 88)),
      rate_(AddField("dIntRateEdit", "Rate:", 3, kRateLabelLeft, kRateFieldLeft, 48)),
      total_(AddField("dLoanTtlEdit", "Total loan owing:", 4, kLabelLeft, kFieldLeft, 110)),
      arrears_(AddField("dArrearsEdit", "Payment arrears:", 5, kLabelLeft, kFieldLeft, 110)),
      newRate_(AddField("dNewIntRateEdit", "Annual interest rate:", 7, kLabelLeft, kTermsFieldLeft, 50)),
      newRepay_(AddField("dNewRepayPerMosEdit", "Repayment per month of total loan owing:", 8, kLabelLeft,
                         kTermsFieldLeft, 50)),
      amount_(new QLineEdit(this)),
      idleShape1_(new TIdleCircle(kIdleTeal, kIdleRed, this)),
      idleShape2_(new TIdleCircle(kIdleRed, kIdleTeal, this)) {
  setFixedSize(kClientSize);
  for (QLineEdit* rate : {rate_, newRate_, newRepay_}) {
    auto* percent = new QLabel(QStringLiteral("%"), this);
    // QRect::right() is the last pixel inside the field: the rate field at 356, 48 wide, ends at
    // 403, so its percent sign starts at 407.
    percent->setGeometry(rate->geometry().right() + 4, rate->y(), 14, kFieldHeight);
  }
  auto* terms = new QLabel(QStringLiteral("Terms for new/refinanced loan:"), this);
  QFont underlined = terms->font();
  underlined.setUnderline(true);
  terms->setFont(underlined);
  terms->setGeometry(kLabelLeft, RowTop(6), 300, kFieldHeight);

  auto* amountLabel = new QLabel(QStringLiteral("Amount to borrow/payback:"), this);
  amountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  amountLabel->setGeometry(kLabelLeft, RowTop(9), kFieldLeft - kLabelLeft - 6, kFieldHeight);
  amount_->setObjectName(QStringLiteral("dAmountEdit"));
  amount_->setGeometry(kFieldLeft, RowTop(9), 100, kFieldHeight);
  // The amount is the one field here the player can type in, so it is a plain QLineEdit bound to
  // the model instead of a show field.
  binding_->Bind(amount_, model_->Amount());
  BuildButtons();

  idleShape1_->setObjectName(QStringLiteral("OnIdleShape1"));
  idleShape2_->setObjectName(QStringLiteral("OnIdleShape2"));
  // Each circle runs the same way as the other backwards, so both keep in the window.
  const int lowest = kClientSize.height() - TIdleCircle::kSize;
  // The two heights add up to `lowest`. IdleStep moves the circles by opposite steps, which keeps
  // that sum, so changing one start means changing the other.
  idleShape1_->move(kCircleLeft, lowest - 40);
  idleShape2_->move(kCircleLeft, 40);

  // Listening starts before the first refresh, so that a notification from that refresh already
  // fills the fields.
  model_->Listen([this] { ShowLoan(); });
  model_->RefreshLoan();
}

TBankForm::~TBankForm() = default;

// Makes a right-aligned caption and its show field on one row. The caption ends 6 pixels short of
// the field: from 34 to a field at 224 it is 184 wide and stops at 218. Both are children of the
// form, which deletes them.
QLineEdit* TBankForm::AddField(const char* name, const char* label, int row, int labelLeft, int x, int width) {
  auto* caption = new QLabel(QString::fromLatin1(label), this);
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  caption->setGeometry(labelLeft, RowTop(row), x - labelLeft - 6, kFieldHeight);
  QLineEdit* field = MakeShowField(this);
  field->setObjectName(QString::fromLatin1(name));
  field->setGeometry(x, RowTop(row), width, kFieldHeight);
  return field;
}

void TBankForm::BuildButtons() {
  // The buttons sit 8 pixels below the start of row 10, at 10 + 280 + 8 = 298.
  const int top = RowTop(10) + 8;
  const auto add = [&](const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, 90, 30);
    return button;
  };
  QPushButton* borrow = add("BorrowButton", QStringLiteral("Borrow"), 70);
  QPushButton* payback = add("PaybackButton", QStringLiteral("Payback"), 180);
  QPushButton* close = add("CloseButton", QStringLiteral("&Close"), 290);
  // The bank shows its refusals itself; the account is shown again either way.
  connect(borrow, &QPushButton::clicked, this, [this] { model_->Borrow(); });
  connect(payback, &QPushButton::clicked, this, [this] { model_->Payback(); });
  // The effects switch is passed as a function, not as a value read once, so a later change of the
  // setting can be seen.
  BindPressEffect(close, this, PressDrawing::Close, [this] { return services_.VisualEffectsOn(); });
  connect(close, &QPushButton::clicked, this, &TChildForm::CloseWindow);
}

// Rewrites the nine show fields from the session's current state. The amount field is left alone,
// so a typed amount is not overwritten here.
void TBankForm::ShowLoan() {
  const GameState& state = session_.State();
  const LoanC& loan = state.Bank->Loan;
  cash_->setText(Number(state.PersonalInfo->dAvailCash));
  rating_->setText(QString::fromLatin1(CreditRatingText(loan.enCredRate)));
  principal_->setText(Number(loan.dLoanPrin));
  interest_->setText(Number(loan.dLoanInt));
  rate_->setText(Number(loan.dIntRate));
  total_->setText(Number(loan.dLoanTtl));
  arrears_->setText(Number(loan.dArrears));
  newRate_->setText(Number(loan.dNewIntRate));
  newRepay_->setText(Number(loan.dNewRepayPerMos));
}

void TBankForm::OnNotify(int code) {
  // A finished day can change the loan and the cash, so an open window has to read the account
  // again.
  if (code == kDayDoneCode) model_->RefreshLoan();
  if (code == kIdleMomentCode) IdleStep();
}

bool TBankForm::AnimatesWhenIdle() const { return services_.VisualEffectsOn(); }

void TBankForm::IdleStep() {
  // The count runs up to 32000 and then goes on from 2, which keeps it bounded; below, it serves
  // just to tell even moments from odd ones.
  if (++idleCount_ > kIdleCountWrap) idleCount_ = 2;
  if (!services_.VisualEffectsOn()) {
    // Hidden circles keep their place and direction, so they carry on from there when effects are
    // switched on again.
    idleShape1_->hide();
    idleShape2_->hide();
    return;
  }
  idleShape1_->show();
  idleShape2_->show();
  // The first circle decides the turn for both. Going down, it turns once it is less than 20
  // pixels from the bottom edge; going up, it turns at the top edge. The circles swap colours at
  // each turn, and the direction flag keeps a turn from repeating while the circle is still near
  // the edge.
  if (idleShape1Down_ && idleShape1_->y() > height() - idleShape1_->height() - 20) {
    idleShape1_->SetColours(kIdleRed, kIdleTeal);
    idleShape2_->SetColours(kIdleTeal, kIdleRed);
    idleShape1Down_ = false;
  } else if (!idleShape1Down_ && idleShape1_->y() <= 0) {
    idleShape1_->SetColours(kIdleTeal, kIdleRed);
    idleShape2_->SetColours(kIdleRed, kIdleTeal);
    idleShape1Down_ = true;
  }
  // Moving on even counts halves the speed: one step for two idle moments.
  if (idleCount_ % 2 == 0) {
    const int step = idleShape1Down_ ? 1 : -1;
    idleShape1_->MoveBy(step);
    idleShape2_->MoveBy(-step);
  }
}
