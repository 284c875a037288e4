// The Research commands of the main window and the openers of the research
// windows that other windows use.
#include "game/notification_codes.h"
#include "ui/frame/text_convert.h"
#include "ui/main_form.h"
#include "ui/market/company_form.h"
#include "ui/research/graph_form.h"
#include "ui/research/insider_form.h"
#include "ui/research/statement_form.h"
#include "ui/research/trading_history_form.h"

void TMainForm::ShowInformation(const QString& text) { dialogs_->Information(QString(), text); }

// The company's name serves as the window's key: a statement already open under that name is
// brought to the front instead of being opened twice.
void TMainForm::OpenCorporateStatement(CompanyC& company) {
  if (!GameIsOpen() || BringWindowToFront(ToQt(company.sName))) return;
  // Each further statement opens a little to the right, so that none hides another.
  int open = 0;
  // Each comparison adds 0 or 1, so this counts the statements already open. The new form is not
  // among them yet: the first statement is placed with 0, the third with 2.
  for (TChildForm* child : ChildForms()) open += qobject_cast<TCorpStatementForm*>(child) != nullptr;
  AddChildAt(new TCorpStatementForm(*this, company), TCorpStatementForm::PlaceAmong(open), true);
}

// Uses the same graph form as StockAverageCommand; only the caption and the statistics object
// differ. The form is given references into the game state, not a snapshot made here.
void TMainForm::OpenCompositeIndexWindow() {
  Single(kIndexCaption, [this] {
    GameState& state = session_->State();
    AddChildAt(new TGraphForm(*this, *state.IndexStats, state.Companies), TGraphForm::InitialPlace(), true);
  });
}

void TMainForm::StockAverageCommand() {
  Single(kAverageCaption, [this] {
    GameState& state = session_->State();
    AddChildAt(new TGraphForm(*this, *state.AverageStats, state.Companies), TGraphForm::InitialPlace(), true);
  });
}

// If the company list is open, the broadcast makes it open the statement of its selected company;
// without a selection it does nothing. Otherwise the list is opened, with a hint on how to go on.
void TMainForm::CorporateStatementsCommand() {
  if (BringWindowToFront(kListedCompaniesCaption)) {
    BroadcastToWindows(kOpenStatementCode);
    return;
  }
  ListedCompaniesCommand();
  if (GameIsOpen()) ShowStatus(QStringLiteral("Double-click for Corporate Statements"));
}

// The caption comes from the period, so Single treats each period by its own caption. The mode is
// captured by value because the function outlives no local it depends on.
void TMainForm::TradingHistoryCommand(TradingPeriod mode) {
  Single(TTradingHistoryForm::CaptionOf(mode), [this, mode] {
    AddChildAt(new TTradingHistoryForm(*this, session_->State().Companies, mode), TTradingHistoryForm::InitialPlace(),
               false);
  });
}

void TMainForm::InsiderTradingCommand() {
  Single(kInsiderCaption, [this] {
    AddChildAt(new TInsiderForm(*this, session_->State().Companies), TInsiderForm::InitialPlace(), false);
  });
  // Sent after Single, so that the window is there to receive the refresh whether it was open
  // before or has just been made.
  if (GameIsOpen()) BroadcastToWindows(kInsiderRefreshCode);
}
