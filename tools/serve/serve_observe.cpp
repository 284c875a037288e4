// The `observe` request: what a bot needs to see of the game in one answer.
// It reads only: no refresh, no draw, nothing the saved game holds changes.
#include <string>
#include <vector>

#include "bank/loan.h"
#include "core/date_format.h"
#include "game/available_options.h"
#include "game/game_session.h"
#include "game/game_state.h"
#include "game/summary.h"
#include "game/trading_account.h"
#include "headless/game_start.h"
#include "market/company_index.h"
#include "options/optn_series_cntr.h"
#include "serve_answers.h"
#include "serve_host.h"
#include "serve_requests.h"

namespace {

// The members that positions and orders share, written into the row the caller has open. They
// describe the opening side of the record; the figures of a sale or closing come from
// SecondaryOrder.
void RecordMembers(JsonWriter& w, const TradeRecordC& r) {
  RecordIdentity(w, r);
  w.Number("quantity", r.liQuantity);
  w.Number("price", r.dPrice);
  w.Text("date", IsoDate(r.OpenDate));
  w.Number("commission", r.dOpenComm);
  w.Number("margin", r.dMargin);
  w.Number("loan", r.dLoan);
}

// Serves both an unfilled opening order and the secondary order of a position, since the record
// has one set of limit, fill and time fields. Any fill other than fhAnyPart reads "AON", and any
// time limit other than tlGoodTillCancelled reads "Day".
void OrderTerms(JsonWriter& w, const TradeRecordC& r) {
  w.Number("limit", r.dPriceLimit);
  w.Text("fill", r.enFillHow == fhAnyPart ? "Any part" : "AON");
  w.Text("time", r.enTimeLimit == tlGoodTillCancelled ? "GTC" : "Day");
}

// The sale, closing, exercise or assignment the position carries; null
// when it carries none.
void SecondaryOrder(JsonWriter& w, const TradeRecordC& r) {
  if (!IsSecondaryKind(r.enTradeKind)) {
    w.Null("order");
    return;
  }
  const auto order = w.Object("order");
  w.Text("action", RecordAction(r));
  w.Number("quantity", r.liSecQuantity);
  w.Number("price", r.dSecPrice);
  OrderTerms(w, r);
  w.Text("date", IsoDate(r.SecDate));
}

// One underlying whose series the request asks for, under the name it
// was asked by.
struct AskedSeries {
  std::string name;
  const OptnSeriesCntrC* series;  // none: the list shows no series of it
};

// The underlyings "options" names, each once, in the order asked; an
// unknown symbol refuses the request.
std::vector<AskedSeries> AskedOptions(const GameState& state, const RequestFields& fields) {
  std::vector<AskedSeries> asked;
  const auto symbols = fields.OptionalGameTexts("options", kStockSymbolCapacity);
  // A request without "options" gives an empty list here; ObserveRequest asks the request again to
  // decide whether to write the member at all.
  if (!symbols) return asked;
  for (const std::string& symbol : *symbols) {
    // A null company stands for the index from here on, so the lookup and its refusal are skipped
    // for the index symbol.
    const CompanyC* company = nullptr;
    if (!SameSymbol(symbol, kIndexSymbol)) {
      company = CompanyWithSymbol(state, symbol);
      if (!company) throw UnknownSymbol(fields, symbol);
    }
    std::string name = Unpadded(symbol);
    // Each name becomes a key in the answer's "options" object, so a repeat is dropped to keep
    // keys from coming twice. "AB" and "AB" with padding blanks both give the name "AB" and so one
    // entry.
    bool repeated = false;
    for (const AskedSeries& earlier : asked) repeated = repeated || earlier.name == name;
    if (!repeated) asked.push_back({std::move(name), ListedSeriesOf(state, company)});
  }
  return asked;
}

// The eight series as the Available Options window lists them.
void SeriesList(JsonWriter& w, const AskedSeries& asked) {
  const auto list = w.ArrayUnderText(asked.name);
  // The array is already open, so an underlying without listed series still appears under its
  // name, as an empty list.
  if (!asked.series) return;
  // Numbered from 1, the same numbers an option order gives in its "series" field.
  for (int k = 1; k <= kSeriesCount; ++k) {
    const OptSeriesC& series = asked.series->At(k);
    const auto row = w.Object();
    w.Number("series", k);
    w.Flag("call", !series.bIsPut);
    w.Number("strike", series.dStrike);
    w.Text("expiry", IsoDate(series.ExpiryDate));
    w.Number("last", series.dLastPremium);
    w.Number("volume", series.liVolume);
    w.Number("openInterest", series.liOpenInterest);
  }
}

}  // namespace

void ObserveRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"options"});
  const GameState& state = game.State();
  const std::vector<AskedSeries> options = AskedOptions(state, fields);
  // One index serves both the summary figures and the worth of each position below.
  const CompanyIndex companies(state.Companies);
  const SummaryFigures figures = GatherSummaryFigures(state, companies);
  const LoanC& loan = state.Bank->Loan;
  w.Text("date", IsoDate(state.Timer->Today));
  w.Text("dateText", state.Timer->Today.sText);
  w.Text("clock", ClockTimeText(game.host.TimeOfDay()));
  // Real time since serve started, unlike "clock" above, which is the host's virtual time. The
  // steady clock keeps a change of the system time from disturbing it.
  w.Number("elapsedMs", static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - game.served)
                                                .count()));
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
    // The block closes the object before the next member is written; without it "positions" would
    // land inside "loan". The blocks below do the same for their lists.
    const auto booked = w.Object("loan");
    w.Number("principal", loan.dLoanPrin);
    w.Number("interest", loan.dLoanInt);
    w.Number("rate", loan.dIntRate);
    w.Number("total", loan.dLoanTtl);
    w.Number("arrears", loan.dArrears);
    w.Text("creditRating", CreditRatingText(loan.enCredRate));
    // The principal alone decides: with a principal of 0 the date is null, whatever the interest
    // and arrears hold.
    if (loan.dLoanPrin > 0) {
      w.Text("loanDate", IsoDate(loan.LoanDate));
    } else {
      w.Null("loanDate");
    }
  }
  {
    const auto positions = w.Array("positions");
    for (const auto& record : state.TradeRecords) {
      // This test and the one in the orders loop split the unfinished records between them: a
      // record whose opening is filled is a position, any other is an order. Finished records
      // appear in neither list.
      if (record->bFinished || !record->bOpenFilled) continue;
      const auto row = w.Object();
      RecordMembers(w, *record);
      const PositionWorth worth = PositionMarketWorth(state, companies, *record);
      w.Number("marketPrice", worth.price);
      w.Number("marketValue", worth.value);
      // A sale or closing still waiting is shown inside its position and not under "orders", so a
      // bot looking for pending orders must read both lists.
      SecondaryOrder(w, *record);
    }
  }
  {
    const auto orders = w.Array("orders");
    for (const auto& record : state.TradeRecords) {
      if (record->bFinished || record->bOpenFilled) continue;
      const auto row = w.Object();
      RecordMembers(w, *record);
      // An unfilled order has its action and terms directly in the row, where a position nests
      // them under "order".
      w.Text("action", RecordAction(*record));
      OrderTerms(w, *record);
    }
  }
  {
    const auto list = w.Array("companies");
    // Defunct companies are listed too and marked by the flag, so the list has a row for each
    // company in the state.
    for (const auto& company : state.Companies) {
      const StockC& stock = company->Stock;
      // Close, high, low and volume come from element 1 of the daily records, while "lastTrade" is
      // read from the stock itself, so the two need not agree.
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
  // Tests the request and not the vector, so a request that asks for options gets the member even
  // when the vector is empty.
  if (fields.Has("options")) {
    const auto series = w.Object("options");
    for (const AskedSeries& asked : options) SeriesList(w, asked);
  }
  // Observe is still answered after the game has ended, so this flag is how a bot learns that the
  // figures above are final.
  w.Flag("gameOver", game.gameOver);
}
