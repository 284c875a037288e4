/*
 * Creates the two buttons as children of the window, ties each to its press drawing and its click
 * callback, and returns them in a row.
 */
#include "ui/frame/ok_cancel_row.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/frame/button_effects.h"
#include "ui/frame/window_services.h"

QBoxLayout* MakeOkCancelRow(QWidget* window, WindowServices& services, std::function<void()> ok,
                            std::function<void()> cancel) {
  auto* okay = new QPushButton(QStringLiteral("OK"), window);
  okay->setObjectName(QStringLiteral("OkayButton"));
  auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), window);
  cancelButton->setObjectName(QStringLiteral("CancelButton"));
  // Holds a reference to the services, not the present answer, so they must outlive whatever keeps
  // this function.
  const auto effectsOn = [&services] { return services.VisualEffectsOn(); };
  BindPressEffect(okay, window, PressDrawing::Ok, effectsOn);
  BindPressEffect(cancelButton, window, PressDrawing::Cancel, effectsOn);
  // With the window as context, the connection ends when the window is destroyed.
  QObject::connect(okay, &QPushButton::clicked, window, std::move(ok));
  QObject::connect(cancelButton, &QPushButton::clicked, window, std::move(cancel));
  // The row has no parent yet; the layout the caller adds it to takes ownership.
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(okay);
  row->addWidget(cancelButton);
  return row;
}
