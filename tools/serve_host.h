#pragma once
// The host of `taviro-tool serve`: the virtual clock, and a record of what
// the game shows while one request runs (messages, questions and how they
// were answered, confirmation mails, trading commentary), which the
// request's answer then carries. The bars and sounds stay quiet.
#include <functional>
#include <string>

#include "json_value.h"
#include "virtual_clock_host.h"

class GameSession;

class ServeHost : public VirtualClockHost {
 public:
  explicit ServeHost(ClockTime start);

  // The game whose records a mail reads; set once the session exists.
  void AttachSession(const GameSession& session) { session_ = &session; }
  // Starts a request: nothing shown yet, and its questions answered Yes or No.
  void BeginRequest(bool answerYes);

  // What the game showed since the request began, as JSON arrays.
  const JsonValue& Messages() const { return messages_; }
  const JsonValue& Questions() const { return questions_; }
  const JsonValue& Mails() const { return mails_; }
  const JsonValue& Commentary() const { return commentary_; }
  // The texts of the messages shown, one after another on their own lines:
  // what a refused request answers as its error.
  std::string MessageTexts() const;

  // Runs when the auto-save question is answered Yes.
  std::function<void()> onAutoSave;

  void ShowInformation(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  void BroadcastToWindows(int code) override;
  void AddCommentary(const std::string& text) override;
  void ShowConfirmationMail(const TradeRecordC& record) override;

 private:
  void AddMessage(const std::string& caption, const std::string& text);

  const GameSession* session_ = nullptr;
  bool answerYes_ = false;
  JsonValue messages_ = JsonValue::Array();
  JsonValue questions_ = JsonValue::Array();
  JsonValue mails_ = JsonValue::Array();
  JsonValue commentary_ = JsonValue::Array();
};
