#pragma once
// A child window inside a sub-window of its own MDI area, for testing one
// window without the main window.
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QResizeEvent>

#include "ui/frame/child_form.h"

template <typename Form>
struct Framed {
  QMdiArea area;
  Form* form;
  QMdiSubWindow* frame;
  explicit Framed(Form* f) : form(f) {
    frame = area.addSubWindow(form);
    form->AttachTo(frame);
    frame->resize(200, 150);
  }
  // Shows the area and the window at the size the window asks for.
  void ShowAtItsSize() {
    area.resize(1000, 700);
    frame->resize(frame->sizeHint());
    area.show();
    frame->show();
  }
  void Move() {
    QMoveEvent e(QPoint(1, 1), QPoint(0, 0));
    QCoreApplication::sendEvent(frame, &e);
  }
  void Resize() {
    QResizeEvent e(QSize(10, 10), QSize(20, 20));
    QCoreApplication::sendEvent(frame, &e);
  }
};
