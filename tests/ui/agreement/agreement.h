#pragma once
// The agreement of the two front ends of a window's model: a case is what a
// player does in the window (keys, exits, clicks, answers) and the serve
// requests that mean the same. Both start from one saved game; the case
// agrees when both leave the same game, byte for byte as saved, and a
// refused case shows the same message through both and leaves the game as
// it started.
//
// Each model's cases are a table file of their own beside this one
// (<model>_cases.cpp), registered with an AgreementTable.
#include <QMdiArea>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "fake_services.h"
#include "game/game_session.h"
#include "support/recording_host.h"

class CompanyC;
class QWidget;
class TChildForm;
class TradeRecordC;

// The window's side: the game both sides start from, opened with a host
// that answers questions from the case's Answer steps.
class WindowSide {
 public:
  WindowSide();

  GameState& State() { return session.State(); }
  // The listed company with the symbol (the blanks a company file pads it
  // with left out).
  CompanyC& Company(const std::string& symbol);
  // The game's trade record at this place in the trade list.
  TradeRecordC& Record(int index);
  // Shows a child window in the side's area, as the main window shows it.
  QWidget* Show(TChildForm* form);

  RecordingHost host;
  GameSession session{host};
  FakeServices services;
  QMdiArea area;
};

// The window a case drives, and where it shows a refusal. A command that
// refuses to open its window leaves window empty and shows the refusal.
struct OpenedWindow {
  QWidget* window = nullptr;
  std::function<QString()> shownMessage;
};
using WindowOpener = std::function<OpenedWindow(WindowSide&)>;

// One thing the player does, on a control found by its object name.
struct PlayerStep {
  enum class Kind { Type, Leave, ArrowUp, ArrowDown, Choose, Press, AnswerYes, AnswerNo, ClickRow };
  Kind kind;
  std::string control;  // an edit, a radio group, a button or a grid; none for an answer
  std::string text;     // what Type types, the caption of the item Choose clicks, the row ClickRow clicks
};

// What the player does, step by step.
PlayerStep Type(std::string edit, std::string text);
PlayerStep Leave(std::string edit);
PlayerStep ArrowUp(std::string edit);
PlayerStep ArrowDown(std::string edit);
PlayerStep Choose(std::string group, std::string item);
PlayerStep Press(std::string button);
// A click on the first cell of a grid's row (0 for the first row under the header).
PlayerStep ClickRow(std::string grid, int row);
// The answer to the next question the game asks.
PlayerStep AnswerYes();
PlayerStep AnswerNo();
// Types into the edit and leaves it: the two steps a serve field stands for.
std::vector<PlayerStep> Enter(const std::string& edit, std::string text);
// The steps of several lists, one list after another.
std::vector<PlayerStep> Steps(std::initializer_list<std::vector<PlayerStep>> parts);

struct AgreementCase {
  std::string name;
  // Serve requests played on a new game of the small market; the game they
  // leave, saved, is where both sides start.
  std::vector<std::string> setup;
  WindowOpener open;
  std::vector<PlayerStep> window;
  // The requests that mean the same. "@N" stands for the id serve gives
  // the trade record at place N of the trade list.
  std::vector<std::string> serve;
  // The message both sides refuse the last step with; empty when it is taken.
  std::string refusal;
  // A refused case leaves the game as it started, unless the window shows
  // afresh what it showed on opening, refused or not (the Bank Loan window
  // draws the offered terms anew).
  bool bRefusalRefreshes = false;
};

// Registers a model's cases; a table file holds one as a constant.
struct AgreementTable {
  explicit AgreementTable(std::vector<AgreementCase> (*cases)());
};
// Every registered case.
std::vector<AgreementCase> AgreementCases();
