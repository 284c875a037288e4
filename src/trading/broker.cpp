/*
 * Works out commissions, margins and margin calls from the schedules' fields without changing
 * them. Where a rate depends on price, one band is picked and applied to the whole trade.
 */
#include "trading/broker.h"

double StockCommC::Commission(std::int32_t n, double p) const {
  const double value = static_cast<double>(n) * p;
  // With the default rates, 100 shares at 20 are worth 2000 and cost the minimum of 45, while at
  // 21 they cost 100 * 0.06 + 40 = 46.
  if (value <= dStockPriceForMin) return dStockMin;
  double rate = dStockComm6;
  if (p <= 1.0)
    rate = dStockComm1;
  else if (p <= 5.0)
    rate = dStockComm2;
  else if (p <= 10.0)
    rate = dStockComm3;
  else if (p <= 20.0)
    rate = dStockComm4;
  else if (p <= 30.0)
    rate = dStockComm5;
  return static_cast<double>(n) * rate + dStockBase;
}

double StockMarginC::MarginRequired(std::int32_t n, double p) const {
  const double value = static_cast<double>(n) * p;
  if (p <= 1.5 || value <= 1000.0) return 0.0;
  double percent = dMarg3;
  if (p <= 2.0)
    percent = dMarg1;
  else if (p <= 3.0)
    percent = dMarg2;
  return value * percent / 100.0;
}

double StockMarginC::LoanValue(std::int32_t n, double p, double m) const { return static_cast<double>(n) * p - m; }

double StockMarginC::MarginCall(std::int32_t n, double pp, double c, double m) const {
  if (c >= pp || m == 0.0) return 0.0;
  // For 1000 shares bought at 10 with margin 5000 and now at 8, the loan is 5000, the default 50 %
  // supports 4000, and the call is 1000.
  const double carried = LoanValue(n, pp, m);
  const double supported = static_cast<double>(n) * c - MarginRequired(n, c);
  return carried - supported;
}

double EqOpCommC::Commission(std::int32_t n, double p) const {
  double rate = dEqOpComm5;
  if (p <= 2.0)
    rate = dEqOpComm1;
  else if (p <= 3.0)
    rate = dEqOpComm2;
  else if (p <= 4.0)
    rate = dEqOpComm3;
  else if (p <= 5.0)
    rate = dEqOpComm4;
  return static_cast<double>(n) * rate + dEqOpBase;
}

double IdxOpCommC::Commission(std::int32_t n) const { return static_cast<double>(n) * dIdxOpComm1 + dIdxOpBase; }
