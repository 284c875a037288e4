#pragma once
// The Day's, Week's, Month's and Year's Trading windows: one row per company
// with the period's high, low, close, volume and price/earnings ratio and
// the 52-week high and low.
#include "market/market_tables.h"
#include "ui/research/grid_form.h"

class TTradingHistoryForm : public TGridForm {
  Q_OBJECT
 public:
  TTradingHistoryForm(WindowServices& services, const Companies& companies, TradingPeriod mode);
  static QString CaptionOf(TradingPeriod mode);
  static QPoint InitialPlace();

  TradingPeriod Mode() const { return mode_; }

 protected:
  void BuildGrid() override;
  void RowDoubleClicked(int row) override;

 private:
  TradingPeriod mode_;
};
