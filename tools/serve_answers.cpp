/*
 * Turns game state and window figures into the JSON values that answers are made of. Small helpers
 * convert single texts, optional numbers, grid rows and statements; the answer functions combine
 * them into one object per view or analysis. Some figures are read straight from the state, while
 * others arrive as the text a window would show and are turned back into numbers by FieldNumber.
 * Game text passes through GameTextJson. Several functions fill an array through the reference
 * that Add or Push returned, and finish with it before adding the next member to the same parent.
 */
#include "serve_answers.h"

#include <optional>
#include <string>

#include "core/number_text.h"
#include "game/available_options.h"
#include "game/confirmation_mail.h"
#include "game/game_state.h"
#include "game/order_entry.h"
#include "game/summary.h"
#include "game/trading_account.h"
#include "market/statement_text.h"
#include "options/index_settlement.h"
#include "options/quick_analysis.h"
#include "pref_choices.h"

namespace {

// A read-only field of a window holds a number as its general number text;
// the answer gives that number.
JsonValue FieldNumber(const std::string& text) {
  const std::optional<double> value = TextToFloat(text);
  // Text that does not parse as a number is given as text, so the content is kept; a reader of the
  // answer may therefore meet a string where a number is usual.
  if (!value) return GameTextJson(text);
  return *value;
}

// A missing figure becomes a default JsonValue, which keeps it apart from a real 0.
JsonValue OptionalNumber(const std::optional<double>& value) {
  if (!value) return JsonValue();
  return *value;
}

JsonValue GameTexts(const std::vector<std::string>& texts) {
  JsonValue list = JsonValue::Array();
  for (const std::string& text : texts) list.Push(GameTextJson(text));
  return list;
}

// A grid cell that holds a number, or "N/A" for none.
JsonValue CellJson(const std::string& text, bool number) {
  // This test comes before the conversion, because FieldNumber would pass "N/A" on as a string.
  if (text == kNoValueText) return JsonValue();
  return number ? FieldNumber(text) : GameTextJson(text);
}

// The rows of a trading account grid that stand for records; the grid's
// one row that says there are none stands for nothing.
JsonValue AccountRowsJson(const std::vector<AccountRow>& rows, bool unfilled) {
  // Cells are read by position, so this must follow the column order of the grid that
  // BuildAccountStatement fills: 0 to 10 are common to both grids, and 11 is read for unfilled
  // orders only. Values come from the shown text, but the id comes from the row's serial.
  JsonValue json = JsonValue::Array();
  for (const AccountRow& row : rows) {
    if (!row.bHasRecord) continue;
    const auto& c = row.cells;
    // The reference is used only until the next Push, which might move the elements.
    JsonValue& shown = json.Push(JsonValue::Object());
    shown.Add("id", row.serial);
    shown.Add("quantity", FieldNumber(c[0]));
    shown.Add("symbol", GameTextJson(c[1]));
    shown.Add("type", GameTextJson(c[kTypeColumn]));
    shown.Add("date", GameTextJson(c[3]));
    shown.Add("price", FieldNumber(c[4]));
    shown.Add("value", FieldNumber(c[5]));
    shown.Add("marketPrice", FieldNumber(c[6]));
    shown.Add("marketValue", FieldNumber(c[7]));
    shown.Add("series", CellJson(c[8], true));
    shown.Add("strike", CellJson(c[9], true));
    shown.Add("expiry", CellJson(c[10], false));
    // Unfilled orders show their order text. Held positions instead tell which commands apply,
    // worked out from the type cell alone, as PositionButtonsFor takes nothing else.
    if (unfilled) {
      shown.Add("order", GameTextJson(c[11]));
    } else {
      const PositionButtons buttons = PositionButtonsFor(c[kTypeColumn]);
      shown.Add("canSell", buttons.bSell);
      shown.Add("canCloseOut", buttons.bCloseOut);
      shown.Add("canExercise", buttons.bExercise);
    }
  }
  return json;
}

// An empty word, standing for a setting with no word of its own, becomes a default JsonValue and
// not an empty string. The word is copied into a std::string, so the answer does not depend on the
// view.
JsonValue ChoiceJson(std::string_view word) {
  if (word.empty()) return JsonValue();
  return JsonValue(std::string(word));
}

JsonValue TradeStatsJson(const TradeStatsC& record) {
  JsonValue day = JsonValue::Object();
  day.Add("date", record.Date.ShortDateText());
  day.Add("high", record.dHigh);
  day.Add("low", record.dLow);
  day.Add("close", record.dClose);
  day.Add("volume", record.liVolume);
  return day;
}

// Keeps the page's line order. The "total" flag lets a reader tell sum lines from the items, which
// would otherwise be counted twice when adding up.
JsonValue StatementLinesJson(const std::vector<StatementLine>& lines) {
  JsonValue json = JsonValue::Array();
  for (const StatementLine& line : lines) {
    JsonValue& shown = json.Push(JsonValue::Object());
    shown.Add("caption", GameTextJson(line.caption));
    shown.Add("value", FieldNumber(line.value));
    shown.Add("total", line.total);
  }
  return json;
}

// The line lists come from the page text, while working capital and the ratios are computed from
// the statement itself. The three ratios may have no value and then go through OptionalNumber;
// working capital always has one.
JsonValue StatementJson(const FinancialInfoC& statement) {
  const StatementPage page = StatementPageOf(statement);
  JsonValue json = JsonValue::Object();
  json.Add("balance", StatementLinesJson(page.balance));
  json.Add("income", StatementLinesJson(page.income));
  json.Add("terms", StatementLinesJson(page.terms));
  json.Add("workingCapital", statement.WorkingCapital());
  json.Add("workingCapitalRatio", OptionalNumber(statement.WorkingCapitalRatio()));
  json.Add("bookValuePerShare", OptionalNumber(statement.BookValuePerShare()));
  json.Add("debtEquityRatio", OptionalNumber(statement.DebtEquityRatio()));
  return json;
}

JsonValue InsiderJson(const InsiderC& insider) {
  JsonValue json = JsonValue::Object();
  json.Add("name", GameTextJson(insider.sInsiderName));
  json.Add("lastTradeDate", insider.InsiderTradeDate.ShortDateText());
  // Any kind other than a purchase is reported as "sold".
  json.Add("lastTrade", insider.enLastKind == kInsiderPurchase ? "purchased" : "sold");
  json.Add("lastVolume", insider.liLastVolume);
  json.Add("lastPrice", insider.dLastPrice);
  json.Add("remaining", insider.liRemaining);
  json.Add("averageAcquiredPrice", insider.dAvgAcquiredPrice);
  return json;
}

}  // namespace

// A short line for one day. Index and average are the stored levels at position 0, not the current
// ones that IndexAnswer computes from the companies.
JsonValue DayAnswer(const GameState& state) {
  JsonValue day = JsonValue::Object();
  day.Add("date", GameTextJson(state.Timer->Today.sText));
  day.Add("index", state.IndexStats->DailyLevels[0]);
  day.Add("average", state.AverageStats->DailyAverages[0]);
  day.Add("cash", state.PersonalInfo->dAvailCash);
  return day;
}

// Builds the statement once, so both grids and the totals belong to the same moment. The totals
// are converted back from their display text and so carry no more precision than that text shows.
JsonValue AccountAnswer(const GameState& state) {
  const AccountStatement statement = BuildAccountStatement(state);
  JsonValue json = JsonValue::Object();
  json.Add("unfilled", AccountRowsJson(statement.unfilled, true));
  // Passing false gives these rows the sell, close out and exercise flags in place of the order
  // text.
  json.Add("portfolio", AccountRowsJson(statement.portfolio, false));
  json.Add("availCash", FieldNumber(statement.sAvailCash));
  json.Add("sharesValue", FieldNumber(statement.sMVShares));
  json.Add("optionsValue", FieldNumber(statement.sMVOptions));
  json.Add("sharesPercent", FieldNumber(statement.sPerCentShares));
  json.Add("optionsPercent", FieldNumber(statement.sPerCentOptions));
  json.Add("dividends", FieldNumber(statement.sTotalDividends));
  json.Add("commissionOnSecurities", FieldNumber(statement.sCommOnSecurities));
  json.Add("commissionPaid", FieldNumber(statement.sTotalCommPaid));
  json.Add("profitableTrades", FieldNumber(statement.sProfitableTrades));
  json.Add("breakEvenTrades", FieldNumber(statement.sBreakEvenTrades));
  json.Add("unprofitableTrades", FieldNumber(statement.sUnprofitableTrades));
  return json;
}

// Figures are gathered once into f, and the summary lines, total and net worth are all derived
// from it, so they cannot disagree. Unlike the account's totals, these are plain numbers that
// never went through display text.
JsonValue SummaryAnswer(const GameState& state) {
  const SummaryFigures f = GatherSummaryFigures(state);
  const GameSummary summary = SummaryFromFigures(f);
  JsonValue json = JsonValue::Object();
  json.Add("date", GameTextJson(f.todayText));
  json.Add("daysPlayed", f.iDaysPlayed);
  json.Add("weeksPlayed", f.iWeeksPlayed);
  json.Add("yearsPlayed", f.iYearsPlayed);
  json.Add("availCash", f.dAvailCash);
  json.Add("marketValue", f.marketValue);
  json.Add("total", SummaryTotal(f));
  json.Add("brokerLoan", f.brokerLoan);
  json.Add("bankLoan", f.bankLoan);
  json.Add("netWorth", SummaryNetWorth(f));
  json.Add("purchaseValue", f.purchaseValue);
  json.Add("grossIncome", f.dGameGrossInc);
  json.Add("capitalGains", f.dCapGains);
  json.Add("dividendIncome", f.dDivInc);
  json.Add("commissionPaid", f.totalCommission);
  json.Add("profitableTrades", f.iProfitableTrades);
  json.Add("breakEvenTrades", f.iBreakEvenTrades);
  json.Add("losingTrades", f.iLosingTrades);
  json.Add("netWorthNegative", summary.netWorthNegative);
  json.Add("lines", GameTexts(summary.lines));
  return json;
}

// Lists the companies in the state's own order. Defunct ones stay in the list and are marked by a
// flag, so a client that wants live companies must filter them.
JsonValue CompaniesAnswer(const GameState& state) {
  JsonValue json = JsonValue::Object();
  JsonValue& list = json.Add("companies", JsonValue::Array());
  for (const auto& company : state.Companies) {
    const StockC& stock = company->Stock;
    // Position 0 is today's record, as CompanyAnswer uses it, so position 1 is the day before.
    // Close, high, low and volume therefore describe that earlier day, while "lastTrade" is the
    // current price.
    const TradeStatsC& lastDay = stock.DailyRecords[1];
    JsonValue& row = list.Push(JsonValue::Object());
    row.Add("name", GameTextJson(company->sName));
    row.Add("symbol", GameTextJson(stock.sSymbol));
    row.Add("lastTrade", stock.dLastTrade);
    row.Add("close", lastDay.dClose);
    row.Add("high", lastDay.dHigh);
    row.Add("low", lastDay.dLow);
    row.Add("volume", lastDay.liVolume);
    row.Add("high52Weeks", stock.d52WkHigh);
    row.Add("low52Weeks", stock.d52WkLow);
    // Worked out on the earlier day's close and not on the last trade, so it matches the "close"
    // in this row. It may have no value.
    row.Add("priceEarnings", OptionalNumber(company->CurFinInfo.PriceEarnings(lastDay.dClose)));
    row.Add("tradesOptions", company->ffTradesStockOptions);
    row.Add("defunct", company->ffIsDefunct);
  }
  return json;
}

// Gives one company in full: its description, insider, two statements and daily records. The
// current statement is labelled "lastYear" and the previous one "twoYearsAgo", so the JSON names
// are one step further back than the field names.
JsonValue CompanyAnswer(const CompanyC& company) {
  const StockC& stock = company.Stock;
  JsonValue json = JsonValue::Object();
  json.Add("name", GameTextJson(company.sName));
  json.Add("symbol", GameTextJson(stock.sSymbol));
  json.Add("overview", GameTexts(OverviewLines(company)));
  json.Add("industry", GameTextJson(CompanyC::IndustryName(company.enIndustry)));
  json.Add("inAverage", company.ffInAvergae);
  json.Add("inIndex", company.ffInIndex);
  json.Add("paysDividend", company.ffPaysDividend);
  json.Add("tradesOptions", company.ffTradesStockOptions);
  json.Add("defunct", company.ffIsDefunct);
  json.Add("insider", InsiderJson(company.Insider));
  json.Add("lastDividendDate", company.LastDivDate.ShortDateText());
  json.Add("lastDividendPerShare", company.dLastDivPerShare);
  json.Add("lastYear", StatementJson(company.CurFinInfo));
  json.Add("twoYearsAgo", StatementJson(company.PrevFinInfo));
  json.Add("gameStart", stock.dGameStart);
  json.Add("lastTrade", stock.dLastTrade);
  json.Add("todaysHigh", stock.DailyRecords[0].dHigh);
  json.Add("todaysLow", stock.DailyRecords[0].dLow);
  JsonValue& days = json.Add("days", JsonValue::Array());
  // Records keep their stored order, so the first entry is today and repeats the high and low
  // given above; the second is the day CompaniesAnswer reports.
  for (const TradeStatsC& record : stock.DailyRecords) days.Push(TradeStatsJson(record));
  return json;
}

// Fills a list of its own from the state for each call, then gives one object per row. Texts come
// from the row's cells by position, while the series number has to be looked up separately, since
// no cell read here holds it.
JsonValue OptionsAnswer(GameState& state) {
  AvailableOptionsList list;
  list.Fill(state);
  JsonValue json = JsonValue::Object();
  json.Add("noOptions", list.NoOptions());
  JsonValue& rows = json.Add("series", JsonValue::Array());
  for (std::size_t i = 0; i < list.Rows().size(); ++i) {
    const AvailableOptionRow& cells = list.Rows()[i];
    // SeriesOfRow counts rows from 1, whereas Rows() is indexed from 0: the first row, i = 0, is
    // asked for as row 1. Dropping the + 1 would pair each row with the series of its neighbour.
    const std::optional<OptionSeriesChoice> choice = AvailableOptionsList::SeriesOfRow(state, static_cast<int>(i + 1));
    JsonValue& row = rows.Push(JsonValue::Object());
    row.Add("symbol", GameTextJson(cells[0]));
    // A row for which no series is found is still listed, with a default JsonValue as its number.
    row.Add("series", choice ? JsonValue(choice->seriesNumber) : JsonValue());
    row.Add("expiry", GameTextJson(cells[1]));
    row.Add("strike", FieldNumber(cells[2]));
    row.Add("type", GameTextJson(cells[3]));
    row.Add("last", FieldNumber(cells[4]));
    row.Add("volume", FieldNumber(cells[5]));
    row.Add("openInterest", FieldNumber(cells[6]));
  }
  return json;
}

JsonValue IndexAnswer(GameState& state) {
  // Shared by the index and the average so that both have the same shape. The day and month
  // parameters are auto because the two classes keep their levels in members of their own, whose
  // types need not match.
  const auto history = [](double current, double high, double low, const auto& days, const auto& months) {
    JsonValue json = JsonValue::Object();
    json.Add("current", current);
    json.Add("high", high);
    json.Add("low", low);
    JsonValue& daily = json.Add("days", JsonValue::Array());
    // The days are pushed before "months" is added, so this reference is not used after the object
    // has grown.
    for (double level : days) daily.Push(level);
    JsonValue& monthly = json.Add("months", JsonValue::Array());
    for (double level : months) monthly.Push(level);
    return json;
  };
  IndexStatsC& index = *state.IndexStats;
  AverageStatsC& average = *state.AverageStats;
  JsonValue json = JsonValue::Object();
  // The current level is computed from the companies at the time of the request; the days and
  // months are stored levels.
  json.Add("index", history(index.CurrentLevel(state.Companies), index.HighOfDays(), index.LowOfDays(),
                            index.DailyLevels, index.MonthlyLevels));
  JsonValue& stockAverage =
      json.Add("average", history(average.CurrentAverage(state.Companies), average.HighOfDays(), average.LowOfDays(),
                                  average.DailyAverages, average.MonthlyAverages));
  // The average alone carries its level at the start of the game. It is added through the
  // reference before "settlementLevel" goes into the parent object.
  stockAverage.Add("gameStart", average.dGameStart);
  json.Add("settlementLevel", IndexSettlementLevel(index));
  return json;
}

// Six indicators are given as pairs of months, then the government's figures as single values. In
// the field names a trailing p marks the earlier month, so fCPI goes to "lastMonth" and fCPIp to
// "previousMonth"; swapping the two arguments would compile without complaint.
JsonValue EconomyAnswer(const GameState& state) {
  const EconomyC& e = *state.Economy;
  const GovernmentC& g = *state.Government;
  const auto indicator = [](double last, double previous) {
    JsonValue pair = JsonValue::Object();
    pair.Add("lastMonth", last);
    pair.Add("previousMonth", previous);
    return pair;
  };
  JsonValue json = JsonValue::Object();
  json.Add("durableGoodsOrders", indicator(e.fDGO, e.fDGOp));
  json.Add("housingStarts", indicator(e.fHS, e.fHSp));
  json.Add("unemploymentRate", indicator(e.fCUR, e.fCURp));
  json.Add("averageWorkWeek", indicator(e.fAWW, e.fAWWp));
  json.Add("consumerPriceIndex", indicator(e.fCPI, e.fCPIp));
  json.Add("retailSales", indicator(e.fRS, e.fRSp));
  json.Add("budgetBalance", g.dBudBal);
  json.Add("previousYearBudgetBalance", g.dPrevYrBudBal);
  json.Add("nationalDebt", g.dNatDebt);
  json.Add("monetaryPolicy", PolicyText(g.CentBkPolicy));
  return json;
}

// Reads the loan as it stands and does not refresh it. The "bank" view calls Bank->Refresh for
// today first; another caller that needs figures up to date must do the same. The rate and
// repayment named "offered" come from the loan's dNew fields and are separate from the rate in
// "rate".
JsonValue BankAnswer(const GameState& state) {
  const LoanC& loan = state.Bank->Loan;
  JsonValue json = JsonValue::Object();
  json.Add("availCash", state.PersonalInfo->dAvailCash);
  json.Add("creditRating", CreditRatingText(loan.enCredRate));
  json.Add("principal", loan.dLoanPrin);
  json.Add("interest", loan.dLoanInt);
  json.Add("rate", loan.dIntRate);
  json.Add("total", loan.dLoanTtl);
  json.Add("arrears", loan.dArrears);
  json.Add("offeredRate", loan.dNewIntRate);
  json.Add("offeredRepayment", loan.dNewRepayPerMos);
  return json;
}

// The settings are spread over three objects: taxes in Government, speed and day length in Timer,
// the rest in Prefs.
JsonValue PrefsAnswer(const GameState& state) {
  JsonValue json = JsonValue::Object();
  json.Add("grossIncomeTax", state.Government->dTaxGrossInc);
  json.Add("capitalGainsTax", state.Government->dTaxCapGain);
  json.Add("dividendTax", state.Government->dTaxDivInc);
  // The effects settings are compared with 0 so that they appear as true or false and not as
  // numbers.
  json.Add("soundEffects", state.Prefs->bSoundEffects != 0);
  json.Add("visualEffects", state.Prefs->bVisualEffects != 0);
  json.Add("tickerSpeed", ChoiceJson(ChoiceWord(kTickerSpeedChoices, state.Timer->enTickerSpeed)));
  // A saved game may hold a day length that no preference offers; ChoiceJson is there for a
  // setting without a word.
  json.Add("dayLength", ChoiceJson(ChoiceWord(kDayLengthChoices, state.Timer->liDayLength)));
  json.Add("autoSave", ChoiceJson(ChoiceWord(kAutoSaveChoices, state.Prefs->enAutoSave)));
  return json;
}

// Mixes plain figures with words: stress tolerance is given as a choice word, experience and
// confidence as judgement texts.
JsonValue PersonalAnswer(const GameState& state) {
  const PersonalInfoC& p = *state.PersonalInfo;
  JsonValue json = JsonValue::Object();
  json.Add("name", GameTextJson(p.sName));
  json.Add("income", p.dMosInc);
  json.Add("expenses", p.dMosExp);
  json.Add("stressTolerance", ChoiceJson(ChoiceWord(kStressToleranceChoices, p.enStressTol)));
  json.Add("adequateInsurance", p.bAdeqIns != 0);
  json.Add("investmentExperience", JudgementText(p.enInvExp));
  json.Add("investmentConfidence", JudgementText(p.enInvConf));
  // Derived from the tolerance setting alone, so "stressLevel" and "stressTolerance" change
  // together.
  json.Add("stressLevel", StressLevelTextForTolerance(p.enStressTol));
  json.Add("availCash", p.dAvailCash);
  return json;
}

JsonValue NewsAnswer(const GameState& state) {
  JsonValue json = JsonValue::Object();
  json.Add("current", GameTextJson(state.News->sText));
  // The news history is asked for newest first, while TickerAnswer below passes its history on in
  // stored order; a client should not assume that the two run the same way.
  json.Add("history", GameTexts(state.News->HistoryNewestFirst()));
  return json;
}

JsonValue TickerAnswer(const GameState& state) {
  JsonValue json = JsonValue::Object();
  json.Add("current", GameTextJson(state.Ticker->sText));
  json.Add("history", GameTexts(state.Ticker->History));
  return json;
}

// Writes the confirmation letter for one trade record. The id is the record's serial, the same
// number the buy answer gives, so a client can match a letter to its order.
JsonValue MailAnswer(const TradeRecordC& record, const GameState& state, const GameContext& context) {
  // Composed on a copy of the game's context: the mail's draws of colour,
  // quip and initials leave the game's own draws as `taviro-tool play`,
  // which shows no mail, makes them.
  GameContext scratch = context;
  const ConfirmationMail mail = ComposeConfirmationMail(record, state.PersonalInfo->sName, *state.Timer, scratch);
  JsonValue json = JsonValue::Object();
  json.Add("id", record.Serial());
  json.Add("type", GameTextJson(record.SecurityType()));
  // The labels are copied into a vector because GameTexts takes one; each label becomes one line
  // of the letter, in order.
  json.Add("letter", GameTexts({mail.sLabels.begin(), mail.sLabels.end()}));
  json.Add("quip", GameTextJson(mail.sQuip));
  return json;
}

// The amounts arrive as the form's texts and are turned back into numbers. The effective price
// line and the status are wording, so they stay text. A field the form left without a number comes
// out as its text, by the rule in FieldNumber.
JsonValue BuyAnalysisAnswer(const BuyAnalysis& a) {
  JsonValue json = JsonValue::Object();
  json.Add("margin", FieldNumber(a.sMargin));
  json.Add("minMarginRequired", FieldNumber(a.sMinMarginReqd));
  json.Add("marginUsed", FieldNumber(a.sMarginReqd2));
  json.Add("loan", FieldNumber(a.sLoanCalc));
  json.Add("purchasePrice", FieldNumber(a.sPurchPriceCalc));
  json.Add("frontCommission", FieldNumber(a.sFrontCommCalc));
  json.Add("totalPaid", FieldNumber(a.sTotalPaidCalc1));
  json.Add("backCommission", FieldNumber(a.sBackCommCalc));
  json.Add("totalWithBackCommission", FieldNumber(a.sTotalPaidCalc2));
  json.Add("effectivePriceLine", GameTextJson(a.sEffectivePriceCalc));
  json.Add("status", GameTextJson(a.sStatus));
  return json;
}

// Joins two results of the sell form: the analysis, whose amounts are texts, and the availability,
// whose quantity is already a number and needs no conversion.
JsonValue SellAnalysisAnswer(const SellAnalysis& a, const SellAvailability& availability) {
  JsonValue json = JsonValue::Object();
  json.Add("purchasePrice", FieldNumber(a.sPurchPriceEdit));
  json.Add("purchaseCommission", FieldNumber(a.sPurchCommEdit));
  json.Add("salePrice", FieldNumber(a.sSalePriceEdit));
  json.Add("saleCommission", FieldNumber(a.sSaleCommEdit));
  // The caption is sent along with "net" because it is part of the analysis result and not a fixed
  // label.
  json.Add("netCaption", GameTextJson(a.sNetCaption));
  json.Add("net", FieldNumber(a.sNetProfitEdit));
  json.Add("available", availability.liAvailable);
  json.Add("availabilityLine", GameTextJson(availability.sMessage));
  json.Add("status", GameTextJson(a.sStatus));
  return json;
}

// Rows carry a numeric value with a caption, lines carry text alone, and each keeps its own number
// so that a client can refer to it. The status is passed in separately, as it is not part of the
// analysis.
JsonValue QuickAnalysisAnswer(const QuickAnalysis& analysis, const std::string& status) {
  JsonValue json = JsonValue::Object();
  JsonValue& rows = json.Add("rows", JsonValue::Array());
  // The rows are completed before "lines" is added to the same object, which keeps the reference
  // to the first array from being used after that.
  for (const AnalysisRow& row : analysis.rows) {
    JsonValue& shown = rows.Push(JsonValue::Object());
    shown.Add("number", row.number);
    shown.Add("caption", GameTextJson(row.caption));
    shown.Add("value", row.value);
  }
  JsonValue& lines = json.Add("lines", JsonValue::Array());
  for (const AnalysisLine& line : analysis.lines) {
    JsonValue& shown = lines.Push(JsonValue::Object());
    shown.Add("number", line.number);
    shown.Add("text", GameTextJson(line.text));
  }
  json.Add("status", GameTextJson(status));
  return json;
}
