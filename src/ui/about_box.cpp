/*
 * Builds the About box with its text and OK button, and plays a tune when it is moved or closed.
 * The services passed in are kept by reference and must outlive the box.
 */
#include "ui/about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/frame/tunes.h"
#include "ui/frame/window_services.h"

namespace {
// The first two moves come with the box's creation.
constexpr int kSilentMoves = 2;
}  // namespace

TAboutBox::TAboutBox(QWidget* parent, WindowServices& services)
    : TSplashDialog(parent, QStringLiteral("About Taviro Market"), QStringLiteral("Quantum est!")),
      services_(services) {
  auto* text =
      new QLabel(QStringLiteral("A stock-market trading game.\nGrow your net worth from a monthly income:\n"
                                "trade stock and options, borrow from the bank,\nand watch the ticker and the news."));
  Body()->addWidget(text);
  auto* ok = new QPushButton(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  Body()->addLayout(row);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // 360 by 220 is the least size; a larger font makes the box grow so that the text still fits.
  setFixedSize(sizeHint().expandedTo(QSize(360, 220)));
}

void TAboutBox::moveEvent(QMoveEvent* event) {
  TSplashDialog::moveEvent(event);
  if (moves_ < kSilentMoves) {
    ++moves_;
  } else {
    services_.PlayTuneIfSoundsOn(kMoveTune);
  }
}

// OK, Escape and the window's close button all end here through accept or reject, so one call
// covers every way of closing.
void TAboutBox::done(int result) {
  services_.PlayTuneIfSoundsOn(kCloseTune);
  TSplashDialog::done(result);
}
