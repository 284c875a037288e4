/*
 * Shows the series held by an AvailableOptionsModel as a read-only grid and turns the player's
 * choices into calls through the command links. A selection in the grid is passed to the model,
 * and a trade or a double-click then asks the model which series is selected. ShowRows redraws
 * from the model with the grid's signals blocked, so a redraw does not write back to it. An event
 * filter catches Ctrl+Enter on the grid and resizes of the frame, whose width is put back by a
 * timer.
 */
#include "ui/options/available_options_form.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "game/notification_codes.h"
#include "ui/frame/text_convert.h"

namespace {
constexpr CreationEventSkip kAvailableOptionsSkip{2, 1, false};
constexpr int kAvailableOptionsHelp = 50;
constexpr QSize kDesignSize(592, 300);
// Add up to 550, which fits inside the design width of 592.
constexpr int kColumnWidths[kAvailableOptionsColumns] = {84, 146, 64, 64, 64, 64, 64};
constexpr int kRowHeight = 20;
// Where the pop-up opens for the keyboard and the menu command, from the window's top left.
constexpr QPoint kPopUpOffset(80, 100);

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

TAvailableOptionsForm::TAvailableOptionsForm(WindowServices& services, GameSession& session,
                                             AvailableOptionsCommands commands)
    : TChildForm(services, kAvailableOptionsCaption, kAvailableOptionsHelp, kAvailableOptionsSkip, true),
      commands_(std::move(commands)),
      model_(session),
      grid_(new QTableWidget(this)),
      popUp_(new QMenu(this)) {
  grid_->setColumnCount(kAvailableOptionsColumns);
  QStringList header;
  for (const std::string& title : AvailableOptionsHeader()) header << ToQt(title);
  grid_->setHorizontalHeaderLabels(header);
  for (int c = 0; c < kAvailableOptionsColumns; ++c) grid_->setColumnWidth(c, kColumnWidths[c]);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setShowGrid(true);
  grid_->installEventFilter(this);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { OpenUnderlying(); });
  connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] {
    const QList<QTableWidgetItem*> selected = grid_->selectedItems();
    // The model counts rows from 1 and gets 0 for no selection: the third grid row, index 2, is
    // passed as 3.
    model_.Select(selected.isEmpty() ? 0 : selected.front()->row() + 1);
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);

  popUp_->setObjectName(QStringLiteral("BuySellPopUp"));
  buy_ = popUp_->addAction(QStringLiteral("Buy options..."));
  sell_ = popUp_->addAction(QStringLiteral("Sell options..."));
  buy_->setObjectName(QStringLiteral("Buyoption1"));
  sell_->setObjectName(QStringLiteral("Selloption1"));
  connect(buy_, &QAction::triggered, this, [this] { OpenTradeWindow(tkLongOption); });
  connect(sell_, &QAction::triggered, this, [this] { OpenTradeWindow(tkShortOption); });

  // ShowRows enables or disables buy_ and sell_, so both actions must exist by now.
  ShowRows();
}

QSize TAvailableOptionsForm::DesignSize() { return kDesignSize; }

void TAvailableOptionsForm::FillGrid() {
  model_.Fill();
  ShowRows();
}

void TAvailableOptionsForm::ShowRows() {
  // Clearing the grid clears its selection: the model's is shown again,
  // without telling the model what it already holds.
  const int selected = model_.SelectedRow();
  // Holds to the end of the function. Without it, clearing would run the selection handler with
  // nothing selected and set the model's row to 0.
  const QSignalBlocker quiet(grid_);
  grid_->clearContents();
  if (model_.NoOptions()) {
    // The notice stands in the second, widest column of a single row, and no selection is put
    // back.
    grid_->setRowCount(1);
    grid_->setItem(0, 1, new QTableWidgetItem(ToQt(kNoOptionsText)));
  } else {
    const std::vector<AvailableOptionRow>& rows = model_.Rows();
    // The rows must exist first, since setItem places nothing outside the grid.
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
      for (int c = 0; c < kAvailableOptionsColumns; ++c) {
        grid_->setItem(r, c,
                       new QTableWidgetItem(ToQt(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
      }
    }
    // Back from the model's count to the grid's: 3 selects index 2.
    if (selected > 0) grid_->selectRow(selected - 1);
  }
  buy_->setEnabled(!model_.NoOptions());
  sell_->setEnabled(!model_.NoOptions());
}

// Does nothing when no series is selected or the link is empty.
void TAvailableOptionsForm::OpenTradeWindow(std::uint8_t action) {
  const std::optional<OptionSeriesChoice> series = model_.SelectedSeries();
  if (series && commands_.openTradeWindow) commands_.openTradeWindow(*series, action);
}

void TAvailableOptionsForm::OpenUnderlying() {
  const std::optional<OptionSeriesChoice> series = model_.SelectedSeries();
  if (!series) return;
  // A null company stands for the index here. The result is empty when the link is missing, and
  // the double-click then does nothing.
  const std::function<void()> open = commands_.underlying.For(series->isIndex ? nullptr : series->company);
  if (open) open();
}

// popup returns at once; the choice arrives later through the triggered signals.
void TAvailableOptionsForm::ShowPopUp(const QPoint& global) { popUp_->popup(global); }

void TAvailableOptionsForm::ShowPopUpAtWindow() {
  // Without a frame the form itself is the origin. A frame at (200, 150) on the screen gives a
  // pop-up at (280, 250).
  QWidget* window = Frame() ? static_cast<QWidget*>(Frame()) : this;
  ShowPopUp(window->mapToGlobal(kPopUpOffset));
}

void TAvailableOptionsForm::OnNotify(int code) {
  // The model is asked only on the day-done code, and the grid is redrawn only if it answers true.
  if (code == kDayDoneCode && model_.AfterTradingDay()) ShowRows();
  if (code == kBuySellOptionsCode) ShowPopUpAtWindow();
}

void TAvailableOptionsForm::contextMenuEvent(QContextMenuEvent* event) {
  // A right click on a series picks it first, so that the menu acts on it.
  const QPoint inGrid = grid_->viewport()->mapFromGlobal(event->globalPos());
  const int row = grid_->rowAt(inGrid.y());
  // rowAt looks at the height alone, so the rectangle test keeps out clicks beside the rows.
  // Signals are not blocked here: the model learns the row before the menu opens.
  if (grid_->viewport()->rect().contains(inGrid) && row >= 0) grid_->selectRow(row);
  ShowPopUp(event->globalPos());
}

bool TAvailableOptionsForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the numeric keypad carries this extra flag; without the mask Ctrl with that key
    // would not match. Ctrl+Shift+Enter still does not.
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    if (IsEnter(key->key()) && held == Qt::ControlModifier) {
      ShowPopUpAtWindow();
      return true;
    }
  }
  if (IsFrame(watched) && event->type() == QEvent::Resize && !IsClosing()) {
    // True from FrameResized means that the base class must not see this resize; false here still
    // lets the frame process it.
    if (FrameResized(*static_cast<QResizeEvent*>(event))) return false;
  }
  return TChildForm::eventFilter(watched, event);
}

bool TAvailableOptionsForm::FrameResized(const QResizeEvent& event) {
  // A minimised window is a title bar only; it gets its width back when restored.
  if (Frame()->isMinimized() || restoringWidth_) return true;
  if (event.size().width() == FixedWidth()) return false;
  // One drag can send many resizes, to 600, 620 and 640 for instance. The flag gives them one beep
  // and one timer, which sets the width back to 592.
  if (!widthRestorePending_) {
    services_.Beep();
    widthRestorePending_ = true;
    // Set back once the frame has taken in this resize.
    QTimer::singleShot(0, this, [this] {
      // Cleared before the early return, or a frame minimised meanwhile would leave later width
      // changes without a timer.
      widthRestorePending_ = false;
      if (!Frame() || Frame()->isMinimized()) return;
      // Marks the resize event caused by the next call, so that it is not handled as one from the
      // player.
      restoringWidth_ = true;
      Frame()->resize(FixedWidth(), Frame()->height());
      restoringWidth_ = false;
    });
  }
  return true;
}
