#include "market/company.h"

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/timer.h"
#include "economy/economy.h"

namespace {

const char* const kIndustryNames[] = {
    "Automotive", "Chemicals", "Communications", "Consumer",   "Entertainment",
    "Financial",  "Forestry",  "High Tech",      "Holding",    "Manufacturing",
    "Mining",     "Oil & Gas", "Other",          "Publishing", "Real Estate",
    "Retail",     "Transportation", "Utilities"};

bool ReadFlag(BinaryReader& in) { return in.U8() != 0; }

void WriteFlag(BinaryWriter& out, bool flag) { out.U8(flag ? 1 : 0); }

}  // namespace

CompanyC::CompanyC(GameContext& context) : Stock(context) {}

void CompanyC::EndOfDay(const TimerC& timer) {
  if (ffTradesStock) Stock.DailyRoll(timer);
}

bool CompanyC::RollOptionSeries(const TimerC& timer) {
  return ffTradesStockOptions && EquityOptions.RollSeries(timer, PreviousClosesOf(Stock.DailyRecords));
}

void CompanyC::WeekEnd() {
  if (ffTradesStock) Stock.WeeklyReset();
}

void CompanyC::MonthEnd(const TimerC& timer) {
  if (ffTradesStock) Stock.MonthlyRoll(timer);
  GoodNewsPoints = 0;
  BadNewsPoints = 0;
}

void CompanyC::YearEnd(const EconomyC& economy) {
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
  company.PrevFinInfo.CopyFrom(company.CurFinInfo);
  company.CurFinInfo.ApplyResultClass(
      AnnualResultClass(company.NewsBalance(), economy.ffGrowth == 1, economy.iTrendMonths,
                        economy.iGrowthMonths, economy.iDeclineMonths));
}

void CompanyC::Load(BinaryReader& in) {
  ffIsBullish = ReadFlag(in);
  ffInAvergae = ReadFlag(in);
  ffInIndex = ReadFlag(in);
  ffTradesStock = ReadFlag(in);
  ffSpare1 = ReadFlag(in);
  ffTradesStockOptions = ReadFlag(in);
  ffSpare2 = ReadFlag(in);
  ffSpare3 = ReadFlag(in);
  ffPaysDividend = ReadFlag(in);
  ffIsDefunct = ReadFlag(in);
  dSpareRate = in.F64();
  dLastDivPerShare = in.F64();
  enIndustry = in.U8();
  sName = in.Text(kCompanyNameCapacity);
  sDescription = in.Text(kCompanyDescriptionCapacity);
  Insider.Load(in);
  Stock.Load(in);
  EquityOptions.Load(in);
  SpareDate.Load(in);
  LastDivDate.Load(in);
  CurFinInfo.Load(in);
  PrevFinInfo.Load(in);
  GoodNewsPoints = in.I16();
  BadNewsPoints = in.I16();
}

void CompanyC::Save(BinaryWriter& out) const {
  WriteFlag(out, ffIsBullish);
  WriteFlag(out, ffInAvergae);
  WriteFlag(out, ffInIndex);
  WriteFlag(out, ffTradesStock);
  WriteFlag(out, ffSpare1);
  WriteFlag(out, ffTradesStockOptions);
  WriteFlag(out, ffSpare2);
  WriteFlag(out, ffSpare3);
  WriteFlag(out, ffPaysDividend);
  WriteFlag(out, ffIsDefunct);
  out.F64(dSpareRate);
  out.F64(dLastDivPerShare);
  out.U8(enIndustry);
  out.Text(sName, kCompanyNameCapacity);
  out.Text(sDescription, kCompanyDescriptionCapacity);
  Insider.Save(out);
  Stock.Save(out);
  EquityOptions.Save(out);
  SpareDate.Save(out);
  LastDivDate.Save(out);
  CurFinInfo.Save(out);
  PrevFinInfo.Save(out);
  out.I16(GoodNewsPoints);
  out.I16(BadNewsPoints);
}

CompanyC* CompanyNamed(const std::vector<std::unique_ptr<CompanyC>>& companies,
                       const std::string& name) {
  for (const auto& company : companies)
    if (company->sName == name) return company.get();
  return nullptr;
}

CompanyC* CompanyWithSymbol(const std::vector<std::unique_ptr<CompanyC>>& companies,
                            const std::string& symbol) {
  for (const auto& company : companies)
    if (company->Stock.sSymbol == symbol) return company.get();
  return nullptr;
}
