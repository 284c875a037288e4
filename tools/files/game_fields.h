/*
 * Gives each stored class a VisitFields overload that hands the visitor its fields one by one. The
 * argument's type picks the overload, and a visitor's Object or Objects calls VisitFields again on
 * the nested object, so one call on a GameState reaches down to single dates and prices. The calls
 * in a body run in file order, so moving, adding or dropping a line changes what each visitor
 * sees. No overload branches on a value: the same fields are visited whatever the object holds.
 */
#pragma once
// Every field that company files and saved games store, class by class and
// in file order, named as in its class. A visitor walks them; the dump
// command prints them, the tests fill and compare them with the same list.
//
// A visitor V offers:
//   v.Value(name, field)            bool, whole numbers and doubles
//   v.Text(name, text, capacity)    a bounded text
//   v.Object(name, object)          one owned object (calls VisitFields on it)
//   v.Objects(name, range)          objects in order; elements may be unique_ptr
//   v.Values(name, range)           doubles in order
//   v.Texts(name, range, capacity)  bounded texts in order
//   v.Lines(name, lines)            a line list: a count, then 256-byte lines
// Each VisitFields works on const and non-const objects alike.
#include <concepts>
#include <type_traits>

#include "bank/banker.h"
#include "core/binary_io.h"
#include "core/timer.h"
#include "economy/economy.h"
#include "economy/government.h"
#include "economy/news.h"
#include "economy/personal_info.h"
#include "game/game_prefs.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "market/average_stats.h"
#include "market/company.h"
#include "market/index_stats.h"
#include "market/ticker.h"
#include "options/optn_series_cntr.h"
#include "trading/broker.h"
#include "trading/trade_record.h"

// Matches U and const U and nothing else, not even a class derived from U. For a const StockC, T
// is deduced as const StockC and the const is removed before the comparison. Without this
// constraint the VisitFields templates would all have the same signature and clash.
template <class T, class U>
concept FieldsOf = std::same_as<std::remove_const_t<T>, U>;

// Calls f on each object of a range, whether it holds objects or owns them
// through pointers.
template <class R, class F>
void ForEachObject(R& range, F f) {
  // Elements are taken by reference, so a visitor can fill them in place. The test for *element is
  // made at compile time: a unique_ptr is dereferenced, an object without operator* is passed as
  // it is. Pointers are not checked, so a range must not hold null ones.
  for (auto& element : range) {
    if constexpr (requires { *element; }) f(*element);
    else f(element);
  }
}

// sText is visited as stored, beside the numbers; nothing here brings it in line when a visitor
// changes the day, month or year.
template <class V, FieldsOf<DateC> T>
void VisitFields(V& v, T& d) {
  v.Value("iDay", d.iDay);
  v.Value("bMonth", d.bMonth);
  v.Value("iYear", d.iYear);
  v.Value("bDayOfWeek", d.bDayOfWeek);
  v.Text("sText", d.sText, kDateTextCapacity);
}

template <class V, FieldsOf<TradeStatsC> T>
void VisitFields(V& v, T& r) {
  v.Object("Date", r.Date);
  v.Value("dHigh", r.dHigh);
  v.Value("dLow", r.dLow);
  v.Value("dClose", r.dClose);
  v.Value("liVolume", r.liVolume);
}

template <class V, FieldsOf<InsiderC> T>
void VisitFields(V& v, T& i) {
  v.Text("sInsiderName", i.sInsiderName, kInsiderNameCapacity);
  v.Value("dAvgAcquiredPrice", i.dAvgAcquiredPrice);
  v.Value("liRemaining", i.liRemaining);
  v.Object("InsiderTradeDate", i.InsiderTradeDate);
  v.Value("enLastKind", i.enLastKind);
  v.Value("dLastPrice", i.dLastPrice);
  v.Value("liLastVolume", i.liLastVolume);
}

template <class V, FieldsOf<StockC> T>
void VisitFields(V& v, T& s) {
  v.Text("sSymbol", s.sSymbol, kStockSymbolCapacity);
  // Objects gets the range alone, without a count, so a visitor that needs the length must take it
  // from the range.
  v.Objects("DailyRecords", s.DailyRecords);
  v.Objects("MonthlyRecords", s.MonthlyRecords);
  v.Value("dGameStart", s.dGameStart);
  v.Value("dLastTrade", s.dLastTrade);
  v.Value("dWeekHigh", s.dWeekHigh);
  v.Value("dWeekLow", s.dWeekLow);
  v.Value("dWeekClose", s.dWeekClose);
  v.Value("dYearHigh", s.dYearHigh);
  v.Value("dYearLow", s.dYearLow);
  v.Value("dYearClose", s.dYearClose);
  v.Value("d52WkHigh", s.d52WkHigh);
  v.Value("d52WkLow", s.d52WkLow);
  v.Value("liWeekVolume", s.liWeekVolume);
  v.Value("liYearVolume", s.liYearVolume);
  v.Value("li52WkVolume", s.li52WkVolume);
}

template <class V, FieldsOf<OptSeriesC> T>
void VisitFields(V& v, T& s) {
  v.Object("ExpiryDate", s.ExpiryDate);
  v.Object("LastTradeDate", s.LastTradeDate);
  v.Value("bIsPut", s.bIsPut);
  v.Value("dLastPremium", s.dLastPremium);
  v.Value("dStrike", s.dStrike);
  v.Value("liVolume", s.liVolume);
  v.Value("liOpenInterest", s.liOpenInterest);
  v.Value("liMultiplier", s.liMultiplier);
}

template <class V, FieldsOf<OptnSeriesCntrC> T>
void VisitFields(V& v, T& c) {
  // The class adds a level to the output: its series appear as an array under "Series", not
  // directly under the name of the member that holds them.
  v.Objects("Series", c.Series);
}

template <class V, FieldsOf<FinancialInfoC> T>
void VisitFields(V& v, T& f) {
  v.Texts("sLabels", f.sLabels, kStatementLabelCapacity);
  v.Value("dCurAssets", f.dCurAssets);
  v.Value("dOtherAssets", f.dOtherAssets);
  v.Value("dFixedAssets", f.dFixedAssets);
  v.Value("dCurLiabs", f.dCurLiabs);
  v.Value("dOtherLiabs", f.dOtherLiabs);
  v.Value("dLongTermDebt", f.dLongTermDebt);
  v.Value("dEquity", f.dEquity);
  v.Value("dOpRevenues", f.dOpRevenues);
  v.Value("dNonOpRevenues", f.dNonOpRevenues);
  v.Value("dOpExpenses", f.dOpExpenses);
  v.Value("dInterestExp", f.dInterestExp);
  v.Value("dIncomeTaxes", f.dIncomeTaxes);
  v.Value("dNetEarnings", f.dNetEarnings);
  v.Value("dDebtIntRate", f.dDebtIntRate);
  v.Value("dTaxRate", f.dTaxRate);
  v.Value("liSharesOut", f.liSharesOut);
}

// The name given to the visitor is the member's own, spelling included, and becomes the JSON key;
// changing "ffInAvergae" here would change the dump's output.
template <class V, FieldsOf<CompanyC> T>
void VisitFields(V& v, T& c) {
  v.Value("ffIsBullish", c.ffIsBullish);
  v.Value("ffInAvergae", c.ffInAvergae);
  v.Value("ffInIndex", c.ffInIndex);
  v.Value("ffTradesStock", c.ffTradesStock);
  // Spare fields are visited too, since they have their place in the file; leaving one out would
  // shift the fields after it for a visitor that follows the bytes.
  v.Value("ffSpare1", c.ffSpare1);
  v.Value("ffTradesStockOptions", c.ffTradesStockOptions);
  v.Value("ffSpare2", c.ffSpare2);
  v.Value("ffSpare3", c.ffSpare3);
  v.Value("ffPaysDividend", c.ffPaysDividend);
  v.Value("ffIsDefunct", c.ffIsDefunct);
  v.Value("dSpareRate", c.dSpareRate);
  v.Value("dLastDivPerShare", c.dLastDivPerShare);
  // Values with an en prefix go to the visitor as stored; no table here turns them into words.
  v.Value("enIndustry", c.enIndustry);
  v.Text("sName", c.sName, kCompanyNameCapacity);
  v.Text("sDescription", c.sDescription, kCompanyDescriptionCapacity);
  v.Object("Insider", c.Insider);
  v.Object("Stock", c.Stock);
  v.Object("EquityOptions", c.EquityOptions);
  v.Object("SpareDate", c.SpareDate);
  v.Object("LastDivDate", c.LastDivDate);
  v.Object("CurFinInfo", c.CurFinInfo);
  v.Object("PrevFinInfo", c.PrevFinInfo);
  v.Value("GoodNewsPoints", c.GoodNewsPoints);
  v.Value("BadNewsPoints", c.BadNewsPoints);
}

// Fields such as bIsPut, dStrike and ExpiryDate are visited whatever bIsIndex or bFinished says,
// so each record in a dump has the same keys.
template <class V, FieldsOf<TradeRecordC> T>
void VisitFields(V& v, T& t) {
  v.Value("dSpare1", t.dSpare1);
  v.Value("bFinished", t.bFinished);
  v.Value("enTradeKind", t.enTradeKind);
  v.Value("enTimeLimit", t.enTimeLimit);
  v.Value("enFillHow", t.enFillHow);
  v.Text("sSecurity", t.sSecurity, kSecurityCapacity);
  v.Text("sSymbol", t.sSymbol, kRecordSymbolCapacity);
  v.Value("dPriceLimit", t.dPriceLimit);
  v.Value("bOpenFilled", t.bOpenFilled);
  // The run from OpenDate to bOpenMailed has a matching run from SecDate to bSecMailed in the same
  // order; bOpenFilled has no partner in the second.
  v.Object("OpenDate", t.OpenDate);
  v.Value("liQuantity", t.liQuantity);
  v.Value("dPrice", t.dPrice);
  v.Value("dOpenComm", t.dOpenComm);
  v.Value("bOpenMailed", t.bOpenMailed);
  v.Object("SecDate", t.SecDate);
  v.Value("liSecQuantity", t.liSecQuantity);
  v.Value("dSecPrice", t.dSecPrice);
  v.Value("dSecComm", t.dSecComm);
  v.Value("bSecMailed", t.bSecMailed);
  v.Value("dMargin", t.dMargin);
  v.Value("dLoan", t.dLoan);
  v.Value("bIsIndex", t.bIsIndex);
  v.Value("bIsPut", t.bIsPut);
  v.Object("LastTradeDate", t.LastTradeDate);
  v.Object("ExpiryDate", t.ExpiryDate);
  v.Value("liMultiplier", t.liMultiplier);
  v.Value("dStrike", t.dStrike);
  v.Value("bSpare2", t.bSpare2);
  v.Value("iSeries", t.iSeries);
  v.Object("SpareDate", t.SpareDate);
  v.Value("liSpare3", t.liSpare3);
  v.Value("iSpare4", t.iSpare4);
}

template <class V, FieldsOf<AverageStatsC> T>
void VisitFields(V& v, T& a) {
  v.Value("dSum", a.dSum);
  v.Value("iCount", a.iCount);
  v.Value("dGameStart", a.dGameStart);
  // Plain doubles go through Values, so JSON shows a flat array here, where StockC's record lists
  // give arrays of objects. A NaN or infinity in the list becomes its string, while a finite
  // element stays a number.
  v.Values("DailyAverages", a.DailyAverages);
  v.Values("MonthlyAverages", a.MonthlyAverages);
}

template <class V, FieldsOf<LoanC> T>
void VisitFields(V& v, T& l) {
  v.Object("InterestDate", l.InterestDate);
  v.Value("enCredRate", l.enCredRate);
  v.Object("LoanDate", l.LoanDate);
  v.Value("dLoanPrin", l.dLoanPrin);
  v.Value("dLoanInt", l.dLoanInt);
  // The total is visited as its own value and is not summed from dLoanPrin and dLoanInt; a visitor
  // that changes those leaves it as it was.
  v.Value("dLoanTtl", l.dLoanTtl);
  v.Value("dArrears", l.dArrears);
  v.Value("dIntRate", l.dIntRate);
  v.Value("dNewIntRate", l.dNewIntRate);
  v.Value("dRepayPerMos", l.dRepayPerMos);
  v.Value("dNewRepayPerMos", l.dNewRepayPerMos);
}

template <class V, FieldsOf<BankerC> T>
void VisitFields(V& v, T& b) {
  v.Object("Loan", b.Loan);
}

template <class V, FieldsOf<StockCommC> T>
void VisitFields(V& v, T& c) {
  v.Value("dStockBase", c.dStockBase);
  v.Value("dStockComm1", c.dStockComm1);
  v.Value("dStockComm2", c.dStockComm2);
  v.Value("dStockComm3", c.dStockComm3);
  v.Value("dStockComm4", c.dStockComm4);
  v.Value("dStockComm5", c.dStockComm5);
  v.Value("dStockComm6", c.dStockComm6);
  v.Value("dStockMin", c.dStockMin);
  v.Value("dStockPriceForMin", c.dStockPriceForMin);
}

template <class V, FieldsOf<StockMarginC> T>
void VisitFields(V& v, T& m) {
  // Numbered fields are visited as separate values, not as a list, so JSON has the keys dMarg1 to
  // dMarg3. The commission classes around this one do the same.
  v.Value("dMarg1", m.dMarg1);
  v.Value("dMarg2", m.dMarg2);
  v.Value("dMarg3", m.dMarg3);
}

template <class V, FieldsOf<EqOpCommC> T>
void VisitFields(V& v, T& c) {
  v.Value("dEqOpBase", c.dEqOpBase);
  v.Value("dEqOpComm1", c.dEqOpComm1);
  v.Value("dEqOpComm2", c.dEqOpComm2);
  v.Value("dEqOpComm3", c.dEqOpComm3);
  v.Value("dEqOpComm4", c.dEqOpComm4);
  v.Value("dEqOpComm5", c.dEqOpComm5);
}

template <class V, FieldsOf<IdxOpCommC> T>
void VisitFields(V& v, T& c) {
  v.Value("dIdxOpBase", c.dIdxOpBase);
  v.Value("dIdxOpComm1", c.dIdxOpComm1);
}

// dTotalCommission is not stored.
template <class V, FieldsOf<BrokerC> T>
void VisitFields(V& v, T& b) {
  // A visitor that fills a BrokerC through these four groups leaves dTotalCommission untouched, so
  // code that needs it must set it another way.
  v.Object("StockComm", b.StockComm);
  v.Object("StockMargin", b.StockMargin);
  v.Object("EqOpComm", b.EqOpComm);
  v.Object("IdxOpComm", b.IdxOpComm);
}

template <class V, FieldsOf<EconomyC> T>
void VisitFields(V& v, T& e) {
  // Six pairs alternate, fDGO then fDGOp and so on to fRS and fRSp; listing the plain ones first
  // and the p ones after them would break the file order.
  v.Value("fDGO", e.fDGO);
  v.Value("fDGOp", e.fDGOp);
  v.Value("fHS", e.fHS);
  v.Value("fHSp", e.fHSp);
  v.Value("fCUR", e.fCUR);
  v.Value("fCURp", e.fCURp);
  v.Value("fAWW", e.fAWW);
  v.Value("fAWWp", e.fAWWp);
  v.Value("fCPI", e.fCPI);
  v.Value("fCPIp", e.fCPIp);
  v.Value("fRS", e.fRS);
  v.Value("fRSp", e.fRSp);
  v.Value("dQuarterSum", e.dQuarterSum);
  v.Value("dQuarterTotal", e.dQuarterTotal);
  v.Value("ffGrowth", e.ffGrowth);
  v.Value("iTrendMonths", e.iTrendMonths);
  v.Value("iGrowthMonths", e.iGrowthMonths);
  v.Value("iDeclineMonths", e.iDeclineMonths);
}

template <class V, FieldsOf<GovernmentC> T>
void VisitFields(V& v, T& g) {
  v.Value("dTaxGrossInc", g.dTaxGrossInc);
  v.Value("dTaxCapGain", g.dTaxCapGain);
  v.Value("dTaxDivInc", g.dTaxDivInc);
  v.Value("dBudBal", g.dBudBal);
  v.Value("dPrevYrBudBal", g.dPrevYrBudBal);
  v.Value("dNatDebt", g.dNatDebt);
  v.Value("CentBkPolicy", g.CentBkPolicy);
}

// The file holds dDivisor before dBase.
template <class V, FieldsOf<IndexStatsC> T>
void VisitFields(V& v, T& i) {
  v.Value("dSum", i.dSum);
  v.Value("dDivisor", i.dDivisor);
  v.Value("dBase", i.dBase);
  v.Values("DailyLevels", i.DailyLevels);
  v.Values("MonthlyLevels", i.MonthlyLevels);
  // The capacity belongs to the class, not to the field name: sName has one constant here and
  // others in CompanyC and PersonalInfoC, and sSymbol has others in StockC and TradeRecordC.
  v.Text("sName", i.sName, kIndexNameCapacity);
  v.Text("sSymbol", i.sSymbol, kIndexSymbolCapacity);
}

// iLastPersonalKind is not stored.
template <class V, FieldsOf<NewsC> T>
void VisitFields(V& v, T& n) {
  v.Value("iCompanyIndex", n.iCompanyIndex);
  v.Value("iHistoryPos", n.iHistoryPos);
  v.Text("sText", n.sText, kNewsTextCapacity);
  // Lines takes no capacity, because the format fixes a line's size; the JSON writer passes
  // kLineCapacity on to Texts and shows the lines as a plain array.
  v.Lines("History", n.History);
  v.Lines("Sentences", n.Sentences);
}

// dMaxMosInc is not stored.
template <class V, FieldsOf<PersonalInfoC> T>
void VisitFields(V& v, T& p) {
  // Two objects that differ in dMaxMosInc alone look equal to a visitor that compares them.
  v.Text("sName", p.sName, kPersonalNameCapacity);
  v.Value("enStressTol", p.enStressTol);
  v.Value("bAdeqIns", p.bAdeqIns);
  v.Value("dMosInc", p.dMosInc);
  v.Value("dMosExp", p.dMosExp);
  v.Value("dGameGrossInc", p.dGameGrossInc);
  v.Value("dAvailCash", p.dAvailCash);
  v.Value("dCapGains", p.dCapGains);
  v.Value("dYearCapGains", p.dYearCapGains);
  v.Value("dIncTaxPaid", p.dIncTaxPaid);
  v.Value("dDivInc", p.dDivInc);
  v.Value("enInvExp", p.enInvExp);
  v.Value("enInvConf", p.enInvConf);
  v.Value("enStressLevel", p.enStressLevel);
  v.Value("iLosingTrades", p.iLosingTrades);
  v.Value("iProfitableTrades", p.iProfitableTrades);
  v.Value("iBreakEvenTrades", p.iBreakEvenTrades);
}

template <class V, FieldsOf<GamePrefsC> T>
void VisitFields(V& v, T& p) {
  v.Value("dDayStepTime", p.dDayStepTime);
  v.Value("dAutoSaveTime", p.dAutoSaveTime);
  v.Value("dSinceAutoSave", p.dSinceAutoSave);
  v.Value("enAutoSave", p.enAutoSave);
  v.Value("bSoundEffects", p.bSoundEffects);
  v.Value("bVisualEffects", p.bVisualEffects);
}

template <class V, FieldsOf<TickerC> T>
void VisitFields(V& v, T& t) {
  v.Value("iIndex", t.iIndex);
  v.Value("iCount", t.iCount);
  v.Value("bRandomMode", t.bRandomMode);
  v.Text("sText", t.sText, kTickerTextCapacity);
  v.Lines("History", t.History);
}

template <class V, FieldsOf<TimerC> T>
void VisitFields(V& v, T& t) {
  v.Value("dLastDayTime", t.dLastDayTime);
  v.Value("dNowTime", t.dNowTime);
  v.Object("Today", t.Today);
  // bHolidaySet follows as a plain value and does not choose between the lists: both are visited
  // either way.
  v.Objects("HolidaysA", t.HolidaysA);
  v.Objects("HolidaysB", t.HolidaysB);
  v.Value("bHolidaySet", t.bHolidaySet);
  v.Value("iDaysPlayed", t.iDaysPlayed);
  v.Value("iWeeksPlayed", t.iWeeksPlayed);
  v.Value("iYearsPlayed", t.iYearsPlayed);
  v.Value("liDayLength", t.liDayLength);
  v.Value("enTickerSpeed", t.enTickerSpeed);
  v.Value("bWeekendTrading", t.bWeekendTrading);
}

// Not part of GameState's own list: DumpJson passes the header to Object first and then visits the
// state, which puts "GameIdHeader" ahead of Companies in the output.
template <class V, FieldsOf<GameIdHeader> T>
void VisitFields(V& v, T& h) {
  v.Value("dVersion", h.dVersion);
  v.Text("sGameId", h.sGameId, kGameIdCapacity);
  v.Text("sTag", h.sTag, kGameTagCapacity);
  v.Text("sGameNumber", h.sGameNumber, kGameNumberCapacity);
}

// The game state after the header, in file order.
template <class V, FieldsOf<GameState> T>
void VisitFields(V& v, T& s) {
  v.Objects("Companies", s.Companies);
  v.Objects("TradeRecords", s.TradeRecords);
  // From here on the parts are held through pointers and dereferenced unchecked, so a state must
  // have each part in place before it is visited. The visitor gets the object, not the pointer,
  // which is what lets Object find the part's overload.
  v.Object("AverageStats", *s.AverageStats);
  v.Object("Bank", *s.Bank);
  v.Object("Broker", *s.Broker);
  v.Object("Economy", *s.Economy);
  v.Object("Government", *s.Government);
  v.Object("IndexStats", *s.IndexStats);
  v.Object("IndexOptions", *s.IndexOptions);
  v.Object("News", *s.News);
  v.Object("PersonalInfo", *s.PersonalInfo);
  v.Object("Prefs", *s.Prefs);
  v.Object("Ticker", *s.Ticker);
  v.Object("Timer", *s.Timer);
}
