/*
 * Gathers what the game shows during one request into four JSON lists, and answers the game's
 * questions with the Yes or No chosen for that request. BeginRequest has to come before the game
 * is run for a request, since it empties the lists and sets the answer for each question that
 * follows.
 */
#include "serve_host.h"

#include "game/game_prefs.h"
#include "game/game_session.h"
#include "serve_answers.h"

ServeHost::ServeHost(ClockTime start) : VirtualClockHost(start) {}

void ServeHost::BeginRequest(bool answerYes) {
  answerYes_ = answerYes;
  messages_ = JsonValue::Array();
  questions_ = JsonValue::Array();
  mails_ = JsonValue::Array();
  commentary_ = JsonValue::Array();
}

std::string ServeHost::MessageTexts() const {
  std::string texts;
  for (const JsonValue& message : messages_.Items()) {
    if (!texts.empty()) texts += '\n';
    texts += message.Find("text")->AsString();
  }
  return texts;
}

void ServeHost::AddMessage(const std::string& caption, const std::string& text) {
  JsonValue& message = messages_.Push(JsonValue::Object());
  message.Add("caption", GameTextJson(caption));
  message.Add("text", GameTextJson(text));
}

void ServeHost::ShowInformation(const std::string& text, const std::string& caption) {
  NoteInformation(caption);
  AddMessage(caption, text);
}

void ServeHost::ShowError(const std::string& text) { AddMessage("Error", text); }

bool ServeHost::Confirm(const std::string& question) {
  JsonValue& asked = questions_.Push(JsonValue::Object());
  asked.Add("text", GameTextJson(question));
  asked.Add("answer", answerYes_ ? "yes" : "no");
  return answerYes_;
}

void ServeHost::BroadcastToWindows(int code) {
  // The auto-save prompt is the main window's own code; the other codes
  // tell windows to refresh, and there are none.
  if (code == kAutoSavePromptCode && AskAutoSave(*this) && onAutoSave) onAutoSave();
}

void ServeHost::AddCommentary(const std::string& text) { commentary_.Push(GameTextJson(text)); }

void ServeHost::ShowConfirmationMail(const TradeRecordC& record) {
  // Taken now: the record may be purged before the request ends.
  if (session_) mails_.Push(MailAnswer(record, session_->State(), session_->context));
}
