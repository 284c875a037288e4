/*
 * Keeps the player's cash, running totals and judgements in step with income, taxes and closed
 * trades. Trade results feed the counts and the year's gains; these decide confidence, and
 * confidence together with the years played decides stress. The monthly update refreshes the
 * judgements before it moves money, and the yearly one taxes the gains and clears them.
 */
#include "economy/personal_info.h"

#include <cmath>

#include "core/number_text.h"
#include "economy/government.h"

namespace {

// More closed trades than this make an experienced investor.
constexpr int kExperiencedTradeCount = 50;
constexpr double kConfidentYearGains = 25000;
// RaiseCappedMessage spells this out as 20%, so change both together.
constexpr double kRaiseFactor = 1.2;
constexpr double kLowestCappedIncome = 2500;

std::string RaiseCappedMessage(const std::string& typedText, double capped) {
  return "$" + typedText + " per month, huh?! That's quite an\n" + "increase. How about a 20% increase for now.\n" +
         "Your monthly income will be set to $" + FloatToText(capped);
}

std::string AboveMaximumMessage(const std::string& typedText, double maximum) {
  return "$" + typedText + " per month, huh?! Sure. Right.\n" + "Maximum monthly income is $" + FloatToText(maximum) +
         "!\n" + "You're monthly income will be set to that\n" + "amount. (Unless, of course, you know the\n" +
         "undocumented hotkey to get more.)";
}

}  // namespace

void PersonalInfoC::UpdateExperience() {
  // Break-even trades do not count, and 50 trades are not yet enough. Nothing here lowers the
  // experience again.
  if (static_cast<int>(iLosingTrades) + iProfitableTrades > kExperiencedTradeCount) enInvExp = kAboveAverage;
}

void PersonalInfoC::UpdateConfidence() {
  if (iLosingTrades > iProfitableTrades) {
    if (dYearCapGains > kConfidentYearGains) {
      enInvConf = kAboveAverage;
    } else if (dYearCapGains > 0) {
      enInvConf = kAverage;
    } else {
      enInvConf = kBelowAverage;
    }
  } else {
    // A tie comes here as well, so a new player with no trades and no gains is average.
    enInvConf = dYearCapGains > 0 ? kAboveAverage : kAverage;
  }
}

void PersonalInfoC::UpdateStress(int yearsPlayed) {
  // Stress is derived from confidence, so confidence has to be current first. Above-average
  // confidence in year 3 still gives average stress, as the low level needs 5 years.
  UpdateConfidence();
  if (enInvConf == kBelowAverage && yearsPlayed >= 10) {
    enStressLevel = kStressHigh;
  } else if (enInvConf == kAboveAverage && yearsPlayed >= 5) {
    enStressLevel = kStressLow;
  } else {
    enStressLevel = kStressAverage;
  }
}

void PersonalInfoC::MonthlyUpdate(int yearsPlayed, const GovernmentC& government) {
  UpdateExperience();
  UpdateStress(yearsPlayed);
  dGameGrossInc += dMosInc;
  const double tax = government.IncomeTax(dMosInc);
  // Nothing stops the cash from going below zero here.
  dAvailCash = dAvailCash + dMosInc - dMosExp - tax;
  dIncTaxPaid += tax;
}

void PersonalInfoC::YearlyUpdate(const GovernmentC& government) {
  // Tax before the reset below. A net loss is taxed 0 and then dropped, not carried into the next
  // year; dCapGains keeps the lifetime total.
  dAvailCash -= government.CapitalGainsTax(dYearCapGains);
  dYearCapGains = 0;
}

void PersonalInfoC::RecordTradeResult(double profit) {
  if (profit > 0) {
    ++iProfitableTrades;
  } else if (profit < 0) {
    ++iLosingTrades;
  } else {
    ++iBreakEvenTrades;
  }
  dYearCapGains += profit;
  dCapGains += profit;
}

IncomeChange PersonalInfoC::ApplyIncomeChange(double openingIncome, double typedIncome, const std::string& typedText) {
  IncomeChange change{typedIncome, {}};
  // Measured from the opening income, not dMosInc, so repeated entries against the same opening
  // income cannot compound the raise.
  const double raiseLimit = kRaiseFactor * openingIncome;
  // From 3001 the limit is 3601.2, so a typed 5000 becomes 3601. From 18000 the limit of 21600
  // exceeds the maximum of 20000, so only the maximum applies. Opening incomes below 2500 may rise
  // freely up to that maximum.
  if (raiseLimit < typedIncome && raiseLimit < dMaxMosInc && openingIncome >= kLowestCappedIncome) {
    change.dIncome = std::trunc(raiseLimit);
    change.sMessage = RaiseCappedMessage(typedText, change.dIncome);
  } else if (typedIncome > dMaxMosInc) {
    change.dIncome = dMaxMosInc;
    change.sMessage = AboveMaximumMessage(typedText, dMaxMosInc);
  }
  dMosInc = change.dIncome;
  return change;
}

const char* JudgementText(std::uint8_t judgement) {
  switch (judgement) {
    case kBelowAverage: return "Below average";
    case kAboveAverage: return "Above average";
    default: return "Average";
  }
}

const char* StressLevelTextForTolerance(std::uint8_t tolerance) {
  switch (tolerance) {
    case kStressHigh: return JudgementText(kBelowAverage);
    case kStressLow: return JudgementText(kAboveAverage);
    default: return JudgementText(kAverage);
  }
}
