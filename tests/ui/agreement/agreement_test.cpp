// Every registered agreement case, driven once through its window offscreen
// and once through serve in this process, from the same saved game; the two
// games must save to the same bytes.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "agreement.h"
#include "game/saved_game.h"
#include "headless/game_start.h"
#include "json/game_text.h"
#include "json/json_reader.h"
#include "player_input.h"
#include "serve/serve_session.h"
#include "ui/frame/text_convert.h"

namespace {
const std::string kSmallMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/small.cos";
// Both sides run at this one fixed time of day, so nothing that depends on the clock can make
// their games differ.
constexpr ClockTime kClock{10, 0, 0, 0};

// A file that cannot be opened reads as empty, so each save is checked for success before its
// bytes are compared.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

struct ServeAnswer {
  bool ok = false;
  std::string error;
  std::string line;
};

// An answer that is not a JSON object counts as refused with no error text. The raw line is kept
// in any case, so a failing check can print what serve really said.
ServeAnswer Ask(ServeSession& serve, const std::string& request) {
  ServeAnswer answer;
  answer.line = serve.Answer(request);
  std::string error;
  JsonDocument parsed;
  if (!parsed.Parse(answer.line, error) || !parsed.Root().IsObject()) return answer;
  const rapidjson::Value* ok = FindMember(parsed.Root(), "ok");
  answer.ok = ok && ok->IsBool() && ok->GetBool();
  // The expected refusals are compared as Latin-1 text, while JSON carries UTF-8; a message that
  // does not convert is kept as it came.
  if (const rapidjson::Value* text = FindMember(parsed.Root(), "error"); text && text->IsString())
    answer.error = Utf8ToLatin1(StringOf(*text)).value_or(std::string(StringOf(*text)));
  return answer;
}

std::string SaveRequest(const std::string& path) { return "{\"request\":\"save\",\"file\":\"" + path + "\"}"; }

// The request with each "@N" put as the id of the trade record at place N.
std::string WithIds(std::string request, const GameState& state) {
  // After a replacement the search goes on from the same spot; the id put there has no @ in it, so
  // the loop moves forward. With serial 57 at place 2, "@2" becomes "57". An @ without digits
  // makes stoul throw.
  for (std::size_t at = request.find('@'); at != std::string::npos; at = request.find('@', at)) {
    std::size_t end = at + 1;
    while (end < request.size() && std::isdigit(static_cast<unsigned char>(request[end]))) ++end;
    const std::size_t place = std::stoul(request.substr(at + 1, end - at - 1));
    // Serials differ from session to session, so a case can name only the place. It is looked up
    // in the game as it stands just before the request is sent, after earlier requests may have
    // changed the list.
    const std::string id = place < state.TradeRecords.size() ? std::to_string(state.TradeRecords[place]->Serial())
                                                             : "999999";  // no record: an id no record has
    request.replace(at, end - at, id);
  }
  return request;
}
}  // namespace

class AgreementTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  std::string Path(const std::string& name) const {
    return folder_.filePath(QString::fromStdString(name)).toStdString();
  }
  std::map<std::string, std::string> starts_;  // each setup's saved game, by its requests

  // The saved game the setup's requests leave on a new game of the small market.
  std::string StartGame(const std::vector<std::string>& setup) {
    // Cases with the same setup share one saved start. The line break after each request keeps
    // lists apart that would otherwise join into the same text.
    std::string key;
    for (const std::string& request : setup) key += request + "\n";
    if (auto found = starts_.find(key); found != starts_.end()) return found->second;
    // The map only grows and gains its entry after the save, so its size gives each new start a
    // file name not used before.
    std::string path = Path("start" + std::to_string(starts_.size()) + ".gam");
    ServeSession serve(kClock);
    std::ostringstream err;
    GameStart start{{}, kSmallMarket, kClock};
    // The QVERIFY macros return without a value and cannot stand in a function that returns a
    // path, so failures here are thrown.
    if (!serve.Start(start, err)) throw std::runtime_error("the small market does not start: " + err.str());
    for (const std::string& request : setup) {
      const ServeAnswer answer = Ask(serve, WithIds(request, serve.Session().State()));
      if (!answer.ok) throw std::runtime_error("setup " + request + " answered " + answer.line);
    }
    const ServeAnswer saved = Ask(serve, SaveRequest(path));
    if (!saved.ok) throw std::runtime_error("the start does not save: " + saved.line);
    // Entered only once the save has succeeded, so a setup that failed is never taken as ready.
    starts_[key] = path;
    return path;
  }

  // A failed QVERIFY2 or QFAIL returns from this function only; the caller has to ask whether the
  // test failed before it takes the next step.
  static void Do(WindowSide& side, QWidget* window, const PlayerStep& step) {
    const QString name = QString::fromStdString(step.control);
    switch (step.kind) {
      case PlayerStep::Kind::Type: {
        auto* edit = window->findChild<QLineEdit*>(name);
        QVERIFY2(edit, step.control.c_str());
        // This only fills the edit. What the window does on leaving a field belongs to a separate
        // Leave step, so a case can also press a button without leaving first.
        TypeInto(edit, ToQt(step.text));
        return;
      }
      case PlayerStep::Kind::Leave:
      case PlayerStep::Kind::ArrowUp:
      case PlayerStep::Kind::ArrowDown: {
        auto* edit = window->findChild<QLineEdit*>(name);
        QVERIFY2(edit, step.control.c_str());
        // The edit needs the focus before the key arrives: Tab then moves the focus on, which is
        // what makes the window see the field being left.
        edit->setFocus();
        const Qt::Key key = step.kind == PlayerStep::Kind::Leave     ? Qt::Key_Tab
                            : step.kind == PlayerStep::Kind::ArrowUp ? Qt::Key_Up
                                                                     : Qt::Key_Down;
        QTest::keyClick(edit, key);
        return;
      }
      case PlayerStep::Kind::Choose: {
        auto* group = window->findChild<TRadioGroup*>(name);
        QVERIFY2(group, step.control.c_str());
        for (int i = 0; i < group->Count(); ++i) {
          // The item is found by its caption, not its place, and the click ends the step. Coming
          // out of the loop means no caption matched.
          if (group->Item(i)->text() == ToQt(step.text)) return ClickItem(group, i);
        }
        QFAIL(("no item " + step.text + " in " + step.control).c_str());
      }
      case PlayerStep::Kind::Press: {
        auto* button = window->findChild<QPushButton*>(name);
        QVERIFY2(button, step.control.c_str());
        ClickButton(button);
        return;
      }
      case PlayerStep::Kind::ClickRow: {
        auto* grid = window->findChild<QTableWidget*>(name);
        QVERIFY2(grid, step.control.c_str());
        ClickItem(grid, grid->model()->index(std::stoi(step.text), 0));
        return;
      }
      case PlayerStep::Kind::AnswerYes:
      case PlayerStep::Kind::AnswerNo: {
        const bool yes = step.kind == PlayerStep::Kind::AnswerYes;
        // Questions can reach the player through the host or through the services, so both get the
        // answer. The host queues its answers while the services hold only the latest, and the
        // step must come before the one that raises the question.
        side.host.answers.push_back(yes);
        side.services.answer = yes;
        return;
      }
    }
  }

 private slots:
  // With no table registered the test below would have no rows and compare nothing, so an empty
  // list counts as a failure.
  void initTestCase() { QVERIFY(!AgreementCases().empty()); }

  void windowAndServeLeaveTheSameGame_data() {
    QTest::addColumn<int>("index");
    const std::vector<AgreementCase> cases = AgreementCases();
    // A row carries only the case's index; the test builds the list again and finds the same case
    // there, under whose name the result is reported.
    for (std::size_t i = 0; i < cases.size(); ++i) QTest::newRow(cases[i].name.c_str()) << static_cast<int>(i);
  }

  void windowAndServeLeaveTheSameGame() {
    QFETCH(int, index);
    // Taken by value, since the list it comes from is a temporary that ends with this statement.
    const AgreementCase c = AgreementCases()[static_cast<std::size_t>(index)];
    const std::string start = StartGame(c.setup);

    // Through serve.
    ServeSession serve(kClock);
    std::ostringstream err;
    QVERIFY2(serve.Start(GameStart{start, {}, kClock}, err), err.str().c_str());
    // The random generator outlives a saved game: the window's side starts
    // with the one serve starts with, as a reseed at the same time of day
    // continues its sequence.
    const GameRandom startRandom = serve.Session().context.random;
    ServeAnswer last;
    for (const std::string& request : c.serve) {
      last = Ask(serve, WithIds(request, serve.Session().State()));
      // Every request but the last must be taken; the last may be the refusal under test and is
      // judged further down. Comparing addresses, not texts, tells the last one from an equal
      // request earlier in the list.
      if (&request != &c.serve.back()) QVERIFY2(last.ok, last.line.c_str());
    }
    const std::string servedPath = Path("served.gam");
    // Saved after a refused request as well, so that the game can be shown to be unchanged.
    QVERIFY(Ask(serve, SaveRequest(servedPath)).ok);

    // Through the window.
    WindowSide side;
    side.host.now = kClock;
    std::string error;
    QVERIFY2(LoadGame(side.session, start, error), error.c_str());
    // This has to stand between the load and the opener: opening a window can already draw
    // numbers, as the Bank Loan window does for its terms.
    side.session.context.random = startRandom;
    const OpenedWindow opened = c.open(side);
    // A command the game refuses opens no window: the refusal is all it shows.
    QVERIFY(opened.window || !c.refusal.empty());
    for (const PlayerStep& step : c.window) {
      // Without a window there is no control to act on, so the steps are skipped and only the
      // shown refusal is left to check.
      if (!opened.window) break;
      Do(side, opened.window, step);
      // Do cannot end this test itself, and going on after a missing control would only hide the
      // first failure behind others.
      if (QTest::currentTestFailed()) return;
    }
    const std::string windowPath = Path("window.gam");
    QVERIFY2(SaveGame(side.session, windowPath, error), error.c_str());

    if (c.refusal.empty()) {
      QVERIFY2(last.ok, last.line.c_str());
    } else {
      // Both sides must give the expected text, not merely the same one, so a wording changed in
      // both still fails.
      QCOMPARE(last.error, c.refusal);
      QCOMPARE(FromQt(opened.shownMessage()), c.refusal);
      // A refusal changes nothing, but for what a refreshing window draws anew.
      if (!c.bRefusalRefreshes)
        QVERIFY2(FileBytes(servedPath) == FileBytes(start), "the refused request changed the game");
    }
    const std::vector<std::uint8_t> byWindow = FileBytes(windowPath);
    const std::vector<std::uint8_t> byServe = FileBytes(servedPath);
    // The form with both ends stops at the shorter file. If one save is the beginning of the
    // other, the reported byte is the shorter one's length.
    const auto differ = std::mismatch(byWindow.begin(), byWindow.end(), byServe.begin(), byServe.end());
    const std::string where = "the saved games differ from byte " + std::to_string(differ.first - byWindow.begin());
    QVERIFY2(byWindow == byServe, where.c_str());
  }
};

// The macro supplies main with the application object that widgets need. The moc output is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(AgreementTest)
#include "agreement_test.moc"
