// The `observe` request: what a bot needs to see of the game in one answer.
// It reads only: no refresh, no draw, nothing the saved game holds changes.
#include <string>

#include "bank/loan.h"
#include "core/date_format.h"
#include "game/game_session.h"
#include "game/game_state.h"
#include "game/summary.h"
#include "serve_answers.h"
#include "serve_requests.h"

namespace {

void RecordMembers(JsonWriter& w, const TradeRecordC& r) {
  RecordIdentity(w, r);
  w.Number("quantity", r.liQuantity);
  w.Number("price", r.dPrice);
  w.Text("date", IsoDate(r.OpenDate));
  w.Number("commission", r.dOpenComm);
  w.Number("margin", r.dMargin);
  w.Number("loan", r.dLoan);
}

}  // namespace

void ObserveRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({});
  const GameState& state = game.State();
  const SummaryFigures figures = GatherSummaryFigures(state);
  const LoanC& loan = state.Bank->Loan;
  w.Text("date", IsoDate(state.Timer->Today));
  w.Text("dateText", state.Timer->Today.sText);
  w.Number("daysPlayed", state.Timer->iDaysPlayed);
  w.Number("cash", state.PersonalInfo->dAvailCash);
  w.Number("netWorth", SummaryNetWorth(figures));
  w.Number("marketValue", figures.marketValue);
  w.Number("brokerLoan", figures.brokerLoan);
  w.Number("bankLoan", figures.bankLoan);
  w.Number("capitalGains", state.PersonalInfo->dYearCapGains);
  w.Number("index", state.IndexStats->DailyLevels[0]);
  w.Number("average", state.AverageStats->DailyAverages[0]);
  {
    const auto booked = w.Object("loan");
    w.Number("principal", loan.dLoanPrin);
    w.Number("interest", loan.dLoanInt);
    w.Number("rate", loan.dIntRate);
    w.Number("total", loan.dLoanTtl);
    w.Number("arrears", loan.dArrears);
    w.Text("creditRating", CreditRatingText(loan.enCredRate));
    if (loan.dLoanPrin > 0) {
      w.Text("loanDate", IsoDate(loan.LoanDate));
    } else {
      w.Null("loanDate");
    }
  }
  {
    const auto positions = w.Array("positions");
    for (const auto& record : state.TradeRecords) {
      if (record->bFinished || !record->bOpenFilled) continue;
      const auto row = w.Object();
      RecordMembers(w, *record);
    }
  }
  {
    const auto orders = w.Array("orders");
    for (const auto& record : state.TradeRecords) {
      if (record->bFinished || record->bOpenFilled) continue;
      const auto row = w.Object();
      RecordMembers(w, *record);
      w.Number("limit", record->dPriceLimit);
      w.Text("fill", record->enFillHow == fhAnyPart ? "Any part" : "AON");
      w.Text("time", record->enTimeLimit == tlGoodTillCancelled ? "GTC" : "Day");
    }
  }
  const auto companies = w.Array("companies");
  for (const auto& company : state.Companies) {
    const StockC& stock = company->Stock;
    const TradeStatsC& lastDay = stock.DailyRecords[1];
    const auto row = w.Object();
    w.Text("symbol", Unpadded(stock.sSymbol));
    w.Number("lastTrade", stock.dLastTrade);
    w.Number("close", lastDay.dClose);
    w.Number("high", lastDay.dHigh);
    w.Number("low", lastDay.dLow);
    w.Number("volume", lastDay.liVolume);
    w.Flag("tradesOptions", company->ffTradesStockOptions);
    w.Flag("defunct", company->ffIsDefunct);
  }
}
