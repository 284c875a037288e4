// The trading commands of the main window and the trading windows it opens:
// buy and sell stock, the trading account, the broker's schedule and the
// confirmation mail.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "game/confirmation_mail.h"
#include "game/position_commands.h"
#include "game/trade_record_lookup.h"
#include "ui/frame/text_convert.h"
#include "ui/main_form.h"
#include "ui/market/company_form.h"
#include "ui/trading/broker_form.h"
#include "ui/trading/buy_stock_form.h"
#include "ui/trading/mail_form.h"
#include "ui/trading/secondary_form1.h"
#include "ui/trading/trading_account_form.h"

namespace {
constexpr int kOrderFormTop = 10;
// The mail's frame: fixed, with a minimize box.
constexpr Qt::WindowFlags kMailFrame = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;

// Order forms stand centred across the frame with their top edge at 10.
void MoveToTop(TChildForm* form) {
  // The frame has to exist, so this is called after AddFixedChild. Only the top edge changes; the
  // x that centring gave is kept.
  QMdiSubWindow* frame = form->Frame();
  frame->move(frame->x(), kOrderFormTop);
}
}  // namespace

// The callback captures the company by reference, so the company must outlive the order form.
void TMainForm::OpenBuyStockWindow(CompanyC& company) {
  if (!GameIsOpen()) return;
  auto* form = new TBuyStockForm(*this, *session_, company, [this, &company] { OpenCorporateStatement(company); });
  AddFixedChild(form, true);
  MoveToTop(form);
}

void TMainForm::OpenSellStockWindow(std::uint64_t recordSerial) {
  if (!GameIsOpen()) return;
  GameState& state = session_->State();
  // A non-empty text is the reason why this record cannot be sold now. It is shown to the player
  // and the command stops before any form is made.
  const std::string refusal = PositionCommandRefusal(state, recordSerial, PositionCommand::Sell);
  if (!refusal.empty()) {
    ShowInformation(ToQt(refusal));
    return;
  }
  // The record is dereferenced just below, so a serial without a record has to be refused by the
  // check above.
  const TradeRecordC* position = FindTradeRecord(state, recordSerial);
  CompanyC* company = PositionCompany(state, *position);
  if (!company) {
    ShowInformation(QString::fromLatin1(kStockPositionGone));
    return;
  }
  auto* form =
      new TSecondaryForm1(*this, *session_, *position, *company, [this, company] { OpenCorporateStatement(*company); });
  AddFixedChild(form, true);
  MoveToTop(form);
}

void TMainForm::BuyStockCommand() {
  if (!GameIsOpen()) {
    RequireOpenGame(QStringLiteral("Buying stock"));
    return;
  }
  // The first company list with a selected line takes over: the code makes it run its buyStock
  // callback, which leads back to OpenBuyStockWindow. If no list has a selection, the player is
  // shown the list and told how to choose.
  for (TChildForm* form : ChildForms()) {
    auto* companies = qobject_cast<TCompanyForm*>(form);
    if (companies && companies->HasSelection()) {
      companies->Notify(kBuySelectedCode);
      return;
    }
  }
  ListedCompaniesCommand();
  SetStatusText("Select company; then right-click or press Ctrl + Enter for trade selections");
  dialogs_->Information(QString(), QStringLiteral("Select company; then right-click or press \n"
                                                  "Ctrl + Enter for trade selections."));
}

// The callbacks pass a record's serial number rather than a pointer, so the record is looked up
// afresh when a command runs. Closing out and exercising share one opener and differ only in its
// flag.
void TMainForm::TradingAccountCommand() {
  Single(kTradingAccountCaption, [this] {
    AccountCommands commands;
    commands.sell = [this](std::uint64_t serial) { OpenSellStockWindow(serial); };
    commands.closeOut = [this](std::uint64_t serial) { OpenClosingWindow(serial, false); };
    commands.exercise = [this](std::uint64_t serial) { OpenClosingWindow(serial, true); };
    commands.openStatement = [this](CompanyC& company) { OpenCorporateStatement(company); };
    commands.openCompositeIndex = [this] { OpenCompositeIndexWindow(); };
    auto* form = new TTradingAccountForm(*this, *session_, std::move(commands));
    const QRect geometry = TTradingAccountForm::InitialGeometry(size());
    // Only the position can be given here, so the size is set on the frame afterwards, once adding
    // the form has created it.
    AddChildAt(form, geometry.topLeft(), false);
    form->Frame()->resize(geometry.size());
  });
}

void TMainForm::BrokerCommand() {
  Single(kBrokerCaption, [this] {
    auto* form = new TBrokerForm(*this, *session_);
    AddFixedChild(form, true);
    // The size is fixed first; the centred rectangle is then worked out from the same size, so the
    // two agree.
    form->Frame()->setFixedSize(TBrokerForm::WindowSize());
    form->Frame()->setGeometry(CentredGeometry(TBrokerForm::WindowSize()));
  });
}

void TMainForm::ShowConfirmationMail(const TradeRecordC& record) {
  if (!mdi_ || !GameIsOpen()) return;
  const GameState& state = session_->State();
  auto* form =
      new TMailForm(*this, *this, session_->context,
                    ComposeConfirmationMail(record, state.PersonalInfo->sName, *state.Timer, session_->context));
  // Must be read before the mail is added and shown, since that can change which window is active.
  QMdiSubWindow* previous = mdi_->activeSubWindow();
  QMdiSubWindow* frame = mdi_->addSubWindow(form, kMailFrame);
  // The mail goes into the area directly, with frame flags of its own, so the form has to be told
  // its frame here.
  form->AttachTo(frame);
  frame->resize(frame->sizeHint());
  // The area places the mail; it arrives one mail's width left of that place.
  frame->show();
  // Relies on the resize above, as the shift is the frame's own width: placed at x 400 with a
  // width of 300, the mail ends up at 100.
  frame->move(frame->x() - frame->width(), frame->y());
  // Its first activation sends it behind the others; the player's window stays active.
  mdi_->setActiveSubWindow(frame);
  // If no window was active before, the mail keeps the activation.
  if (previous) mdi_->setActiveSubWindow(previous);
}
