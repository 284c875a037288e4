/*
 * Stores what the engine shows, plays or reports in public members that a test reads afterwards.
 * The ticker and news bars keep both their latest text and every text in order, while the date bar
 * keeps only the latest.
 */
#include "support/recording_host.h"

#include "trading/trade_record.h"

void RecordingHost::SetStatusText(const std::string& text) { statusTexts.push_back(text); }
void RecordingHost::SetStatusColour(StatusColour colour) { statusColours.push_back(colour); }
void RecordingHost::AddProgressMark() { ++progressMarks; }
void RecordingHost::SetDateBar(const std::string& text) { dateBar = text; }
void RecordingHost::SetTickerBar(const std::string& text) {
  tickerBar = text;
  tickerBarTexts.push_back(text);
}
void RecordingHost::SetNewsBar(const std::string& text) {
  newsBar = text;
  newsBarTexts.push_back(text);
}
void RecordingHost::ShowInformation(const std::string& text, const std::string& caption) {
  informations.push_back(text);
  informationCaptions.push_back(caption);
}
void RecordingHost::ShowError(const std::string& text) { errors.push_back(text); }
// The question is recorded even when no answer is queued. With one queued Yes, the first call
// returns true and the second false.
bool RecordingHost::Confirm(const std::string& question) {
  questions.push_back(question);
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}
void RecordingHost::Beep() { ++beeps; }
void RecordingHost::PlayTune(int tune) { tunes.push_back(tune); }
void RecordingHost::BroadcastToWindows(int code) { codes.push_back(code); }
void RecordingHost::AddCommentary(const std::string& text) { commentary.push_back(text); }
// Copies the record's serial, not its pointer, and reads the watched cash at this moment, so later
// changes leave the entry as it was.
void RecordingHost::ReportEvent(const GameEvent& event) {
  events.push_back({event.kind, event.record ? event.record->Serial() : 0, event.lapse, event.amount,
                    watchedCash ? *watchedCash : 0.0, event.ordered});
}
