/*
 * Turns the state of a game into JSON, one function for each kind of answer. Apart from MailJson,
 * which builds a complete text of its own, the functions add members to an object that the caller
 * already has open on the writer. Figures come either straight from the game's data or from texts
 * that a window's model has formatted, and the small helpers at the top turn those texts, dates
 * and optional values into numbers, strings or null. A nested array or object stays open as long
 * as the local value returned for it, so the order of writes and the braces decide where a member
 * lands.
 */
#include "serve_answers.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/date_format.h"
#include "core/number_text.h"
#include "forms/available_options_model.h"
#include "forms/broker_schedule_model.h"
#include "forms/setting_choices.h"
#include "forms/trading_account_model.h"
#include "game/confirmation_mail.h"
#include "game/game_state.h"
#include "game/order_entry.h"
#include "game/summary.h"
#include "market/statement_text.h"
#include "options/index_settlement.h"
#include "options/quick_analysis.h"

namespace {

// A field or grid cell of a window holds a number as its general number
// text; the answer gives that number ("N/A", for none, as null).
void FieldNumber(JsonWriter& w, std::string_view key, const std::string& text) {
  if (const std::optional<double> value = TextToFloat(text)) {
    w.Number(key, *value);
  } else if (text == kNoValueText) {
    w.Null(key);
  } else {
    // Text that is neither a number nor the no-value text goes out unchanged, so a reader of these
    // members can meet a string as well as a number or null.
    w.Text(key, text);
  }
}

// The key is written even when there is no value, so the set of members stays the same from answer
// to answer.
void OptionalNumber(JsonWriter& w, std::string_view key, const std::optional<double>& value) {
  if (value) {
    w.Number(key, *value);
  } else {
    w.Null(key);
  }
}

template <class Texts>
void GameTexts(JsonWriter& w, std::string_view key, const Texts& texts) {
  // `list` looks unused but holds the array open; it must live until the last item is written.
  const auto list = w.Array(key);
  for (const std::string& text : texts) w.TextItem(text);
}

template <class Values>
void Numbers(JsonWriter& w, std::string_view key, const Values& numbers) {
  const auto list = w.Array(key);
  for (double number : numbers) w.NumberItem(number);
}

// An empty word becomes null, so that a code without a word cannot be taken for a choice whose
// word is blank.
void ChoiceWord(JsonWriter& w, std::string_view key, std::string_view word) {
  if (word.empty()) {
    w.Null(key);
  } else {
    w.Text(key, word);
  }
}

// The ISO form of a date, beside its text: null for a date a record or
// company never had, which the game holds as 0/0/0.
void IsoMember(JsonWriter& w, std::string_view key, const DateC& date) {
  // A zero month or a zero day is enough for null; the year is not looked at.
  if (date.bMonth == 0 || date.iDay == 0) {
    w.Null(key);
  } else {
    w.Text(key, IsoDate(date));
  }
}

// The listed series a row of the Available Options list stands for.
const OptSeriesC& SeriesOf(const GameState& state, const OptionSeriesChoice& choice) {
  // The company is read only when the choice is not an index series. The result refers into the
  // game's own container, so it is good only while that container keeps the series.
  const OptnSeriesCntrC& container = choice.isIndex ? *state.IndexOptions : choice.company->EquityOptions;
  return container.At(choice.seriesNumber);
}

// A padded symbol and, beside it, the same symbol unpadded.
void SymbolMembers(JsonWriter& w, const std::string& symbol) {
  w.Text("symbol", symbol);
  w.Text("ticker", Unpadded(symbol));
}

// The rows of a trading account grid that stand for records; the grid's one
// row that says there are none stands for nothing.
void AccountRows(JsonWriter& w, std::string_view key, const TradingAccountModel& account, bool unfilled) {
  const std::vector<AccountRow>& rows = unfilled ? account.Statement().unfilled : account.Statement().portfolio;
  const auto list = w.Array(key);
  // Counted by index because ButtonsFor below wants the row's place in the portfolio, and skipped
  // rows count towards that place too.
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const AccountRow& row = rows[index];
    if (!row.bHasRecord) continue;
    const auto& c = row.cells;
    const auto shown = w.Object();
    // The writer takes numbers as doubles, which hold whole numbers exactly up to 2^53.
    w.Number("id", static_cast<double>(row.serial));
    FieldNumber(w, "quantity", c[0]);
    SymbolMembers(w, c[1]);
    w.Text("type", c[kTypeColumn]);
    w.Text("date", c[3]);
    IsoMember(w, "dateIso", row.date);
    FieldNumber(w, "price", c[4]);
    FieldNumber(w, "value", c[5]);
    FieldNumber(w, "marketPrice", c[6]);
    FieldNumber(w, "marketValue", c[7]);
    FieldNumber(w, "series", c[8]);
    FieldNumber(w, "strike", c[9]);
    // The cell decides for both members: when it shows no value, the row's own expiry date is not
    // consulted, so text and ISO form are null together.
    if (c[10] == kNoValueText) {
      w.Null("expiry");
      w.Null("expiryIso");
    } else {
      w.Text("expiry", c[10]);
      IsoMember(w, "expiryIso", row.expiry);
    }
    // Only an unfilled order has an order text, and only a portfolio row is asked for its buttons,
    // since the index is meant for the portfolio's rows.
    if (unfilled) {
      w.Text("order", c[11]);
    } else {
      const PositionButtons buttons = account.ButtonsFor(static_cast<int>(index));
      w.Flag("canSell", buttons.bSell);
      w.Flag("canCloseOut", buttons.bCloseOut);
      w.Flag("canExercise", buttons.bExercise);
    }
  }
}

// Keeps the page's order and marks the total lines, so that a reader can lay the statement out
// again without knowing the captions.
void StatementLines(JsonWriter& w, std::string_view key, const std::vector<StatementLine>& lines) {
  const auto list = w.Array(key);
  for (const StatementLine& line : lines) {
    const auto shown = w.Object();
    w.Text("caption", line.caption);
    w.Number("value", line.number);
    w.Flag("total", line.total);
  }
}

// Gives the statement twice over: as the captioned lines of its page in three lists, and as
// figures computed from the same statement. The three ratios may have no value and are then null,
// while the working capital is always a number.
void Statement(JsonWriter& w, std::string_view key, const FinancialInfoC& statement) {
  const StatementPage page = StatementPageOf(statement);
  const auto shown = w.Object(key);
  StatementLines(w, "balance", page.balance);
  StatementLines(w, "income", page.income);
  StatementLines(w, "terms", page.terms);
  w.Number("workingCapital", statement.WorkingCapital());
  OptionalNumber(w, "workingCapitalRatio", statement.WorkingCapitalRatio());
  OptionalNumber(w, "bookValuePerShare", statement.BookValuePerShare());
  OptionalNumber(w, "debtEquityRatio", statement.DebtEquityRatio());
}

void Insider(JsonWriter& w, const InsiderC& insider) {
  const auto shown = w.Object("insider");
  w.Text("name", insider.sInsiderName);
  w.Text("lastTradeDate", insider.InsiderTradeDate.ShortDateText());
  IsoMember(w, "lastTradeDateIso", insider.InsiderTradeDate);
  // Two-way choice: a kind other than a purchase is reported as sold.
  w.Text("lastTrade", insider.enLastKind == kInsiderPurchase ? "purchased" : "sold");
  w.Number("lastVolume", insider.liLastVolume);
  w.Number("lastPrice", insider.dLastPrice);
  w.Number("remaining", insider.liRemaining);
  w.Number("averageAcquiredPrice", insider.dAvgAcquiredPrice);
}

template <class Days, class Months>
void History(JsonWriter& w, std::string_view key, double current, double high, double low, const Days& days,
             const Months& months) {
  const auto shown = w.Object(key);
  w.Number("current", current);
  w.Number("high", high);
  w.Number("low", low);
  Numbers(w, "days", days);
  Numbers(w, "months", months);
}

// Takes the newer figure first. Both are plain numbers to the compiler, so swapped arguments would
// go unnoticed.
void Indicator(JsonWriter& w, std::string_view key, double last, double previous) {
  const auto pair = w.Object(key);
  w.Number("lastMonth", last);
  w.Number("previousMonth", previous);
}

}  // namespace

// Gives the same four figures as the day line of the play tool, read from the same places: entry 0
// of the daily levels and averages, today's date and the available cash.
void DayAnswer(JsonWriter& w, const GameState& state) {
  w.Text("date", state.Timer->Today.sText);
  IsoMember(w, "dateIso", state.Timer->Today);
  w.Number("index", state.IndexStats->DailyLevels[0]);
  w.Number("average", state.AverageStats->DailyAverages[0]);
  w.Number("cash", state.PersonalInfo->dAvailCash);
}

// Reads everything from the model's statement, so the rows and the totals belong to the same
// moment. Figures the statement holds as numbers are written directly; those it holds as text,
// such as the percentages and the trade counts, pass through FieldNumber and can come out as null.
void AccountAnswer(JsonWriter& w, const TradingAccountModel& account) {
  const AccountStatement& statement = account.Statement();
  AccountRows(w, "unfilled", account, true);
  AccountRows(w, "portfolio", account, false);
  w.Number("availCash", statement.dAvailCash);
  w.Number("sharesValue", statement.dMVShares);
  w.Number("optionsValue", statement.dMVOptions);
  FieldNumber(w, "sharesPercent", statement.sPerCentShares);
  FieldNumber(w, "optionsPercent", statement.sPerCentOptions);
  w.Number("dividends", statement.dTotalDividends);
  w.Number("commissionOnSecurities", statement.dCommOnSecurities);
  w.Number("commissionPaid", statement.dTotalCommPaid);
  FieldNumber(w, "profitableTrades", statement.sProfitableTrades);
  FieldNumber(w, "breakEvenTrades", statement.sBreakEvenTrades);
  FieldNumber(w, "unprofitableTrades", statement.sUnprofitableTrades);
}

void SummaryAnswer(JsonWriter& w, const GameState& state) {
  // Gathered once and used for the members, the totals and the summary's lines alike, so that they
  // agree with one another.
  const SummaryFigures f = GatherSummaryFigures(state);
  const GameSummary summary = SummaryFromFigures(f);
  w.Text("date", f.todayText);
  // The figures supply the date only as text here, so the ISO form is taken from the timer.
  IsoMember(w, "dateIso", state.Timer->Today);
  w.Number("daysPlayed", f.iDaysPlayed);
  w.Number("weeksPlayed", f.iWeeksPlayed);
  w.Number("yearsPlayed", f.iYearsPlayed);
  w.Number("availCash", f.dAvailCash);
  w.Number("marketValue", f.marketValue);
  w.Number("total", SummaryTotal(f));
  w.Number("brokerLoan", f.brokerLoan);
  w.Number("bankLoan", f.bankLoan);
  w.Number("netWorth", SummaryNetWorth(f));
  w.Number("purchaseValue", f.purchaseValue);
  w.Number("grossIncome", f.dGameGrossInc);
  w.Number("capitalGains", f.dCapGains);
  w.Number("dividendIncome", f.dDivInc);
  w.Number("commissionPaid", f.totalCommission);
  w.Number("profitableTrades", f.iProfitableTrades);
  w.Number("breakEvenTrades", f.iBreakEvenTrades);
  w.Number("losingTrades", f.iLosingTrades);
  w.Flag("netWorthNegative", summary.netWorthNegative);
  GameTexts(w, "lines", summary.lines);
}

// Lists the companies in the game's own order. Defunct ones are kept and only flagged, so a reader
// that wants active companies has to filter them out.
void CompaniesAnswer(JsonWriter& w, const GameState& state) {
  const auto list = w.Array("companies");
  for (const auto& company : state.Companies) {
    const StockC& stock = company->Stock;
    // Entry 0 is the running day, from which CompanyAnswer takes today's high and low; entry 1 is
    // the day before it. The close, high, low and volume of a row therefore belong to that earlier
    // day, while lastTrade is the current price.
    const TradeStatsC& lastDay = stock.DailyRecords[1];
    const auto row = w.Object();
    w.Text("name", company->sName);
    SymbolMembers(w, stock.sSymbol);
    w.Number("lastTrade", stock.dLastTrade);
    w.Number("close", lastDay.dClose);
    w.Number("high", lastDay.dHigh);
    w.Number("low", lastDay.dLow);
    w.Number("volume", lastDay.liVolume);
    w.Number("high52Weeks", stock.d52WkHigh);
    w.Number("low52Weeks", stock.d52WkLow);
    // Worked out from the same close as the one in this row, not from the last trade; null when
    // there is no ratio.
    OptionalNumber(w, "priceEarnings", company->CurFinInfo.PriceEarnings(lastDay.dClose));
    w.Flag("tradesOptions", company->ffTradesStockOptions);
    w.Flag("defunct", company->ffIsDefunct);
  }
}

// Writes the full picture of one company: its texts and flags, the insider, the two statements,
// today's prices and finally the daily records.
void CompanyAnswer(JsonWriter& w, const CompanyC& company) {
  const StockC& stock = company.Stock;
  w.Text("name", company.sName);
  SymbolMembers(w, stock.sSymbol);
  GameTexts(w, "overview", OverviewLines(company));
  w.Text("industry", CompanyC::IndustryName(company.enIndustry));
  w.Flag("inAverage", company.ffInAvergae);
  w.Flag("inIndex", company.ffInIndex);
  w.Flag("paysDividend", company.ffPaysDividend);
  w.Flag("tradesOptions", company.ffTradesStockOptions);
  w.Flag("defunct", company.ffIsDefunct);
  Insider(w, company.Insider);
  w.Text("lastDividendDate", company.LastDivDate.ShortDateText());
  IsoMember(w, "lastDividendDateIso", company.LastDivDate);
  w.Number("lastDividendPerShare", company.dLastDivPerShare);
  Statement(w, "lastYear", company.CurFinInfo);
  Statement(w, "twoYearsAgo", company.PrevFinInfo);
  w.Number("gameStart", stock.dGameStart);
  w.Number("lastTrade", stock.dLastTrade);
  w.Number("todaysHigh", stock.DailyRecords[0].dHigh);
  w.Number("todaysLow", stock.DailyRecords[0].dLow);
  // Stays open until the function returns, so it has to come last: a member written after it would
  // land inside the array instead of in the company's object.
  const auto days = w.Array("days");
  // Starts with entry 0, the running day, so the second item holds the day whose close
  // CompaniesAnswer reports.
  for (const TradeStatsC& record : stock.DailyRecords) {
    const auto day = w.Object();
    w.Text("date", record.Date.ShortDateText());
    IsoMember(w, "dateIso", record.Date);
    w.Number("high", record.dHigh);
    w.Number("low", record.dLow);
    w.Number("close", record.dClose);
    w.Number("volume", record.liVolume);
  }
}

// Writes the list as the window's model holds it, in the model's order, and adds to each row what
// its cells lack: the series number and the ISO expiry date.
void OptionsAnswer(JsonWriter& w, const AvailableOptionsModel& list, const GameState& state) {
  w.Flag("noOptions", list.NoOptions());
  const auto rows = w.Array("series");
  for (std::size_t i = 0; i < list.Rows().size(); ++i) {
    const AvailableOptionRow& cells = list.Rows()[i];
    // The model counts rows from 1 here while Rows() counts from 0, so i = 0 asks for row 1.
    // Without the added 1 each row would get the series of its neighbour.
    const std::optional<OptionSeriesChoice> choice = list.SeriesOfRow(static_cast<int>(i + 1));
    const auto row = w.Object();
    SymbolMembers(w, cells[0]);
    // A row that stands for no series still gets the member, as null; the cast gives both branches
    // of the choice the same type.
    OptionalNumber(w, "series", choice ? std::optional<double>(choice->seriesNumber) : std::nullopt);
    w.Text("expiry", cells[1]);
    if (choice) {
      IsoMember(w, "expiryIso", SeriesOf(state, *choice).ExpiryDate);
    } else {
      w.Null("expiryIso");
    }
    FieldNumber(w, "strike", cells[2]);
    w.Text("type", cells[3]);
    FieldNumber(w, "last", cells[4]);
    FieldNumber(w, "volume", cells[5]);
    FieldNumber(w, "openInterest", cells[6]);
  }
}

void IndexAnswer(JsonWriter& w, GameState& state) {
  IndexStatsC& index = *state.IndexStats;
  AverageStatsC& average = *state.AverageStats;
  // The current level is worked out from the companies at the time of the call, whereas the days
  // and months are the recorded levels; it can therefore differ from the first of the days.
  History(w, "index", index.CurrentLevel(state.Companies), index.HighOfDays(), index.LowOfDays(), index.DailyLevels,
          index.MonthlyLevels);
  {
    // Written out rather than through History because this object has one more member, gameStart.
    // The braces close it, so that settlementLevel becomes a member of the answer itself.
    const auto shown = w.Object("average");
    w.Number("current", average.CurrentAverage(state.Companies));
    w.Number("high", average.HighOfDays());
    w.Number("low", average.LowOfDays());
    Numbers(w, "days", average.DailyAverages);
    Numbers(w, "months", average.MonthlyAverages);
    w.Number("gameStart", average.dGameStart);
  }
  w.Number("settlementLevel", IndexSettlementLevel(index));
}

// Each indicator becomes a pair of this month's and the earlier figure, the field ending in p
// being the earlier one. The government's figures follow as plain members.
void EconomyAnswer(JsonWriter& w, const GameState& state) {
  const EconomyC& e = *state.Economy;
  const GovernmentC& g = *state.Government;
  Indicator(w, "durableGoodsOrders", e.fDGO, e.fDGOp);
  Indicator(w, "housingStarts", e.fHS, e.fHSp);
  Indicator(w, "unemploymentRate", e.fCUR, e.fCURp);
  Indicator(w, "averageWorkWeek", e.fAWW, e.fAWWp);
  Indicator(w, "consumerPriceIndex", e.fCPI, e.fCPIp);
  Indicator(w, "retailSales", e.fRS, e.fRSp);
  w.Number("budgetBalance", g.dBudBal);
  w.Number("previousYearBudgetBalance", g.dPrevYrBudBal);
  w.Number("nationalDebt", g.dNatDebt);
  w.Text("monetaryPolicy", PolicyText(g.CentBkPolicy));
}

void BrokerAnswer(JsonWriter& w, const GameState& state) {
  const std::array<double, kBrokerFieldCount> values = BrokerFieldValues(*state.Broker);
  // Names and values are matched by position alone, so kBrokerFieldNames must keep the order in
  // which BrokerFieldValues returns the fields.
  for (std::size_t k = 0; k < values.size(); ++k) w.Number(kBrokerFieldNames[k], values[k]);
}

// Shows the loan as it stands beside the rate and monthly repayment on offer; the members
// beginning with "offered" are not the terms of the current loan.
void BankAnswer(JsonWriter& w, const GameState& state) {
  const LoanC& loan = state.Bank->Loan;
  w.Number("availCash", state.PersonalInfo->dAvailCash);
  w.Text("creditRating", CreditRatingText(loan.enCredRate));
  w.Number("principal", loan.dLoanPrin);
  w.Number("interest", loan.dLoanInt);
  w.Number("rate", loan.dIntRate);
  w.Number("total", loan.dLoanTtl);
  w.Number("arrears", loan.dArrears);
  w.Number("offeredRate", loan.dNewIntRate);
  w.Number("offeredRepayment", loan.dNewRepayPerMos);
}

void PrefsAnswer(JsonWriter& w, const GameState& state) {
  w.Number("grossIncomeTax", state.Government->dTaxGrossInc);
  w.Number("capitalGainsTax", state.Government->dTaxCapGain);
  w.Number("dividendTax", state.Government->dTaxDivInc);
  // The settings are held as numbers; whatever is not zero counts as on.
  w.Flag("soundEffects", state.Prefs->bSoundEffects != 0);
  w.Flag("visualEffects", state.Prefs->bVisualEffects != 0);
  // Two overloads meet here: the inner one finds the word for the code, the outer one writes it,
  // or null when the word is empty.
  ChoiceWord(w, "tickerSpeed", ChoiceWord(kTickerSpeedChoices, state.Timer->enTickerSpeed));
  ChoiceWord(w, "dayLength", ChoiceWord(kDayLengthChoices, state.Timer->liDayLength));
  ChoiceWord(w, "autoSave", ChoiceWord(kAutoSaveChoices, state.Prefs->enAutoSave));
}

void PersonalAnswer(JsonWriter& w, const GameState& state) {
  const PersonalInfoC& p = *state.PersonalInfo;
  w.Text("name", p.sName);
  w.Number("income", p.dMosInc);
  w.Number("expenses", p.dMosExp);
  // The tolerance is used twice: here as the word of the chosen item, and below as the source of
  // the stress level text, so a change of it alters both members.
  ChoiceWord(w, "stressTolerance", ChoiceWord(kStressToleranceChoices, p.enStressTol));
  w.Flag("adequateInsurance", p.bAdeqIns != 0);
  w.Text("investmentExperience", JudgementText(p.enInvExp));
  w.Text("investmentConfidence", JudgementText(p.enInvConf));
  w.Text("stressLevel", StressLevelTextForTolerance(p.enStressTol));
  w.Number("availCash", p.dAvailCash);
}

// The current text stands apart from the history, which is asked for with the newest item first.
void NewsAnswer(JsonWriter& w, const GameState& state) {
  w.Text("current", state.News->sText);
  GameTexts(w, "history", state.News->HistoryNewestFirst());
}

void TickerAnswer(JsonWriter& w, const GameState& state) {
  w.Text("current", state.Ticker->sText);
  // Written in the order in which the ticker stores it, with no reordering as for the news.
  GameTexts(w, "history", state.Ticker->History);
}

std::string MailJson(const TradeRecordC& record, const GameState& state, const GameContext& context) {
  // Composed on a copy of the game's context: the mail's draws of colour,
  // quip and initials leave the game's own draws as `taviro-tool play`,
  // which shows no mail, makes them.
  GameContext scratch = context;
  const ConfirmationMail mail = ComposeConfirmationMail(record, state.PersonalInfo->sName, *state.Timer, scratch);
  rapidjson::StringBuffer json;
  {
    JsonWriter w(json);
    const auto shown = w.Object();
    w.Number("id", static_cast<double>(record.Serial()));
    w.Text("type", record.SecurityType());
    GameTexts(w, "letter", mail.sLabels);
    w.Text("quip", mail.sQuip);
  }
  // Read only after the block above has closed the object, as the text would otherwise lack its
  // end. The copy is needed because the buffer goes away with this function.
  return std::string(TextOf(json));
}

// Mixes texts of the analysis, which become numbers or null where they can, with amounts it holds
// as numbers. There are two totals, and only totalWithBackCommission is named for the commission
// on the later sale. The effective price and the status are whole lines and stay text.
void BuyAnalysisAnswer(JsonWriter& w, const BuyAnalysis& a) {
  FieldNumber(w, "margin", a.sMargin);
  FieldNumber(w, "minMarginRequired", a.sMinMarginReqd);
  FieldNumber(w, "marginUsed", a.sMarginReqd2);
  w.Number("loan", a.dLoan);
  FieldNumber(w, "purchasePrice", a.sPurchPriceCalc);
  FieldNumber(w, "frontCommission", a.sFrontCommCalc);
  w.Number("totalPaid", a.dTotalPaid1);
  FieldNumber(w, "backCommission", a.sBackCommCalc);
  w.Number("totalWithBackCommission", a.dTotalPaid2);
  w.Text("effectivePriceLine", a.sEffectivePriceCalc);
  w.Text("status", a.sStatus);
}

// Joins two results: the sale's figures and status come from the analysis, the number available
// and its message from the availability. The caption goes with the net amount because it is not
// fixed but supplied by the analysis.
void SellAnalysisAnswer(JsonWriter& w, const SellAnalysis& a, const SellAvailability& availability) {
  FieldNumber(w, "purchasePrice", a.sPurchPriceEdit);
  FieldNumber(w, "purchaseCommission", a.sPurchCommEdit);
  FieldNumber(w, "salePrice", a.sSalePriceEdit);
  FieldNumber(w, "saleCommission", a.sSaleCommEdit);
  w.Text("netCaption", a.sNetCaption);
  w.Number("net", a.dNet);
  w.Number("available", availability.liAvailable);
  w.Text("availabilityLine", availability.sMessage);
  w.Text("status", a.sStatus);
}

void QuickAnalysisAnswer(JsonWriter& w, const QuickAnalysis& analysis, const std::string& status) {
  {
    // The braces end the array before the next one starts; without them "lines" and "status" would
    // be written inside "rows".
    const auto rows = w.Array("rows");
    for (const AnalysisRow& row : analysis.rows) {
      const auto shown = w.Object();
      w.Number("number", row.number);
      w.Text("caption", row.caption);
      w.Number("value", row.value);
    }
  }
  {
    const auto lines = w.Array("lines");
    for (const AnalysisLine& line : analysis.lines) {
      const auto shown = w.Object();
      w.Number("number", line.number);
      w.Text("text", line.text);
    }
  }
  w.Text("status", status);
}

// Removes spaces at both ends and keeps those inside. For "  AB " the first other character is at
// 2 and the last at 3, so 3 - 2 + 1 = 2 characters are taken: "AB".
std::string Unpadded(const std::string& symbol) {
  const std::size_t first = symbol.find_first_not_of(' ');
  // A symbol that is empty or all spaces gives an empty string; without this test substr would
  // throw on the position npos.
  if (first == std::string::npos) return {};
  return symbol.substr(first, symbol.find_last_not_of(' ') - first + 1);
}

namespace {

// Writes the "option" member for every record: null for the two stock kinds, an object for the
// rest. A new kind of trade is thus treated as an option unless it is added to this test.
void OptionTerms(JsonWriter& w, const TradeRecordC& r) {
  if (r.enTradeKind == tkLongEquity || r.enTradeKind == tkSellStock) {
    w.Null("option");
    return;
  }
  const auto option = w.Object("option");
  w.Number("series", r.iSeries);
  w.Flag("call", !r.bIsPut);
  w.Number("strike", r.dStrike);
  w.Text("expiry", IsoDate(r.ExpiryDate));
  w.Flag("index", r.bIsIndex != 0);
  w.Number("shares", r.liMultiplier);
}

}  // namespace

// Groups the kinds of trade under the verb for what happens. The kinds not named here fall to
// "close-out", and so would a newly added one. The results are string literals, so the caller may
// keep the pointer.
const char* RecordAction(const TradeRecordC& r) {
  switch (r.enTradeKind) {
    case tkLongEquity:
    case tkLongOption: return "buy";
    case tkShortOption: return "write";
    case tkSellStock: return "sell";
    case tkExerciseCall:
    case tkExercisePut: return "exercise";
    case tkCalledFrom:
    case tkPutTo: return "assignment";
    default: return "close-out";
  }
}

// The members by which a record is recognised. Here "symbol" is the unpadded form, unlike in the
// account and company answers, where "symbol" keeps its padding and "ticker" is the unpadded one.
void RecordIdentity(JsonWriter& w, const TradeRecordC& r) {
  w.Number("id", static_cast<double>(r.Serial()));
  w.Text("symbol", Unpadded(r.sSymbol));
  w.Text("type", r.SecurityType());
  OptionTerms(w, r);
}
