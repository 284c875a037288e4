/*
 * Shows the account statement in two grids and a set of value labels, and passes the player's
 * actions on. Refresh has the model renew the statement, copies it into the widgets and puts the
 * selection back; it runs at construction, after an attempt to cancel an order and when the trade
 * list changes. The action buttons turn the selected row into a serial, because rows can shift
 * between refreshes. Sell, close out and exercise go to the commands given by the caller, while
 * cancelling an order goes through the model after a question.
 */
#include "ui/trading/trading_account_form.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <limits>

#include "game/game_state.h"
#include "game/notification_codes.h"
#include "ui/frame/button_effects.h"
#include "ui/frame/laid_text_delegate.h"
#include "ui/frame/text_convert.h"

namespace {
constexpr int kAccountHelp = 15;
constexpr int kIdleCode = 1135;
// Sounds from the fourth move on; resizing makes no sound.
constexpr CreationEventSkip kAccountSkip{3, std::numeric_limits<int>::max(), false};
constexpr int kRowHeight = 18;
// Least column widths in pixels. They add up to 719 here and 655 below, more than the 623 of the
// opening window, so the grids scroll sideways.
constexpr int kUnfilledWidths[kUnfilledColumnCount] = {35, 57, 118, 50, 54, 50, 51, 48, 64, 64, 64, 64};
constexpr int kPortfolioWidths[kPortfolioColumnCount] = {35, 57, 117, 50, 54, 51, 51, 48, 64, 64, 64};
constexpr int kSecurityColumn = 1;
// Bounds the cache in TextWidth: at 8192 texts it is emptied before the next one goes in.
constexpr qsizetype kMostMeasuredTexts = 8192;
constexpr const char* kIndexSecurity = "Index";

QFont GridFont() {
  // Arial where it is installed, else a sans serif of its width; looked up
  // once, since a missing family is searched for again on every draw.
  static const QString family = [] {
    for (const char* name : {"Arial", "Liberation Sans", "DejaVu Sans Condensed"})
      if (QFontDatabase::hasFamily(QString::fromLatin1(name))) return QString::fromLatin1(name);
    return QString();
  }();
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  font.setBold(true);
  return font;
}

// A text's width in the grid font. The same few texts come back on every
// refresh and in every statement opened; measuring them is the slow part, so
// each is measured once for all of them.
int TextWidth(const QString& text) {
  // The metrics must come from the font MakeGrid gives the grids, or the widths would not fit what
  // is drawn. Both statics are made on the first call, since Qt needs the application object
  // before it can handle fonts.
  static const QFontMetrics metrics(GridFont());
  static QHash<QString, int> widths;
  const auto known = widths.constFind(text);
  if (known != widths.constEnd()) return *known;
  // Prices move every day: the list of measured texts starts again before it grows large.
  if (widths.size() >= kMostMeasuredTexts) widths.clear();
  const int width = metrics.horizontalAdvance(text);
  widths.insert(text, width);
  return width;
}

// Returns -1 when nothing is selected. The grids allow a single selected row, so the first range
// is the whole selection.
int SelectedRow(const QTableWidget* grid) {
  const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
  return ranges.isEmpty() ? -1 : ranges.front().topRow();
}

void SelectRow(QTableWidget* grid, int row) {
  grid->clearSelection();
  grid->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
}  // namespace

TTradingAccountForm::TTradingAccountForm(WindowServices& services, GameSession& session, AccountCommands commands)
    : TChildForm(services, kTradingAccountCaption, kAccountHelp, kAccountSkip, false),
      session_(session),
      commands_(std::move(commands)),
      model_(session) {
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(6, 4, 6, 6);
  main->setSpacing(3);
  main->addWidget(new QLabel(QStringLiteral("Unfilled Orders:")));
  unfilled_ = MakeGrid(QStringLiteral("UnfilledOrdersGrid"), kUnfilledColumnCount, kUnfilledWidths);
  main->addWidget(unfilled_, 2);
  main->addWidget(new QLabel(QStringLiteral("Securities Portfolio:")));
  portfolio_ = MakeGrid(QStringLiteral("PortfolioGrid"), kPortfolioColumnCount, kPortfolioWidths);
  main->addWidget(portfolio_, 3);

  auto* actions = new QHBoxLayout;
  actions->addWidget(new QLabel(QStringLiteral("Available cash:")));
  sAvailCash_ = MakeValue(QStringLiteral("sAvailCash"), true);
  sAvailCash_->setMinimumWidth(70);
  actions->addWidget(sAvailCash_, 1);
  // The minimum width leaves 16 pixels beyond the caption, and the Minimum policy lets the layout
  // widen a button but not squeeze it.
  const auto button = [actions](const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(caption) + 16);
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    actions->addWidget(b);
    return b;
  };
  sellButton_ = button(QStringLiteral("Sell"), QStringLiteral("SellButton"));
  closeOutButton_ = button(QStringLiteral("Close Out"), QStringLiteral("CloseOutButton"));
  exerciseButton_ = button(QStringLiteral("Exercise"), QStringLiteral("ExerciseButton"));
  cancelButton_ = button(QStringLiteral("Cancel"), QStringLiteral("CancelButton"));
  closeButton_ = button(QStringLiteral("&Close"), QStringLiteral("CloseButton"));
  main->addLayout(actions);

  auto* bottom = new QHBoxLayout;
  main->addLayout(bottom);
  auto* summary = new QGroupBox(QStringLiteral("Portfolio Summary:"));
  auto* summaryGrid = new QGridLayout(summary);
  summaryGrid->setVerticalSpacing(2);
  summaryGrid->addWidget(new QLabel(QStringLiteral("Market Value")), 0, 1, Qt::AlignRight);
  summaryGrid->addWidget(new QLabel(QStringLiteral("%")), 0, 2, Qt::AlignRight);
  summaryGrid->addWidget(new QLabel(QStringLiteral("Shares:")), 1, 0);
  summaryGrid->addWidget(new QLabel(QStringLiteral("Options:")), 2, 0);
  sMVShares_ = MakeValue(QStringLiteral("sMVShares"), true);
  sMVOptions_ = MakeValue(QStringLiteral("sMVOptions"), true);
  sPerCentShares_ = MakeValue(QStringLiteral("sPerCentShares"), true);
  sPerCentOptions_ = MakeValue(QStringLiteral("sPerCentOptions"), true);
  summaryGrid->addWidget(sMVShares_, 1, 1);
  summaryGrid->addWidget(sPerCentShares_, 1, 2);
  summaryGrid->addWidget(sMVOptions_, 2, 1);
  summaryGrid->addWidget(sPerCentOptions_, 2, 2);
  summaryGrid->setColumnStretch(1, 3);
  summaryGrid->setColumnStretch(2, 2);
  bottom->addWidget(summary, 2);

  auto* history = new QGroupBox(QStringLiteral("Portfolio History:"));
  auto* historyGrid = new QGridLayout(history);
  historyGrid->setVerticalSpacing(2);
  // Each history column takes two grid columns, label then value: column 1 puts its label in grid
  // column 2 and its value in 3. The stretches below go to the value columns, 1 and 3.
  const auto addHistory = [&](int row, int column, const QString& label, const QString& name) {
    historyGrid->addWidget(new QLabel(label), row, column * 2);
    QLabel* value = MakeValue(name, true);
    historyGrid->addWidget(value, row, column * 2 + 1);
    return value;
  };
  sTotalDividends_ = addHistory(0, 0, QStringLiteral("Total dividends rec'd:"), QStringLiteral("sTotalDividends"));
  sCommOnSecurities_ = addHistory(1, 0, QStringLiteral("Comm. on securities:"), QStringLiteral("sCommOnSecurities"));
  sTotalCommPaid_ = addHistory(2, 0, QStringLiteral("Total comm. paid:"), QStringLiteral("sTotalCommPaid"));
  sProfitableTrades_ = addHistory(0, 1, QStringLiteral("Profitable:"), QStringLiteral("sProfitableTrades"));
  sBreakEvenTrades_ = addHistory(1, 1, QStringLiteral("Break-even:"), QStringLiteral("sBreakEvenTrades"));
  sUnprofitableTrades_ = addHistory(2, 1, QStringLiteral("Unprofitable:"), QStringLiteral("sUnprofitableTrades"));
  historyGrid->setColumnStretch(1, 3);
  historyGrid->setColumnStretch(3, 2);
  bottom->addWidget(history, 3);

  // The marker is in no layout, so it is placed by hand, at x = 623 - 48 = 575, and raised above
  // the widgets it may overlap.
  marker_ = new TIdleMarker(this);
  marker_->move(OpeningSize().width() - 48, 3);
  marker_->raise();

  const auto effects = [this] { return services_.VisualEffectsOn(); };
  BindPressColour(closeButton_, this, kPressCloseColour, effects);
  BindPressColour(cancelButton_, this, kPressCancelColour, effects);
  connect(closeButton_, &QPushButton::clicked, this, [this] { CloseWindow(); });
  connect(cancelButton_, &QPushButton::clicked, this, &TTradingAccountForm::CancelClicked);
  // Serial 0 stands for no position, so a click without one does nothing; a command the caller
  // left empty is passed over as well. The two handlers below follow the same rule.
  connect(sellButton_, &QPushButton::clicked, this, [this] {
    if (const std::uint64_t serial = SelectedPosition(); serial && commands_.sell) commands_.sell(serial);
  });
  connect(closeOutButton_, &QPushButton::clicked, this, [this] {
    if (const std::uint64_t serial = SelectedPosition(); serial && commands_.closeOut) commands_.closeOut(serial);
  });
  connect(exerciseButton_, &QPushButton::clicked, this, [this] {
    if (const std::uint64_t serial = SelectedPosition(); serial && commands_.exercise) commands_.exercise(serial);
  });
  connect(portfolio_, &QTableWidget::itemSelectionChanged, this, &TTradingAccountForm::UpdatePositionButtons);
  connect(unfilled_, &QTableWidget::cellDoubleClicked, this, [this] { OpenSecurity(unfilled_); });
  connect(portfolio_, &QTableWidget::cellDoubleClicked, this, [this] { OpenSecurity(portfolio_); });
  // Comes last because it writes to the grids, value labels and buttons made above.
  Refresh();
}

// The opening size is also the largest one allowed: RefuseLargerSize holds the frame to it.
QSize TTradingAccountForm::OpeningSize() { return QSize(623, 420); }

QRect TTradingAccountForm::InitialGeometry(QSize) { return QRect(QPoint(10, 10), OpeningSize()); }

QTableWidget* TTradingAccountForm::MakeGrid(const QString& name, int columns, const int* widths) {
  auto* grid = new QTableWidget(0, columns);
  grid->setObjectName(name);
  grid->setFont(GridFont());
  grid->horizontalHeader()->setFont(GridFont());
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setWordWrap(false);
  // A view does not own its delegate, so the grid is made its parent and deletes it.
  grid->setItemDelegate(new LaidTextDelegate(grid));
  QStringList headers;
  // Both grids share one header list; the portfolio shows its first kPortfolioColumnCount names.
  for (int c = 0; c < columns; ++c) headers << QString::fromLatin1(kAccountHeaders[c]);
  grid->setHorizontalHeaderLabels(headers);
  for (int c = 0; c < columns; ++c) grid->setColumnWidth(c, widths[c]);
  return grid;
}

QLabel* TTradingAccountForm::MakeValue(const QString& name, bool rightAligned) {
  auto* value = new QLabel;
  value->setObjectName(name);
  value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  value->setMinimumWidth(40);
  value->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return value;
}

// Writes the rows into the grid, reusing cells that are already there, and sizes the columns. The
// widths array has room for kUnfilledColumnCount columns, so columns must not exceed that.
void TTradingAccountForm::Fill(QTableWidget* grid, const std::vector<AccountRow>& rows, int columns) {
  // Each column keeps its design width, and widens where a header or a
  // value would not show whole.
  constexpr int kPadding = 8;
  const int* designWidths = grid == unfilled_ ? kUnfilledWidths : kPortfolioWidths;
  std::array<int, kUnfilledColumnCount> widths{};
  // Widths start again from the design on each call, so a column narrows once its long value is
  // gone. With a design of 35, a text 40 wide gives 48, while one 20 wide gives 28 and leaves 35.
  for (int c = 0; c < columns; ++c)
    widths[c] = std::max(designWidths[c], TextWidth(QString::fromLatin1(kAccountHeaders[c])) + kPadding);

  const bool blocked = grid->blockSignals(true);
  // Rows below keptRows already have cells. Going from 5 rows to 8 keeps 5 and makes rows 5 to 7
  // new; going from 8 to 3 keeps 3 and makes none.
  const int keptRows = std::min(grid->rowCount(), static_cast<int>(rows.size()));
  grid->setRowCount(static_cast<int>(rows.size()));
  QAbstractItemModel* cells = grid->model();
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    // The grid lays out its new rows again and paints them whole, so the
    // notice of each new cell would only be thrown away: they go unsent.
    const bool newRow = r >= keptRows;
    const bool cellsBlocked = cells->blockSignals(newRow);
    for (int c = 0; c < columns; ++c) {
      const QString text = ToQt(rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)]);
      widths[c] = std::max(widths[c], TextWidth(text) + kPadding);
      // A kept row had each of its cells set by an earlier call, so item() finds one there; only a
      // new row needs cells created.
      if (newRow) {
        grid->setItem(r, c, new QTableWidgetItem(text));
      } else if (QTableWidgetItem* item = grid->item(r, c); item->text() != text) {
        // Only cells that changed are set, so that a refresh repaints only those.
        item->setText(text);
      }
    }
    cells->blockSignals(cellsBlocked);
  }
  grid->blockSignals(blocked);
  for (int c = 0; c < columns; ++c)
    if (grid->columnWidth(c) != widths[c]) grid->setColumnWidth(c, widths[c]);
}

void TTradingAccountForm::Refresh() {
  if (!session_.GameIsOpen()) return;
  // Read before Fill, which can drop a selected row along with the surplus ones.
  const int unfilledRow = SelectedRow(unfilled_);
  const int portfolioRow = SelectedRow(portfolio_);
  model_.Refresh();
  const AccountStatement& statement = model_.Statement();
  Fill(unfilled_, statement.unfilled, kUnfilledColumnCount);
  Fill(portfolio_, statement.portfolio, kPortfolioColumnCount);

  sProfitableTrades_->setText(ToQt(statement.sProfitableTrades));
  sBreakEvenTrades_->setText(ToQt(statement.sBreakEvenTrades));
  sUnprofitableTrades_->setText(ToQt(statement.sUnprofitableTrades));
  sTotalDividends_->setText(ToQt(statement.sTotalDividends));
  sCommOnSecurities_->setText(ToQt(statement.sCommOnSecurities));
  sTotalCommPaid_->setText(ToQt(statement.sTotalCommPaid));
  sAvailCash_->setText(ToQt(statement.sAvailCash));
  sMVShares_->setText(ToQt(statement.sMVShares));
  sMVOptions_->setText(ToQt(statement.sMVOptions));
  sPerCentShares_->setText(ToQt(statement.sPerCentShares));
  sPerCentOptions_->setText(ToQt(statement.sPerCentOptions));

  // A row that is no longer there moves the selection up to the last row.
  const auto restore = [](QTableWidget* grid, int row) {
    // No selection, -1, becomes row 0, so the first refresh selects the top row. With 4 rows left,
    // row 6 becomes row 3.
    const int kept = std::clamp(row, 0, grid->rowCount() - 1);
    if (SelectedRow(grid) != kept || grid->currentRow() != kept) SelectRow(grid, kept);
  };
  // Selecting a portfolio row would run UpdatePositionButtons through itemSelectionChanged; with
  // the signal blocked it runs once at the end, when both selections are settled.
  const bool blocked = portfolio_->blockSignals(true);
  restore(unfilled_, unfilledRow);
  restore(portfolio_, portfolioRow);
  portfolio_->blockSignals(blocked);
  cancelButton_->setEnabled(statement.HasUnfilledOrders());
  UpdatePositionButtons();
}

void TTradingAccountForm::UpdatePositionButtons() {
  const PositionButtons on = model_.ButtonsFor(SelectedRow(portfolio_));
  // A button needs both: the model allows the action for this row and the caller supplied a
  // command.
  sellButton_->setEnabled(on.bSell && commands_.sell);
  closeOutButton_->setEnabled(on.bCloseOut && commands_.closeOut);
  exerciseButton_->setEnabled(on.bExercise && commands_.exercise);
}

// Fill writes the rows in statement order, so a grid row indexes the statement directly. Returns 0
// for no selection, a row beyond the statement or a row with no record behind it.
std::uint64_t TTradingAccountForm::SelectedPosition() const {
  const std::vector<AccountRow>& rows = model_.Statement().portfolio;
  const int row = SelectedRow(portfolio_);
  if (row < 0 || row >= static_cast<int>(rows.size())) return 0;
  const AccountRow& selected = rows[static_cast<std::size_t>(row)];
  return selected.bHasRecord ? selected.serial : 0;
}

void TTradingAccountForm::CancelClicked() {
  if (!session_.GameIsOpen()) return;
  const std::vector<AccountRow>& rows = model_.Statement().unfilled;
  const int row = SelectedRow(unfilled_);
  if (row < 0 || row >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(row)].bHasRecord) return;
  // From here on the order is known by its serial and by asked, not by its row, because a refresh
  // during the question could move it or replace the rows.
  const TradingAccountModel::CancelAsk asked = model_.AskCancel(rows[static_cast<std::size_t>(row)].serial);
  switch (asked.step) {
    case TradingAccountModel::CancelAsk::Step::Gone: Refresh(); return;
    case TradingAccountModel::CancelAsk::Step::Refuse: services_.ShowInformation(ToQt(asked.sText)); return;
    case TradingAccountModel::CancelAsk::Step::Ask: break;
  }
  // The question lets timers run: the window, the game or the order may be
  // gone by the time the player answers.
  QPointer<TTradingAccountForm> self(this);
  if (!services_.Confirm(ToQt(asked.sText))) return;
  // The pointer is tested first, as the other two tests read members of the window.
  if (!self || IsClosing() || !session_.GameIsOpen()) return;
  const ActionResult result = model_.Cancel(asked);
  if (!result.bDone) services_.ShowInformation(ToQt(result.sMessage));
  // Tested again because the window may also have gone while a refusal was shown. A refresh
  // follows a refusal too, so the grid shows the orders as they now stand.
  if (self) Refresh();
}

void TTradingAccountForm::OpenSecurity(const QTableWidget* grid) {
  if (!session_.GameIsOpen()) return;
  // With nothing selected the row is -1, item() returns null and the double-click does nothing.
  const QTableWidgetItem* cell = grid->item(SelectedRow(grid), kSecurityColumn);
  if (!cell) return;
  const std::string security = FromQt(cell->text());
  if (commands_.openStatement) {
    for (const auto& company : session_.State().Companies)
      if (company->Stock.sSymbol == security) commands_.openStatement(*company);
  }
  if (security == kIndexSecurity && commands_.openCompositeIndex) commands_.openCompositeIndex();
}

void TTradingAccountForm::OnNotify(int code) {
  if (code == kTradeListChangedCode) Refresh();
  if (code == kIdleCode) marker_->Tick(services_.VisualEffectsOn());
}

void TTradingAccountForm::RefuseLargerSize() {
  QMdiSubWindow* frame = Frame();
  if (!frame || IsClosing()) return;
  const QSize opening = OpeningSize();
  // Smaller frames pass. This test also ends the chain: the resize below queues another call,
  // which finds the frame within bounds and returns.
  if (frame->width() <= opening.width() && frame->height() <= opening.height()) return;
  services_.Beep();
  if (frame->isMaximized()) {
    frame->showNormal();
  }
  // Each side is limited on its own: 700 by 400 becomes 623 by 400.
  frame->resize(frame->size().boundedTo(opening));
}

bool TTradingAccountForm::eventFilter(QObject* watched, QEvent* event) {
  if (IsFrame(watched) && event->type() == QEvent::Resize) {
    // Queued so that the frame finishes its own resize before it is resized again. Qt drops the
    // call if the form is destroyed first.
    QMetaObject::invokeMethod(this, &TTradingAccountForm::RefuseLargerSize, Qt::QueuedConnection);
  }
  return TChildForm::eventFilter(watched, event);
}
