#pragma once
// The News History window: the last 50 news items, newest first.
#include <functional>

#include "economy/news_tick.h"
#include "ui/list_form.h"

// A ring of history lines and the position of the newest.
struct HistoryRing {
  std::vector<std::string> lines;
  int newest = 0;
};

// The ring read from its newest line backwards: newest, newest-1, .., 0, n-1, .., newest+1.
std::vector<std::string> NewestFirst(const HistoryRing& ring);

class TNewsHistoryForm : public TListForm {
  Q_OBJECT
 public:
  TNewsHistoryForm(WindowServices& services, std::function<HistoryRing()> news);
  static QRect InitialGeometry(QSize mainWindow);

 protected:
  void OnNotify(int code) override;

 private:
  void Fill();
  std::function<HistoryRing()> news_;
};
