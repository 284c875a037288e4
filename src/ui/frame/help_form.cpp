/*
 * Shows help topics in a text browser and keeps a stack of visited contexts for going back. The
 * buttons, links and outside requests all end in Display, which replaces the current topic.
 * History must be pushed or popped before that call, because Display enables the Back button from
 * what the stack then holds.
 */
#include "ui/frame/help_form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Room left between the viewer and the edges of the area it is placed in.
constexpr int kPlaceInset = 12;
// A dialog of its owner, so that window managers keep it above the owner;
// with the buttons of a window of its own.
constexpr Qt::WindowFlags kViewerFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
}  // namespace

THelpForm::THelpForm(QWidget* parent, HelpFile help)
    : QWidget(parent, kViewerFlags),
      help_(std::move(help)),
      browser_(new QTextBrowser),
      back_(new QPushButton(QStringLiteral("&Back"))) {
  auto* contents = new QPushButton(QStringLiteral("&Contents"));
  auto* close = new QPushButton(QStringLiteral("C&lose"));
  auto* row = new QHBoxLayout;
  row->addWidget(contents);
  row->addWidget(back_);
  row->addStretch();
  row->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(browser_);
  // The browser would otherwise try to load the link itself; now it only reports the click and
  // FollowLink looks the topic up.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpForm::FollowLink);
  connect(contents, &QPushButton::clicked, this, [this] { ShowContext(kHelpContents); });
  connect(back_, &QPushButton::clicked, this, &THelpForm::GoBack);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  resize(560, 480);
}

void THelpForm::ShowContext(int context) {
  if (!help_.Topic(context)) context = kHelpContents;
  // A hidden viewer records nothing as it reopens, and asking again for the topic on show adds no
  // entry.
  if (isVisible() && context != current_) history_.push_back(current_);
  Display(context);
  show();
  raise();
  activateWindow();
}

void THelpForm::PlaceIn(const QRect& area) {
  const QRect room = area.adjusted(kPlaceInset, kPlaceInset, -kPlaceInset, -kPlaceInset);
  resize(size().boundedTo(room.size()));
  // QRect's right() is the last pixel inside, hence the + 1: an area 1000 wide from x 0 gives room
  // from 12 to 987, so a 560-wide viewer goes to x 428. The maximum keeps the left edge in the
  // room if the viewer stays wider than it.
  move(std::max(room.left(), room.right() + 1 - width()), room.top());
}

void THelpForm::Display(int context) {
  current_ = context;
  const HelpTopic* topic = help_.Topic(context);
  const QString title = topic ? topic->title : QString();
  setWindowTitle(QStringLiteral("Taviro Market Help - ") + title);
  browser_->setHtml(topic ? topic->html : QString());
  back_->setEnabled(!history_.empty());
}

void THelpForm::FollowLink(const QUrl& link) {
  bool ok = false;
  const int context = link.fragment().toInt(&ok);
  // A link without a numeric fragment, or to an unknown context, leaves the topic and history
  // alone.
  if (ok && help_.Topic(context)) {
    history_.push_back(current_);
    Display(context);
  }
}

void THelpForm::GoBack() {
  if (history_.empty()) return;
  const int previous = history_.back();
  history_.pop_back();
  Display(previous);
}
