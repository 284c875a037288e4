#pragma once
// The discount broker and the four schedules that price every trade: stock
// commission, stock margin, equity option commission and index option
// commission. Every commission and margin figure of the game comes from here.
#include <cstddef>
#include <cstdint>

#include "core/saved_fields.h"

inline constexpr std::size_t kBrokerRecordSize = 160;

class StockCommC {
 public:
  double dStockBase = 40.0;
  double dStockComm1 = 0.005;  // per share, price up to 1.00
  double dStockComm2 = 0.02;   // above 1.00 up to 5.00
  double dStockComm3 = 0.04;   // above 5.00 up to 10.00
  double dStockComm4 = 0.05;   // above 10.00 up to 20.00
  double dStockComm5 = 0.06;   // above 20.00 up to 30.00
  double dStockComm6 = 0.07;   // above 30.00
  double dStockMin = 45.0;
  double dStockPriceForMin = 2000.0;  // trade value at or below which the minimum applies

  // Commission of trading n shares at price p. Above the minimum's threshold
  // the per-share rate plus the base is charged even when that is smaller.
  double Commission(std::int32_t n, double p) const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("StockCommC", SavedReal("dStockBase", &StockCommC::dStockBase),
                      SavedReal("dStockComm1", &StockCommC::dStockComm1),
                      SavedReal("dStockComm2", &StockCommC::dStockComm2),
                      SavedReal("dStockComm3", &StockCommC::dStockComm3),
                      SavedReal("dStockComm4", &StockCommC::dStockComm4),
                      SavedReal("dStockComm5", &StockCommC::dStockComm5),
                      SavedReal("dStockComm6", &StockCommC::dStockComm6), SavedReal("dStockMin", &StockCommC::dStockMin),
                      SavedReal("dStockPriceForMin", &StockCommC::dStockPriceForMin));
    // clang-format on
  }
};

class StockMarginC {
 public:
  // Whole percentages of the value required as margin.
  double dMarg1 = 80.0;  // price above 1.50 up to 2.00
  double dMarg2 = 60.0;  // above 2.00 up to 3.00
  double dMarg3 = 50.0;  // above 3.00

  // Minimum margin for buying n shares at p; 0 when the price is 1.50 or
  // less or the value 1000 or less (no margin purchase possible).
  double MarginRequired(std::int32_t n, double p) const;
  // The broker's loan when margin m is put up: n * p - m.
  double LoanValue(std::int32_t n, double p, double m) const;
  // The call on n shares bought at pp with margin m when the price is now c:
  // the loan carried minus the loan the position supports at c; 0 when the
  // price has not fallen or there is no margin.
  double MarginCall(std::int32_t n, double pp, double c, double m) const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("StockMarginC", SavedReal("dMarg1", &StockMarginC::dMarg1),
                      SavedReal("dMarg2", &StockMarginC::dMarg2), SavedReal("dMarg3", &StockMarginC::dMarg3));
    // clang-format on
  }
};

class EqOpCommC {
 public:
  double dEqOpBase = 35.0;
  double dEqOpComm1 = 1.5;  // per contract, premium up to 2.00
  double dEqOpComm2 = 2.0;  // above 2.00 up to 3.00
  double dEqOpComm3 = 2.5;  // above 3.00 up to 4.00
  double dEqOpComm4 = 3.0;  // above 4.00 up to 5.00
  double dEqOpComm5 = 3.5;  // above 5.00

  // n contracts at premium p; there is no minimum.
  double Commission(std::int32_t n, double p) const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("EqOpCommC", SavedReal("dEqOpBase", &EqOpCommC::dEqOpBase),
                      SavedReal("dEqOpComm1", &EqOpCommC::dEqOpComm1), SavedReal("dEqOpComm2", &EqOpCommC::dEqOpComm2),
                      SavedReal("dEqOpComm3", &EqOpCommC::dEqOpComm3), SavedReal("dEqOpComm4", &EqOpCommC::dEqOpComm4),
                      SavedReal("dEqOpComm5", &EqOpCommC::dEqOpComm5));
    // clang-format on
  }
};

class IdxOpCommC {
 public:
  double dIdxOpBase = 35.0;
  double dIdxOpComm1 = 2.0;  // per contract

  // n contracts; there is no minimum.
  double Commission(std::int32_t n) const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("IdxOpCommC", SavedReal("dIdxOpBase", &IdxOpCommC::dIdxOpBase),
                      SavedReal("dIdxOpComm1", &IdxOpCommC::dIdxOpComm1));
    // clang-format on
  }
};

class BrokerC {
 public:
  StockCommC StockComm;
  StockMarginC StockMargin;
  EqOpCommC EqOpComm;
  IdxOpCommC IdxOpComm;
  // Commissions paid since the game was started or loaded; not saved.
  double dTotalCommission = 0.0;

  double StockCommission(std::int32_t n, double p) const { return StockComm.Commission(n, p); }
  double MarginRequired(std::int32_t n, double p) const { return StockMargin.MarginRequired(n, p); }
  double LoanValue(std::int32_t n, double p, double m) const { return StockMargin.LoanValue(n, p, m); }
  double MarginCall(std::int32_t n, double pp, double c, double m) const { return StockMargin.MarginCall(n, pp, c, m); }
  double EquityOptionCommission(std::int32_t n, double p) const { return EqOpComm.Commission(n, p); }
  double IndexOptionCommission(std::int32_t n) const { return IdxOpComm.Commission(n); }

  // The four schedules in order (9, 3, 6 and 2 doubles); the total is not stored.
  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("BrokerC", SavedRecord("StockComm", &BrokerC::StockComm),
                      SavedRecord("StockMargin", &BrokerC::StockMargin), SavedRecord("EqOpComm", &BrokerC::EqOpComm),
                      SavedRecord("IdxOpComm", &BrokerC::IdxOpComm));
    // clang-format on
  }
  // A loaded game has paid no commission yet.
  void AfterLoad() { dTotalCommission = 0.0; }
};
static_assert(SavedRecordSize<BrokerC>() == kBrokerRecordSize);
