#pragma once
// The player's loan account: simple daily interest on the principal, a
// monthly repayment, arrears and a credit rating that sets the terms.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/date.h"
#include "core/saved_fields.h"

struct GameContext;
class HostInterface;

inline constexpr std::size_t kLoanRecordSize = 115;
inline constexpr const char* kBankCaption = "Bank Loan";
inline constexpr const char* kEnterAmountToBorrow = "Enter an amount to borrow!";

// What a borrowing or a payment did: whether it went through, else the
// message box the bank refused it with (none when the player declined the
// bank's offer to lend less).
struct BankResult {
  bool bDone = false;
  std::string sRefusal;
};
// Shows the refusal and returns it.
BankResult RefuseWith(HostInterface& host, const std::string& text, const std::string& caption);

// Credit ratings, best last. Only R1 and R2 may borrow.
enum CreditRating : std::uint8_t { kRatingR9 = 0, kRatingR3 = 1, kRatingR2 = 2, kRatingR1 = 3 };

class LoanC {
 public:
  // An account with nothing owed, rating R1, both dates empty.
  LoanC();

  DateC InterestDate;  // interest is accrued up to this date
  std::uint8_t enCredRate = kRatingR1;
  DateC LoanDate;  // the latest borrowing
  double dLoanPrin = 0;
  double dLoanInt = 0;
  double dLoanTtl = 0;  // dLoanPrin + dLoanInt after every operation
  double dArrears = 0;
  double dIntRate = 0;         // percent a year, current loan
  double dNewIntRate = 0;      // percent a year, offered
  double dRepayPerMos = 0;     // percent of the total owing, current loan
  double dNewRepayPerMos = 0;  // percent, offered

  // Interest on the principal from InterestDate to today, rounded up to a
  // twentieth.
  double InterestSince(const DateC& today) const;
  void AccrueInterest(const DateC& today);
  // The month's instalment plus arrears: never above the total owing and,
  // while more than $25 is owed, never below $25.
  double PaymentDue() const;
  // Takes the month's payment from the cash, or books it as missed when the
  // cash cannot cover it. Nothing within 30 days of the latest borrowing.
  void MonthlyRepayment(const DateC& today, double& cash);
  // Works out the offered rate afresh from the current rate and the rating.
  void NewLoanRate(GameContext& context);
  void NewRepayRate();
  // Pays the amount off interest first, then principal. Refuses (with a
  // message, changing nothing) a negative amount or one above the cash. The
  // amount is lowered to what the debt did not need.
  BankResult MakePayment(double& amount, const DateC& today, double& cash, HostInterface& host);
  // Lends the amount on the terms last offered, within five times the
  // monthly income for the whole debt (asking whether to take the most that
  // is left). Done when anything was lent; the amount becomes what was.
  BankResult Borrow(double& amount, double monthlyIncome, double& cash, const DateC& today, HostInterface& host);

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("LoanC", SavedRecord("InterestDate", &LoanC::InterestDate),
                      SavedU8("enCredRate", &LoanC::enCredRate),
                      SavedRecord("LoanDate", &LoanC::LoanDate),
                      SavedReal("dLoanPrin", &LoanC::dLoanPrin),
                      SavedReal("dLoanInt", &LoanC::dLoanInt),
                      SavedReal("dLoanTtl", &LoanC::dLoanTtl),
                      SavedReal("dArrears", &LoanC::dArrears),
                      SavedReal("dIntRate", &LoanC::dIntRate),
                      SavedReal("dNewIntRate", &LoanC::dNewIntRate),
                      SavedReal("dRepayPerMos", &LoanC::dRepayPerMos),
                      SavedReal("dNewRepayPerMos", &LoanC::dNewRepayPerMos));
    // clang-format on
  }

 private:
  // Applies a payment the cash is known to cover; returns the unneeded part.
  double ApplyPayment(double& amount, const DateC& today, double& cash);
};
static_assert(SavedRecordSize<LoanC>() == kLoanRecordSize);

// "R1 up-to-date", "R2 30 - 60 days", "R3 60 - 90 days" or "R9 bad debt".
const char* CreditRatingText(std::uint8_t rating);
