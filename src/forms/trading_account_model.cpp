/*
 * Holds a snapshot of the account statement that Refresh replaces, and runs cancelling in two
 * steps. AskCancel changes nothing and returns a CancelAsk, which the caller hands back to Cancel
 * once the player agrees.
 */
#include "forms/trading_account_model.h"

#include "game/game_session.h"
#include "game/trade_record_lookup.h"

TradingAccountModel::TradingAccountModel(GameSession& session) : session_(session) {}

void TradingAccountModel::Refresh() { statement_ = BuildAccountStatement(session_.State()); }

PositionButtons TradingAccountModel::ButtonsFor(int portfolioRow) const {
  if (portfolioRow < 0 || portfolioRow >= static_cast<int>(statement_.portfolio.size())) return {};
  const AccountRow& row = statement_.portfolio[static_cast<std::size_t>(portfolioRow)];
  // A row without a record gets no buttons; otherwise the text in its type cell decides them.
  return row.bHasRecord ? PositionButtonsFor(row.cells[kTypeColumn]) : PositionButtons{};
}

const AccountRow* TradingAccountModel::UnfilledRowOf(std::uint64_t serial) const {
  for (const AccountRow& row : statement_.unfilled) {
    if (row.bHasRecord && row.serial == serial) return &row;
  }
  return nullptr;
}

TradingAccountModel::CancelAsk TradingAccountModel::AskCancel(std::uint64_t serial) const {
  const TradeRecordC* record = FindTradeRecord(session_.State(), serial);
  const AccountRow* row = UnfilledRowOf(serial);
  // Needs both: the row comes from the last Refresh, the record from the trade list as it is now.
  // The default CancelAsk means Gone.
  if (!row || !record) return {};
  const CancelQuestion question = CancelOrderQuestion(*record);
  return {question.bRefused ? CancelAsk::Step::Refuse : CancelAsk::Step::Ask, question.sText, serial, row->bSecondary};
}

ActionResult TradingAccountModel::Cancel(const CancelAsk& asked) {
  const CancelResult result = CancelOrder(session_.State(), session_.context.host, asked.serial, asked.bSecondary);
  // Runs after a refusal too, since the trade list may have changed while the question was open.
  Refresh();
  return {result.bCancelled, result.sMessage};
}
