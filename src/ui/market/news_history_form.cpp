/*
 * Fills a list from a callback when it is created and again whenever it is notified that the news
 * has moved, replacing the lines as a whole.
 */
#include "ui/market/news_history_form.h"

namespace {
// The first four moves and resizes come with the window's creation.
constexpr CreationEventSkip kNewsHistorySkip{4, 0, true};
constexpr int kNewsHelp = 80;
}  // namespace

TNewsHistoryForm::TNewsHistoryForm(WindowServices& services, std::function<std::vector<std::string>()> news)
    : TListForm(services, QStringLiteral("News History"), kNewsHelp, kNewsHistorySkip, false), news_(std::move(news)) {
  Fill();
}

QRect TNewsHistoryForm::InitialGeometry(QSize mainWindow) {
  const QSize size(308, 361);
  // Keeps 25 free at the right: a main window 1000 wide gives x 667.
  return QRect(QPoint(mainWindow.width() - size.width() - 25, 10), size);
}

void TNewsHistoryForm::OnNotify(int code) {
  if (code == kNewsMovedCode) Fill();
}

void TNewsHistoryForm::Fill() { Refill(news_()); }
