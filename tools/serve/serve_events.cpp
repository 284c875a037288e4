/*
 * Turns what happens during a request into a list of finished JSON texts, one per event. Begin
 * empties the list and takes the cash and credit rating as a baseline, so it has to run before the
 * first Report or GameOver of a request. Each event then measures its cash change against that
 * baseline and moves it on, which makes the changes of successive events add up to the whole
 * movement. A changed rating is noticed at the monthly bank event and reported as an element of
 * its own.
 */
#include "serve_events.h"

#include "bank/loan.h"
#include "core/date_format.h"
#include "game/game_state.h"
#include "serve_answers.h"

namespace {

// Relies on the order of the trade kinds: those up to and including tkShortOption open a position.
// A kind inserted before it would be reported as opening and read from the opening figures of the
// record.
bool Opening(const TradeRecordC& r) { return r.enTradeKind <= tkShortOption; }

// What a settled trade of a record of this kind was.
const char* TradeEventKind(const TradeRecordC& r, const GameEvent& event) {
  // The kind of trade is decided before the note is looked at, so an exercise or assignment that
  // carries a note keeps its own name.
  switch (r.enTradeKind) {
    case tkCalledFrom:
    case tkPutTo: return "assignment";
    case tkExerciseCall:
    case tkExercisePut: return "exercise";
    default: break;
  }
  // A non-empty note is what sets a cover trade apart from an ordinary fill; a null note and an
  // empty one both mean a fill.
  if (event.note && !event.note->empty()) return r.enTradeKind == tkSellStock ? "cover-sale" : "cover-purchase";
  return "fill";
}

const char* LapseWord(LapseReason reason) {
  switch (reason) {
    case LapseReason::DayEnded: return "day-ended";
    case LapseReason::TooOld: return "too-old";
    case LapseReason::Expired: return "expired";
    case LapseReason::NotHeld: return "not-held";
    case LapseReason::None: break;
  }
  return "";
}

}  // namespace

void ServeEvents::Begin(const GameState* state) {
  events_.clear();
  // Without a game or a player there is no baseline to take, but the events of the last request
  // are gone already.
  if (!state || !state->PersonalInfo) return;
  cash_ = state->PersonalInfo->dAvailCash;
  rating_ = state->Bank->Loan.enCredRate;
}

// Call it once per event: it moves the cash baseline. From a baseline of 1000, an event that
// leaves 900 reports -100, and a following one that leaves 950 reports 50.
void ServeEvents::Common(JsonWriter& w, const char* kind, const GameState& state) {
  const double cash = state.PersonalInfo->dAvailCash;
  w.Text("event", kind);
  w.Text("date", IsoDate(state.Timer->Today));
  w.Text("dateText", state.Timer->Today.sText);
  w.Number("cash", cash);
  w.Number("cashChange", cash - cash_);
  cash_ = cash;
}

void ServeEvents::Add(const std::function<void(JsonWriter&)>& members) {
  rapidjson::StringBuffer out;
  {
    // The inner block ends the object and the writer before the buffer is read, so the stored text
    // is a closed JSON object.
    JsonWriter w(out);
    const auto object = w.Object();
    members(w);
  }
  events_.emplace_back(TextOf(out));
}

void ServeEvents::Report(const GameEvent& event, const GameState& state) {
  Add([&](JsonWriter& w) { Write(w, event, state); });
  const LoanC& loan = state.Bank->Loan;
  // The event's own element is already written, so the baseline equals the current cash and the
  // rating element reports a cash change of 0.
  if (event.kind != GameEventKind::BankMonth || loan.enCredRate == rating_) return;
  Add([&](JsonWriter& w) {
    Common(w, "rating", state);
    w.Text("from", CreditRatingText(rating_));
    w.Text("to", CreditRatingText(loan.enCredRate));
  });
  // Updated only after the element is written, because that element still needs the old rating for
  // "from".
  rating_ = loan.enCredRate;
}

void ServeEvents::Write(JsonWriter& w, const GameEvent& event, const GameState& state) {
  const PersonalInfoC& personal = *state.PersonalInfo;
  const LoanC& loan = state.Bank->Loan;
  // Has to be taken before Common runs, which sets the baseline to the current cash and would make
  // this difference 0.
  const double change = personal.dAvailCash - cash_;
  switch (event.kind) {
    case GameEventKind::Trade: {
      const TradeRecordC& r = *event.record;
      const char* kind = TradeEventKind(r, event);
      Common(w, kind, state);
      RecordIdentity(w, r);
      const bool opening = Opening(r);
      w.Text("side", opening ? "open" : "close");
      w.Text("action", RecordAction(r));
      // An opening trade is described by the record's own figures, a closing one by its liSec and
      // dSec figures, which cover just the part being closed.
      w.Number("quantity", opening ? r.liQuantity : r.liSecQuantity);
      w.Number("price", opening ? r.dPrice : r.dSecPrice);
      w.Number("commission", opening ? r.dOpenComm : r.dSecComm);
      w.Number("gain", event.gain);
      // An opening trade is partial when more was ordered than the record holds: 500 ordered and
      // 300 held gives true, with 300 remaining. A closing one is partial when it leaves
      // something: 200 closed out of 500 also leaves 300.
      w.Flag("partial", opening ? event.ordered > r.liQuantity : r.liSecQuantity < r.liQuantity);
      w.Number("remaining", opening ? r.liQuantity : r.liQuantity - r.liSecQuantity);
      w.Text("note", event.note ? *event.note : std::string());
      return;
    }
    case GameEventKind::Delivery: {
      // Shares taken up are a new position; shares delivered, a position's sale.
      const TradeRecordC& r = *event.record;
      const bool in = r.enTradeKind == tkLongEquity;
      Common(w, "delivery", state);
      RecordIdentity(w, r);
      w.Text("direction", in ? "in" : "out");
      w.Number("quantity", in ? r.liQuantity : r.liSecQuantity);
      w.Number("price", in ? r.dPrice : r.dSecPrice);
      w.Number("commission", event.amount);
      w.Number("gain", event.gain);
      w.Number("remaining", in ? r.liQuantity : r.liQuantity - r.liSecQuantity);
      w.Text("note", event.note ? *event.note : std::string());
      return;
    }
    case GameEventKind::Lapse: {
      const TradeRecordC& r = *event.record;
      const bool opening = Opening(r);
      Common(w, "lapse", state);
      RecordIdentity(w, r);
      w.Text("side", opening ? "open" : "close");
      w.Text("action", RecordAction(r));
      w.Number("quantity", opening ? r.liQuantity : r.liSecQuantity);
      w.Number("price", opening ? r.dPrice : r.dSecPrice);
      w.Text("reason", LapseWord(event.lapse));
      return;
    }
    case GameEventKind::Expiry:
      Common(w, "expiry", state);
      RecordIdentity(w, *event.record);
      w.Number("quantity", event.record->liQuantity);
      w.Number("gain", event.gain);
      return;
    case GameEventKind::MarginCall:
      Common(w, "margin-call", state);
      RecordIdentity(w, *event.record);
      w.Number("quantity", event.record->liQuantity);
      w.Number("amount", event.amount);
      w.Flag("soldOut", event.soldOut);
      return;
    case GameEventKind::BankMonth:
      Common(w, "loan-repayment", state);
      // The sign is turned so that a payment reads as a positive amount: cash falling from 5000 to
      // 4600 is a change of -400 and an amount of 400.
      w.Number("amount", -change);
      w.Number("principal", loan.dLoanPrin);
      w.Number("interest", loan.dLoanInt);
      w.Number("arrears", loan.dArrears);
      w.Text("creditRating", CreditRatingText(loan.enCredRate));
      return;
    case GameEventKind::Income:
      Common(w, "income", state);
      w.Number("gross", personal.dMosInc);
      w.Number("expenses", personal.dMosExp);
      // The tax is worked out from the cash movement: with income 3000, expenses 1200 and cash up
      // by 1300, the remaining 500 is tax.
      w.Number("tax", personal.dMosInc - personal.dMosExp - change);
      return;
    case GameEventKind::YearEndTax:
      Common(w, "capital-gains-tax", state);
      w.Number("amount", -change);
      return;
  }
}

void ServeEvents::GameOver(const std::string& reason, const GameState& state) {
  // Begin does not clear this flag, so the end of the game is told once in the lifetime of this
  // object, not once per request.
  if (gameOverTold_) return;
  gameOverTold_ = true;
  Add([&](JsonWriter& w) {
    Common(w, "game-over", state);
    w.Text("reason", reason);
  });
}
