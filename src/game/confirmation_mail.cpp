/*
 * Decides which trade records are due a confirmation, writes the text of each mail and finds a
 * place for it on screen. DispatchConfirmationMail marks and returns the due records,
 * ComposeConfirmationMail turns one record into finished strings by way of TradeOf, and WanderMail
 * moves a window position by random steps. The mail flags in the record are the memory between
 * calls, so a confirmation isn't sent twice. Composing must happen while the record still exists,
 * but the finished mail holds no pointer to it.
 */
#include "game/confirmation_mail.h"

#include <algorithm>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/number_text.h"
#include "core/timer.h"
#include "trading/trade_record.h"

namespace {

// The comparison relies on the opening kinds standing first in the enumeration, up to
// tkShortOption; TradeOf relies on the same order.
bool OpeningMailDue(const TradeRecordC& r) {
  return r.bOpenFilled == 1 && r.bFinished == 0 && r.enTradeKind <= tkShortOption && r.bOpenMailed == 0;
}

// An exercise or assignment is mailed only when it settled before expiry;
// one that lapsed with the option was handled by the expiry itself.
bool ClosingMailDue(const TradeRecordC& r) {
  // The secondary quantity must equal the whole position: closing 3 of 5 contracts on a record
  // doesn't make that record due.
  if (r.bOpenFilled != 1 || r.bFinished != 1 || r.liQuantity != r.liSecQuantity || r.bSecMailed != 0) return false;
  if (r.enTradeKind >= tkSellStock && r.enTradeKind <= tkClosingPurchase) return true;
  // With expiry on the 20th, an exercise dated the 18th is mailed and one dated the 20th is not.
  return r.enTradeKind >= tkCalledFrom && r.enTradeKind <= tkExercisePut && r.ExpiryDate.IsLaterThan(r.SecDate);
}

}  // namespace

// The returned pointers are still owned by the list and die with their records, so use them before
// finished records are purged. A record that was filled and finished between two calls gets the
// closing mail alone, because an opening mail requires an unfinished record.
std::vector<TradeRecordC*> DispatchConfirmationMail(std::vector<std::unique_ptr<TradeRecordC>>& records) {
  std::vector<TradeRecordC*> mailed;
  for (const auto& record : records) {
    if (OpeningMailDue(*record)) {
      record->bOpenMailed = 1;
      mailed.push_back(record.get());
    } else if (ClosingMailDue(*record)) {
      record->bSecMailed = 1;
      mailed.push_back(record.get());
    }
  }
  return mailed;
}

namespace {

constexpr std::size_t kMailTextCapacity = 40;
constexpr int kSettlementTradingDays = 5;
constexpr int kWanderStep = 3;
constexpr int kWanderHeightMargin = 140;
constexpr int kWanderWidthMargin = 30;
constexpr int kLeftEdgeAfterWander = 5;

// The sizes of this table, the quips and the initials are repeated as the arguments of
// context.Random in ComposeConfirmationMail; change them together.
constexpr std::array<MailColour, 3> kMailColours{{{255, 255, 232}, {164, 200, 240}, {255, 255, 128}}};
constexpr std::array<const char*, 8> kQuips{
    "Hey, cut that out!",  "Ouch! That hurt.",    "How would you like your head poked?!",
    "Leave me alone!",     "Quit bugging me!",    "If you're looking for a friend, get a dog!",
    "Lunch is for wimps!", "Money doesn't sleep!"};
constexpr std::array<const char*, 2> kInitials{"DLW", "WZ"};

std::string Cut(const std::string& text) { return CutText(text, kMailTextCapacity); }

// The option as the mail names it: symbol, expiry, strike and calls or puts.
std::string OptionText(const TradeRecordC& r) {
  return Cut(Cut(r.sSymbol + r.ExpiryDate.ShortDateText() + " " + FloatToText(r.dStrike)) +
             (r.bIsPut ? " puts" : " calls"));
}

// The text is refreshed on a copy because the record's own date is read-only here.
std::string LongText(const DateC& date) {
  DateC copy;
  copy.CopyDateFrom(date);
  return copy.RefreshText();
}

// The trade a mail confirms, by the record's kind.
struct MailedTrade {
  const char* kind = "";
  // Points into the record, so a MailedTrade must not outlive the record it was made from.
  const DateC* date = nullptr;
  std::int32_t quantity = 0;
  std::string security;
  double price = 0.0;
  double value = 0.0;
  double commission = 0.0;
  bool paid = true;  // net is value + commission; otherwise value - commission
  bool exercise = false;
};

// An opening kind reads the opening date, quantity, price and commission; later kinds read the
// secondary ones.
MailedTrade TradeOf(const TradeRecordC& r) {
  MailedTrade t;
  const bool opening = r.enTradeKind <= tkShortOption;
  t.date = opening ? &r.OpenDate : &r.SecDate;
  t.quantity = opening ? r.liQuantity : r.liSecQuantity;
  t.price = opening ? r.dPrice : r.dSecPrice;
  t.commission = opening ? r.dOpenComm : r.dSecComm;
  const bool stock = r.enTradeKind == tkLongEquity || r.enTradeKind == tkSellStock;
  t.security = stock ? r.sSymbol : OptionText(r);
  // Stock counts single shares and options count contracts: 200 shares at 30 give 6000, and 2
  // contracts at 3.5 with multiplier 100 give 700.
  t.value = t.quantity * t.price * (stock ? 1.0 : static_cast<double>(r.liMultiplier));
  switch (r.enTradeKind) {
    case tkLongEquity:
    case tkLongOption: t.kind = "purchase"; break;
    case tkShortOption:
    case tkSellStock:
      t.kind = "sale";
      t.paid = false;
      break;
    case tkClosingSale:
      t.kind = "closing sale";
      t.paid = false;
      break;
    case tkClosingPurchase: t.kind = "closing purchase"; break;
    default:
      t.kind = "exercise";
      t.exercise = true;
      const bool sold = r.enTradeKind == tkCalledFrom || r.enTradeKind == tkPutTo;
      // The text is cut again because the added word can push an already cut option text over the
      // limit.
      t.security = Cut((sold ? "sold " : "purchased ") + OptionText(r));
      break;
  }
  return t;
}

}  // namespace

// Counting starts on the day after the trade. If weekends are the only days without trading, a
// Wednesday trade counts Thursday, Friday, Monday, Tuesday and settles on the next Wednesday. If
// the step limit is reached first, the date arrived at is returned.
DateC SettlementDate(const DateC& tradeDate, const TimerC& timer) {
  DateC date;
  date.CopyDateFrom(tradeDate);
  int tradingDays = 0;
  // A damaged holiday table cannot keep the search going past a year per day.
  for (int step = 0; tradingDays < kSettlementTradingDays && step < kSettlementTradingDays * kMostDaysWithoutTrading;
       ++step) {
    date.NextDay();
    if (timer.IsTradingDay(date)) ++tradingDays;
  }
  date.RefreshText();
  return date;
}

ConfirmationMail ComposeConfirmationMail(const TradeRecordC& record, const std::string& playerName, const TimerC& timer,
                                         GameContext& context) {
  ConfirmationMail mail;
  context.Reseed();
  mail.background = kMailColours[static_cast<std::size_t>(context.Random(3))];
  mail.sQuip = kQuips[static_cast<std::size_t>(context.Random(8))];
  mail.sAddress = "To: " + playerName;

  const MailedTrade t = TradeOf(record);
  auto& label = mail.sLabels;
  label[0] = "Taviro Broker Client: " + playerName;
  label[1] = "As agents for your account, we confirm";
  label[2] = "the following " + Cut(t.kind) + " on " + Cut(LongText(*t.date)) + " of ";
  const std::string quantity = Cut(IntToText(t.quantity));
  // An exercise shows no price, value, commission or settlement date, so labels 4, 5 and 7 stay
  // empty.
  if (t.exercise) {
    label[3] = quantity + " " + t.security;
    label[6] = "exercise details handled separately";
  } else {
    label[3] = quantity + " " + t.security + " at $ " + FloatToText(t.price);
    label[4] = "$ " + FloatToText(t.value);
    label[5] = "comm $ " + FloatToText(t.commission);
    // With a value of 700 and commission of 25, a purchase shows 725 and a sale 675.
    label[6] = "net $ " + DisplayNumberText(t.paid ? t.value + t.commission : t.value - t.commission);
    label[7] = "Settle on " + SettlementDate(*t.date, timer).sText;
  }
  label[8] = "Representative";
  context.Reseed();
  label[9] = kInitials[static_cast<std::size_t>(context.Random(2))];
  return mail;
}

// The random number is a count of steps, and the loop also stops once the limit is passed. With a
// main height of 600 and a mail height of 200, a is 260; starting from 0, a draw of 87 or more
// ends at 261.
MailPlace WanderMail(MailPlace from, const MailWanderBounds& b, GameContext& context) {
  MailPlace place = from;
  const int a = b.mainHeight - b.mailHeight - kWanderHeightMargin;
  context.Reseed();
  const int down = context.Random(a / 2);
  for (int i = 0; i < down && place.top <= a; ++i) place.top += kWanderStep;
  const int across = b.mainWidth - b.mailWidth - kWanderWidthMargin;
  context.Reseed();
  const int right = context.Random(across / 2);
  for (int i = 0; i < right && place.left <= across; ++i) place.left += kWanderStep;
  if (place.left < 0) place.left = kLeftEdgeAfterWander;
  // However small the main window, the mail stays where the player can reach it.
  place.left = std::max(0, std::min(place.left, b.areaWidth - b.mailWidth));
  // The outer max decides when the mail is taller than the area: 200 - 300 gives -100, which
  // becomes 0 and keeps the top edge in view.
  place.top = std::max(0, std::min(place.top, b.areaHeight - b.mailHeight));
  return place;
}
