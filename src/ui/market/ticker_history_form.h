#pragma once
// The Market Trading History window: the ticker's history lines in stored order.
#include <functional>

#include "game/notification_codes.h"
#include "ui/frame/list_form.h"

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
