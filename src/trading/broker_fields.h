#pragma once
// The broker window's fields: the schedule values they show and the order in
// which OK stores them back.
#include <array>
#include <string>

class BrokerC;

// Stock minimum, base and price for the minimum; the six per-share rates;
// the three margin percentages; the equity option base and its five rates;
// the index option base and its rate.
inline constexpr int kBrokerFieldCount = 20;
using BrokerFieldTexts = std::array<std::string, kBrokerFieldCount>;

// Each schedule value in the general number text, in storing order.
BrokerFieldTexts BrokerFieldsOf(const BrokerC& broker);
// Each schedule value as the broker holds it, in storing order.
std::array<double, kBrokerFieldCount> BrokerFieldValues(const BrokerC& broker);

// What OK stored: every field, or the fields before the first one that is
// no number, which keeps its old value and names the conversion error.
struct BrokerStoreResult {
  int iFailedField = -1;  // -1 when every field was stored
  std::string sError;
  bool Stored() const { return iFailedField < 0; }
};
BrokerStoreResult StoreBrokerFields(BrokerC& broker, const BrokerFieldTexts& texts);

// Leaving an empty field puts "0" in it.
std::string BrokerFieldExit(const std::string& text);
