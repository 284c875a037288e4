/*
 * Shows a chart beside two text panels and rebuilds the three together from the shared history
 * after each day-done notice. The chart reports a newly picked day through a callback to ShowDay,
 * which rewrites only the lower panel. The history is held by reference and must outlive the
 * window.
 */
#include "ui/information/net_worth_history_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "game/notification_codes.h"
#include "game/progress_chart.h"
#include "ui/frame/text_convert.h"
#include "ui/information/progress_chart_view.h"

namespace {
// The window's creation brings one move and one resize; later ones play.
constexpr CreationEventSkip kNetWorthHistorySkip{1, 1, false};
constexpr int kPanelWidth = 250;

QString LinesText(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << ToQt(line);
  return texts.join(QLatin1Char('\n'));
}

QLabel* PanelLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFrameShape(QFrame::StyledPanel);
  label->setMargin(6);
  // Wrapping with a fixed width makes long lines grow downwards, so the chart alone takes up extra
  // window width.
  label->setWordWrap(true);
  label->setFixedWidth(kPanelWidth);
  return label;
}
}  // namespace

TNetWorthHistoryForm::TNetWorthHistoryForm(WindowServices& services, const ProgressHistoryC& history)
    : TChildForm(services, kNetWorthHistoryCaption, kNetWorthHistoryHelp, kNetWorthHistorySkip, false),
      history_(history) {
  // The callback uses day_, which is created just below; picks come from mouse events, so none
  // arrives before the constructor ends.
  chart_ = new ProgressChartView(
      history_, [this](std::size_t day) { ShowDay(day); }, this);
  returns_ = PanelLabel(this, QStringLiteral("ReturnsLabel"));
  day_ = PanelLabel(this, QStringLiteral("DayLabel"));
  auto* panel = new QVBoxLayout;
  panel->addWidget(returns_);
  panel->addWidget(day_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(chart_, 1);
  layout->addLayout(panel);
  Refresh();
}

void TNetWorthHistoryForm::OnNotify(int code) {
  if (code == kDayDoneCode) Refresh();
}

void TNetWorthHistoryForm::Refresh() {
  returns_->setText(LinesText(ProgressReturnLines(history_.Days)));
  // Must come before PickedDay() is read below, since it drops a pick that lies beyond the end of
  // the history.
  chart_->Refresh();
  // With no days, size() - 1 would wrap round to a huge index, so the panel is cleared instead.
  if (history_.Days.empty()) {
    day_->clear();
    return;
  }
  // A picked day stays shown as the game goes on; without a pick the panel follows the newest day,
  // index 9 of 10.
  ShowDay(chart_->PickedDay().value_or(history_.Days.size() - 1));
}

void TNetWorthHistoryForm::ShowDay(std::size_t day) { day_->setText(LinesText(ProgressDayLines(history_.Days, day))); }
