#pragma once
// The News History window: the last 50 news items, newest first.
#include <functional>
#include <string>
#include <vector>

#include "game/notification_codes.h"
#include "ui/frame/list_form.h"

class TNewsHistoryForm : public TListForm {
  Q_OBJECT
 public:
  // news gives the lines to show, newest first.
  TNewsHistoryForm(WindowServices& services, std::function<std::vector<std::string>()> news);
  static QRect InitialGeometry(QSize mainWindow);

 protected:
  void OnNotify(int code) override;

 private:
  void Fill();
  std::function<std::vector<std::string>()> news_;
};
