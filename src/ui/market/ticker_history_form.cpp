/*
 * Asks its callback for all lines at creation and again on each ticker-moved code, so it holds no
 * history of its own between refills.
 */
#include "ui/market/ticker_history_form.h"

namespace {
// The first four moves and resizes come with the window's creation.
constexpr CreationEventSkip kTickerHistorySkip{4, 0, true};
constexpr int kTickerHelp = 85;
}  // namespace

TTickerHistoryForm::TTickerHistoryForm(WindowServices& services, std::function<std::vector<std::string>()> history)
    : TListForm(services, QStringLiteral("Market Trading History"), kTickerHelp, kTickerHistorySkip, false),
      history_(std::move(history)) {
  Fill();
}

// The place is fixed, whatever the main window's size.
QRect TTickerHistoryForm::InitialGeometry(QSize) { return QRect(10, 10, 282, 338); }

void TTickerHistoryForm::OnNotify(int code) {
  if (code == kTickerMovedCode) Fill();
}

void TTickerHistoryForm::Fill() { Refill(history_()); }
