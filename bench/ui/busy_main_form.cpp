/*
 * Sets up the real main form for timing its windows, with dialogs that answer at once so that
 * nothing waits for a player. The constructor shows the form, starts a game in it, trims the
 * market and adds the trade records. After that, Choose works the form through its menu and
 * MoveMarket shifts the closes between updates.
 */
#include "busy_main_form.h"

#include <QAction>
#include <stdexcept>
#include <string>

#include "game/new_game.h"

namespace {
const std::string kLargeMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/large.cos";

// Answers every question no and shows nothing.
class SilentDialogs : public PlayerDialogs {
 public:
  void Information(const QString&, const QString&) override {}
  void Error(const QString&) override {}
  bool Confirm(const QString&) override { return false; }
  StartChoice AskStart() override { return StartChoice::Cancel; }
  std::optional<QString> ChooseOpenFile(const FileQuestion&) override { return std::nullopt; }
  std::optional<QString> ChooseSaveFile(const FileQuestion&) override { return std::nullopt; }
  std::optional<ExportAnswer> ChooseExport(const ExportQuestion&) override { return std::nullopt; }
  void About() override {}
};
}  // namespace

BusyMainForm::BusyMainForm(std::size_t companies, std::function<ClockTime()> clock)
    : dialogs_(std::make_unique<SilentDialogs>()) {
  MainFormSetup setup;
  setup.clock = std::move(clock);
  // The form gets a plain pointer while this object keeps ownership, so the dialogs must exist
  // before the form and outlast its use of them.
  setup.dialogs = dialogs_.get();
  setup.openSound = false;
  setup.showStart = false;
  form_ = std::make_unique<TMainForm>(setup);
  form_->resize(1024, 768);
  form_->show();
  if (!NewGame(form_->Session(), kLargeMarket)) throw std::runtime_error("no market at " + kLargeMarket);
  GameState& state = State();
  // Zero keeps the whole market, and so does a count at or above its size.
  if (companies > 0 && state.Companies.size() > companies) state.Companies.resize(companies);
  // No close wipes, no tunes: the windows' own work is what is timed.
  state.Prefs->bVisualEffects = 0;
  state.Prefs->bSoundEffects = 0;
  for (int i = 0; i < kRecords; ++i) {
    // Records go round the companies in turn: with 60 companies, record 60 is on the first one
    // again.
    const CompanyC& company = *state.Companies[static_cast<std::size_t>(i) % state.Companies.size()];
    auto r = std::make_unique<TradeRecordC>();
    r->sSecurity = company.sName;
    r->sSymbol = company.Stock.sSymbol;
    r->liQuantity = 100 + i;
    r->dPrice = company.Stock.dLastTrade;
    r->dOpenComm = 45;
    r->OpenDate.CopyDateFrom(state.Timer->Today);
    // The positions were opened earlier and their mail has come.
    r->bOpenFilled = i % 2 == 0 ? 1 : 0;
    r->bOpenMailed = r->bOpenFilled;
    state.TradeRecords.push_back(std::move(r));
  }
}

BusyMainForm::~BusyMainForm() = default;

void BusyMainForm::Choose(const QString& caption) {
  QAction* action = form_->MenuAction(caption);
  if (!action) throw std::runtime_error("no menu item " + caption.toStdString());
  action->trigger();
}

void BusyMainForm::MoveMarket(bool up) {
  // An eighth is exact in binary, so at ordinary prices a move up and then down brings back the
  // same close.
  for (const auto& company : State().Companies) company->Stock.DailyRecords[1].dClose += up ? 0.125 : -0.125;
}
