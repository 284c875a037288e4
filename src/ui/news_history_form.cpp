/*
 * Lists the news newest first by unrolling a ring of lines into a flat list, once on opening and
 * again on each kNewsMovedCode notification.
 */
#include "ui/news_history_form.h"

namespace {
// The first four moves and resizes come with the window's creation.
constexpr CreationEventSkip kNewsHistorySkip{4, 0, true};
constexpr int kNewsHelp = 80;
}  // namespace

std::vector<std::string> NewestFirst(const HistoryRing& ring) {
  const int n = static_cast<int>(ring.lines.size());
  std::vector<std::string> out;
  // Leaves before the modulo below, which would divide by zero.
  if (n == 0) return out;
  // Brings newest into 0..n-1 even when it is negative or past the end: with n = 5, 7 becomes 2
  // and -1 becomes 4. From 2 the loops give 2, 1, 0 and then 4, 3.
  const int p = ((ring.newest % n) + n) % n;
  out.reserve(ring.lines.size());
  for (int i = p; i >= 0; --i) out.push_back(ring.lines[static_cast<std::size_t>(i)]);
  for (int i = n - 1; i > p; --i) out.push_back(ring.lines[static_cast<std::size_t>(i)]);
  return out;
}

TNewsHistoryForm::TNewsHistoryForm(WindowServices& services, std::function<HistoryRing()> news)
    : TListForm(services, QStringLiteral("News History"), kNewsHelp, kNewsHistorySkip, false),
      news_(std::move(news)) {
  Fill();
}

QRect TNewsHistoryForm::InitialGeometry(QSize mainWindow) {
  const QSize size(308, 361);
  return QRect(QPoint(mainWindow.width() - size.width() - 25, 10), size);
}

void TNewsHistoryForm::OnNotify(int code) {
  if (code == kNewsMovedCode) Fill();
}

void TNewsHistoryForm::Fill() { Refill(NewestFirst(news_())); }
