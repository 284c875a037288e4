#pragma once
// The host of `taviro-tool play`: the virtual clock, every message printed as
// a line, every question answered No; the bars and sounds stay as quiet as
// the other tools'.
#include <iosfwd>

#include "headless/virtual_clock_host.h"

class PlayHost : public VirtualClockHost {
 public:
  PlayHost(std::ostream& out, ClockTime start);

  void ShowInformation(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  // The main window's own code, the auto-save prompt, is answered here.
  void BroadcastToWindows(int code) override;

 private:
  std::ostream& out_;
};
