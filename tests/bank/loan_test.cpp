/*
 * Drives LoanC directly, and BankerC as its owner, through interest accrual, monthly repayment,
 * payments, borrowing and the saved record. The fixture supplies a RecordingHost, which sets the
 * clock, answers questions from a prepared list and keeps the messages shown, and the GameContext
 * built on it. Interest is brought up to the given day before a payment or a borrowing is booked,
 * so the tests set InterestDate to that day whenever they want round figures. The cash and the
 * amount are passed by reference, and the checks read both back after the call.
 */
#include <gtest/gtest.h>

#include "bank/banker.h"
#include "bank/loan.h"
#include "core/binary_io.h"
#include "core/date.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "support/record_bytes.h"
#include "support/recording_host.h"

namespace {

// Times of day and the Random(3) draws that follow their reseed.
constexpr ClockTime kDrawsZero{9, 0, 0, 0};
// The three clocks below differ from the first only in their last field, which is enough to change
// the draws.
constexpr ClockTime kDrawsOne{9, 0, 0, 4};
constexpr ClockTime kDrawsTwoThenTwo{9, 0, 0, 1};
constexpr ClockTime kDrawsTwoThenZero{9, 0, 0, 3};

// The last argument is the weekday, with Sunday as 1, and it is taken as given rather than worked
// out from the date. That is why 14 March can serve as a Monday here and as a Friday in the
// interest test.
const DateC kMonday(14, 3, 1, DateC::kMonday);
const DateC kTuesday(15, 3, 1, DateC::kTuesday);
const DateC kNextMonday(17, 3, 1, DateC::kMonday);  // after the weekend from the Friday

// GoogleTest builds a new fixture for each test, so a changed loan, clock or cash amount does not
// reach the next one.
class LoanTest : public ::testing::Test {
 protected:
  // An account owing the given principal at 8 %, interest accrued to Monday.
  void Owe(double principal, double interest = 0) {
    // The total is stored beside its two parts, not computed on reading, so all three have to be
    // set together. LoanDate and dArrears are left as they were, and tests that depend on them set
    // them after this call.
    loan.dLoanPrin = principal;
    loan.dLoanInt = interest;
    loan.dLoanTtl = principal + interest;
    loan.dIntRate = 8;
    loan.dRepayPerMos = 5;
    loan.InterestDate = kMonday;
  }

  RecordingHost host;
  // Holds on to the host it is given, so the host has to be declared first: members are
  // constructed in order of declaration.
  GameContext context{host};
  LoanC loan;
  double cash = 1000;
};

TEST_F(LoanTest, NewAccountTakesTheLowestRateAtTheFirstRefresh) {
  EXPECT_STREQ(CreditRatingText(loan.enCredRate), "R1 up-to-date");
  EXPECT_EQ(loan.InterestDate.iDay, 0);
  EXPECT_EQ(loan.InterestDate.iYear, 0);
  EXPECT_DOUBLE_EQ(loan.dLoanTtl, 0);
  // The refresh works on a loan with a rate of 0. The current rate is first lifted to the floor of
  // 8, then the offer is drawn from it, and InterestDate moves to the given day although nothing
  // is owed.
  BankerC bank;
  host.now = kDrawsZero;  // 8 - 0.25 is raised back to 8
  bank.Refresh(kMonday, context);
  EXPECT_DOUBLE_EQ(bank.Loan.dIntRate, 8);
  EXPECT_DOUBLE_EQ(bank.Loan.dNewIntRate, 8);
  EXPECT_DOUBLE_EQ(bank.Loan.dNewRepayPerMos, 5);
  EXPECT_DOUBLE_EQ(bank.Loan.dLoanInt, 0);
  EXPECT_TRUE(bank.Loan.InterestDate.SameDay(kMonday));
}

// Interest is simple and runs on the principal alone: 10000 * 8 % / 365 = 2.1918 a day, whatever
// interest is already outstanding. The amount is rounded up to the next five cents, once for the
// whole span: three days give 6.5753 and so 6.6, the same as from Friday to Monday.
TEST_F(LoanTest, SimpleInterestPerDayRoundedUpAndOnlyOncePerDate) {
  Owe(10000, 50);
  EXPECT_DOUBLE_EQ(loan.InterestSince(kTuesday), 2.2);  // 2.1918
  loan.InterestDate = DateC(14, 3, 1, 6);
  EXPECT_DOUBLE_EQ(loan.InterestSince(kNextMonday), 6.6);  // 6.5753, Friday to Monday
  loan.AccrueInterest(kNextMonday);
  // The first call has moved InterestDate to this day, so the second finds no days to charge and
  // the interest stays at 50 + 6.6.
  loan.AccrueInterest(kNextMonday);
  EXPECT_DOUBLE_EQ(loan.dLoanInt, 56.6);
  EXPECT_DOUBLE_EQ(loan.dLoanTtl, 10056.6);
  EXPECT_TRUE(loan.InterestDate.SameDay(kNextMonday));
}

// The payment is the monthly percentage of the total plus the arrears, raised to at least 25 and
// then cut to the total. The cut comes last: with 20 owed the payment is 20, not 25.
TEST_F(LoanTest, PaymentDueStaysBetweenTwentyFiveAndTheTotal) {
  struct Case {
    double total, repay, arrears, due;
  };
  // Traced: 5 % of 400 is 20 and is raised to 25; 5 % of 10000 plus 500 in arrears is 1000; 5 % of
  // 1000 plus 990 would be 1040 and is cut to the 1000 owed.
  for (const Case& c : {Case{20, 5, 0, 20}, Case{400, 5, 0, 25}, Case{10000, 5, 0, 500}, Case{10000, 5, 500, 1000},
                        Case{600, 100, 0, 600}, Case{1000, 5, 990, 1000}}) {
    loan.dLoanTtl = c.total;
    loan.dRepayPerMos = c.repay;
    loan.dArrears = c.arrears;
    EXPECT_DOUBLE_EQ(loan.PaymentDue(), c.due) << c.total << " " << c.arrears;
  }
}

TEST_F(LoanTest, NoRepaymentWithinThirtyDaysOfBorrowing) {
  const DateC today(30, 4, 1, 2);
  Owe(1000);
  // With interest already charged up to today, the total stays at 1000 and only the repayment can
  // change it.
  loan.InterestDate = today;
  loan.LoanDate = DateC(1, 4, 1, 1);  // 29 days before
  loan.MonthlyRepayment(today, cash);
  EXPECT_DOUBLE_EQ(cash, 1000);
  EXPECT_DOUBLE_EQ(loan.dLoanTtl, 1000);

  // March has 31 days, so this is exactly 30 days back and the first day on which a repayment is
  // taken: 5 % of 1000 is 50.
  loan.LoanDate = DateC(31, 3, 1, 7);  // 30 days before
  loan.MonthlyRepayment(today, cash);
  EXPECT_DOUBLE_EQ(cash, 950);
  EXPECT_DOUBLE_EQ(loan.dLoanTtl, 950);
  EXPECT_TRUE(host.informations.empty());
}

// A payment the cash can't cover is not taken in part. The whole amount due is added to the
// arrears, although it already contains the old arrears: 500 + (500 + 500) = 1500. The rating
// drops by one step and the debt itself is unchanged.
TEST_F(LoanTest, MissedPaymentsAddArrearsAgainAndLowerTheRatingStepByStep) {
  const DateC today(30, 4, 1, 2);
  Owe(10000);
  loan.InterestDate = today;
  loan.dArrears = 500;
  cash = 100;
  loan.MonthlyRepayment(today, cash);  // due 500 + 500
  EXPECT_DOUBLE_EQ(loan.dArrears, 1500);
  EXPECT_EQ(loan.enCredRate, kRatingR2);
  EXPECT_DOUBLE_EQ(cash, 100);
  EXPECT_DOUBLE_EQ(loan.dLoanTtl, 10000);

  const char* const ratings[] = {"R3 60 - 90 days", "R9 bad debt", "R9 bad debt"};
  for (const char* rating : ratings) {
    // Clearing the arrears keeps the payment at 5 % of 10000 = 500, still more than the 100 in
    // cash, so each round is another miss. The rating goes from R2 to R3 to R9 and then stays
    // there.
    loan.dArrears = 0;
    loan.MonthlyRepayment(today, cash);
    EXPECT_STREQ(CreditRatingText(loan.enCredRate), rating);
  }

  // Payments that succeed raise the rating one step at a time, R9 to R3 and then R3 to R2, so a
  // bad debt is not forgiven at once.
  cash = 5000;
  loan.dArrears = 0;
  loan.MonthlyRepayment(today, cash);
  EXPECT_STREQ(CreditRatingText(loan.enCredRate), "R3 60 - 90 days");
  EXPECT_DOUBLE_EQ(cash, 4500);
  loan.MonthlyRepayment(today, cash);
  EXPECT_STREQ(CreditRatingText(loan.enCredRate), "R2 30 - 60 days");
}

TEST_F(LoanTest, RepaymentPaymentAndBorrowingFirstBringTheInterestUpToToday) {
  const DateC today(30, 4, 1, 2);
  const DateC monthAgo(31, 3, 1, 7);

  // 30 days on 10000 at 8 %: 65.75 rounded up to 65.8, so the month asks
  // for 5 % of 10065.8.
  Owe(10000);
  loan.InterestDate = monthAgo;
  // Thirty days back also satisfies the waiting time after borrowing, without which no repayment
  // would be taken.
  loan.LoanDate = monthAgo;
  loan.MonthlyRepayment(today, cash);
  // The expected sums come from decimal fractions that binary doubles can't hold exactly, hence
  // the tolerance.
  EXPECT_NEAR(cash, 1000 - 503.29, 1e-9);
  EXPECT_DOUBLE_EQ(loan.dLoanInt, 0);
  EXPECT_NEAR(loan.dLoanPrin, 10000 - (503.29 - 65.8), 1e-9);
  EXPECT_TRUE(loan.InterestDate.SameDay(today));

  // Five days on 1000 at 8 %: 1.096 rounded up to 1.1, paid before principal.
  Owe(1000);
  // Owe has reset principal, interest and total, so this part starts afresh. Of the 50 paid, 1.1
  // covers the interest and 48.9 lowers the principal to 951.1.
  loan.InterestDate = DateC(25, 4, 1, 4);
  cash = 1000;
  double amount = 50;
  loan.MakePayment(amount, today, cash, host);
  EXPECT_DOUBLE_EQ(loan.dLoanInt, 0);
  EXPECT_DOUBLE_EQ(loan.dLoanPrin, 951.1);
  EXPECT_DOUBLE_EQ(cash, 950);

  // Ten days on 12000 at 8 %: 26.30 rounded up to 26.35 counts against the
  // limit of five months' income.
  Owe(12000);
  loan.InterestDate = DateC(20, 4, 1, 1);
  // The offer of the smaller amount is declined, yet the accrued interest remains booked: the
  // total ends at 12026.35, and 12500 - 12026.35 gives the 473.65 in the question.
  host.answers = {false};
  amount = 1000;
  EXPECT_FALSE(loan.Borrow(amount, 2500, cash, today, host).bDone);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_NE(host.questions[0].find("The most you can borrow is $ 473.65."), std::string::npos);
  EXPECT_DOUBLE_EQ(loan.dLoanTtl, 12026.35);
}

TEST_F(LoanTest, OfferedRateByRatingAndDraw) {
  struct Case {
    const char* name;
    std::uint8_t rating;
    ClockTime now;
    double rate, offered;
  };
  // R1 moves the current rate by -0.25 on draw 0 and leaves it on draw 1. Draw 2 leads to a second
  // draw, which here adds 0.25 on 2 and 0.125 on 0. R2 adds 0.5 on draw 1 and 1.5 on draw 2, and
  // R3 adds 2.5 up to a ceiling of 30. A rate of 0 counts as 8 first, so R2 offers 8.5. R9 gets 30
  // whatever the current rate.
  const Case cases[] = {
      {"R1 draw 0", kRatingR1, kDrawsZero, 10, 9.75},
      {"R1 draw 1", kRatingR1, kDrawsOne, 10, 10},
      {"R1 draw 2 then 2", kRatingR1, kDrawsTwoThenTwo, 10, 10.25},
      {"R1 draw 2 then 0", kRatingR1, kDrawsTwoThenZero, 10, 10.125},
      {"R2 draw 2", kRatingR2, kDrawsTwoThenZero, 10, 11.5},
      {"R2 draw 1", kRatingR2, kDrawsOne, 10, 10.5},
      {"R3", kRatingR3, kDrawsZero, 10, 12.5},
      {"R3 capped", kRatingR3, kDrawsZero, 29, 30},
      {"R2 from no loan", kRatingR2, kDrawsOne, 0, 8.5},
      {"R9", kRatingR9, kDrawsZero, 10, 30},
  };
  for (const Case& c : cases) {
    LoanC l;
    l.enCredRate = c.rating;
    l.dIntRate = c.rate;
    // Each offer is drawn at a clock of its own: a reseed at the clock of the
    // one before would continue its draws.
    host.now = ClockTime{0, 0, 0, 1};
    context.Reseed();
    host.now = c.now;
    l.NewLoanRate(context);
    EXPECT_DOUBLE_EQ(l.dNewIntRate, c.offered) << c.name;
  }
}

TEST_F(LoanTest, BadDebtOfferNeitherDrawsNorFloorsTheRate) {
  loan.enCredRate = kRatingR9;
  loan.dIntRate = 0;
  // An arbitrary marker value: if it is still there afterwards, the offer has neither drawn a
  // number nor reseeded the generator. A draw too many here would shift the random numbers that
  // follow.
  context.random.S = 77;
  loan.NewLoanRate(context);
  EXPECT_EQ(context.random.S, 77u);
  EXPECT_DOUBLE_EQ(loan.dIntRate, 0);
}

TEST_F(LoanTest, OfferedRepaymentByRating) {
  // Indexed by the rating itself, so the rating constants have to run without gaps from R9 up to
  // R1. A bad debt is asked for in full, 100 %.
  const double expected[] = {100, 10, 5, 5};
  for (std::uint8_t rating = kRatingR9; rating <= kRatingR1; ++rating) {
    loan.enCredRate = rating;
    loan.NewRepayRate();
    EXPECT_DOUBLE_EQ(loan.dNewRepayPerMos, expected[rating]);
  }
}

// Only the 300 owed is taken from the cash, and the amount is handed back holding the 200 left
// over. Reaching a total of 0 also clears the rate, the monthly percentage and the arrears, so the
// next loan starts without old terms.
TEST_F(LoanTest, PayingMoreThanOwedReturnsTheRestAndClosesTheLoan) {
  Owe(200, 100);
  loan.dArrears = 40;
  double amount = 500;
  EXPECT_TRUE(loan.MakePayment(amount, kMonday, cash, host).bDone);
  EXPECT_DOUBLE_EQ(amount, 200);
  EXPECT_DOUBLE_EQ(cash, 700);
  EXPECT_DOUBLE_EQ(loan.dLoanTtl, 0);
  EXPECT_DOUBLE_EQ(loan.dIntRate, 0);
  EXPECT_DOUBLE_EQ(loan.dRepayPerMos, 0);
  EXPECT_DOUBLE_EQ(loan.dArrears, 0);
}

// The 50 lowers interest and arrears alike, 80 to 30 and 100 to 50, because arrears record what is
// overdue and are not a further debt. The principal is reached only once the interest is paid, and
// the rate stays while something is owed.
TEST_F(LoanTest, SmallPaymentGoesToInterestFirst) {
  Owe(1000, 80);
  loan.dArrears = 100;
  double amount = 50;
  EXPECT_TRUE(loan.MakePayment(amount, kMonday, cash, host).bDone);
  EXPECT_DOUBLE_EQ(amount, 0);
  EXPECT_DOUBLE_EQ(loan.dLoanInt, 30);
  EXPECT_DOUBLE_EQ(loan.dLoanPrin, 1000);
  EXPECT_DOUBLE_EQ(loan.dLoanTtl, 1030);
  EXPECT_DOUBLE_EQ(loan.dArrears, 50);
  EXPECT_DOUBLE_EQ(cash, 950);
  EXPECT_DOUBLE_EQ(loan.dIntRate, 8);
}

TEST_F(LoanTest, RefusedPaymentsChangeNothing) {
  Owe(200, 100);
  // Thirteen days of interest are outstanding, so a refusal that accrued first would alter the
  // saved bytes compared at the end.
  loan.InterestDate = DateC(1, 3, 1, 1);
  cash = 400;
  // Comparing whole records covers the fields that have no check of their own, InterestDate among
  // them.
  BinaryWriter before;
  SaveSaved(before, loan);

  double tooMuch = 500;  // only 300 owed, but the whole amount is compared
  const BankResult insufficient = loan.MakePayment(tooMuch, kMonday, cash, host);
  double negative = -1;
  const BankResult wrong = loan.MakePayment(negative, kMonday, cash, host);
  EXPECT_FALSE(insufficient.bDone);
  EXPECT_FALSE(wrong.bDone);

  ASSERT_EQ(host.informations.size(), 2u);
  EXPECT_EQ(host.informationCaptions[0], "Insufficient Funds!");
  EXPECT_EQ(host.informations[0], "You don't have enough available cash\nto make a payment of that amount.");
  EXPECT_EQ(host.informationCaptions[1], "Wrong Amount!");
  EXPECT_EQ(host.informations[1], "You can't make a negative payment!");
  EXPECT_EQ(insufficient.sRefusal, host.informations[0]);
  EXPECT_EQ(wrong.sRefusal, host.informations[1]);
  EXPECT_DOUBLE_EQ(cash, 400);
  BinaryWriter after;
  SaveSaved(after, loan);
  EXPECT_EQ(after.Data(), before.Data());
}

// The offered rate and percentage become the loan's own only when money is borrowed. The limit is
// five months' income, 5 * 2500 = 12500, so 1000 goes through without a question.
TEST_F(LoanTest, BorrowingTakesUpTheOfferedTerms) {
  cash = 10000;
  loan.dNewIntRate = 8.125;
  loan.dNewRepayPerMos = 5;
  double amount = 1000;
  EXPECT_TRUE(loan.Borrow(amount, 2500, cash, kTuesday, host).bDone);
  EXPECT_DOUBLE_EQ(loan.dLoanPrin, 1000);
  EXPECT_DOUBLE_EQ(loan.dLoanTtl, 1000);
  EXPECT_DOUBLE_EQ(cash, 11000);
  EXPECT_TRUE(loan.LoanDate.SameDay(kTuesday));
  EXPECT_DOUBLE_EQ(loan.dIntRate, 8.125);
  EXPECT_DOUBLE_EQ(loan.dRepayPerMos, 5);
  EXPECT_TRUE(host.questions.empty());
}

// With 12000 owed and a limit of 12500, 500 is left. On yes the amount is cut to 500 and booked;
// on no the amount, the cash and the loan stay as they were, and the empty refusal text lets the
// caller tell a declined offer from a refused request.
TEST_F(LoanTest, BorrowingPastFiveMonthsIncomeOffersTheMostThatIsLeft) {
  const std::string question =
      "You can't borrow that much!\nYour monthly income is too low.\n"
      "The most you can borrow is $ 500.\nDo you want to borrow that amount?";
  for (bool yes : {false, true}) {
    LoanC l;
    l.dLoanPrin = 12000;
    l.dLoanTtl = 12000;
    l.InterestDate = kTuesday;
    double money = 0;
    double amount = 1000;
    host.questions.clear();
    host.answers = {yes};
    const BankResult result = l.Borrow(amount, 2500, money, kTuesday, host);
    EXPECT_EQ(result.bDone, yes);
    EXPECT_EQ(result.sRefusal, "");  // declining is no refusal
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], question);
    EXPECT_DOUBLE_EQ(l.dLoanPrin, yes ? 12500 : 12000);
    EXPECT_DOUBLE_EQ(money, yes ? 500 : 0);
    EXPECT_DOUBLE_EQ(amount, yes ? 500 : 1000);
  }
}

TEST_F(LoanTest, NothingLeftToBorrowIsRefusedWithoutBooking) {
  // With an income of 2500 the debt equals the limit, and with 0 it lies far above it. Both leave
  // nothing to offer, so the player is told instead of being asked about an amount of zero or
  // less.
  for (double income : {2500.0, 0.0}) {
    LoanC l;
    l.dLoanPrin = 12500;
    l.dLoanTtl = 12500;
    l.InterestDate = kTuesday;
    l.dNewIntRate = 12;
    double money = 0;
    double amount = 1000;
    host.informations.clear();
    EXPECT_FALSE(l.Borrow(amount, income, money, kTuesday, host).bDone);
    EXPECT_TRUE(host.questions.empty());
    ASSERT_EQ(host.informations.size(), 1u);
    // Only the messages are cleared between the rounds, not the captions, so the latest caption is
    // the last one and not the first.
    EXPECT_EQ(host.informationCaptions.back(), "Credit Limit Reached!");
    EXPECT_EQ(host.informations[0],
              "You can't borrow any more money!\nYou already owe $12500,\nthe most your monthly income allows.");
    EXPECT_DOUBLE_EQ(l.dLoanPrin, 12500);
    EXPECT_DOUBLE_EQ(money, 0);
    // The offered 12 % is not taken up and LoanDate keeps its initial value, so a refusal does not
    // restart the thirty days.
    EXPECT_DOUBLE_EQ(l.dIntRate, 0);
    EXPECT_TRUE(l.LoanDate.SameDay(LoanC().LoanDate));
  }
}

// Each refusal text is both shown through the host and returned, so a caller can use the result
// without reading the host's messages.
TEST_F(LoanTest, BorrowRefusalsForCreditAndAmount) {
  struct Case {
    std::uint8_t rating;
    double amount;
    const char* caption;
    const char* text;
  };
  const Case cases[] = {
      {kRatingR3, 1000, "Bad Credit!", "Your credit rating is not good\nenough to borrow money right now!"},
      {kRatingR9, 1000, "Bad Credit!", "Your credit rating is not good\nenough to borrow money right now!"},
      {kRatingR2, -5, "Wrong Amount!", "You can't borrow a negative amount!"},
      {kRatingR1, 0, "Bank Loan", "Enter an amount to borrow!"},
  };
  for (const Case& c : cases) {
    LoanC l;
    l.enCredRate = c.rating;
    double money = 0;
    double amount = c.amount;
    host.informations.clear();
    host.informationCaptions.clear();
    EXPECT_EQ(l.Borrow(amount, 2500, money, kTuesday, host).sRefusal, c.text);
    ASSERT_EQ(host.informations.size(), 1u);
    EXPECT_EQ(host.informationCaptions[0], c.caption);
    EXPECT_EQ(host.informations[0], c.text);
    EXPECT_DOUBLE_EQ(l.dLoanPrin, 0);
    EXPECT_DOUBLE_EQ(money, 0);
    EXPECT_EQ(l.InterestDate.iDay, 0);  // refused before the accrual
  }
}

// With a rating of R9, an amount of 0 is answered with the message about the amount and not the
// one about credit, which shows the order of the checks. A negative payback likewise gets the
// window's own text instead of the one from MakePayment.
TEST_F(LoanTest, WindowRequestsCheckTheAmountFirstAndRefreshAfterwards) {
  BankerC bank;
  bank.Loan.enCredRate = kRatingR9;
  EXPECT_EQ(bank.RequestBorrow(0, 2500, cash, kMonday, context).sRefusal, "Enter an amount to borrow!");
  EXPECT_EQ(host.informations.back(), "Enter an amount to borrow!");
  EXPECT_EQ(bank.RequestPayback(100, cash, kMonday, context).sRefusal, "You don't owe anything!");
  EXPECT_EQ(host.informations.back(), "You don't owe anything!");

  bank.Loan.enCredRate = kRatingR1;
  host.now = kDrawsOne;
  EXPECT_TRUE(bank.RequestBorrow(400, 2500, cash, kMonday, context).bDone);
  EXPECT_DOUBLE_EQ(cash, 1400);
  EXPECT_DOUBLE_EQ(bank.Loan.dNewIntRate, 8);  // refreshed: R1, draw 1, from the floor of 8
  bank.RequestPayback(-3, cash, kMonday, context);
  EXPECT_EQ(host.informations.back(), "Enter an amount to payback!");
  bank.RequestPayback(100, cash, kMonday, context);
  EXPECT_DOUBLE_EQ(bank.Loan.dLoanTtl, 300);
  EXPECT_DOUBLE_EQ(cash, 1300);
}

// The order matters. Collecting 5 % of 10000 first lifts the rating from R2 to R1, and the new
// offer is then drawn for R1, leaving 9 at 9. Drawn before the collection, R2 would have been
// offered 9.5.
TEST_F(LoanTest, CloseMonthCollectsThenOffersNewTerms) {
  BankerC bank;
  const DateC today(30, 4, 1, 2);
  bank.Loan.dLoanPrin = 10000;
  bank.Loan.dLoanTtl = 10000;
  bank.Loan.dIntRate = 9;
  bank.Loan.dRepayPerMos = 5;
  bank.Loan.enCredRate = kRatingR2;
  bank.Loan.InterestDate = today;
  host.now = kDrawsOne;
  cash = 600;
  bank.CloseMonth(cash, today, context);
  EXPECT_DOUBLE_EQ(cash, 100);
  EXPECT_EQ(bank.Loan.enCredRate, kRatingR1);
  EXPECT_DOUBLE_EQ(bank.Loan.dNewIntRate, 9);  // R1 now, draw 1: unchanged
  EXPECT_DOUBLE_EQ(bank.Loan.dNewRepayPerMos, 5);
}

TEST_F(LoanTest, SaveAndLoadIn115Bytes) {
  BankerC bank;
  bank.Loan.InterestDate = kTuesday;
  bank.Loan.LoanDate = kMonday;
  bank.Loan.enCredRate = kRatingR3;
  bank.Loan.dLoanPrin = 1234.5;
  bank.Loan.dArrears = 25;
  bank.Loan.dNewRepayPerMos = 10;
  BinaryWriter out;
  SaveSaved(out, bank);
  // The banker's record is as long as the loan's, so the banker saves nothing besides the loan.
  ASSERT_EQ(out.Data().size(), kLoanRecordSize);
  BankerC loaded;
  BinaryReader in(out.Data());
  LoadSaved(in, loaded);
  ASSERT_TRUE(in.Ok());
  EXPECT_TRUE(loaded.Loan.InterestDate.SameDay(kTuesday));
  EXPECT_EQ(loaded.Loan.enCredRate, kRatingR3);
  EXPECT_DOUBLE_EQ(loaded.Loan.dLoanPrin, 1234.5);
  // Saving the loaded copy again and comparing the bytes also covers the fields not checked one by
  // one.
  BinaryWriter again;
  SaveSaved(again, loaded);
  EXPECT_EQ(again.Data(), out.Data());
}

// A round trip would not notice two fields swapped in both directions, so the positions are
// checked here. Each date takes 25 bytes, which puts the rating at 25, LoanDate at 26 and the
// eight doubles from 51 up to 115.
TEST_F(LoanTest, RecordPutsEachFieldAtItsOffset) {
  loan.InterestDate = kTuesday;
  loan.enCredRate = kRatingR3;
  loan.LoanDate = kMonday;
  loan.dLoanPrin = 1000;
  loan.dLoanInt = 12.5;
  loan.dLoanTtl = 1012.5;
  loan.dArrears = 25;
  loan.dIntRate = 8.25;
  loan.dNewIntRate = 10.75;
  loan.dRepayPerMos = 5;
  loan.dNewRepayPerMos = 10;
  BinaryWriter out;
  SaveSaved(out, loan);
  const std::vector<std::uint8_t>& bytes = out.Data();
  EXPECT_EQ(ReaderAt(bytes, 0).I16(), 15);
  EXPECT_EQ(ReaderAt(bytes, 25).U8(), kRatingR3);
  EXPECT_EQ(ReaderAt(bytes, 26).I16(), 14);
  const double doubles[] = {1000, 12.5, 1012.5, 25, 8.25, 10.75, 5, 10};
  for (std::size_t i = 0; i < std::size(doubles); ++i) {
    // The values are sums of powers of two, which a double holds exactly, so plain equality is
    // enough.
    EXPECT_EQ(ReaderAt(bytes, 51 + 8 * i).F64(), doubles[i]) << i;
  }
}

}  // namespace
