#pragma once
// The player's personal finances: income, expenses, the available cash that
// pays for every trade, the game's totals, trade counts and three judgements.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/saved_fields.h"

class GovernmentC;

inline constexpr std::size_t kPersonalNameCapacity = 31;
inline constexpr std::size_t kPersonalInfoRecordSize = 107;

// The judgement scale of experience and confidence.
enum Judgement : std::uint8_t { kBelowAverage = 0, kAverage = 1, kAboveAverage = 2 };
// Stress tolerance and level.
enum StressLevel : std::uint8_t { kStressLow = 0, kStressAverage = 1, kStressHigh = 2 };

// What the raise rule made of a newly entered monthly income: the income
// that holds and, when it differs from what was typed, the message telling
// the player why (empty otherwise).
struct IncomeChange {
  double dIncome = 0;
  std::string sMessage;
};

class PersonalInfoC {
 public:
  std::string sName = "Player";
  std::uint8_t enStressTol = kStressAverage;
  std::uint8_t bAdeqIns = 0;
  double dMosInc = 2500;
  double dMaxMosInc = 20000;  // no operation changes it; not saved
  double dMosExp = 1500;
  double dGameGrossInc = 3000;
  double dAvailCash = 10000;
  double dCapGains = 0;
  double dYearCapGains = 0;
  double dIncTaxPaid = 0;
  double dDivInc = 0;
  std::uint8_t enInvExp = kAverage;
  std::uint8_t enInvConf = kAverage;
  std::uint8_t enStressLevel = kStressAverage;
  std::int16_t iLosingTrades = 0;
  std::int16_t iProfitableTrades = 0;
  std::int16_t iBreakEvenTrades = 0;

  // Re-judges the player, pays the month's income and takes the expenses
  // and the income tax from the cash.
  void MonthlyUpdate(int yearsPlayed, const GovernmentC& government);
  // Charges the year's capital-gains tax and starts a new tax year. Runs
  // after the government's yearly update, so the new year's rate applies.
  void YearlyUpdate(const GovernmentC& government);
  // Books the realized profit (negative for a loss) of a closed position.
  void RecordTradeResult(double profit);
  // Recomputes confidence and, from it, the level of stress.
  void UpdateStress(int yearsPlayed);

  // The raise rule of the Personal Information window: from the income when
  // the window opened, a typed income (and its text as typed) becomes the new
  // dMosInc, capped at a 20 % raise or at dMaxMosInc.
  IncomeChange ApplyIncomeChange(double openingIncome, double typedIncome, const std::string& typedText);

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("PersonalInfoC",
                      SavedText<kPersonalNameCapacity>("sName", &PersonalInfoC::sName),
                      SavedU8("enStressTol", &PersonalInfoC::enStressTol),
                      SavedU8("bAdeqIns", &PersonalInfoC::bAdeqIns),
                      SavedReal("dMosInc", &PersonalInfoC::dMosInc),
                      SavedReal("dMosExp", &PersonalInfoC::dMosExp),
                      SavedReal("dGameGrossInc", &PersonalInfoC::dGameGrossInc),
                      SavedReal("dAvailCash", &PersonalInfoC::dAvailCash),
                      SavedReal("dCapGains", &PersonalInfoC::dCapGains),
                      SavedReal("dYearCapGains", &PersonalInfoC::dYearCapGains),
                      SavedReal("dIncTaxPaid", &PersonalInfoC::dIncTaxPaid),
                      SavedReal("dDivInc", &PersonalInfoC::dDivInc),
                      SavedU8("enInvExp", &PersonalInfoC::enInvExp),
                      SavedU8("enInvConf", &PersonalInfoC::enInvConf),
                      SavedU8("enStressLevel", &PersonalInfoC::enStressLevel),
                      SavedI16("iLosingTrades", &PersonalInfoC::iLosingTrades),
                      SavedI16("iProfitableTrades", &PersonalInfoC::iProfitableTrades),
                      SavedI16("iBreakEvenTrades", &PersonalInfoC::iBreakEvenTrades));
    // clang-format on
  }

 private:
  void UpdateExperience();
  void UpdateConfidence();
};
static_assert(SavedRecordSize<PersonalInfoC>() == kPersonalInfoRecordSize);

// "Below average", "Average" or "Above average".
const char* JudgementText(std::uint8_t judgement);
// The level of stress a stress tolerance leads one to expect: a high
// tolerance gives "Below average", a low one "Above average".
const char* StressLevelTextForTolerance(std::uint8_t tolerance);
