#pragma once
// A company's insider: a named holder of the company's shares who trades
// alongside some of the ticker's stock trades.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/date.h"
#include "core/saved_fields.h"

inline constexpr std::size_t kInsiderNameCapacity = 30;
inline constexpr std::size_t kInsiderRecordSize = 81;

// Kinds of an insider trade.
inline constexpr std::uint8_t kInsiderPurchase = 0;
inline constexpr std::uint8_t kInsiderSale = 3;

class InsiderC {
 public:
  std::string sInsiderName = "No name yet";
  double dAvgAcquiredPrice = 0.0;  // average price paid for the shares held
  std::int32_t liRemaining = 0;    // shares held
  DateC InsiderTradeDate;          // date of the latest trade
  std::uint8_t enLastKind = kInsiderSale;
  double dLastPrice = 0.0;
  std::int32_t liLastVolume = 0;

  // The insider's side of a trade at this price and volume: a sale when the
  // shares were bought cheaper and more than the volume are held, otherwise
  // a purchase.
  std::uint8_t SaleOrPurchase(double price, std::int32_t volume) const;
  // Books a purchase or a sale. A sale of more shares than are held is
  // ignored; a purchase updates the average price, to 3 decimals.
  void InsiderTrade(const DateC& date, double price, std::int32_t volume, std::uint8_t kind);

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("InsiderC",
                      SavedText<kInsiderNameCapacity>("sInsiderName", &InsiderC::sInsiderName),
                      SavedReal("dAvgAcquiredPrice", &InsiderC::dAvgAcquiredPrice),
                      SavedI32("liRemaining", &InsiderC::liRemaining),
                      SavedRecord("InsiderTradeDate", &InsiderC::InsiderTradeDate),
                      SavedU8("enLastKind", &InsiderC::enLastKind),
                      SavedReal("dLastPrice", &InsiderC::dLastPrice),
                      SavedI32("liLastVolume", &InsiderC::liLastVolume));
    // clang-format on
  }
};
static_assert(SavedRecordSize<InsiderC>() == kInsiderRecordSize);
