/*
 * One window class serves two figures. Exactly one of index_ and average_ is non-null, and the
 * choices of fields, member companies and daily values are made by testing index_. Construction
 * builds the controls, lists the companies and calls Refresh, which the day-done code calls again
 * later. The list of days and the scroll bar are tied by selection_, and paintEvent lays the graph
 * out afresh from the daily values and the bar's position, so no graph layout is stored between
 * paints.
 */
#include "ui/research/graph_form.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "core/number_text.h"
#include "game/notification_codes.h"
#include "market/index_graph.h"
#include "market/market_tables.h"
#include "ui/frame/chart_painting.h"
#include "ui/frame/text_convert.h"

namespace {
constexpr int kIndexHelp = 40;
constexpr int kAverageHelp = 45;
constexpr CreationEventSkip kGraphSkip{1, 1, false};
const QSize kClientSize(593, 337);
const QRect kGraphRect(109, 26, 273, 271);
const QColor kTeal(0, 128, 128);
const QColor kLineBlue(0, 0, 255);
const QColor kMarkerGrey(128, 128, 128);
const QColor kGridColour(178, 216, 216);
constexpr int kLabelLeft = 428;
constexpr int kEditLeft = 519;

// A label that ends just left of the edit it names.
void AddEditLabel(QWidget* parent, const QString& text, int top) {
  auto* label = new QLabel(text, parent);
  // The label runs from 428 - 36 = 392 for 519 - 6 - 392 = 121 pixels, so its right-aligned text
  // ends at 513, six pixels before the edit.
  label->setGeometry(kLabelLeft - 36, top, kEditLeft - 6 - (kLabelLeft - 36), 24);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void AddLabel(QWidget* parent, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(left, top, width, 18);
}

QLineEdit* AddTealEdit(QWidget* parent, int top) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(kEditLeft, top, 57, 24);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  QPalette pal = edit->palette();
  pal.setColor(QPalette::Base, kTeal);
  pal.setColor(QPalette::Text, Qt::white);
  edit->setPalette(pal);
  return edit;
}
}  // namespace

TGraphForm::TGraphForm(WindowServices& services, IndexStatsC& index, const Companies& companies)
    : TGraphForm(services, kIndexCaption, kIndexHelp, &index, nullptr, companies) {}

TGraphForm::TGraphForm(WindowServices& services, AverageStatsC& average, const Companies& companies)
    : TGraphForm(services, kAverageCaption, kAverageHelp, nullptr, &average, companies) {}

// Both public constructors end here, passing null for the figure they don't show. The order
// matters: FillCompanies and Refresh write to controls that BuildControls creates. The figure and
// the companies are kept by pointer and reference, so they must outlive the window.
TGraphForm::TGraphForm(WindowServices& services, const QString& caption, int helpContext, IndexStatsC* index,
                       AverageStatsC* average, const Companies& companies)
    : TChildForm(services, caption, helpContext, kGraphSkip, false),
      index_(index),
      average_(average),
      companies_(companies) {
  setFixedSize(kClientSize);
  BuildControls();
  FillCompanies();
  Refresh();
}

QPoint TGraphForm::InitialPlace() { return QPoint(40, 20); }
QSize TGraphForm::sizeHint() const { return kClientSize; }
QRect TGraphForm::GraphRect() { return kGraphRect; }

void TGraphForm::BuildControls() {
  AddEditLabel(this, QStringLiteral("Current level:"), 26);
  currentEdit_ = AddTealEdit(this, 26);
  currentEdit_->setObjectName(index_ ? QStringLiteral("CurrentLevelEdit") : QStringLiteral("CurrentAverageEdit"));
  // The index has no game start edit: gameStartEdit_ stays null there, and Refresh tests it before
  // writing.
  if (index_) {
    AddLabel(this, QStringLiteral("Game start = 100"), kLabelLeft, 58, kClientSize.width() - kLabelLeft);
  } else {
    AddEditLabel(this, QStringLiteral("Game start:"), 57);
    gameStartEdit_ = AddTealEdit(this, 57);
    gameStartEdit_->setObjectName(QStringLiteral("GameStartEdit"));
  }
  AddEditLabel(this, QStringLiteral("High shown:"), 86);
  highEdit_ = AddTealEdit(this, 86);
  AddEditLabel(this, QStringLiteral("Low shown:"), 118);
  lowEdit_ = AddTealEdit(this, 118);

  AddLabel(this, QStringLiteral("Last 31 days"), 16, 6, 92);
  days_ = new QListWidget(this);
  days_->setGeometry(16, 26, 81, 297);
  days_->setUniformItemSizes(true);

  AddLabel(this, index_ ? QStringLiteral("Companies in index") : QStringLiteral("Companies in average"), 392, 150, 185);
  companiesList_ = new QListWidget(this);
  companiesList_->setGeometry(392, 170, 185, 151);
  // Sorting means a line's number says nothing about the company's place in companies_, which is
  // why a double-click looks the company up by name.
  companiesList_->setSortingEnabled(true);
  // A long name is cut short rather than scrolled to.
  companiesList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  scrollBar_ = new QScrollBar(Qt::Horizontal, this);
  scrollBar_->setGeometry(kGraphRect.left(), 304, kGraphRect.width(), 18);
  // Positions count from 1 while list lines count from 0. Setting this range also lifts the bar's
  // initial value from 0 to 1, so the first paint has a valid day.
  scrollBar_->setRange(1, static_cast<int>(kDailyLevelCount));
  scrollBar_->setPageStep(10);
  scrollBar_->setSingleStep(1);

  // Made last because it needs both the list and the bar; its callback schedules a repaint, which
  // reads the bar's new position.
  selection_ = new DaySelection(days_, scrollBar_, [this] { update(); });
  connect(companiesList_, &QListWidget::itemDoubleClicked, this, [this] { LBCompaniesDblClick(); });
}

void TGraphForm::FillCompanies() {
  for (const auto& company : companies_) {
    // Membership is a flag on the company, a separate one for each figure.
    if (index_ ? company->ffInIndex : company->ffInAvergae) companiesList_->addItem(ToQt(company->sName));
  }
}

const std::array<double, kDailyLevelCount>& TGraphForm::Days() const {
  return index_ ? index_->DailyLevels : average_->DailyAverages;
}

// The current value is computed from the companies, while the high and low come from the stored
// days. During construction the method stops after filling the list; later calls also set the bar
// and repaint.
void TGraphForm::Refresh() {
  const double current = index_ ? index_->CurrentLevel(companies_) : average_->CurrentAverage(companies_);
  currentEdit_->setText(ToQt(FloatToText(current)));
  // The edit exists only when index_ is null, and then average_ is set, so this dereference needs
  // no test of its own.
  if (gameStartEdit_) gameStartEdit_->setText(ToQt(FloatToText(average_->dGameStart)));
  highEdit_->setText(ToQt(FloatToText(index_ ? index_->HighOfDays() : average_->HighOfDays())));
  lowEdit_->setText(ToQt(FloatToText(index_ ? index_->LowOfDays() : average_->LowOfDays())));

  selection_->Refill(DailyValueLines(Days()));
  if (creating_) {
    creating_ = false;
    return;
  }
  selection_->SetPosition(std::max(selection_->SelectedLine() + 1, 1));
  // The daily values may have changed although the position has not, so the repaint is asked for
  // here. The ten-pixel margin takes in what is drawn just outside the graph's rectangle.
  update(kGraphRect.adjusted(-10, -10, 10, 10));
}

void TGraphForm::OnNotify(int code) {
  if (code == kDayDoneCode) Refresh();
}

void TGraphForm::LBCompaniesDblClick() {
  const QListWidgetItem* item = companiesList_->currentItem();
  if (!item) return;
  // CompanyNamed yields null when no company bears the name, and then nothing opens.
  if (CompanyC* company = CompanyNamed(companies_, FromQt(item->text()))) services_.OpenCorporateStatement(*company);
}

void TGraphForm::paintEvent(QPaintEvent*) {
  const IndexGraph graph = LayOutIndexGraph(
      Days(), scrollBar_->value(), {kGraphRect.left(), kGraphRect.top(), kGraphRect.width(), kGraphRect.height()});
  QPainter p(this);
  p.fillRect(ToQRect(graph.background), palette().button());
  const QRect plot = ToQRect(graph.plot);
  p.fillRect(plot, kTeal);
  DrawGridLines(p, graph.grid, graph.gridLeft, graph.gridRight, graph.gridLeft, kGridColour,
                palette().color(QPalette::ButtonText));

  p.setPen(QPen(Qt::black, 2));
  // Drawing the rectangle one pixel inside lets the two-pixel pen cover the plot's edge without
  // spilling out of it.
  p.drawRect(plot.adjusted(1, 1, -1, -1));

  // The line and the marker go over the border: today stands on its right edge.
  p.save();
  // The clip and the antialiasing hold for the line only; restore() ends both, so the marker below
  // is drawn unclipped and over the line.
  p.setClipRect(plot);
  p.setRenderHint(QPainter::Antialiasing);
  for (const std::vector<ChartPoint>& run : graph.lines) {
    // Each run becomes its own polyline, so two runs are never joined across the gap between them.
    QPolygon line;
    for (const ChartPoint& point : run) line << QPoint(point.x, point.y);
    // A pale edge keeps the blue line clear against the teal.
    p.setPen(QPen(QColor(230, 245, 245), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
    p.setPen(QPen(kLineBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
  }
  p.restore();
  p.setPen(QPen(kMarkerGrey, 2));
  p.drawLine(graph.markerX, graph.markerTop, graph.markerX, graph.markerBottom);
}
