#pragma once
// A host for command-line tools that run engine code without a window: it
// shows nothing, answers every question with No and tells a fixed time of
// day, so that whatever the engine draws from the clock is reproducible.
#include "core/host.h"

class QuietHost : public HostInterface {
 public:
  void SetStatusText(const std::string&) override {}
  void SetStatusColour(StatusColour) override {}
  void AddProgressMark() override {}
  void ShortPause() override {}
  void SetDateBar(const std::string&) override {}
  void SetTickerBar(const std::string&) override {}
  void SetNewsBar(const std::string&) override {}
  int TickerBarWidth() override { return 640; }
  void ShowInformation(const std::string&, const std::string&) override {}
  void ShowError(const std::string&) override {}
  bool Confirm(const std::string&) override { return false; }
  void Beep() override {}
  void PlayTune(int) override {}
  void BroadcastToWindows(int) override {}
  void AddCommentary(const std::string&) override {}
  ClockTime TimeOfDay() override { return ClockTime{12, 0, 0, 0}; }
};
