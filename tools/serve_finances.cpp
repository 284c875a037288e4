/*
 * Serves the requests that borrow or pay back money and that change the game's settings and the
 * player's details. Each handler reads all its fields first, then acts on the game state, and last
 * writes the window's figures as they now stand, so a field that fails to read throws before
 * anything has changed. The bank reports a refusal through the host's messages, which the session
 * empties before each request. The settings and most personal details are written straight into
 * the state.
 */
#include <string>

#include "core/number_text.h"
#include "core/rounding.h"
#include "game/game_session.h"
#include "game/order_entry.h"
#include "serve_answers.h"
#include "serve_host.h"
#include "serve_requests.h"

namespace {

constexpr std::size_t kAmountFieldCapacity = 7;
constexpr std::size_t kRateFieldCapacity = 5;
constexpr std::size_t kNameFieldCapacity = 30;
constexpr const char* kPersonalCaption = "Personal Information";

// The amount field of the Bank Loan window, which opens with "1000.00".
double BankAmount(const RequestFields& f) {
  f.AllowOnly({"amount"});
  const std::optional<std::string> typed = f.OptionalEntry("amount", KeyFilter::WholeNumber, kAmountFieldCapacity);
  // An absent amount is no error: borrow or payback without one asks for 1000.
  return AmountFromText(typed.value_or("1000.00"));
}

// A request the bank refused showed its message, and that is the error.
void ThrowIfRefused(const ServeHost& host) {
  // The host's messages cover only the current request, so anything found here was shown by the
  // call just made.
  if (host.ShowedMessages()) throw ProtocolError(host.MessageTexts());
}

// A rate edit of the Preferences window when it is left: rounded up to the
// next twentieth.
std::optional<double> RateField(const RequestFields& f, std::string_view name) {
  const std::optional<std::string> typed = f.OptionalEntry(name, KeyFilter::Decimal, kRateFieldCapacity);
  // Absent stays distinct from 0, so the caller can tell a rate to leave alone from a rate to set
  // to 0.
  if (!typed) return std::nullopt;
  // For example, a typed 7.01 becomes 7.05.
  return RoundTypedUpToTwentieth(AmountFromText(*typed));
}

// The income and expenses edits of the Personal Information window when
// they are left: empty or 0 becomes 1000.
std::optional<std::string> MoneyField(const RequestFields& f, std::string_view name) {
  std::optional<std::string> typed = f.OptionalEntry(name, KeyFilter::WholeNumber, kAmountFieldCapacity);
  // An absent field does not equal "0", so it stays absent and the figure is left alone. The text
  // itself is replaced because the income is later passed on both as an amount and as text.
  if (typed == "0") typed = "1000";
  return typed;
}

}  // namespace

void BorrowRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const double amount = BankAmount(fields);
  GameState& state = game.State();
  const bool lent = state.Bank->RequestBorrow(amount, state.PersonalInfo->dMosInc, state.PersonalInfo->dAvailCash,
                                              state.Timer->Today, game.session.context);
  // Messages are looked at only when nothing was lent, so one shown beside a granted loan does not
  // fail the request.
  if (!lent) ThrowIfRefused(game.host);
  BankAnswer(w, state);
  w.Flag("lent", lent);
}

void PaybackRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const double amount = BankAmount(fields);
  GameState& state = game.State();
  state.Bank->RequestPayback(amount, state.PersonalInfo->dAvailCash, state.Timer->Today, game.session.context);
  // No result of the payback call is read, so here any message at all counts as a refusal.
  ThrowIfRefused(game.host);
  BankAnswer(w, state);
}

void SetPrefsRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"grossIncomeTax", "capitalGainsTax", "dividendTax", "soundEffects", "visualEffects",
                    "tickerSpeed", "dayLength", "autoSave"});
  // Everything is read before the first write below: a bad autoSave, read last, must not leave the
  // tax rates already changed.
  const std::optional<double> grossIncome = RateField(fields, "grossIncomeTax");
  const std::optional<double> capitalGains = RateField(fields, "capitalGainsTax");
  const std::optional<double> dividends = RateField(fields, "dividendTax");
  const std::optional<bool> sound = fields.OptionalFlag("soundEffects");
  const std::optional<bool> visual = fields.OptionalFlag("visualEffects");
  const auto tickerSpeed = fields.OptionalChoice("tickerSpeed", kTickerSpeedChoices);
  const auto dayLength = fields.OptionalChoice("dayLength", kDayLengthChoices);
  const auto autoSave = fields.OptionalChoice("autoSave", kAutoSaveChoices);

  GameState& state = game.State();
  // These tests ask whether a field was given, not what it holds, so a rate of 0 or a flag of
  // false is written as well.
  if (grossIncome) state.Government->dTaxGrossInc = *grossIncome;
  if (capitalGains) state.Government->dTaxCapGain = *capitalGains;
  if (dividends) state.Government->dTaxDivInc = *dividends;
  if (sound) state.Prefs->bSoundEffects = *sound ? 1 : 0;
  if (visual) state.Prefs->bVisualEffects = *visual ? 1 : 0;
  if (tickerSpeed) state.Timer->enTickerSpeed = *tickerSpeed;
  if (dayLength) state.Timer->liDayLength = *dayLength;
  if (autoSave) state.Prefs->enAutoSave = *autoSave;
  PrefsAnswer(w, state);
}

void SetPersonalRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"name", "income", "expenses", "stressTolerance", "adequateInsurance"});
  const std::optional<std::string> name = fields.OptionalGameText("name", kNameFieldCapacity);
  const std::optional<std::string> income = MoneyField(fields, "income");
  const std::optional<std::string> expenses = MoneyField(fields, "expenses");
  const auto tolerance = fields.OptionalChoice("stressTolerance", kStressToleranceChoices);
  const std::optional<bool> insurance = fields.OptionalFlag("adequateInsurance");

  PersonalInfoC& player = *game.State().PersonalInfo;
  if (name) player.sName = *name;
  if (income) {
    // Nothing here assigns dMosInc: a new income goes through ApplyIncomeChange alone, which may
    // answer with a message.
    const IncomeChange change = player.ApplyIncomeChange(player.dMosInc, AmountFromText(*income), *income);
    // The message joins the answer's messages and the request still succeeds, unlike a message
    // from the bank.
    if (!change.sMessage.empty()) game.host.ShowInformation(change.sMessage, kPersonalCaption);
  }
  if (expenses) player.dMosExp = AmountFromText(*expenses);
  if (tolerance) player.enStressTol = *tolerance;
  if (insurance) player.bAdeqIns = *insurance ? 1 : 0;
  PersonalAnswer(w, game.State());
}
