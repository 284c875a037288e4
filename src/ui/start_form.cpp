/*
 * Adds two radio buttons and an OK and Cancel row to the splash dialog's body. The buttons end the
 * dialog through accept and reject, and Choice afterwards reads the radio buttons, which keep
 * their state once the dialog has closed.
 */
#include "ui/start_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/frame/button_effects.h"

TStartForm::TStartForm(QWidget* parent)
    : TSplashDialog(parent, QStringLiteral("Taviro Market Start Options"), QStringLiteral("Buy low, sell high!")) {
  auto* group = new QGroupBox(QStringLiteral("Get Started"));
  auto* groupLayout = new QVBoxLayout(group);
  newGame_ = new QRadioButton(QStringLiteral("Start a new game"));
  openGame_ = new QRadioButton(QStringLiteral("Open a saved game"));
  newGame_->setChecked(true);
  // Makes the two choices exclude each other; the group box owns it as its parent.
  auto* buttons = new QButtonGroup(group);
  buttons->addButton(newGame_);
  buttons->addButton(openGame_);
  groupLayout->addWidget(newGame_);
  groupLayout->addWidget(openGame_);
  Body()->addWidget(group);

  ok_ = new QPushButton(QStringLiteral("OK"));
  cancel_ = new QPushButton(QStringLiteral("Cancel"));
  ok_->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok_);
  row->addWidget(cancel_);
  Body()->addLayout(row);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // The start window comes before any game, so its effects always show.
  BindPressEffect(ok_, this, PressDrawing::Ok, [] { return true; });
  BindPressEffect(cancel_, this, PressDrawing::Cancel, [] { return true; });

  // Taken last, when all controls are in the layouts. Each dimension is at least the given
  // minimum: a hint of 340 by 280 becomes 360 by 280.
  setFixedSize(sizeHint().expandedTo(QSize(360, 260)));
}

// Tells which radio button is checked and does not return StartChoice::Cancel. A caller has to
// look at the dialog's result first to know whether the player cancelled.
StartChoice TStartForm::Choice() const { return openGame_->isChecked() ? StartChoice::OpenGame : StartChoice::NewGame; }
