#pragma once
// A main window for tests: scripted dialogs, a settable clock, no sound
// device, and a record of beeps and tunes.
#include <memory>
#include <vector>

#include "scripted_dialogs.h"
#include "ui/main_form.h"

class TestMainForm : public TMainForm {
 public:
  explicit TestMainForm(ScriptedDialogs& dialogs, GameFileStore* files = nullptr, QString helpFile = {},
                        bool showStart = false);

  void Beep() override { ++beeps; }
  void PlayTune(int tune) override { tunes.push_back(tune); }

  ClockTime now{10, 30, 15, 25};
  int beeps = 0;
  std::vector<int> tunes;
};

// A market of a few invented companies written to a temporary company file;
// returns its path.
QString WriteTestMarket(const QString& folder, const std::vector<std::string>& names);
