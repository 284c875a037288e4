#pragma once
// The national economy: six monthly indicators with their previous month's
// values, and a growth or decline trend that changes month by month.
#include <cstddef>
#include <cstdint>

#include "core/saved_fields.h"

struct GameContext;

inline constexpr std::size_t kEconomyRecordSize = 119;

class EconomyC {
 public:
  // Starts from the base indicators and runs one monthly update, so a new
  // game shows the base values as the previous month.
  explicit EconomyC(GameContext& context);

  double fDGO = 202.3;  // durable goods orders, billions
  double fDGOp = 202.3;
  double fHS = 116.7;  // housing starts, thousands
  double fHSp = 116.7;
  double fCUR = 10.3;  // civilian unemployment rate, percent
  double fCURp = 10.3;
  double fAWW = 37.5;  // average work week, hours
  double fAWWp = 37.5;
  double fCPI = 100.0;  // consumer price index
  double fCPIp = 100.0;
  double fRS = 530.9;  // retail sales, billions
  double fRSp = 530.9;
  double dQuarterSum = 0.0;
  double dQuarterTotal = 0.0;
  std::uint8_t ffGrowth = 0;  // 1 growth, 0 decline
  std::int16_t iTrendMonths = 1;
  std::int16_t iGrowthMonths = 0;
  std::int16_t iDeclineMonths = 0;

  void MonthlyUpdate(GameContext& context);
  void QuarterlyUpdate();
  // Clears the year's growth and decline month counts.
  void YearlyReset();

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("EconomyC", SavedReal("fDGO", &EconomyC::fDGO),
                      SavedReal("fDGOp", &EconomyC::fDGOp), SavedReal("fHS", &EconomyC::fHS),
                      SavedReal("fHSp", &EconomyC::fHSp), SavedReal("fCUR", &EconomyC::fCUR),
                      SavedReal("fCURp", &EconomyC::fCURp), SavedReal("fAWW", &EconomyC::fAWW),
                      SavedReal("fAWWp", &EconomyC::fAWWp), SavedReal("fCPI", &EconomyC::fCPI),
                      SavedReal("fCPIp", &EconomyC::fCPIp), SavedReal("fRS", &EconomyC::fRS),
                      SavedReal("fRSp", &EconomyC::fRSp),
                      SavedReal("dQuarterSum", &EconomyC::dQuarterSum),
                      SavedReal("dQuarterTotal", &EconomyC::dQuarterTotal),
                      SavedU8("ffGrowth", &EconomyC::ffGrowth),
                      SavedI16("iTrendMonths", &EconomyC::iTrendMonths),
                      SavedI16("iGrowthMonths", &EconomyC::iGrowthMonths),
                      SavedI16("iDeclineMonths", &EconomyC::iDeclineMonths));
    // clang-format on
  }

 private:
  void Grow();
  void DeclineMildly();
  void DeclineSharply();
  void MoveTrend(std::uint8_t drawnTrend);
};
static_assert(SavedRecordSize<EconomyC>() == kEconomyRecordSize);
