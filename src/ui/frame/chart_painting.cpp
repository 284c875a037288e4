/*
 * Strokes each grid line of a laid-out chart as a dotted rule, writes its label beside it in a
 * small fixed font, and leaves the painter's settings as it found them.
 */
#include "ui/frame/chart_painting.h"

#include "ui/frame/text_convert.h"

namespace {
constexpr int kLabelPixels = 9;
constexpr int kLabelGap = 3;
constexpr int kLabelWidth = 48;
}  // namespace

QFont ChartLabelFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kLabelPixels);
  return font;
}

void DrawGridLines(QPainter& painter, const std::vector<GridLine>& lines, int left, int right, int labelRight,
                   QColor lineColour, QColor labelColour) {
  painter.save();
  painter.setFont(ChartLabelFont());
  const int textHeight = painter.fontMetrics().height();
  for (const GridLine& line : lines) {
    painter.setPen(QPen(lineColour, 1, Qt::DotLine));
    painter.drawLine(left, line.y, right, line.y);
    painter.setPen(labelColour);
    // The box ends 3 pixels short of labelRight and is centred on the line: a labelRight of 100
    // gives x 49 to 96.
    const QRect box(labelRight - kLabelGap - kLabelWidth, line.y - textHeight / 2, kLabelWidth, textHeight);
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, ToQt(line.label));
  }
  painter.restore();
}
