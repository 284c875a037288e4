/*
 * Keeps one loan's debt, repayments and offered terms in step. Interest is brought up to today
 * before a payment or borrowing changes the principal, since it is reckoned on the principal for
 * the whole time since InterestDate. MonthlyRepayment and MakePayment both pay through
 * ApplyPayment. The monthly result moves the credit rating, the rating shapes the offer, and
 * Borrow puts the whole debt on that offer, so the offer must be worked out before Borrow.
 */
#include "bank/loan.h"

#include "core/game_context.h"
#include "core/host.h"
#include "core/number_text.h"
#include "core/rounding.h"

namespace {

constexpr double kMinimumPayment = 25;
constexpr int kDaysBeforeFirstRepayment = 30;
constexpr double kIncomeMultipleLimit = 5;
constexpr double kLowestRate = 8;
constexpr double kHighestRate = 30;

}  // namespace

BankResult RefuseWith(HostInterface& host, const std::string& text, const std::string& caption) {
  host.ShowInformation(text, caption);
  return {false, text};
}

LoanC::LoanC() : InterestDate(0, 1, 0, 1), LoanDate(0, 1, 0, 1) {}

// Only dLoanPrin earns interest. At 1000 and 10 percent, 30 days give 8.219, rounded up to 8.25;
// thirty daily accruals would each round 0.274 up to 0.30 and reach 9.00.
double LoanC::InterestSince(const DateC& today) const {
  const int days = today.DaysSince(InterestDate);
  return RoundUpToTwentieth(days * (dLoanPrin * dIntRate / 100) / 365);
}

void LoanC::AccrueInterest(const DateC& today) {
  dLoanInt += InterestSince(today);
  InterestDate = today;
  dLoanTtl = dLoanPrin + dLoanInt;
}

// A total of 1000 at 5 percent without arrears gives 50; a total of 300 gives 15, raised to 25;
// arrears of 990 on the 1000 give 1040, cut to 1000.
double LoanC::PaymentDue() const {
  const double due = dLoanTtl * dRepayPerMos / 100 + dArrears;
  if (dLoanTtl <= kMinimumPayment) return dLoanTtl;
  if (dLoanTtl <= due) return dLoanTtl;
  if (due <= kMinimumPayment) return kMinimumPayment;
  return due;
}

void LoanC::MonthlyRepayment(const DateC& today, double& cash) {
  if (dLoanTtl == 0) return;
  if (today.DaysSince(LoanDate) < kDaysBeforeFirstRepayment) return;
  // Must precede PaymentDue, which takes its percentage of dLoanTtl. ApplyPayment accrues again,
  // but over zero days.
  AccrueInterest(today);
  double due = PaymentDue();
  if (due > cash) {
    // Missed: the whole due, earlier arrears included, is added to them.
    if (enCredRate > kRatingR9) --enCredRate;
    dArrears += due;
    return;
  }
  ApplyPayment(due, today, cash);
  if (enCredRate < kRatingR1) ++enCredRate;
}

void LoanC::NewLoanRate(GameContext& context) {
  if (enCredRate == kRatingR9) {
    dNewIntRate = kHighestRate;
    return;
  }
  if (dIntRate < kLowestRate) dIntRate = kLowestRate;
  dNewIntRate = dIntRate;
  context.Reseed();
  const int b = context.Random(3);
  // From a current rate of 10, R2 is offered 10.5 or 11.5 and R3 12.5. Borrow makes the offer the
  // current rate, so rises build up over borrowings until the debt is cleared.
  switch (enCredRate) {
    case kRatingR1:
      if (b == 0) {
        dNewIntRate -= 0.25;
      } else if (b == 2) {
        dNewIntRate += context.Random(3) == 2 ? 0.25 : 0.125;
      }
      break;
    case kRatingR2: dNewIntRate += b == 2 ? 1.5 : 0.5; break;
    case kRatingR3: dNewIntRate += 2.5; break;
    default: break;
  }
  if (dNewIntRate > kHighestRate) dNewIntRate = kHighestRate;
  if (dNewIntRate < kLowestRate) dNewIntRate = kLowestRate;
}

void LoanC::NewRepayRate() {
  switch (enCredRate) {
    case kRatingR9: dNewRepayPerMos = 100; break;
    case kRatingR3: dNewRepayPerMos = 10; break;
    default: dNewRepayPerMos = 5; break;
  }
}

BankResult LoanC::MakePayment(double& amount, const DateC& today, double& cash, HostInterface& host) {
  if (amount < 0) return RefuseWith(host, "You can't make a negative payment!", "Wrong Amount!");
  if (amount > cash)
    return RefuseWith(host, "You don't have enough available cash\nto make a payment of that amount.",
                      "Insufficient Funds!");
  ApplyPayment(amount, today, cash);
  return {true, {}};
}

// With interest 10 and principal 100, a payment of 30 leaves principal 80; one of 150 takes 110
// from the cash and returns 40.
double LoanC::ApplyPayment(double& amount, const DateC& today, double& cash) {
  AccrueInterest(today);
  // Comes before the loop, which uses amount up.
  dArrears -= amount;
  if (dArrears < 0) dArrears = 0;
  // Interest first, then principal; what neither needs stays with the cash.
  for (double* owed : {&dLoanInt, &dLoanPrin}) {
    if (amount <= *owed) {
      *owed -= amount;
      cash -= amount;
      amount = 0;
      break;
    }
    amount -= *owed;
    cash -= *owed;
    *owed = 0;
  }
  dLoanTtl = dLoanPrin + dLoanInt;
  // An exact test works here, as a part paid in full is exactly 0.
  if (dLoanTtl == 0) {
    dIntRate = 0;
    dRepayPerMos = 0;
  }
  return amount;
}

BankResult LoanC::Borrow(double& amount, double monthlyIncome, double& cash, const DateC& today, HostInterface& host) {
  if (enCredRate < kRatingR2)
    return RefuseWith(host, "Your credit rating is not good\nenough to borrow money right now!", "Bad Credit!");
  if (amount < 0) return RefuseWith(host, "You can't borrow a negative amount!", "Wrong Amount!");
  if (amount == 0) return RefuseWith(host, kEnterAmountToBorrow, kBankCaption);
  // The limit counts today's interest. With income 1000 and 4200 owed, the limit is 5000, so a
  // request for 1000 becomes an offer of 800.
  AccrueInterest(today);
  const double limit = kIncomeMultipleLimit * monthlyIncome;
  if (dLoanTtl + amount > limit) {
    const double most = limit - dLoanTtl;
    if (most <= 0) {
      // Nothing is left to lend: booking "the most" would lend nothing or
      // take money back.
      return RefuseWith(host,
                        "You can't borrow any more money!\nYou already owe $" + FloatToText(dLoanTtl) +
                            ",\nthe most your monthly income allows.",
                        "Credit Limit Reached!");
    }
    const bool takeMost = host.Confirm(
        "You can't borrow that much!\nYour monthly income is too low.\n"
        "The most you can borrow is $ " +
        FloatToText(most) + ".\nDo you want to borrow that amount?");
    if (!takeMost) return {};
    amount = most;
  }
  dLoanPrin += amount;
  cash += amount;
  dLoanTtl = dLoanPrin + dLoanInt;
  // Restarts the 30 days without a monthly repayment, for the old debt too.
  LoanDate = today;
  // The whole debt, old principal included, now runs on the offered terms.
  dIntRate = dNewIntRate;
  dRepayPerMos = dNewRepayPerMos;
  return {true, {}};
}

const char* CreditRatingText(std::uint8_t rating) {
  switch (rating) {
    case kRatingR1: return "R1 up-to-date";
    case kRatingR2: return "R2 30 - 60 days";
    case kRatingR3: return "R3 60 - 90 days";
    default: return "R9 bad debt";
  }
}
