/*
 * Shows one company's statement in four tabs: overview with insider, two years of figures, and
 * trading history with charts. The Build methods create the pages and store the controls that
 * change in members; Refresh then fills those from the company, once at the end of construction
 * and again on the day-done code. On the trading page, selection_ ties the closing prices to the
 * scroll bar, which the chart page reads when it paints. The company is held by reference and must
 * outlive the window.
 */
#include "ui/research/statement_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/number_text.h"
#include "game/notification_codes.h"
#include "market/market_tables.h"
#include "market/statement_text.h"
#include "ui/frame/button_effects.h"
#include "ui/frame/text_convert.h"
#include "ui/research/price_chart_page.h"
#include "ui/research/statement_page.h"

namespace {
constexpr int kStatementHelp = 55;
constexpr CreationEventSkip kStatementSkip{1, 1, false};
const QSize kClientSize(588, 451);
constexpr int kFieldWidth = 110;
// Counts from 0 in the order of the addTab calls, so it has to change if the tabs are reordered.
constexpr int kTradingPage = 3;

QLineEdit* ReadOnlyField(QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setReadOnly(true);
  field->setFixedWidth(kFieldWidth);
  field->setAlignment(Qt::AlignRight);
  return field;
}

QPushButton* Button(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setFixedSize(86, 28);
  return button;
}

// Puts a line break between lines but none after the last; an empty vector gives an empty text.
QString Join(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << ToQt(line);
  return joined.join(QLatin1Char('\n'));
}
}  // namespace

// The pages must be built first: the connections and Refresh use pointers that the Build methods
// set.
TCorpStatementForm::TCorpStatementForm(WindowServices& services, CompanyC& company)
    : TChildForm(services, ToQt(company.sName), kStatementHelp, kStatementSkip, false),
      company_(company),
      notebook_(new QTabWidget(this)) {
  setFixedSize(kClientSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(notebook_);
  notebook_->addTab(BuildOverviewPage(), QStringLiteral("Overview and Insider"));
  notebook_->addTab(BuildStatementPage(lastYear_, ratios1_, true), QStringLiteral("Last Year's Fin Info"));
  notebook_->addTab(BuildStatementPage(twoYearsAgo_, ratios2_, false), QStringLiteral("2 Year's Ago Fin Info"));
  notebook_->addTab(BuildTradingPage(), QStringLiteral("Trading History"));
  notebook_->setCurrentIndex(kTradingPage);

  // The overview text is set only here; Refresh leaves it as it was when the window opened.
  memo_->setPlainText(Join(OverviewLines(company_)));
  connect(ratios1_, &QPushButton::clicked, this, [this] { ShowRatios(true); });
  connect(ratios2_, &QPushButton::clicked, this, [this] { ShowRatios(false); });
  Refresh();
}

// Windows step 24 pixels to the right and start over after ten: 0 open gives x = 60, 3 gives 132,
// 9 gives 276 and 10 gives 60 again.
QPoint TCorpStatementForm::PlaceAmong(int open) { return QPoint(60 + 24 * (open % 10), 5); }
QSize TCorpStatementForm::sizeHint() const { return kClientSize; }

QPushButton* TCorpStatementForm::AddCloseButton(QWidget* page) {
  QPushButton* close = Button(QStringLiteral("&Close"), page);
  // The setting is passed as a callable rather than a value, so it can be asked for when needed
  // instead of being fixed at construction.
  BindPressColour(close, page, kPressCloseColour, [this] { return services_.VisualEffectsOn(); });
  connect(close, &QPushButton::clicked, this, &TCorpStatementForm::CloseWindow);
  closeButtons_ << close;
  return close;
}

QWidget* TCorpStatementForm::BuildOverviewPage() {
  auto* page = new QWidget;
  memo_ = new QPlainTextEdit(page);
  memo_->setObjectName(QStringLiteral("OverViewMemo"));
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* separator = new QFrame(page);
  separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);

  insiderBox_ = new QGroupBox(page);
  insiderBox_->setObjectName(QStringLiteral("InsiderGroupBox"));
  auto* fields = new QFormLayout(insiderBox_);
  // Adds a captioned row and returns its field, so the rows stand in the order of the calls below.
  // The fields stay empty until Refresh.
  const auto add = [&](const QString& caption) {
    QLineEdit* field = ReadOnlyField(insiderBox_);
    fields->addRow(caption, field);
    return field;
  };
  insiderDate_ = add(QStringLiteral("Last trade date:"));
  insiderVolume_ = add(QStringLiteral("Last trade volume:"));
  insiderPrice_ = add(QStringLiteral("Last trade price:"));
  insiderRemaining_ = add(QStringLiteral("Remaining interest:"));
  insiderAverage_ = add(QStringLiteral("Average acquired price:"));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(insiderBox_);
  bottom->addStretch(1);
  bottom->addWidget(AddCloseButton(page), 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(page);
  // The stretch factor gives the memo the page's spare height.
  layout->addWidget(memo_, 1);
  layout->addWidget(separator);
  layout->addLayout(bottom);
  return page;
}

// Serves both years: the new figures and Ratios button are handed back through the two reference
// parameters, which the constructor binds to that year's members.
QWidget* TCorpStatementForm::BuildStatementPage(TStatementFigures*& figures, QPushButton*& ratios, bool dividends) {
  auto* page = new QWidget;
  figures = new TStatementFigures(page);
  auto* notes = new QFormLayout;
  notes->addRow(new QLabel(QStringLiteral("All figures in thousands, 000's"), page));
  // There is one pair of dividend fields, and Refresh writes to it without a null test, so exactly
  // one page has to be built with dividends set.
  if (dividends) {
    lastDivDate_ = ReadOnlyField(page);
    lastDivAmount_ = ReadOnlyField(page);
    notes->addRow(QStringLiteral("Date last dividend:"), lastDivDate_);
    notes->addRow(QStringLiteral("Amount last dividend:"), lastDivAmount_);
  }
  ratios = Button(QStringLiteral("Ratios"), page);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(notes);
  bottom->addStretch(1);
  bottom->addWidget(ratios, 0, Qt::AlignBottom);
  bottom->addWidget(AddCloseButton(page), 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(figures);
  layout->addStretch(1);
  layout->addLayout(bottom);
  return page;
}

QWidget* TCorpStatementForm::BuildTradingPage() {
  // The chart widget is itself the page, and the controls are its children at fixed places beside
  // the charts it paints. It starts without a parent; addTab gives it one.
  chartPage_ = new TPriceChartPage(company_.Stock, nullptr);
  QWidget* page = chartPage_;
  auto* title = new QLabel(QStringLiteral("Closing last 130 days"), page);
  title->move(8, 6);
  closing_ = new QListWidget(page);
  closing_->setObjectName(QStringLiteral("LBClosingLast130Days"));
  closing_->setGeometry(8, 24, 146, 342);
  closing_->setUniformItemSizes(true);

  // Places a caption with its field 17 pixels below it, in the column between the list and the
  // charts.
  const auto add = [page](const QString& caption, int top) {
    auto* label = new QLabel(caption, page);
    label->move(166, top);
    QLineEdit* field = ReadOnlyField(page);
    field->move(166, top + 17);
    return field;
  };
  gameStart_ = add(QStringLiteral("Game start:"), 24);
  lastTrade_ = add(QStringLiteral("Last trade:"), 74);
  todaysHigh_ = add(QStringLiteral("Today's high:"), 124);
  todaysLow_ = add(QStringLiteral("Today's low:"), 174);

  const QRect price = TPriceChartPage::PriceRect();
  scrollBar_ = new QScrollBar(Qt::Horizontal, page);
  scrollBar_->setObjectName(QStringLiteral("GraphScrollBar"));
  // The volume chart's last pixel row is 262 + 81 - 1 = 342, so the bar starts at 348, aligned
  // with the charts on both sides.
  scrollBar_->setGeometry(price.left(), TPriceChartPage::VolumeRect().bottom() + 6, price.width(), 18);
  scrollBar_->setRange(1, static_cast<int>(kDailyRecordCount));
  scrollBar_->setPageStep(20);
  scrollBar_->setSingleStep(1);
  // Without this the charts would stay at the first position however the bar moved.
  chartPage_->FollowScrollBar(scrollBar_);

  buy_ = Button(QStringLiteral("Buy"), page);
  // The right edge is 570 + 1 = 571. Buy starts at 571 - 172 - 8 = 391 and ends at 477; Close
  // starts at 485, leaving a gap of 8 and ending flush with the charts. The 86 is the width set in
  // Button.
  buy_->move(price.right() + 1 - 2 * 86 - 8, 378);
  // A new buy window for the company each time.
  connect(buy_, &QPushButton::clicked, this, [this] { services_.OpenBuyStockWindow(company_); });
  AddCloseButton(page)->move(price.right() + 1 - 86, 378);

  // Needs the list and the bar to exist already. Its callback repaints the charts for the newly
  // selected day.
  selection_ = new DaySelection(closing_, scrollBar_, [this] { chartPage_->DrawCharts(); });
  return page;
}

// Copies the company's present values into the controls. It relies on all four pages having been
// built, since it tests no pointer.
void TCorpStatementForm::Refresh() {
  lastYear_->Show(StatementPageOf(company_.CurFinInfo));
  twoYearsAgo_->Show(StatementPageOf(company_.PrevFinInfo));
  lastDivDate_->setText(ToQt(company_.LastDivDate.ShortDateText()));
  lastDivAmount_->setText(ToQt(FloatToText(company_.dLastDivPerShare)));

  const StockC& stock = company_.Stock;
  gameStart_->setText(ToQt(FloatToText(stock.dGameStart)));
  lastTrade_->setText(ToQt(FloatToText(stock.dLastTrade)));
  // Record 0 is today's, so the high and low come from there.
  todaysHigh_->setText(ToQt(FloatToText(stock.DailyRecords[0].dHigh)));
  todaysLow_->setText(ToQt(FloatToText(stock.DailyRecords[0].dLow)));
  selection_->Refill(ClosingLines(stock));

  const InsiderC& insider = company_.Insider;
  insiderBox_->setTitle(ToQt("Insider name: " + insider.sInsiderName));
  insiderDate_->setText(ToQt(insider.InsiderTradeDate.ShortDateText()));
  insiderVolume_->setText(ToQt(IntToText(insider.liLastVolume)));
  insiderPrice_->setText(ToQt(FloatToText(insider.dLastPrice)));
  insiderRemaining_->setText(ToQt(IntToText(insider.liRemaining)));
  insiderAverage_->setText(ToQt(FloatToText(insider.dAvgAcquiredPrice)));

  // The records behind the charts may have changed while the selected position stayed the same, so
  // the repaint is requested explicitly.
  chartPage_->DrawCharts();
}

void TCorpStatementForm::OnNotify(int code) {
  // Other codes are ignored, so between day ends the fields keep the values of the last Refresh.
  if (code == kDayDoneCode) Refresh();
}

void TCorpStatementForm::ShowRatios(bool lastYear) {
  // The lines are made at the click from the company itself, not from the fields shown on the
  // page.
  const std::vector<std::string> lines =
      lastYear ? RatioLines(company_.sName, "Ratios from last year.", company_.CurFinInfo)
               : RatioLines(company_.sName, "Ratios from 2 years ago.", company_.PrevFinInfo);
  services_.ShowInformation(Join(lines));
}
