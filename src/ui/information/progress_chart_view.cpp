/*
 * Paints two curves over the game's days and lets the mouse pick one of them. Mouse moves and
 * presses go to PickAt, which stores the day in picked_, asks for a repaint and tells the owner
 * through dayPicked_. The layout is worked out afresh from the history and widget size at each
 * paint, and picking uses the same plot area, so the marker stays in step after a resize. The
 * owner must call Refresh when the history changes.
 */
#include "ui/information/progress_chart_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "game/progress_chart.h"
#include "ui/frame/chart_painting.h"
#include "ui/frame/text_convert.h"

namespace {
const QColor kPlotColour(255, 255, 250);
const QColor kGridColour(200, 200, 200);
const QColor kNetWorthColour(0, 110, 0);
const QColor kIndexColour(0, 0, 200);
const QColor kMonthColour(225, 225, 225);
const QColor kYearColour(140, 140, 140);
const QColor kPickedColour(200, 0, 0);
constexpr int kLegendWidth = 150;

ChartRect AreaOf(const QWidget& widget) { return {0, 0, widget.width(), widget.height()}; }

QPolygon PolygonOf(const std::vector<ChartPoint>& points) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (const ChartPoint& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}
}  // namespace

ProgressChartView::ProgressChartView(const ProgressHistoryC& history, std::function<void(std::size_t)> dayPicked,
                                     QWidget* parent)
    : QWidget(parent), history_(history), dayPicked_(std::move(dayPicked)) {
  // Without tracking, Qt sends move events only while a button is held; with it, hovering picks a
  // day.
  setMouseTracking(true);
  setMinimumSize(240, 140);
  setObjectName(QStringLiteral("NetWorthChart"));
}

void ProgressChartView::Refresh() {
  // Guards against a history that has become shorter: with 5 days left, a pick of 5 or more is
  // dropped.
  if (picked_ && *picked_ >= history_.Days.size()) picked_.reset();
  update();
}

int ProgressChartView::DayX(std::size_t day) const {
  return ProgressDayX(day, history_.Days.size(), ProgressPlot(AreaOf(*this)));
}

// Does nothing where no day matches or the day is already picked, so moving within one day causes
// neither repaints nor callbacks. dayPicked_ is called unchecked and must not be empty.
void ProgressChartView::PickAt(int x) {
  const std::optional<std::size_t> day = ProgressDayAt(history_.Days.size(), ProgressPlot(AreaOf(*this)), x);
  if (!day || day == picked_) return;
  // Stored before the callback, so an owner that asks for the picked day from there gets the new
  // one.
  picked_ = day;
  update();
  dayPicked_(*day);
}

void ProgressChartView::mouseMoveEvent(QMouseEvent* event) { PickAt(event->position().toPoint().x()); }

void ProgressChartView::mousePressEvent(QMouseEvent* event) { PickAt(event->position().toPoint().x()); }

void ProgressChartView::paintEvent(QPaintEvent*) {
  const ProgressChart chart = LayOutProgressChart(history_.Days, AreaOf(*this));
  const QRect plot = ToQRect(chart.plot);
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.fillRect(plot, kPlotColour);

  p.setFont(ChartLabelFont());
  // The marks and grid are drawn first, so the curves lie on top.
  for (const ProgressChartMark& mark : chart.marks) {
    p.setPen(QPen(mark.bYear ? kYearColour : kMonthColour, 1));
    p.drawLine(mark.x, plot.top(), mark.x, plot.bottom());
    // A mark without a label still gets its line.
    if (mark.label.empty()) continue;
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(mark.x - 30, chart.labelsTop, 60, 14), Qt::AlignHCenter | Qt::AlignTop, ToQt(mark.label));
  }
  DrawGridLines(p, chart.grid, plot.left(), plot.right(), plot.left(), kGridColour,
                palette().color(QPalette::WindowText));
  p.setPen(QPen(kYearColour, 1, Qt::DashLine));
  p.drawLine(plot.left(), chart.startLineY, plot.right(), chart.startLineY);

  // The clip keeps the thick curves inside the plot; save and restore confine it and the smoothing
  // to them, leaving the later straight lines sharp. Net worth is drawn last and covers the index
  // where they meet.
  p.save();
  p.setClipRect(plot);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kIndexColour, 2));
  p.drawPolyline(PolygonOf(chart.index));
  p.setPen(QPen(kNetWorthColour, 2));
  p.drawPolyline(PolygonOf(chart.netWorth));
  p.restore();

  // Checked again because a paint can come after the history has shrunk but before Refresh has
  // dropped the pick.
  if (picked_ && *picked_ < history_.Days.size()) {
    const int x = ProgressDayX(*picked_, history_.Days.size(), chart.plot);
    p.setPen(QPen(kPickedColour, 1));
    p.drawLine(x, plot.top(), x, plot.bottom());
  }
  p.setPen(Qt::black);
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height, so
  // it is reduced by one to keep the frame within the plot.
  p.drawRect(plot.adjusted(0, 0, -1, -1));

  // The legend, top left inside the plot.
  const QRect legend(plot.left() + 6, plot.top() + 4, kLegendWidth, 30);
  // Partly transparent, so curves behind the legend still show faintly.
  p.fillRect(legend, QColor(255, 255, 255, 210));
  const int rowHeight = 14;
  const std::pair<QColor, QString> rows[] = {{kNetWorthColour, QStringLiteral("Your net worth")},
                                             {kIndexColour, QStringLiteral("Composite index")}};
  for (int i = 0; i < 2; ++i) {
    // The rows start 2 and 16 pixels down and are 14 high, which just fills the legend's 30.
    const int y = legend.top() + 2 + i * rowHeight;
    p.setPen(QPen(rows[i].first, 2));
    p.drawLine(legend.left() + 4, y + 7, legend.left() + 22, y + 7);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(legend.left() + 28, y, kLegendWidth - 30, rowHeight), Qt::AlignVCenter, rows[i].second);
  }
}
