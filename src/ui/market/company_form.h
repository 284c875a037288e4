#pragma once
// The Listed Companies window: every company's name, sorted, with a pop-up
// menu of trading commands.
#include <QMenu>
#include <functional>

#include "ui/frame/list_form.h"

inline const QString kListedCompaniesCaption = QStringLiteral("Listed Companies");
inline constexpr int kOpenStatementCode = 1129;
inline constexpr int kBuySelectedCode = 1132;

// What the window's commands run; a command left empty shows disabled.
struct CompanyCommands {
  std::function<void(const std::string& name)> openStatement;
  std::function<void(const std::string& name)> buyStock;
  std::function<void()> tradingAccount;  // sell, close out, exercise, cancel order
  std::function<void()> options;         // buy or sell options
};

class TCompanyForm : public TListForm {
  Q_OBJECT
 public:
  TCompanyForm(WindowServices& services, const std::vector<std::string>& names, CompanyCommands commands);
  static QRect InitialGeometry(QSize mainWindow);

  QMenu* TradePopUp() const { return popUp_; }

 protected:
  void OnNotify(int code) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPopUp();
  void ShowPopUp(const QPoint& global);
  // Runs a command on the selected company's name, if a line is selected.
  void OnSelected(const std::function<void(const std::string&)>& command);

  CompanyCommands commands_;
  QMenu* popUp_;
};
