#include "ui/information/game_summary_form.h"

#include "game/notification_codes.h"
#include "game/summary.h"

namespace {
// The first two moves come with the window's creation; every resize plays,
// the one of its creation included.
constexpr CreationEventSkip kGameSummarySkip{2, 0, false};
constexpr int kGameSummaryHelp = 35;
}  // namespace

TGameSummaryForm::TGameSummaryForm(WindowServices& services, const GameState& state)
    : TListForm(services, kGameSummaryCaption, kGameSummaryHelp, kGameSummarySkip, false), state_(state) {
  Fill();
}

void TGameSummaryForm::OnNotify(int code) {
  if (code == kDayDoneCode) Fill();
}

void TGameSummaryForm::Fill() {
  const GameSummary summary = BuildSummary(state_);
  QPalette pal = List()->palette();
  // Both colours are set on every fill, so the text turns black again once the net worth is no
  // longer negative.
  pal.setColor(QPalette::Text, summary.netWorthNegative ? Qt::red : Qt::black);
  List()->setPalette(pal);
  Refill(summary.lines);
}
