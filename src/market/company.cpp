/*
 * Passes each calendar step on to the company's stock, option series and statements, with the
 * trading flags deciding which parts take part. The news points gathered during a month feed the
 * annual result and are cleared by MonthEnd.
 */
#include "market/company.h"

#include "core/game_context.h"
#include "core/timer.h"
#include "economy/economy.h"

namespace {

const char* const kIndustryNames[] = {"Automotive", "Chemicals",      "Communications", "Consumer",   "Entertainment",
                                      "Financial",  "Forestry",       "High Tech",      "Holding",    "Manufacturing",
                                      "Mining",     "Oil & Gas",      "Other",          "Publishing", "Real Estate",
                                      "Retail",     "Transportation", "Utilities"};

}  // namespace

CompanyC::CompanyC(GameContext& context) : Stock(context) {}

void CompanyC::EndOfDay(const TimerC& timer) {
  if (ffTradesStock) Stock.DailyRoll(timer);
}

bool CompanyC::RollOptionSeries(const TimerC& timer) {
  // Without the options flag the series are left untouched and the result is false.
  return ffTradesStockOptions && EquityOptions.RollSeries(timer, PreviousClosesOf(Stock.DailyRecords));
}

void CompanyC::WeekEnd() {
  if (ffTradesStock) Stock.WeeklyReset();
}

void CompanyC::MonthEnd(const TimerC& timer) {
  if (ffTradesStock) Stock.MonthlyRoll(timer);
  // Cleared even for a company whose stock does not trade.
  GoodNewsPoints = 0;
  BadNewsPoints = 0;
}

void CompanyC::YearEnd(const EconomyC& economy) {
  // Reads the news balance, so the month's news counts only if MonthEnd has not cleared it yet.
  AnnualResult(*this, economy);
  if (ffTradesStock) Stock.YearlyReset();
}

void CompanyC::FiftyTwoWeekEnd() {
  if (ffTradesStock) Stock.FiftyTwoWeekReset();
}

std::string CompanyC::IndustryName(int code) {
  if (code < 0 || code >= static_cast<int>(std::size(kIndustryNames))) return "Unknown";
  return kIndustryNames[code];
}

void AnnualResult(CompanyC& company, const EconomyC& economy) {
  // The copy has to come first, because the result class then changes the current statement in
  // place.
  company.PrevFinInfo.CopyFrom(company.CurFinInfo);
  company.CurFinInfo.ApplyResultClass(AnnualResultClass(company.NewsBalance(), economy.ffGrowth == 1,
                                                        economy.iTrendMonths, economy.iGrowthMonths,
                                                        economy.iDeclineMonths));
}

// The list keeps ownership; the pointer is good only while the company stays in it.
CompanyC* CompanyNamed(const std::vector<std::unique_ptr<CompanyC>>& companies, const std::string& name) {
  for (const auto& company : companies)
    if (company->sName == name) return company.get();
  return nullptr;
}

CompanyC* CompanyWithSymbol(const std::vector<std::unique_ptr<CompanyC>>& companies, const std::string& symbol) {
  for (const auto& company : companies)
    if (company->Stock.sSymbol == symbol) return company.get();
  return nullptr;
}
