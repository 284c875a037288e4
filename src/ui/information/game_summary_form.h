#pragma once
// The Game Summary window: the date, the time played, the net worth and the
// game's totals, rebuilt after every trading day; red while the net worth is
// below nothing.
#include "ui/frame/list_form.h"

class GameState;

inline const QString kGameSummaryCaption = QStringLiteral("Game Summary");

class TGameSummaryForm : public TListForm {
  Q_OBJECT
 public:
  TGameSummaryForm(WindowServices& services, const GameState& state);
  static QSize InitialSize() { return {286, 275}; }

 protected:
  void OnNotify(int code) override;

 private:
  void Fill();

  const GameState& state_;
};
