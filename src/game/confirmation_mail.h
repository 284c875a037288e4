#pragma once
// Which trade records get a confirmation mail at a day step: every filled
// opening trade once, and every trade that closed a position in full once.
#include <memory>
#include <vector>

class TradeRecordC;

// Marks the records due for a mail now (their mail flag set) and returns
// them in list order.
std::vector<TradeRecordC*> DispatchConfirmationMail(
    std::vector<std::unique_ptr<TradeRecordC>>& records);
