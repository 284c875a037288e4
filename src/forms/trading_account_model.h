#pragma once
// The Trading Account Statement's model: the statement built from the trade
// list, the buttons a portfolio row offers, and the Cancel button, which
// asks before it withdraws a waiting order. Cancel runs in two steps, the
// question and then the withdrawal, so that the front end asks the player in
// between and may find the window or the game gone when the answer comes.
#include <cstdint>
#include <string>

#include "forms/form_model.h"
#include "game/trading_account.h"

class GameSession;

class TradingAccountModel {
 public:
  // The statement is empty until the first Refresh.
  explicit TradingAccountModel(GameSession& session);

  // Builds the statement afresh from the trade list.
  void Refresh();
  const AccountStatement& Statement() const { return statement_; }
  // The buttons of the portfolio row at this place (none for no row).
  PositionButtons ButtonsFor(int portfolioRow) const;
  // The unfilled row that stands for the record with this serial; none
  // when the statement lists no such waiting order.
  const AccountRow* UnfilledRowOf(std::uint64_t serial) const;

  // What Cancel does first for the waiting order of the record: ask the
  // question, refuse (an exercise or an assignment), or find the order gone
  // (no longer listed, or no longer in the trade list).
  struct CancelAsk {
    enum class Step { Ask, Refuse, Gone };
    Step step = Step::Gone;
    std::string sText;  // the question or the refusal
    std::uint64_t serial = 0;
    bool bSecondary = false;  // the order asked about is the secondary order on a position
  };
  CancelAsk AskCancel(std::uint64_t serial) const;
  // After Yes: withdraws the order asked about; done, or refused with why (a
  // day step may have filled or changed it while the question was open).
  ActionResult Cancel(const CancelAsk& asked);

 private:
  GameSession& session_;
  AccountStatement statement_;
};
