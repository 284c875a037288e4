/*
 * Declares a window that shows live data of a company it does not own. The constructor runs the
 * private builders, which set the widget pointers, and then Refresh, which writes the company's
 * current figures into them; OnNotify repeats that last step during the game. The accessors hand
 * out the widgets themselves, not copies of their contents, and Qt's parent chain owns those
 * widgets, so callers must not delete them.
 */
#pragma once
// The corporate statement window of one company, captioned with its name:
// overview and insider, the last two annual statements with their ratios,
// and the last 130 days' closes with a price and a volume chart.
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "market/company.h"
#include "ui/frame/child_form.h"
#include "ui/research/day_selection.h"

// Declared only by name, since this header needs no more than pointers to them.
class TStatementFigures;
class TPriceChartPage;

class TCorpStatementForm : public TChildForm {
  Q_OBJECT
 public:
  // The company is kept by reference and must outlive the window.
  TCorpStatementForm(WindowServices& services, CompanyC& company);

  // Where a statement opens while `open` others are open.
  static QPoint PlaceAmong(int open);
  QSize sizeHint() const override;
  CompanyC& Company() const { return company_; }

  QTabWidget* Notebook() const { return notebook_; }
  QPlainTextEdit* OverViewMemo() const { return memo_; }
  QGroupBox* InsiderGroupBox() const { return insiderBox_; }
  QLineEdit* InsiderLastTradeDate() const { return insiderDate_; }
  QLineEdit* InsiderLastTradeVolume() const { return insiderVolume_; }
  QLineEdit* InsiderLastTradePrice() const { return insiderPrice_; }
  QLineEdit* InsiderRI() const { return insiderRemaining_; }
  QLineEdit* InsiderAAP() const { return insiderAverage_; }
  TStatementFigures* LastYear() const { return lastYear_; }
  TStatementFigures* TwoYearsAgo() const { return twoYearsAgo_; }
  QLineEdit* LastDivPaidDate() const { return lastDivDate_; }
  QLineEdit* LastDivPerShare() const { return lastDivAmount_; }
  // Takes the tab index: 1 is last year's page, and any other value gives the button for two years
  // ago.
  QPushButton* RatiosButton(int page) const { return page == 1 ? ratios1_ : ratios2_; }
  QListWidget* ClosingLast130Days() const { return closing_; }
  QLineEdit* GameStart() const { return gameStart_; }
  QLineEdit* LastTrade() const { return lastTrade_; }
  QLineEdit* TodaysHigh() const { return todaysHigh_; }
  QLineEdit* TodaysLow() const { return todaysLow_; }
  QScrollBar* GraphScrollBar() const { return scrollBar_; }
  TPriceChartPage* ChartPage() const { return chartPage_; }
  QPushButton* BuyButton() const { return buy_; }
  QList<QPushButton*> CloseButtons() const { return closeButtons_; }

  // The statements, the trading history and the insider's figures, then the charts.
  void Refresh();

 protected:
  void OnNotify(int code) override;

 private:
  QWidget* BuildOverviewPage();
  // Sets both reference parameters before it returns; they are null until then.
  QWidget* BuildStatementPage(TStatementFigures*& figures, QPushButton*& ratios, bool dividends);
  QWidget* BuildTradingPage();
  QPushButton* AddCloseButton(QWidget* page);
  void ShowRatios(bool lastYear);

  CompanyC& company_;
  QTabWidget* notebook_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QGroupBox* insiderBox_ = nullptr;
  QLineEdit* insiderDate_ = nullptr;
  QLineEdit* insiderVolume_ = nullptr;
  QLineEdit* insiderPrice_ = nullptr;
  QLineEdit* insiderRemaining_ = nullptr;
  QLineEdit* insiderAverage_ = nullptr;
  TStatementFigures* lastYear_ = nullptr;
  TStatementFigures* twoYearsAgo_ = nullptr;
  QLineEdit* lastDivDate_ = nullptr;
  QLineEdit* lastDivAmount_ = nullptr;
  QPushButton* ratios1_ = nullptr;
  QPushButton* ratios2_ = nullptr;
  QListWidget* closing_ = nullptr;
  QLineEdit* gameStart_ = nullptr;
  QLineEdit* lastTrade_ = nullptr;
  QLineEdit* todaysHigh_ = nullptr;
  QLineEdit* todaysLow_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  // Made last on the trading page, because it works on closing_ and scrollBar_.
  DaySelection* selection_ = nullptr;
  // Serves both as the trading tab's page and as the surface of the two charts.
  TPriceChartPage* chartPage_ = nullptr;
  QPushButton* buy_ = nullptr;
  // One per tab, in tab order.
  QList<QPushButton*> closeButtons_;
};
