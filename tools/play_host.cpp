#include "play_host.h"

#include <ostream>

#include "game/game_over.h"
#include "game/game_prefs.h"

namespace {

// A message's line breaks as " / ", so that every message is one line.
std::string OneLine(const std::string& text) {
  // "Saved.\nGoodbye." becomes "Saved. / Goodbye.", and an empty text stays empty.
  std::string line;
  for (char c : text) {
    if (c == '\n')
      line += " / ";
    else
      line += c;
  }
  return line;
}

}  // namespace

PlayHost::PlayHost(std::ostream& out, ClockTime start)
    : out_(out), startHundredths_(start.Hundredths()) {}

void PlayHost::ShowInformation(const std::string& text, const std::string& caption) {
  if (caption == kGameOverCaption && !gameOverSeen_) {
    gameOverSeen_ = true;
    if (onGameOver) onGameOver();
  }
  out_ << "message [" << caption << "]: " << OneLine(text) << "\n";
}

void PlayHost::ShowError(const std::string& text) { out_ << "error: " << OneLine(text) << "\n"; }

bool PlayHost::Confirm(const std::string& question) {
  out_ << "question: " << OneLine(question) << " -> No\n";
  return false;
}

void PlayHost::BroadcastToWindows(int code) {
  // Codes other than the auto-save prompt are ignored.
  if (code == kAutoSavePromptCode) AskAutoSave(*this);
}

ClockTime PlayHost::TimeOfDay() {
  // Counted in whole hundredths, so that the clock never drifts.
  return ClockTime::FromHundredths(startHundredths_ + elapsedMs_ / 10);
}
