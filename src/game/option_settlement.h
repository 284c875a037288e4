#pragma once
// The common end of every option settlement, shared by closing orders,
// expiry, exercise and assignment: the series a record names, the option
// commission, and the booking of the settled contracts.
#include <cstdint>
#include <string>

class BrokerC;
class OptSeriesC;
class TradeRecordC;
struct RecordStep;

// The series a record names in its container; none for a series number
// outside 1 to 8 (a damaged file).
OptSeriesC* RecordSeries(RecordStep& step);

// Commission of some contracts of the record's option at a premium: the index
// schedule for an index option, the equity schedule otherwise.
double OptionCommission(const BrokerC& broker, const TradeRecordC& record, std::int32_t contracts, double premium);

// Reports the settlement of the record's contracts to the host, right after
// the settlement's own cash movement and before any cover step's.
void ReportSettlement(RecordStep& step, double gain, const std::string& note);
// The common end of every option settlement, reported before: gain booked,
// commission total, ticker, series open interest, commentary line, and for a
// partial settlement the fall-back to the rest of the position.
void SettleClosing(RecordStep& step, double gain, const std::string& note);
// The same, returning the commentary line instead of writing it, for
// settlements that write it after the lines of their cover steps.
std::string SettleClosingQuietly(RecordStep& step, double gain, const std::string& note);
