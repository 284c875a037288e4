#pragma once
// The statement window's trading-history page surface: it paints the price
// chart and the volume chart of the stock's daily records around the day the
// scroll bar selects; the page's controls sit on it.
#include <QScrollBar>
#include <QWidget>

#include "market/stock.h"

class TPriceChartPage : public QWidget {
  Q_OBJECT
 public:
  TPriceChartPage(const StockC& stock, QWidget* parent);

  // Where the two charts are drawn (the marks of Panel1 and Panel3).
  static QRect PriceRect();
  static QRect VolumeRect();
  // The selected day is this scroll bar's position.
  void FollowScrollBar(const QScrollBar* scrollBar) { scrollBar_ = scrollBar; }
  void DrawCharts();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const StockC& stock_;
  const QScrollBar* scrollBar_ = nullptr;
};
