#pragma once
// Notification codes sent to all child windows.
inline constexpr int kDayDoneCode = 1124;
inline constexpr int kNewsMovedCode = 1126;
inline constexpr int kTickerMovedCode = 1127;
inline constexpr int kMonthDoneCode = 1128;
inline constexpr int kWeekDoneCode = 1130;
inline constexpr int kYearDoneCode = 1131;
inline constexpr int kTradeListChangedCode = 1134;
// Every idle moment of the program; windows with an idle animation move it.
inline constexpr int kIdleMomentCode = 1135;
