#pragma once
// A host for engine tests: records everything the engine shows and answers
// questions from a queue.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/host.h"

class RecordingHost : public HostInterface {
 public:
  void SetStatusText(const std::string& text) override;
  void SetStatusColour(StatusColour colour) override;
  void AddProgressMark() override;
  void ShortPause() override {}
  void SetDateBar(const std::string& text) override;
  void SetTickerBar(const std::string& text) override;
  void SetNewsBar(const std::string& text) override;
  int TickerBarWidth() override { return tickerBarWidth; }
  void ShowInformation(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  void Beep() override;
  void PlayTune(int tune) override;
  void BroadcastToWindows(int code) override;
  void AddCommentary(const std::string& text) override;
  ClockTime TimeOfDay() override { return now; }
  void ShowGameResult(const std::string& text) override { gameResults.push_back(text); }
  void ReportEvent(const GameEvent& event) override;

  // An event as it was reported: its kind, the serial of its record (0 for
  // none), why an order lapsed, its amount, the cash watched as it stood, and
  // the quantity an opening filled in part had asked for.
  struct Reported {
    GameEventKind kind;
    std::uint64_t serial;
    LapseReason lapse;
    double amount;
    double cash;
    std::int32_t ordered = 0;
  };

  // The time of day every TimeOfDay() call returns.
  ClockTime now{10, 30, 15, 25};
  int tickerBarWidth = 600;
  // The cash the events report with, when a test watches it.
  const double* watchedCash = nullptr;
  // Answers for Confirm, in order; No once the queue is empty.
  std::deque<bool> answers;

  std::vector<std::string> statusTexts;
  std::vector<StatusColour> statusColours;
  int progressMarks = 0;
  std::string dateBar, tickerBar, newsBar;
  std::vector<std::string> tickerBarTexts, newsBarTexts;
  std::vector<std::string> informations, informationCaptions, errors, questions;
  std::vector<std::string> commentary;
  std::vector<std::string> gameResults;
  std::vector<int> codes;
  std::vector<Reported> events;
  std::vector<int> tunes;
  int beeps = 0;
};
