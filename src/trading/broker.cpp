/*
 * Prices trades from rate schedules that are plain data, so loading or editing a schedule changes
 * the next result at once. Each calculation picks one rate by price and applies it to the whole
 * quantity, not band by band. BrokerC forwards to the schedules and stores them one after another
 * without tags, so reading and writing must keep the same order. The calculations do not touch the
 * commission total.
 */
#include "trading/broker.h"

#include "core/binary_io.h"

double StockCommC::Commission(std::int32_t n, double p) const {
  const double value = static_cast<double>(n) * p;
  // 100 shares at 20 are worth exactly 2000 and cost the minimum of 45; at 25 they cost 100 x 0.06
  // + 40 = 46.
  if (value <= dStockPriceForMin) return dStockMin;
  double rate = dStockComm6;
  if (p <= 1.0) rate = dStockComm1;
  else if (p <= 5.0) rate = dStockComm2;
  else if (p <= 10.0) rate = dStockComm3;
  else if (p <= 20.0) rate = dStockComm4;
  else if (p <= 30.0) rate = dStockComm5;
  return static_cast<double>(n) * rate + dStockBase;
}

// Fields are told apart by position alone, so a change of order here must be matched in Save.
void StockCommC::Load(BinaryReader& in) {
  dStockBase = in.F64();
  dStockComm1 = in.F64();
  dStockComm2 = in.F64();
  dStockComm3 = in.F64();
  dStockComm4 = in.F64();
  dStockComm5 = in.F64();
  dStockComm6 = in.F64();
  dStockMin = in.F64();
  dStockPriceForMin = in.F64();
}

void StockCommC::Save(BinaryWriter& out) const {
  out.F64(dStockBase);
  out.F64(dStockComm1);
  out.F64(dStockComm2);
  out.F64(dStockComm3);
  out.F64(dStockComm4);
  out.F64(dStockComm5);
  out.F64(dStockComm6);
  out.F64(dStockMin);
  out.F64(dStockPriceForMin);
}

double StockMarginC::MarginRequired(std::int32_t n, double p) const {
  const double value = static_cast<double>(n) * p;
  // 400 shares at 2.50 are worth exactly 1000 and give 0; 1000 shares are worth 2500 and need 60
  // percent, or 1500.
  if (p <= 1.5 || value <= 1000.0) return 0.0;
  double percent = dMarg3;
  if (p <= 2.0) percent = dMarg1;
  else if (p <= 3.0) percent = dMarg2;
  return value * percent / 100.0;
}

double StockMarginC::LoanValue(std::int32_t n, double p, double m) const {
  return static_cast<double>(n) * p - m;
}

// 1000 shares bought at 4 with a margin of 2000 carry a loan of 2000. At 3 they are worth 3000 and
// need 1800, which supports a loan of 1200, so the call is 800.
double StockMarginC::MarginCall(std::int32_t n, double pp, double c, double m) const {
  if (c >= pp || m == 0.0) return 0.0;
  const double carried = LoanValue(n, pp, m);
  const double supported = static_cast<double>(n) * c - MarginRequired(n, c);
  return carried - supported;
}

void StockMarginC::Load(BinaryReader& in) {
  dMarg1 = in.F64();
  dMarg2 = in.F64();
  dMarg3 = in.F64();
}

void StockMarginC::Save(BinaryWriter& out) const {
  out.F64(dMarg1);
  out.F64(dMarg2);
  out.F64(dMarg3);
}

// The premium only selects the rate: 10 contracts at 2.50 cost 10 x 2.0 + 35 = 55.
double EqOpCommC::Commission(std::int32_t n, double p) const {
  double rate = dEqOpComm5;
  if (p <= 2.0) rate = dEqOpComm1;
  else if (p <= 3.0) rate = dEqOpComm2;
  else if (p <= 4.0) rate = dEqOpComm3;
  else if (p <= 5.0) rate = dEqOpComm4;
  return static_cast<double>(n) * rate + dEqOpBase;
}

void EqOpCommC::Load(BinaryReader& in) {
  dEqOpBase = in.F64();
  dEqOpComm1 = in.F64();
  dEqOpComm2 = in.F64();
  dEqOpComm3 = in.F64();
  dEqOpComm4 = in.F64();
  dEqOpComm5 = in.F64();
}

void EqOpCommC::Save(BinaryWriter& out) const {
  out.F64(dEqOpBase);
  out.F64(dEqOpComm1);
  out.F64(dEqOpComm2);
  out.F64(dEqOpComm3);
  out.F64(dEqOpComm4);
  out.F64(dEqOpComm5);
}

double IdxOpCommC::Commission(std::int32_t n) const {
  return static_cast<double>(n) * dIdxOpComm1 + dIdxOpBase;
}

void IdxOpCommC::Load(BinaryReader& in) {
  dIdxOpBase = in.F64();
  dIdxOpComm1 = in.F64();
}

void IdxOpCommC::Save(BinaryWriter& out) const {
  out.F64(dIdxOpBase);
  out.F64(dIdxOpComm1);
}

void BrokerC::Load(BinaryReader& in) {
  // The total is not in the record, so it is cleared here to keep the previous game's figure from
  // carrying over.
  dTotalCommission = 0.0;
  StockComm.Load(in);
  StockMargin.Load(in);
  EqOpComm.Load(in);
  IdxOpComm.Load(in);
}

void BrokerC::Save(BinaryWriter& out) const {
  StockComm.Save(out);
  StockMargin.Save(out);
  EqOpComm.Save(out);
  IdxOpComm.Save(out);
}
