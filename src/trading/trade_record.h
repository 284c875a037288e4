#pragma once
// One order or position of the player: the opening half (the trade that
// opens it), the secondary half (the trade that reduces or closes it) and the
// terms of the option it holds, if any.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/date.h"
#include "core/game_event.h"
#include "core/saved_fields.h"

class HostInterface;
class TickerC;
class TimerC;

// What a record is and which order it carries; saved games store the numbers.
enum TradeKind : std::uint8_t {
  tkLongEquity = 0,       // stock purchase; before the fill a buy order
  tkLongOption = 1,       // bought option; before the fill a purchase order
  tkShortOption = 2,      // written option; before the fill an opening sale order
  tkSellStock = 3,        // stock position with a sale order
  tkClosingSale = 4,      // bought option with a closing sale order
  tkClosingPurchase = 5,  // written option with a closing purchase order
  tkCalledFrom = 6,       // written call assigned, awaiting settlement
  tkExerciseCall = 7,     // bought call with an exercise order
  tkPutTo = 8,            // written put assigned, awaiting settlement
  tkExercisePut = 9,      // bought put with an exercise order
};
inline constexpr std::uint8_t kTradeKindCount = 10;

enum TimeLimit : std::uint8_t { tlDay = 0, tlGoodTillCancelled = 1 };
enum FillHow : std::uint8_t { fhAllOrNone = 0, fhAnyPart = 1 };

inline constexpr std::size_t kSecurityCapacity = 31;
inline constexpr std::size_t kRecordSymbolCapacity = 11;
inline constexpr std::size_t kTradeRecordSize = 271;
inline constexpr std::size_t kDescribeTradeCapacity = 255;
// Orders lapse once this many days have passed since they were dated.
inline constexpr int kOrderLifeDays = 30;

// The position kind a secondary kind falls back to: 3 -> 0; 4, 7, 9 -> 1;
// 5, 6, 8 -> 2. Kinds 0 to 2 (and unknown kinds) map to themselves.
std::uint8_t PositionKind(std::uint8_t kind);
// Kinds 3 to 9: a filled position with one secondary order on it.
bool IsSecondaryKind(std::uint8_t kind);
// Kinds 0 and 3: a stock order or position.
bool IsStockKind(std::uint8_t kind);
// Kinds 1, 2 and 4 to 9: an option order or position, on a series.
bool IsOptionKind(std::uint8_t kind);

// A number that tells one record from every other of the program's run. It
// lives only in memory: a loaded record gets a new one, and so does a copy,
// so two records never share it even when one takes the other's address.
class RecordSerial {
 public:
  RecordSerial();
  RecordSerial(const RecordSerial&);
  RecordSerial& operator=(const RecordSerial&) { return *this; }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_;
};

class TradeRecordC {
 public:
  // A new record: dSpare1 1.0, every other number 0, texts empty, five
  // default dates.
  TradeRecordC() = default;

  double dSpare1 = 1.0;
  std::uint8_t bFinished = 0;
  std::uint8_t enTradeKind = tkLongEquity;
  std::uint8_t enTimeLimit = tlDay;
  std::uint8_t enFillHow = fhAllOrNone;
  std::string sSecurity;     // company name, "Index" for an index option
  std::string sSymbol;       // stock symbol, "Index" for an index option
  double dPriceLimit = 0.0;  // not above 0: no limit
  std::uint8_t bOpenFilled = 0;
  DateC OpenDate;
  std::int32_t liQuantity = 0;
  double dPrice = 0.0;
  double dOpenComm = 0.0;
  std::uint8_t bOpenMailed = 0;
  DateC SecDate;
  std::int32_t liSecQuantity = 0;
  double dSecPrice = 0.0;
  double dSecComm = 0.0;
  std::uint8_t bSecMailed = 0;
  double dMargin = 0.0;
  double dLoan = 0.0;
  std::uint8_t bIsIndex = 0;
  std::uint8_t bIsPut = 0;
  DateC LastTradeDate;
  DateC ExpiryDate;
  std::int32_t liMultiplier = 0;
  double dStrike = 0.0;
  std::uint8_t bSpare2 = 0;
  std::int16_t iSeries = 0;
  DateC SpareDate;
  std::int32_t liSpare3 = 0;
  std::int16_t iSpare4 = 0;

  // Not saved: where in the company list the record's company stood when the
  // daily processing last found it; checked before each use.
  std::uint32_t companyHint = 0;

  // Whether the opening order (dated OpenDate) is still in force today.
  bool OpeningOrderValid(const TimerC& timer) const;
  // Whether the secondary order or pending assignment (dated SecDate) is.
  bool SecondaryOrderValid(const TimerC& timer) const;
  // Whether the secondary order is for at least one and at most the held
  // shares or contracts; one that is not cannot be settled.
  bool SecondaryQuantityValid() const { return liSecQuantity > 0 && liSecQuantity <= liQuantity; }
  // A secondary order that went away without a full close: back to the
  // position's own kind with no secondary quantity, price or commission.
  void FallBack();

  // "Long Equity", "Long Index Put", "Short Equity Call" and so on.
  std::string SecurityType() const;
  // The option's series as the commentary and the ticker name it: month,
  // day, symbol and strike run together, as in Jun21Index1250.
  std::string SeriesName() const;

  // The commentary line of a settlement by the record's current kind, cut to
  // 255 characters, added to the trading commentary; the trade is reported to
  // the host as `report` (a trade unless told otherwise) with this record,
  // gain and note.
  void DescribeTrade(HostInterface& host, const std::string& note, double gain, GameEvent report = {}) const;
  std::string DescribeTradeText(const std::string& note, double gain) const;

  // Puts the player's fill on the ticker: TickerText becomes the ticker's
  // current text and is pushed onto its history. Nothing unless the opening
  // order has been filled.
  void PostToTicker(TickerC& ticker) const;
  // The ticker text by the record's current kind, cut to 40 characters;
  // empty unless the opening order has been filled.
  std::string TickerText() const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("TradeRecordC", SavedReal("dSpare1", &TradeRecordC::dSpare1),
                      SavedU8("bFinished", &TradeRecordC::bFinished),
                      SavedU8("enTradeKind", &TradeRecordC::enTradeKind),
                      SavedU8("enTimeLimit", &TradeRecordC::enTimeLimit),
                      SavedU8("enFillHow", &TradeRecordC::enFillHow),
                      SavedText<kSecurityCapacity>("sSecurity", &TradeRecordC::sSecurity),
                      SavedText<kRecordSymbolCapacity>("sSymbol", &TradeRecordC::sSymbol),
                      SavedReal("dPriceLimit", &TradeRecordC::dPriceLimit),
                      SavedU8("bOpenFilled", &TradeRecordC::bOpenFilled),
                      SavedRecord("OpenDate", &TradeRecordC::OpenDate),
                      SavedI32("liQuantity", &TradeRecordC::liQuantity),
                      SavedReal("dPrice", &TradeRecordC::dPrice),
                      SavedReal("dOpenComm", &TradeRecordC::dOpenComm),
                      SavedU8("bOpenMailed", &TradeRecordC::bOpenMailed),
                      SavedRecord("SecDate", &TradeRecordC::SecDate),
                      SavedI32("liSecQuantity", &TradeRecordC::liSecQuantity),
                      SavedReal("dSecPrice", &TradeRecordC::dSecPrice),
                      SavedReal("dSecComm", &TradeRecordC::dSecComm),
                      SavedU8("bSecMailed", &TradeRecordC::bSecMailed),
                      SavedReal("dMargin", &TradeRecordC::dMargin),
                      SavedReal("dLoan", &TradeRecordC::dLoan),
                      SavedU8("bIsIndex", &TradeRecordC::bIsIndex),
                      SavedU8("bIsPut", &TradeRecordC::bIsPut),
                      SavedRecord("LastTradeDate", &TradeRecordC::LastTradeDate),
                      SavedRecord("ExpiryDate", &TradeRecordC::ExpiryDate),
                      SavedI32("liMultiplier", &TradeRecordC::liMultiplier),
                      SavedReal("dStrike", &TradeRecordC::dStrike),
                      SavedU8("bSpare2", &TradeRecordC::bSpare2),
                      SavedI16("iSeries", &TradeRecordC::iSeries),
                      SavedRecord("SpareDate", &TradeRecordC::SpareDate),
                      SavedI32("liSpare3", &TradeRecordC::liSpare3),
                      SavedI16("iSpare4", &TradeRecordC::iSpare4));
    // clang-format on
  }

  // The record's identity for the windows that act on it later.
  std::uint64_t Serial() const { return serial_.Value(); }

 private:
  RecordSerial serial_;
};
static_assert(SavedRecordSize<TradeRecordC>() == kTradeRecordSize);
