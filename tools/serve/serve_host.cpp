/*
 * Keeps what the game shows during one request and hands it to the answer. BeginRequest empties
 * the lists and fixes how questions are answered, the overridden host calls add to the lists while
 * the request runs, and WriteShown writes them out. Most entries are turned into JSON as they
 * arrive; message texts are also kept plain for MessageTexts.
 */
#include "serve_host.h"

#include "game/game_prefs.h"
#include "game/game_session.h"
#include "serve_answers.h"

namespace {

void WriteList(JsonWriter& w, std::string_view key, const std::vector<std::string>& items, bool always) {
  if (items.empty() && !always) return;
  const auto list = w.Array(key);
  // The items are finished JSON, so they go in raw; writing them as text would quote them a second
  // time.
  for (const std::string& item : items) w.RawItem(item);
}

}  // namespace

ServeHost::ServeHost(ClockTime start) : VirtualClockHost(start) {}

void ServeHost::BeginRequest(bool answerYes) {
  answerYes_ = answerYes;
  messageTexts_.clear();
  messages_.clear();
  questions_.clear();
  mails_.clear();
  commentary_.clear();
}

std::string ServeHost::MessageTexts() const {
  std::string texts;
  for (const std::string& text : messageTexts_) {
    if (!texts.empty()) texts += '\n';
    texts += text;
  }
  return texts;
}

void ServeHost::WriteShown(JsonWriter& w, bool always) const {
  WriteList(w, "messages", messages_, always);
  WriteList(w, "questions", questions_, always);
  WriteList(w, "mails", mails_, always);
  // Commentary is held as plain lines that still need quoting, so it cannot go through WriteList.
  if (commentary_.empty() && !always) return;
  const auto lines = w.Array("commentary");
  for (const std::string& line : commentary_) w.TextItem(line);
}

void ServeHost::AddMessage(const std::string& caption, const std::string& text) {
  messageTexts_.push_back(text);
  rapidjson::StringBuffer json;
  {
    // The inner block ends the object before the buffer is read; without it the stored text would
    // lack its closing brace.
    JsonWriter w(json);
    const auto message = w.Object();
    w.Text("caption", caption);
    w.Text("text", text);
  }
  messages_.emplace_back(TextOf(json));
}

void ServeHost::ShowInformation(const std::string& text, const std::string& caption) {
  NoteInformation(caption);
  AddMessage(caption, text);
}

void ServeHost::ShowError(const std::string& text) { AddMessage("Error", text); }

bool ServeHost::Confirm(const std::string& question) {
  rapidjson::StringBuffer json;
  {
    JsonWriter w(json);
    const auto asked = w.Object();
    w.Text("text", question);
    w.Text("answer", answerYes_ ? "yes" : "no");
  }
  questions_.emplace_back(TextOf(json));
  // Each question in a request gets this same answer, and the record above shows which it was.
  return answerYes_;
}

void ServeHost::BroadcastToWindows(int code) {
  // The auto-save prompt is the main window's own code; the other codes
  // tell windows to refresh, and there are none.
  if (code == kAutoSavePromptCode && AskAutoSave(*this) && onAutoSave) onAutoSave();
}

void ServeHost::AddCommentary(const std::string& text) { commentary_.push_back(text); }

void ServeHost::ShowConfirmationMail(const TradeRecordC& record) {
  // Taken now: the record may be purged before the request ends.
  if (session_) mails_.push_back(MailJson(record, session_->State(), session_->context));
}
