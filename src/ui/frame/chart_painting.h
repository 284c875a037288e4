#pragma once
// Drawing the engine's chart layouts with QPainter: rectangles, labelled
// grid lines, the small chart font.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <vector>

#include "market/chart_layout.h"

inline QRect ToQRect(const ChartRect& r) { return QRect(r.left, r.top, r.width, r.height); }

// "Arial" at the size of the grid labels.
QFont ChartLabelFont();

// Lines from `left` to `right`, each labelled right-aligned just left of `labelRight`.
void DrawGridLines(QPainter& painter, const std::vector<GridLine>& lines, int left, int right, int labelRight,
                   QColor lineColour, QColor labelColour);
