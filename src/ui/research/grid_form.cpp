/*
 * A base for windows that show one table. The constructor sets up columns and behaviour but adds
 * no rows; a derived class supplies them in BuildGrid, usually through Fill, and the refresh code
 * runs BuildGrid again. Apart from that, the event filter notes the frame's width when it is first
 * shown and has RestoreWidth undo later changes to it.
 */
#include "ui/research/grid_form.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/frame/text_convert.h"

namespace {
constexpr CreationEventSkip kGridSkip{1, 1, false};
constexpr int kRowHeight = 24;
// A size at which a year's volume of seven digits fits its column.
constexpr int kGridFontPixels = 12;
}  // namespace

// BuildGrid can't be called from here, since a virtual call in a base constructor doesn't reach
// the derived override; the derived constructor has to make the first call.
TGridForm::TGridForm(WindowServices& services, const QString& caption, int helpContext, int refreshCode,
                     const Companies& companies, const GridColumns& columns)
    : TChildForm(services, caption, helpContext, kGridSkip, true),
      companies_(companies),
      refreshCode_(refreshCode),
      grid_(new QTableWidget(this)),
      numeric_(columns.widths.size(), false) {
  const std::vector<int>& columnWidths = columns.widths;
  // Must come before the headers are made, as Alignment reads these flags. With seven widths and
  // {4, 5, 6} the last three columns are right-aligned; at() throws for a column beyond the
  // widths.
  for (int c : columns.numeric) numeric_.at(static_cast<std::size_t>(c)) = true;
  QFont font = grid_->font();
  font.setPixelSize(kGridFontPixels);
  grid_->setFont(font);
  grid_->setColumnCount(static_cast<int>(columnWidths.size()));
  for (int c = 0; c < static_cast<int>(columnWidths.size()); ++c) {
    // value() gives an empty caption when there are fewer headers than widths.
    auto* header = new QTableWidgetItem(columns.headers.value(c));
    header->setTextAlignment(Alignment(c));
    grid_->setHorizontalHeaderItem(c, header);
    grid_->setColumnWidth(c, columnWidths[static_cast<std::size_t>(c)]);
  }
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  // Keeping the bar always visible lets sizeHint count its width whatever the number of rows.
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setWordWrap(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row) { RowDoubleClicked(row); });
}

QString TGridForm::Cell(int row, int column) const {
  const QTableWidgetItem* item = grid_->item(row, column);
  return item ? item->text() : QString();
}

QSize TGridForm::sizeHint() const {
  // Widths of 151, 144, 63, 84, 82, 64 and 75 add 663 pixels to the frame and the bar; twelve rows
  // shown add 12 * 24 = 288 to the height.
  int width = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < grid_->columnCount(); ++c) width += grid_->columnWidth(c);
  const int height = 2 * grid_->frameWidth() + grid_->horizontalHeader()->sizeHint().height() + rowsShown_ * kRowHeight;
  return QSize(width, height);
}

void TGridForm::OnNotify(int code) {
  if (code == refreshCode_) BuildGrid();
}

Qt::Alignment TGridForm::Alignment(int column) const {
  return (numeric_[static_cast<std::size_t>(column)] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void TGridForm::SetCell(int row, int column, const std::string& text) {
  const QString shown = ToQt(text);
  QTableWidgetItem* item = grid_->item(row, column);
  // A cell's item is made once, handed to the grid, which owns it, and reused by later refreshes.
  if (!item) {
    item = new QTableWidgetItem;
    item->setTextAlignment(Alignment(column));
    grid_->setItem(row, column, item);
  }
  if (item->text() != shown) {
    item->setText(shown);
    // A text cut off by its column's width can still be read in full.
    item->setToolTip(shown);
  }
}

bool TGridForm::eventFilter(QObject* watched, QEvent* event) {
  if (IsFrame(watched) && !IsClosing()) {
    // Zero means the frame has not been shown yet: resizes before that pass freely, and later
    // shows leave the kept width alone.
    if (event->type() == QEvent::Show && keptWidth_ == 0) keptWidth_ = Frame()->width();
    if (event->type() == QEvent::Resize && keptWidth_ > 0) {
      const auto* resize = static_cast<QResizeEvent*>(event);
      if (restoring_) return false;  // putting the width back is no resize of the player's
      if (resize->size().width() != keptWidth_ && !Frame()->isMinimized()) {
        services_.Beep();
        restoring_ = true;
        // The zero delay lets the current resize event finish before the frame is resized again.
        // Until then restoring_ holds back further beeps and timers.
        QTimer::singleShot(0, this, &TGridForm::RestoreWidth);
        return false;
      }
    }
  }
  return TChildForm::eventFilter(watched, event);
}

void TGridForm::RestoreWidth() {
  if (QMdiSubWindow* frame = Frame()) {
    if (frame->isMaximized()) frame->showNormal();
    frame->resize(keptWidth_, frame->height());
  }
  // Cleared only after the frame is back, so that the resize events sent by the calls above are
  // ignored. The height the player chose is kept.
  restoring_ = false;
}
