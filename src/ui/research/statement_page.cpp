/*
 * Paints a statement page as rows of captions with boxed values. Show stores a copy of the page,
 * and sizeHint, Shown and paintEvent then work from that copy, so the widget holds no other state.
 * The balance lines fill the left column, while the income lines and the terms share the right
 * one, which is why the height depends on the taller side.
 */
#include "ui/research/statement_page.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/frame/text_convert.h"

namespace {
constexpr int kRowHeight = 26;
constexpr int kBoxHeight = 22;
constexpr int kCaptionWidth = 148;
constexpr int kValueWidth = 106;
// 148 + 6 + 106 = 260 pixels; the 6 is the space between a caption and its value box.
constexpr int kColumnWidth = kCaptionWidth + 6 + kValueWidth;
constexpr int kColumnGap = 24;
constexpr int kTermsGap = 10;  // between the income statement and the terms
constexpr int kTextPadding = 4;

void PaintColumn(QPainter& p, const QWidget& widget, const std::vector<StatementLine>& lines, int left, int top) {
  const QPalette& pal = widget.palette();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const StatementLine& line = lines[i];
    const int y = top + static_cast<int>(i) * kRowHeight;
    QFont font = widget.font();
    // The font is set before the caption is measured, so a bold total is shortened by its bold
    // width.
    font.setBold(line.total);
    p.setFont(font);
    p.setPen(pal.color(QPalette::WindowText));
    const QRect caption(left, y, kCaptionWidth, kBoxHeight);
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(ToQt(line.caption), Qt::ElideRight, kCaptionWidth));

    // The box is placed from the column's right edge: for a column at 0 it starts at 260 - 106 =
    // 154.
    const QRect box(left + kColumnWidth - kValueWidth, y, kValueWidth, kBoxHeight);
    p.fillRect(box, pal.color(QPalette::Base));
    p.setPen(pal.color(QPalette::Dark));
    // Dark top and left edges with light bottom and right ones make the box look sunken.
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());
    p.setPen(pal.color(QPalette::Text));
    p.drawText(box.adjusted(kTextPadding, 0, -kTextPadding, 0), Qt::AlignRight | Qt::AlignVCenter, ToQt(line.value));
  }
}

void Collect(std::vector<std::pair<QString, QString>>& shown, const std::vector<StatementLine>& lines) {
  for (const StatementLine& line : lines) shown.emplace_back(ToQt(line.caption), ToQt(line.value));
}
}  // namespace

TStatementFigures::TStatementFigures(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TStatementFigures::sizeHint() const {
  const std::size_t right = page_.income.size() + page_.terms.size();
  const std::size_t rows = std::max(page_.balance.size(), right);
  // The gap above the terms is added even when the left column is the taller. With 20 balance rows
  // against 12 income and 5 terms rows the height is 20 * 26 + 10 = 530, the width 2 * 260 + 24 =
  // 544.
  return QSize(2 * kColumnWidth + kColumnGap, static_cast<int>(rows) * kRowHeight + kTermsGap);
}

void TStatementFigures::Show(const StatementPage& page) {
  // Compared before page_ is overwritten. The size policy is fixed, so the layout must be told
  // when the row counts, and with them sizeHint, may have changed; new figures in the same rows
  // need just a repaint.
  const bool sameRows = page.balance.size() == page_.balance.size() && page.income.size() == page_.income.size() &&
                        page.terms.size() == page_.terms.size();
  page_ = page;
  if (!sameRows) updateGeometry();
  update();
}

std::vector<std::pair<QString, QString>> TStatementFigures::Shown() const {
  std::vector<std::pair<QString, QString>> shown;
  Collect(shown, page_.balance);
  Collect(shown, page_.income);
  Collect(shown, page_.terms);
  return shown;
}

void TStatementFigures::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int right = kColumnWidth + kColumnGap;
  PaintColumn(p, *this, page_.balance, 0, 0);
  PaintColumn(p, *this, page_.income, right, 0);
  // The terms start below the last income row: with 8 income rows at 8 * 26 + 10 = 218.
  PaintColumn(p, *this, page_.terms, right, static_cast<int>(page_.income.size()) * kRowHeight + kTermsGap);
}
