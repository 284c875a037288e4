#pragma once
// The broker's confirmation mail: which trade records get one at a day step
// (every filled opening trade once, every trade that closed a position in
// full once), what each mail reads, and where a new mail wanders.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/date.h"

class TradeRecordC;

// Marks the records due for a mail now (their mail flag set) and returns
// them in list order.
std::vector<TradeRecordC*> DispatchConfirmationMail(std::vector<std::unique_ptr<TradeRecordC>>& records);

class TimerC;
struct GameContext;

struct MailColour {
  int r = 0, g = 0, b = 0;
};

// Every text of one confirmation mail, fixed when the mail is created: the
// record may be purged right after the dispatch.
struct ConfirmationMail {
  MailColour background;
  std::string sQuip;
  // "To: " and the player's name, on the closed envelope.
  std::string sAddress;
  // Label1 to Label10 of the opened letter.
  std::array<std::string, 10> sLabels;
};

// The mail of a record due for one: background colour, quip, the letter's
// lines with the settlement date, and the representative's initials, drawn
// from the game's random numbers reseeded from the clock.
ConfirmationMail ComposeConfirmationMail(const TradeRecordC& record, const std::string& playerName, const TimerC& timer,
                                         GameContext& context);

// The fifth trading day after the trade date.
DateC SettlementDate(const DateC& tradeDate, const TimerC& timer);

// Where a new mail wanders to on its first activation: down and right by
// random steps of 3 pixels within the main window's size less a margin, then
// kept inside the area that holds the windows.
struct MailPlace {
  int left = 0, top = 0;
};
struct MailWanderBounds {
  int mainWidth = 0, mainHeight = 0;
  int areaWidth = 0, areaHeight = 0;
  int mailWidth = 0, mailHeight = 0;
};
MailPlace WanderMail(MailPlace from, const MailWanderBounds& bounds, GameContext& context);
