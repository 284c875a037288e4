#pragma once
// The host of `taviro-tool serve`: the virtual clock, and a record of what
// the game shows while one request runs (messages, questions and how they
// were answered, confirmation mails, trading commentary), which the
// request's answer then carries. The bars and sounds stay quiet.
#include <functional>
#include <string>
#include <vector>

#include "headless/virtual_clock_host.h"
#include "json/json_writer.h"
#include "serve_events.h"

class GameSession;

class ServeHost : public VirtualClockHost {
 public:
  explicit ServeHost(ClockTime start);

  // The game whose records a mail reads; set once the session exists.
  void AttachSession(const GameSession& session) { session_ = &session; }
  // Starts a request: nothing shown yet, and its questions answered Yes or No.
  void BeginRequest(bool answerYes);

  bool ShowedMessages() const { return !messageTexts_.empty(); }
  // The texts of the messages shown, one after another on their own lines:
  // what a refused request answers as its error.
  std::string MessageTexts() const;
  // What the game showed since the request began, as the members
  // "messages", "questions", "mails" and "commentary"; lists with nothing in
  // them only when `always`, which also writes the "events".
  void WriteShown(JsonWriter& w, bool always) const;

  // Runs when the auto-save question is answered Yes.
  std::function<void()> onAutoSave;

  void ShowInformation(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  void BroadcastToWindows(int code) override;
  void AddCommentary(const std::string& text) override;
  void ShowConfirmationMail(const TradeRecordC& record) override;
  void ReportEvent(const GameEvent& event) override;

 private:
  void AddMessage(const std::string& caption, const std::string& text);

  const GameSession* session_ = nullptr;
  bool answerYes_ = false;
  std::vector<std::string> messageTexts_;
  // Each list's elements, as JSON.
  std::vector<std::string> messages_;
  std::vector<std::string> questions_;
  std::vector<std::string> mails_;
  std::vector<std::string> commentary_;  // the lines as the game gave them
  ServeEvents events_;
};
