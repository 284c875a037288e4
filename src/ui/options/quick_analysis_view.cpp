/*
 * Lays out two groups of numbered rows and text lines and fills the one an analysis calls for. The
 * constructor creates the widgets once and files them by number in two maps. Numbers do not repeat
 * between the groups, so both groups share the maps. Show walks the maps and asks the analysis for
 * each number.
 */
#include "ui/options/quick_analysis_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/frame/text_convert.h"
#include "ui/frame/whole_text_field.h"

namespace {
const QString kTitle = QStringLiteral("Quick Analysis:");
constexpr int kValueWidth = 84;
constexpr int kRowSpacing = 2;
// The grid columns of a row: caption, value; the nine-row group has a second
// pair beside the first.
constexpr int kColumnsPerPair = 3;
}  // namespace

QuickAnalysisView::QuickAnalysisView(QWidget* parent)
    : QWidget(parent), nineRows_(new QGroupBox(kTitle)), oneColumn_(new QGroupBox(kTitle)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(nineRows_);
  layout->addWidget(oneColumn_);

  auto* nine = new QGridLayout(nineRows_);
  nine->setVerticalSpacing(kRowSpacing);
  // Column 2 is the gap between the pairs in columns 0 and 1 and columns 3 and 4. It takes the
  // spare width.
  nine->setColumnMinimumWidth(2, 16);
  nine->setColumnStretch(2, 1);
  // Rows 1 to 6 down the left column, 7 to 9 beside 4 to 6.
  for (int n = 1; n <= 6; ++n) AddRow(nineRows_, n, n - 1, 0);
  for (int n = 7; n <= 9; ++n) AddRow(nineRows_, n, n - 4, kColumnsPerPair);
  for (int n = 10; n <= 12; ++n) AddLine(nineRows_, n, n - 4);

  auto* one = new QGridLayout(oneColumn_);
  one->setVerticalSpacing(kRowSpacing);
  one->setColumnStretch(2, 1);
  for (int n = 13; n <= 19; ++n) AddRow(oneColumn_, n, n - 13, 0);
  for (int n = 20; n <= 22; ++n) AddLine(oneColumn_, n, n - 13);
}

void QuickAnalysisView::AddRow(QGroupBox* group, int number, int gridRow, int gridColumn) {
  // The group must already have its grid layout, as the cast does not check.
  auto* grid = static_cast<QGridLayout*>(group->layout());
  auto* caption = new QLabel;
  auto* value = new QLineEdit;
  value->setReadOnly(true);
  // A read-only field could still take the focus; this keeps it out of the tab order.
  value->setFocusPolicy(Qt::NoFocus);
  value->setAlignment(Qt::AlignRight);
  value->setFixedWidth(kValueWidth);
  KeepTextWhole(value);
  value->setObjectName(QStringLiteral("Row%1Value").arg(number));
  grid->addWidget(caption, gridRow, gridColumn);
  grid->addWidget(value, gridRow, gridColumn + 1);
  rows_[number] = {caption, value};
}

void QuickAnalysisView::AddLine(QGroupBox* group, int number, int gridRow) {
  auto* grid = static_cast<QGridLayout*>(group->layout());
  auto* line = new QLabel;
  line->setObjectName(QStringLiteral("Line%1").arg(number));
  // Spans six columns, the width of both pairs.
  grid->addWidget(line, gridRow, 0, 1, 2 * kColumnsPerPair);
  lines_[number] = line;
}

void QuickAnalysisView::Show(const QuickAnalysis& analysis) {
  nineRows_->setVisible(analysis.nineRowGroup);
  oneColumn_->setVisible(!analysis.nineRowGroup);
  // Covers the rows of both groups; those in the hidden group stay unseen whatever is set here.
  for (auto& [number, row] : rows_) {
    const AnalysisRow* shown = analysis.Row(number);
    row.caption->setVisible(shown != nullptr);
    row.value->setVisible(shown != nullptr);
    // A row left out keeps its old text, which is replaced before it shows again.
    if (!shown) continue;
    row.caption->setText(ToQt(shown->caption));
    row.value->setText(ToQt(shown->text));
  }
  for (auto& [number, label] : lines_) {
    const std::optional<std::string> text = analysis.Line(number);
    label->setVisible(text.has_value());
    label->setText(text ? ToQt(*text) : QString());
  }
}

QLabel* QuickAnalysisView::RowCaption(int number) const {
  // find adds no entry for an unknown number, so the answer is null and Show's loop is unaffected.
  const auto it = rows_.find(number);
  return it == rows_.end() ? nullptr : it->second.caption;
}

QLineEdit* QuickAnalysisView::RowValue(int number) const {
  const auto it = rows_.find(number);
  return it == rows_.end() ? nullptr : it->second.value;
}

QLabel* QuickAnalysisView::Line(int number) const {
  const auto it = lines_.find(number);
  return it == lines_.end() ? nullptr : it->second;
}
