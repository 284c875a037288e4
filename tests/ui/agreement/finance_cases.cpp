// The Bank Loan, Preferences and Personal Information windows and serve's
// borrow, payback, set-prefs and set-personal.
#include "agreement.h"
#include "ui/frame/text_convert.h"
#include "ui/information/bank_form.h"
#include "ui/information/personal_info_form.h"
#include "ui/information/preferences_dlg.h"

namespace {
// A loan of 1000 taken through serve: something owed to pay back.
const std::vector<std::string> kOwing{R"({"request":"borrow","amount":1000})"};
// Named so that the cases starting from an untouched account say so, next to those that begin with
// kOwing or a request of their own.
const std::vector<std::string> kNoSetup{};
// The Bank Loan window refreshes the account as it opens and after the
// bank's own refusals: the terms on offer are drawn anew, refused or not.
constexpr bool kRefreshes = true;

// The bank and the personal information window show their refusals in a message box.
QString LastMessage(const WindowSide& side) {
  // Calling back() on an empty vector is undefined, so having no message yet has to be answered
  // first, with an empty string that matches the {} of a case expecting no refusal.
  if (side.host.informations.empty()) return {};
  // Just the newest message counts; earlier ones from the same window are passed over.
  return ToQt(side.host.informations.back());
}

OpenedWindow BankWindow(WindowSide& side) {
  auto* form = new TBankForm(side.services, side.session);
  side.Show(form);
  // The reader looks the message up when called, so it sees a refusal raised by the later steps.
  // It holds side by reference and must not outlive it.
  return OpenedWindow{form, [&side] { return LastMessage(side); }};
}

// The Preferences window shows a refused rate in an error box.
OpenedWindow PreferencesWindow(WindowSide& side) {
  auto* form = new TPreferencesDlg(side.services, side.session, {});
  side.Show(form);
  // This reads host.errors where the bank and personal windows read host.informations. With
  // LastMessage here, a refused rate would look like no message at all.
  return OpenedWindow{form, [&side] { return side.host.errors.empty() ? QString() : ToQt(side.host.errors.back()); }};
}

OpenedWindow PersonalWindow(WindowSide& side) {
  auto* form = new TPersonalInfoForm(side.services, side.session);
  side.Show(form);
  return OpenedWindow{form, [&side] { return LastMessage(side); }};
}

std::vector<AgreementCase> BankCases() {
  // An emptied amount and a typed 0 are different cases: the first becomes 1000, and one arrow up
  // makes it 1250, while the second is refused. The answer step stands before the press that
  // raises the question. A "no" needs no counterpart in the request, which just leaves "answer"
  // out. The payment of 12000 is also more than the 1000 owed, yet the expected refusal is the one
  // about cash. The four refused cases end with kRefreshes; the others leave it at its default.
  return {
      // The window's opening refresh puts the loan on the offered 8 % or so,
      // with 5 % a month repaid; serve opens the window the same way.
      {"borrow as the window opens", kNoSetup, BankWindow, {Press("BorrowButton")}, {R"({"request":"borrow"})"}, {}},
      {"borrow a typed amount",
       kNoSetup,
       BankWindow,
       Steps({Enter("dAmountEdit", "2500"), {Press("BorrowButton")}}),
       {R"({"request":"borrow","amount":2500})"},
       {}},
      {"an emptied amount becomes 1000 and the arrows step it",
       kNoSetup,
       BankWindow,
       Steps({Enter("dAmountEdit", ""), {ArrowUp("dAmountEdit"), Press("BorrowButton")}}),
       {R"({"request":"borrow","amount":1250})"},
       {}},
      {"borrowing past the limit takes the most that is left",
       kNoSetup,
       BankWindow,
       Steps({Enter("dAmountEdit", "20000"), {AnswerYes(), Press("BorrowButton")}}),
       {R"({"request":"borrow","amount":20000,"answer":"yes"})"},
       {}},
      {"declining the most that is left lends nothing",
       kNoSetup,
       BankWindow,
       Steps({Enter("dAmountEdit", "20000"), {AnswerNo(), Press("BorrowButton")}}),
       {R"({"request":"borrow","amount":20000})"},
       {}},
      {"pay part of a loan back",
       kOwing,
       BankWindow,
       Steps({Enter("dAmountEdit", "400"), {Press("PaybackButton")}}),
       {R"({"request":"payback","amount":400})"},
       {}},
      // Refused after the opening refresh, and refreshed again after the
      // refusal: the offered terms are drawn anew, the account stays.
      {"a payment above the cash is refused",
       kOwing,
       BankWindow,
       Steps({Enter("dAmountEdit", "12000"), {Press("PaybackButton")}}),
       {R"({"request":"payback","amount":12000})"},
       "You don't have enough available cash\nto make a payment of that amount.",
       kRefreshes},
      {"nothing owed is refused",
       kNoSetup,
       BankWindow,
       {Press("PaybackButton")},
       {R"({"request":"payback"})"},
       "You don't owe anything!",
       kRefreshes},
      {"an amount of 0 is refused",
       kNoSetup,
       BankWindow,
       Steps({Enter("dAmountEdit", "0"), {Press("BorrowButton")}}),
       {R"({"request":"borrow","amount":0})"},
       "Enter an amount to borrow!",
       kRefreshes},
      {"nothing left to lend is refused",
       {R"({"request":"borrow","amount":12500})"},
       BankWindow,
       {Press("BorrowButton")},
       {R"({"request":"borrow"})"},
       "You can't borrow any more money!\nYou already owe $12500,\nthe most your monthly income allows.",
       kRefreshes},
  };
}

std::vector<AgreementCase> PreferencesCases() {
  // The bound of 100 is inclusive: 100 is taken, 100.5 refused, and 1e308 is still a finite
  // double, so it has to fail the range check rather than the parsing. An emptied rate counts as
  // 0. Two arrow steps down must give 9.8. In the Cancel case the ticker speed is changed too but
  // is absent from the request, so the test also fails if Cancel keeps that choice. The long
  // request is two adjacent literals that the compiler joins, with the comma at the end of the
  // first.
  return {
      {"OK as the window opens",
       kNoSetup,
       PreferencesWindow,
       {Press("OkayButton")},
       {R"({"request":"set-prefs"})"},
       {}},
      {"every rate and choice",
       kNoSetup,
       PreferencesWindow,
       Steps({Enter("dTaxGrossInc", "12.31"),
              Enter("dTaxCapGain", "25"),
              Enter("dTaxDivInc", ""),
              {Choose("RBSoundEffects", "Off"), Choose("RBVisualEffects", "Off"), Choose("RBTickerSpeed", "Fast"),
               Choose("RBDayEquals", "1-1/2 minutes"), Choose("RBAutoSave", "Never"), Press("OkayButton")}}),
       {R"({"request":"set-prefs","grossIncomeTax":12.31,"capitalGainsTax":25,"dividendTax":0,"soundEffects":false,)"
        R"("visualEffects":false,"tickerSpeed":"Fast","dayLength":"1-1/2 minutes","autoSave":"Never"})"},
       {}},
      {"arrows step a rate by a tenth",
       kNoSetup,
       PreferencesWindow,
       {ArrowDown("dTaxDivInc"), ArrowDown("dTaxDivInc"), Press("OkayButton")},
       {R"({"request":"set-prefs","dividendTax":9.8})"},
       {}},
      // The effect switches act as they are clicked, so Cancel keeps them.
      {"sound off stays off after Cancel",
       kNoSetup,
       PreferencesWindow,
       {Choose("RBSoundEffects", "Off"), Choose("RBTickerSpeed", "Slow"), Press("CancelButton")},
       {R"({"request":"set-prefs","soundEffects":false})"},
       {}},
      {"a rate of 100 is taken",
       kNoSetup,
       PreferencesWindow,
       Steps({Enter("dTaxCapGain", "100"), {Press("OkayButton")}}),
       {R"({"request":"set-prefs","capitalGainsTax":100})"},
       {}},
      {"a rate past 100 is refused",
       kNoSetup,
       PreferencesWindow,
       Steps({Enter("dTaxDivInc", "1e308"), {Press("OkayButton")}}),
       {R"({"request":"set-prefs","dividendTax":1e308})"},
       "A tax rate must lie between 0 and 100 percent."},
      {"a gross-income rate past 100 is refused",
       kNoSetup,
       PreferencesWindow,
       Steps({Enter("dTaxGrossInc", "100.5"), {Press("OkayButton")}}),
       {R"({"request":"set-prefs","grossIncomeTax":100.5})"},
       "A tax rate must lie between 0 and 100 percent."},
  };
}

std::vector<AgreementCase> PersonalCases() {
  // The window and serve both receive the uncorrected income, 4000 or 25000, and must arrive at
  // the same reduced figure, so a new limit has to be applied on both sides. The last case first
  // sets the income to 3000 through serve, which gives it a different starting point from the 4000
  // case. Expenses of 0 are a valid entry and raise no message.
  return {
      {"OK as the window opens",
       kNoSetup,
       PersonalWindow,
       {Press("OkayButton")},
       {R"({"request":"set-personal"})"},
       {}},
      {"every field and choice",
       kNoSetup,
       PersonalWindow,
       Steps({Enter("sNameEdit", "Ann O'Neil"),
              Enter("dMosIncEdit", "2900"),
              Enter("dMosExpEdit", "0"),
              {Choose("RBStressTol", "High"), Choose("RBAdeqIns", "Yes"), Press("OkayButton")}}),
       {R"({"request":"set-personal","name":"Ann O'Neil","income":2900,"expenses":0,)"
        R"("stressTolerance":"High","adequateInsurance":true})"},
       {}},
      {"a raise above 20 % is capped",
       kNoSetup,
       PersonalWindow,
       Steps({Enter("dMosIncEdit", "4000"), {Press("OkayButton")}}),
       {R"({"request":"set-personal","income":4000})"},
       {}},
      {"an income above the maximum is cut to it",
       {R"({"request":"set-personal","income":3000})"},
       PersonalWindow,
       Steps({Enter("dMosIncEdit", "25000"), {Press("OkayButton")}}),
       {R"({"request":"set-personal","income":25000})"},
       {}},
  };
}

// One table for each window, so the three lists stay separate. Each table is given its function
// rather than the cases themselves.
const AgreementTable kBank{BankCases};
const AgreementTable kPreferences{PreferencesCases};
const AgreementTable kPersonal{PersonalCases};
}  // namespace
