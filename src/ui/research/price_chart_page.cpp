/*
 * Paints a price chart above a volume chart for one stock. Each paint takes the day from the
 * scroll bar and lays both charts out anew from the daily records, so after a change of records or
 * position a call to DrawCharts is enough. The stock and the scroll bar are only referred to and
 * must outlive the page's painting.
 */
#include "ui/research/price_chart_page.h"

#include <QPaintEvent>
#include <QPainter>

#include "market/price_chart.h"
#include "ui/frame/chart_painting.h"

namespace {
const QRect kPriceRect(306, 8, 265, 249);
const QRect kVolumeRect(306, 262, 265, 81);
const QColor kChartBackground(253, 253, 248);
const QColor kChartBorder(120, 120, 120);
const QColor kGridColour(200, 200, 200);
const QColor kBarColour(0, 0, 128);
const QColor kVolumeColour(0, 128, 128);
const QColor kSelectedColour(204, 0, 0);
const QColor kSelectedBand(255, 240, 170);
constexpr int kCloseMark = 3;

ChartRect ToChartRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

void DrawPlot(QPainter& p, const ChartRect& plot) { p.fillRect(ToQRect(plot), kChartBackground); }

void DrawBorder(QPainter& p, const ChartRect& plot) {
  p.setPen(kChartBorder);
  p.setBrush(Qt::NoBrush);
  // drawRect reaches one pixel past a QRect's width and height, so both are reduced to keep the
  // border inside the plot.
  p.drawRect(ToQRect(plot).adjusted(0, 0, -1, -1));
}
}  // namespace

TPriceChartPage::TPriceChartPage(const StockC& stock, QWidget* parent) : QWidget(parent), stock_(stock) {}

QRect TPriceChartPage::PriceRect() { return kPriceRect; }
QRect TPriceChartPage::VolumeRect() { return kVolumeRect; }

void TPriceChartPage::DrawCharts() { update(kPriceRect.united(kVolumeRect)); }

void TPriceChartPage::paintEvent(QPaintEvent*) {
  // Until FollowScrollBar has been called, the first position is shown.
  const int position = scrollBar_ ? scrollBar_->value() : 1;
  const PriceChart chart =
      LayOutPriceChart(stock_.DailyRecords, position, ToChartRect(kPriceRect), ToChartRect(kVolumeRect));
  QPainter p(this);
  const QColor text = palette().color(QPalette::WindowText);
  for (const ChartRect* plot : {&chart.pricePlot, &chart.volumePlot}) {
    DrawPlot(p, *plot);
    // The selected day's slot, across both charts.
    const int half = chart.barWidth / 2 + 2;
    // A bar width of 3 gives half = 3 and a band 7 pixels wide, centred on the marker. It is
    // filled before the grid and bars so that they stay visible on it.
    p.fillRect(QRect(chart.markerX - half, plot->top + 1, 2 * half + 1, plot->height - 2), kSelectedBand);
  }
  DrawGridLines(p, chart.priceGrid, chart.pricePlot.left, chart.pricePlot.Right() - 1, chart.pricePlot.left,
                kGridColour, text);
  DrawGridLines(p, chart.volumeGrid, chart.volumePlot.left, chart.volumePlot.Right() - 1, chart.volumePlot.left,
                kGridColour, text);

  p.save();
  p.setClipRect(ToQRect(chart.pricePlot).united(ToQRect(chart.volumePlot)));
  for (const PriceBar& bar : chart.bars) {
    const bool selected = bar.day == chart.selectedDay;
    const QColor colour = selected ? kSelectedColour : kBarColour;
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(bar.x, bar.high, bar.x, bar.low);
    // The short tick to the right of the high-low line marks the close.
    p.drawLine(bar.x, bar.close, bar.x + kCloseMark, bar.close);
    const int left = bar.x - chart.barWidth / 2;
    p.fillRect(QRect(left, bar.volumeTop, chart.barWidth, chart.volumeBottom - bar.volumeTop),
               selected ? kSelectedColour : kVolumeColour);
  }
  p.restore();
  // The borders come last, outside the clip, so that neither bands nor bars cover them.
  DrawBorder(p, chart.pricePlot);
  DrawBorder(p, chart.volumePlot);
}
