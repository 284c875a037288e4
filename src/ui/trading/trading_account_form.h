#pragma once
// The Trading Account Statement: the orders waiting for the daily
// processing, the positions held at market value and the account's totals,
// rebuilt from the trade list on every change; Cancel withdraws a waiting
// order, the position buttons open the windows that act on a position.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <functional>

#include "forms/trading_account_model.h"
#include "ui/frame/child_form.h"
#include "ui/trading/idle_marker.h"

class CompanyC;

inline const QString kTradingAccountCaption = QStringLiteral("Trading Account Statement");

// The windows the statement leads to; a command left empty keeps its button
// (or double-click) disabled.
struct AccountCommands {
  std::function<void(std::uint64_t serial)> sell;
  std::function<void(std::uint64_t serial)> closeOut;
  std::function<void(std::uint64_t serial)> exercise;
  std::function<void(CompanyC& company)> openStatement;
  std::function<void()> openCompositeIndex;
};

class TTradingAccountForm : public TChildForm {
  Q_OBJECT
 public:
  TTradingAccountForm(WindowServices& services, GameSession& session, AccountCommands commands);
  static QRect InitialGeometry(QSize mainWindow);
  // The window's size at opening; it may only be made smaller.
  static QSize OpeningSize();

  void Refresh();

  QTableWidget* UnfilledOrdersGrid() const { return unfilled_; }
  QTableWidget* PortfolioGrid() const { return portfolio_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  QPushButton* CloseButton() const { return closeButton_; }
  QPushButton* SellButton() const { return sellButton_; }
  QPushButton* CloseOutButton() const { return closeOutButton_; }
  QPushButton* ExerciseButton() const { return exerciseButton_; }
  TIdleMarker* IdleMarker() const { return marker_; }

 protected:
  void OnNotify(int code) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableWidget* MakeGrid(const QString& name, int columns, const int* widths);
  QLabel* MakeValue(const QString& name, bool rightAligned);
  void Fill(QTableWidget* grid, const std::vector<AccountRow>& rows, int columns);
  void UpdatePositionButtons();
  // The record of the selected portfolio row; 0 for none.
  std::uint64_t SelectedPosition() const;
  void CancelClicked();
  void OpenSecurity(const QTableWidget* grid);
  void RefuseLargerSize();

  GameSession& session_;
  AccountCommands commands_;
  TradingAccountModel model_;
  QTableWidget* unfilled_;
  QTableWidget* portfolio_;
  QPushButton* cancelButton_;
  QPushButton* closeButton_;
  QPushButton* sellButton_;
  QPushButton* closeOutButton_;
  QPushButton* exerciseButton_;
  TIdleMarker* marker_;
  QLabel* sAvailCash_;
  QLabel* sMVShares_;
  QLabel* sMVOptions_;
  QLabel* sPerCentShares_;
  QLabel* sPerCentOptions_;
  QLabel* sTotalDividends_;
  QLabel* sCommOnSecurities_;
  QLabel* sTotalCommPaid_;
  QLabel* sProfitableTrades_;
  QLabel* sBreakEvenTrades_;
  QLabel* sUnprofitableTrades_;
};
