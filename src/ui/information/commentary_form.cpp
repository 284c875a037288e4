/*
 * Keeps a list of one-line reports with the newest on top. AddLine empties an overfull list before
 * it inserts, and a filter on the list's viewport turns a double-click into a question whether to
 * clear it.
 */
#include "ui/information/commentary_form.h"

#include <QEvent>

namespace {
constexpr CreationEventSkip kCommentarySkip{5, 0, true};
constexpr int kCommentaryHelp = 20;
// More lines than this and the list starts again.
constexpr int kMaxLines = 50;
}  // namespace

TCommentaryForm::TCommentaryForm(WindowServices& services)
    : TListForm(services, kCommentaryCaption, kCommentaryHelp, kCommentarySkip, false) {
  QFont bold = List()->font();
  bold.setBold(true);
  bold.setPixelSize(13);
  List()->setFont(bold);
  QPalette pal = List()->palette();
  pal.setColor(QPalette::Text, Qt::black);
  List()->setPalette(pal);
  // Anywhere on the list, below its lines or on an empty list too.
  List()->viewport()->installEventFilter(this);
}

bool TCommentaryForm::eventFilter(QObject* watched, QEvent* event) {
  // Returning true ends the event here, so the list itself does not act on the double-click.
  if (watched == List()->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    AskToClear();
    return true;
  }
  return TListForm::eventFilter(watched, event);
}

QRect TCommentaryForm::InitialGeometry(QSize mainWindow) {
  const QSize size((mainWindow.width() / 4) * 3, 118);
  return QRect(QPoint(10, mainWindow.height() - size.height() - 140), size);
}

void TCommentaryForm::AddLine(const QString& text) {
  // The test comes before the insertion, so the list can reach 51 lines; the next report finds 51,
  // clears them and stands alone.
  if (List()->count() > kMaxLines) List()->clear();
  InsertFirst(text);
}

void TCommentaryForm::OnClosing() { emit Closing(); }

void TCommentaryForm::AskToClear() {
  if (services_.Confirm(QStringLiteral("Do you want to clear the commentary list?"))) {
    List()->clear();
  }
}
