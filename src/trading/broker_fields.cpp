/*
 * Moves the broker's schedule values out to a window's texts or plain numbers and back in. Fields
 * builds one table of pointers to the members, and the other functions walk it, so an index means
 * the same value in each of them. Storing writes through those pointers straight into the broker.
 */
#include "trading/broker_fields.h"

#include <optional>

#include "core/number_text.h"
#include "trading/broker.h"

namespace {

// The schedule fields in storing order, of a broker or a const one.
template <class Broker>
auto Fields(Broker& b) -> std::array<decltype(&b.StockComm.dStockMin), kBrokerFieldCount> {
  auto& s = b.StockComm;
  auto& m = b.StockMargin;
  auto& e = b.EqOpComm;
  auto& i = b.IdxOpComm;
  // The stock minimum comes first here but not in SavedFields, so the two orders are not
  // interchangeable. For a const broker the pointers are to const values.
  return {&s.dStockMin,   &s.dStockBase,  &s.dStockPriceForMin, &s.dStockComm1, &s.dStockComm2,
          &s.dStockComm3, &s.dStockComm4, &s.dStockComm5,       &s.dStockComm6, &m.dMarg1,
          &m.dMarg2,      &m.dMarg3,      &e.dEqOpBase,         &e.dEqOpComm1,  &e.dEqOpComm2,
          &e.dEqOpComm3,  &e.dEqOpComm4,  &e.dEqOpComm5,        &i.dIdxOpBase,  &i.dIdxOpComm1};
}

}  // namespace

BrokerFieldTexts BrokerFieldsOf(const BrokerC& broker) {
  BrokerFieldTexts texts;
  const auto fields = Fields(broker);
  for (int k = 0; k < kBrokerFieldCount; ++k) texts[k] = FloatToText(*fields[k]);
  return texts;
}

std::array<double, kBrokerFieldCount> BrokerFieldValues(const BrokerC& broker) {
  std::array<double, kBrokerFieldCount> values{};
  const auto fields = Fields(broker);
  for (int k = 0; k < kBrokerFieldCount; ++k) values[k] = *fields[k];
  return values;
}

BrokerStoreResult StoreBrokerFields(BrokerC& broker, const BrokerFieldTexts& texts) {
  const auto fields = Fields(broker);
  for (int k = 0; k < kBrokerFieldCount; ++k) {
    BrokerStoreResult result;
    const std::optional<double> value = TextToFloat(texts[k], &result.sError);
    // Nothing is rolled back: a bad text at index 3 leaves 0 to 2 already changed and 3 to 19 as
    // they were.
    if (!value) {
      result.iFailedField = k;
      return result;
    }
    *fields[k] = *value;
  }
  return {};
}

std::string BrokerFieldExit(const std::string& text) { return text.empty() ? "0" : text; }
