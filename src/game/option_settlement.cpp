/*
 * Books the settled contracts of an option record once the caller has moved the cash. The caller
 * fills in the liSecQuantity, dSecPrice and dSecComm fields first and reports the settlement,
 * because the booking reads those fields and may then reset the record. No finished flag is set
 * here, so a caller that settles a whole position sets it afterwards.
 */
#include "game/option_settlement.h"

#include "game/game_state.h"
#include "game/record_step.h"
#include "trading/commission_share.h"

OptSeriesC* RecordSeries(RecordStep& step) {
  const int number = step.record.iSeries;
  return OptnSeriesCntrC::IsSeriesNumber(number) ? &step.container.At(number) : nullptr;
}

double OptionCommission(const BrokerC& broker, const TradeRecordC& record, std::int32_t contracts, double premium) {
  return record.bIsIndex ? broker.IndexOptionCommission(contracts) : broker.EquityOptionCommission(contracts, premium);
}

void ReportSettlement(RecordStep& step, double gain, const std::string& note) {
  step.context.host.ReportEvent({GameEventKind::Trade, &step.record, gain, 0.0, false, &note});
}

std::string SettleClosingQuietly(RecordStep& step, double gain, const std::string& note) {
  TradeRecordC& r = step.record;
  step.state.PersonalInfo->RecordTradeResult(gain);
  step.state.Broker->dTotalCommission += r.dSecComm;
  r.PostToTicker(*step.state.Ticker);
  if (OptSeriesC* series = RecordSeries(step)) {
    series->RecordOptionTrade(step.state.Timer->Today, r.enTradeKind, r.liSecQuantity, r.dSecPrice);
  }
  // Built before the fall-back below, while the record still describes the settled part.
  std::string line = r.DescribeTradeText(note, gain);
  if (r.liSecQuantity < r.liQuantity) {
    const std::int32_t rest = r.liQuantity - r.liSecQuantity;
    // The rest keeps what the closed contracts' share left of the commission.
    r.dOpenComm -= OpeningCommissionShare(r, r.liSecQuantity);
    // Reduced only after the commission share is taken from the unreduced record: 10 contracts
    // with 4 settled leave 6.
    r.liQuantity = rest;
    r.FallBack();
  }
  return line;
}

void SettleClosing(RecordStep& step, double gain, const std::string& note) {
  const std::string line = SettleClosingQuietly(step, gain, note);
  if (!line.empty()) step.context.host.AddCommentary(line);
}
