/*
 * Moves six economic indicators one month at a time, growing or declining by the trend held in
 * ffGrowth. Each month draws 0 or 1 once; the draw sets how steep a decline is, then feeds the
 * trend for the next month. Quarterly sums weigh fRS by that trend and its length.
 */
#include "economy/economy.h"

#include "core/game_context.h"
#include "core/rounding.h"

namespace {

// A trend never lasts this many months: the month that would reach it flips.
constexpr std::int16_t kTrendMonthsLimit = 36;
constexpr double kMaxWorkWeek = 40.0;
constexpr double kWorkWeekAfterOvertime = 38.75;
constexpr double kMaxUnemployment = 25.0;
constexpr double kMinWorkWeek = 23.0;

void Lower(double& value, double rate) { value = value - value * rate; }
void Raise(double& value, double rate) { value = value + value * rate; }

}  // namespace

EconomyC::EconomyC(GameContext& context) { MonthlyUpdate(context); }

void EconomyC::MonthlyUpdate(GameContext& context) {
  fDGOp = fDGO;
  fHSp = fHS;
  fCURp = fCUR;
  fAWWp = fAWW;
  fCPIp = fCPI;
  fRSp = fRS;

  context.Reseed();
  const int b = context.Random(2);

  if (ffGrowth == 1) {
    Grow();
  } else {
    // A draw of 1 declines mildly now and turns to growth next month.
    if (b == 1) {
      DeclineMildly();
    } else {
      DeclineSharply();
    }
    if (fCUR > kMaxUnemployment) fCUR = kMaxUnemployment;
    if (fAWW < kMinWorkWeek) fAWW = kMinWorkWeek;
  }

  // Rounding goes up, so a small fall can vanish: 2.00 lowered by 1% to 1.98 returns to 2.00.
  for (double* indicator : {&fDGO, &fHS, &fCUR, &fAWW, &fCPI, &fRS}) {
    *indicator = RoundUpToTwentieth(*indicator);
  }

  MoveTrend(static_cast<std::uint8_t>(b));
}

void EconomyC::Grow() {
  fDGO = fDGO * 1.00175;
  fHS = fHS * 1.001;
  Lower(fCUR, 0.0075);
  fAWW = fAWW * 1.005;
  fCPI = fCPI * 1.0075;
  fRS = fRS * 1.005;
  if (fAWW > kMaxWorkWeek) fAWW = kWorkWeekAfterOvertime;
}

void EconomyC::DeclineMildly() {
  Lower(fDGO, 0.00175);
  Lower(fHS, 0.001);
  Raise(fCUR, 0.0075);
  Lower(fAWW, 0.005);
  Lower(fRS, 0.005);
}

void EconomyC::DeclineSharply() {
  Lower(fDGO, 0.01);
  Lower(fHS, 0.03);
  Raise(fCUR, 0.015);
  Lower(fAWW, 0.01);
  Lower(fCPI, 0.0075);
  Lower(fRS, 0.01);
}

void EconomyC::MoveTrend(std::uint8_t drawnTrend) {
  if (drawnTrend == ffGrowth) {
    ++iTrendMonths;
  } else {
    iTrendMonths = 1;
  }
  ffGrowth = drawnTrend;
  // The flipped month is the first of the new trend and is counted for it below.
  if (iTrendMonths >= kTrendMonthsLimit) {
    ffGrowth = ffGrowth == 1 ? 0 : 1;
    iTrendMonths = 1;
  }
  if (ffGrowth == 1) {
    ++iGrowthMonths;
  } else {
    ++iDeclineMonths;
  }
}

void EconomyC::QuarterlyUpdate() {
  // The total takes in the whole running sum each time: from zero, two quarters at fRS 10 here
  // give sums 35 and 70, totals 52.5 and 157.5.
  if (iTrendMonths < 3) {
    dQuarterSum += fRS * 3.5;
    dQuarterTotal += dQuarterSum * 1.5;
  } else if (ffGrowth == 1) {
    dQuarterSum += fRS * 4.0;
    dQuarterTotal += dQuarterSum * 1.6;
  } else {
    dQuarterSum += fRS * 3.0;
    dQuarterTotal += dQuarterSum * 1.4;
  }
}

void EconomyC::YearlyReset() {
  iGrowthMonths = 0;
  iDeclineMonths = 0;
}
