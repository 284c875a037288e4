#pragma once
// The News History and Market Trading History windows: the last 50 news
// items newest first, and the ticker's history lines in stored order.
#include <functional>

#include "core/day_cycle.h"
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

class TTickerHistoryForm : public TListForm {
  Q_OBJECT
 public:
  TTickerHistoryForm(WindowServices& services, std::function<std::vector<std::string>()> history);
  static QRect InitialGeometry(QSize mainWindow);

 protected:
  void OnNotify(int code) override;

 private:
  void Fill();
  std::function<std::vector<std::string>()> history_;
};
