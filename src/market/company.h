#pragma once
// A listed company: its flags, names, insider, stock, equity option series,
// two annual statements and this month's news points.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/saved_fields.h"
#include "market/financial_info.h"
#include "market/insider.h"
#include "market/stock.h"
#include "options/optn_series_cntr.h"

struct GameContext;
class TimerC;
class EconomyC;

inline constexpr std::size_t kCompanyNameCapacity = 31;
inline constexpr std::size_t kCompanyDescriptionCapacity = 241;
inline constexpr std::size_t kCompanyRecordSize = 12321;

class CompanyC {
 public:
  // A company with every default; reading a company record overwrites all of it.
  explicit CompanyC(GameContext& context);

  bool ffIsBullish = true;  // drifts up rather than down on a news balance of 0 or 1
  bool ffInAvergae = true;  // counts in the stock average
  bool ffInIndex = true;    // counts in the composite index
  bool ffTradesStock = true;
  bool ffSpare1 = false;
  bool ffTradesStockOptions = true;
  bool ffSpare2 = false;
  bool ffSpare3 = false;
  bool ffPaysDividend = true;  // shown only; no dividend is ever paid
  bool ffIsDefunct = false;
  double dSpareRate = 1.5;
  double dLastDivPerShare = 0.0;  // shown only
  std::uint8_t enIndustry = 7;
  std::string sName = "No name yet";
  std::string sDescription = "No description yet.";
  InsiderC Insider;
  StockC Stock;
  OptnSeriesCntrC EquityOptions;
  DateC SpareDate{31, 12, 0, 2};
  DateC LastDivDate{0, 1, 0, 2};  // shown only
  FinancialInfoC CurFinInfo;      // the last completed year
  FinancialInfoC PrevFinInfo;     // the year before
  std::int16_t GoodNewsPoints = 0;
  std::int16_t BadNewsPoints = 0;

  // Good-news points minus bad-news points of this month.
  int NewsBalance() const { return GoodNewsPoints - BadNewsPoints; }

  // The stock's daily roll at the end of a trading day.
  void EndOfDay(const TimerC& timer);
  // The equity options' daily roll, on the closes of the five trading days
  // before today: it runs once the day that ended has its close completed.
  // Returns whether the series rolled.
  bool RollOptionSeries(const TimerC& timer);
  void WeekEnd();
  // The stock's monthly roll; the news points start again at 0.
  void MonthEnd(const TimerC& timer);
  // The statements' annual result, then the stock's yearly reset.
  void YearEnd(const EconomyC& economy);
  void FiftyTwoWeekEnd();

  // "Automotive" .. "Utilities" for codes 0..17, otherwise "Unknown".
  static std::string IndustryName(int code);

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("CompanyC", SavedFlag("ffIsBullish", &CompanyC::ffIsBullish),
                      SavedFlag("ffInAvergae", &CompanyC::ffInAvergae),
                      SavedFlag("ffInIndex", &CompanyC::ffInIndex),
                      SavedFlag("ffTradesStock", &CompanyC::ffTradesStock),
                      SavedFlag("ffSpare1", &CompanyC::ffSpare1),
                      SavedFlag("ffTradesStockOptions", &CompanyC::ffTradesStockOptions),
                      SavedFlag("ffSpare2", &CompanyC::ffSpare2),
                      SavedFlag("ffSpare3", &CompanyC::ffSpare3),
                      SavedFlag("ffPaysDividend", &CompanyC::ffPaysDividend),
                      SavedFlag("ffIsDefunct", &CompanyC::ffIsDefunct),
                      SavedReal("dSpareRate", &CompanyC::dSpareRate),
                      SavedReal("dLastDivPerShare", &CompanyC::dLastDivPerShare),
                      SavedU8("enIndustry", &CompanyC::enIndustry),
                      SavedText<kCompanyNameCapacity>("sName", &CompanyC::sName),
                      SavedText<kCompanyDescriptionCapacity>("sDescription", &CompanyC::sDescription),
                      SavedRecord("Insider", &CompanyC::Insider),
                      SavedRecord("Stock", &CompanyC::Stock),
                      SavedRecord("EquityOptions", &CompanyC::EquityOptions),
                      SavedRecord("SpareDate", &CompanyC::SpareDate),
                      SavedRecord("LastDivDate", &CompanyC::LastDivDate),
                      SavedRecord("CurFinInfo", &CompanyC::CurFinInfo),
                      SavedRecord("PrevFinInfo", &CompanyC::PrevFinInfo),
                      SavedI16("GoodNewsPoints", &CompanyC::GoodNewsPoints),
                      SavedI16("BadNewsPoints", &CompanyC::BadNewsPoints));
    // clang-format on
  }
};
static_assert(SavedRecordSize<CompanyC>() == kCompanyRecordSize);

// The yearly step of a company's statements: the previous statement takes
// the current one's figures, and the current one gets the year's result class.
void AnnualResult(CompanyC& company, const EconomyC& economy);

// The first listed company with that name; nullptr when none has it.
CompanyC* CompanyNamed(const std::vector<std::unique_ptr<CompanyC>>& companies, const std::string& name);
// The first listed company with that ticker symbol; nullptr when none has it.
CompanyC* CompanyWithSymbol(const std::vector<std::unique_ptr<CompanyC>>& companies, const std::string& symbol);
