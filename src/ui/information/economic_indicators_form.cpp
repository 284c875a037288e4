/*
 * Lays out three titled groups of read-only fields by hand in pixels and refills them from the
 * economy and government objects. AddGroup turns a table of rows into labels, fields and units,
 * and appends each field with a getter to shown_; Fill then runs those getters, at the end of
 * construction and again after each day-done notice. The groups must be built from top to bottom,
 * because each takes its top from the one above and the first one sets the columns in
 * leadingColumns_ that the second reuses. The getters keep plain pointers, so both objects must
 * outlive the window.
 */
#include "ui/information/economic_indicators_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "core/number_text.h"
#include "economy/economy.h"
#include "economy/government.h"
#include "game/notification_codes.h"
#include "ui/frame/button_effects.h"
#include "ui/frame/show_field.h"
#include "ui/frame/text_convert.h"

namespace {
// Two moves and no resizes count as played events at creation: the first two moves are skipped,
// and so are resizes, which suits a window whose size is fixed.
constexpr CreationEventSkip kEconomicSkip{2, kAllResizes, false};
constexpr int kEconomicHelp = 60;
constexpr int kWidth = 492;
// Leaves 8 pixels on either side, as the groups start at x = 8: 492 - 16 = 476.
constexpr int kGroupWidth = kWidth - 16;
constexpr int kRowHeight = 26;
constexpr int kFieldWidth = 72;
constexpr int kFieldHeight = 22;
constexpr int kGroupTopRow = 24;
constexpr int kLabelLeft = 10;

// A group box that can tell where a word of its title is drawn.
class HeadedGroup : public QGroupBox {
 public:
  HeadedGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

  // Measures the title text before the word in the group's font and adds it to the place where the
  // style draws the title. The style works from the group's current rectangle, so the geometry
  // must be set first. For a word the title lacks, indexOf gives -1 and left(-1) the whole title,
  // so the result is the title's right end.
  int TitleWordX(const QString& word) const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    return label.left() + fontMetrics().horizontalAdvance(title().left(title().indexOf(word)));
  }
};

QString Number(double value) { return ToQt(FloatToText(value)); }
}  // namespace

// Both objects are held by address inside the getters, not copied, which is why a later Fill shows
// the new figures without rebuilding anything.
TEconomicIndicatorsForm::TEconomicIndicatorsForm(WindowServices& services, const EconomyC& economy,
                                                 const GovernmentC& government)
    : TChildForm(services, kEconomicIndicatorsCaption, kEconomicHelp, kEconomicSkip, false) {
  // The fields read the game's objects whenever they are filled.
  const EconomyC* e = &economy;
  const GovernmentC* g = &government;
  const QStringList columns{QStringLiteral("Last Month"), QStringLiteral("Previous Month")};
  // The runs of spaces in the title place the two column headings, and AddGroup puts the fields
  // under them by measuring the text. Changing the spacing or the wording therefore moves the
  // fields. The words in columns must match the title exactly.
  QGroupBox* leading =
      AddGroup(QStringLiteral("Leading Indicators                        Last Month     Previous Month"), columns, {},
               {{QStringLiteral("Durable Goods orders:"),
                 {[e] { return Number(e->fDGO); }, [e] { return Number(e->fDGOp); }},
                 QStringLiteral("billions")},
                {QStringLiteral("Housing starts:"),
                 {[e] { return Number(e->fHS); }, [e] { return Number(e->fHSp); }},
                 QStringLiteral("thousands")},
                {QStringLiteral("Civilian unemployment rate:"),
                 {[e] { return Number(e->fCUR); }, [e] { return Number(e->fCURp); }},
                 QStringLiteral("%")},
                {QStringLiteral("Average work week:"),
                 {[e] { return Number(e->fAWW); }, [e] { return Number(e->fAWWp); }},
                 QStringLiteral("hours")}},
               8);
  // This title is spaced differently from the first, so measuring it would give slightly different
  // columns. Passing leadingColumns_ skips the measuring and keeps both groups in line; it is
  // filled only once the first group has been built.
  QGroupBox* coincident =
      AddGroup(QStringLiteral("Co-incident Indicators                   Last Month      Previous Month"), columns,
               leadingColumns_,
               {{QStringLiteral("Consumer price index:"),
                 {[e] { return Number(e->fCPI); }, [e] { return Number(e->fCPIp); }},
                 QString()},
                {QStringLiteral("Retail sales:"),
                 {[e] { return Number(e->fRS); }, [e] { return Number(e->fRSp); }},
                 QStringLiteral("billions")}},
               leading->geometry().bottom() + 8);
  // With neither column words nor positions, this group gets one column to the right of its
  // longest label.
  QGroupBox* governmentGroup =
      AddGroup(QStringLiteral("Government Indicators"), {}, {},
               {{QStringLiteral("Year-to-date budget balance:"),
                 {[g] { return Number(g->dBudBal); }},
                 QStringLiteral("billions")},
                {QStringLiteral("Previous year's budget balance:"),
                 {[g] { return Number(g->dPrevYrBudBal); }},
                 QStringLiteral("billions")},
                {QStringLiteral("National debt:"), {[g] { return Number(g->dNatDebt); }}, QStringLiteral("billions")},
                {QStringLiteral("Central Bank's monetary policy:"),
                 {[g] { return QString::fromLatin1(PolicyText(g->CentBkPolicy)); }},
                 QString()}},
               coincident->geometry().bottom() + 8);

  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setObjectName(QStringLiteral("CloseButton"));
  BindPressEffect(close, this, PressDrawing::Close, [this] { return services_.VisualEffectsOn(); });
  connect(close, &QPushButton::clicked, this, &TChildForm::CloseWindow);
  // QRect::bottom() is top + height - 1. The groups have 4, 2 and 4 rows, so they are 132, 80 and
  // 132 pixels high with tops at 8, 147 and 234; the last bottom is 365, the button starts at 375
  // and the window is 413 high.
  const int buttonTop = governmentGroup->geometry().bottom() + 10;
  close->setGeometry((kWidth - 90) / 2, buttonTop, 90, 28);
  setFixedSize(kWidth, buttonTop + 28 + 10);
  // The fields are empty until this first fill, as AddGroup only records the getters.
  Fill();
}

// Each row may have no more values than there are columns, and no more than there are column words
// when words are given, since both are indexed by the value's number. The labels, fields and units
// belong to the group, and the group to the window.
QGroupBox* TEconomicIndicatorsForm::AddGroup(const QString& title, const QStringList& columnWords,
                                             std::vector<int> columnX, const std::vector<Row>& rows, int top) {
  auto* group = new HeadedGroup(title, this);
  // Room for the title, 26 pixels a row and 4 below: four rows give 24 + 104 + 4 = 132.
  group->setGeometry(8, top, kGroupWidth, kGroupTopRow + static_cast<int>(rows.size()) * kRowHeight + 4);
  if (columnX.empty()) {
    for (const QString& word : columnWords) columnX.push_back(group->TitleWordX(word));
  }
  if (columnX.empty()) {
    // A single column just right of the longest label.
    int widest = 0;
    for (const Row& row : rows) widest = std::max(widest, fontMetrics().horizontalAdvance(row.label));
    // The label later gets this position less 16, which is its measured width plus 4, so the
    // longest one still fits.
    columnX.push_back(kLabelLeft + widest + 10);
  }
  // Only the first call finds this empty, so later groups leave the shared columns alone.
  if (leadingColumns_.empty()) leadingColumns_ = columnX;
  int y = kGroupTopRow;
  for (const Row& row : rows) {
    auto* label = new QLabel(row.label, group);
    label->setGeometry(kLabelLeft, y, columnX.front() - kLabelLeft - 6, kFieldHeight);
    // Right edge of the last field in the row, from which the unit is placed. With columns at 200
    // and 290 it ends as 362; the unit then starts at 368 and is 104 wide, stopping 4 pixels short
    // of the group's edge.
    int right = 0;
    for (std::size_t c = 0; c < row.values.size(); ++c) {
      QLineEdit* field = MakeShowField(group);
      field->setGeometry(columnX[c], y, kFieldWidth, kFieldHeight);
      // The accessible name joins the row and column, as in "Retail sales: Last Month", because
      // the fields have no heading of their own.
      field->setAccessibleName(columnWords.isEmpty() ? row.label : row.label + u' ' + columnWords[int(c)]);
      shown_.push_back({field, row.values[c]});
      right = columnX[c] + kFieldWidth;
    }
    if (!row.unit.isEmpty()) {
      auto* unit = new QLabel(row.unit, group);
      unit->setGeometry(right + 6, y, kGroupWidth - right - 10, kFieldHeight);
    }
    y += kRowHeight;
  }
  return group;
}

void TEconomicIndicatorsForm::OnNotify(int code) {
  if (code == kDayDoneCode) Fill();
}

void TEconomicIndicatorsForm::Fill() {
  for (const Shown& s : shown_) s.field->setText(s.value());
}
