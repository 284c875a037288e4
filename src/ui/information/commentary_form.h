#pragma once
// The Trading Commentary window: one-line reports of the player's
// settlements, margin calls and expiries, newest first, kept only while open.
#include "ui/frame/list_form.h"

inline const QString kCommentaryCaption = QStringLiteral("Trading Commentary (double-click list to clear)");

class TCommentaryForm : public TListForm {
  Q_OBJECT
 public:
  explicit TCommentaryForm(WindowServices& services);
  static QRect InitialGeometry(QSize mainWindow);

  void AddLine(const QString& text);

 signals:
  void Closing();

 protected:
  void OnClosing() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AskToClear();
};
