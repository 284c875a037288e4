/*
 * Turns what the game would show in windows into lines of text on the output stream, so that a run
 * can be printed or compared line by line.
 */
#include "play_host.h"

#include <ostream>

#include "game/game_prefs.h"

namespace {

// A message's line breaks as " / ", so that every message is one line.
std::string OneLine(const std::string& text) {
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

PlayHost::PlayHost(std::ostream& out, ClockTime start) : VirtualClockHost(start), out_(out) {}

void PlayHost::ShowInformation(const std::string& text, const std::string& caption) {
  NoteInformation(caption);
  out_ << "message [" << caption << "]: " << OneLine(text) << "\n";
}

void PlayHost::ShowError(const std::string& text) { out_ << "error: " << OneLine(text) << "\n"; }

bool PlayHost::Confirm(const std::string& question) {
  out_ << "question: " << OneLine(question) << " -> No\n";
  return false;
}

// AskAutoSave gets this host, so a question it puts through Confirm is printed and answered No.
// Other codes have no effect.
void PlayHost::BroadcastToWindows(int code) {
  if (code == kAutoSavePromptCode) AskAutoSave(*this);
}
