#pragma once
// The Available Options window: every listed option series in a grid, the
// way into option trading. A pop-up menu buys or sells the selected series;
// a double-click opens the research window of its underlying.
#include <QMenu>
#include <QTableWidget>
#include <functional>

#include "forms/available_options_model.h"
#include "ui/frame/child_form.h"
#include "ui/options/underlying_windows.h"

class GameSession;

inline const QString kAvailableOptionsCaption = QStringLiteral("Available Options");
inline constexpr int kBuySellOptionsCode = 1133;

struct AvailableOptionsCommands {
  // Opens the buy-or-sell window on a series; action tkLongOption or tkShortOption.
  std::function<void(const OptionSeriesChoice& series, std::uint8_t action)> openTradeWindow;
  UnderlyingWindows underlying;
};

class TAvailableOptionsForm : public TChildForm {
  Q_OBJECT
 public:
  TAvailableOptionsForm(WindowServices& services, GameSession& session, AvailableOptionsCommands commands);
  // 592 x 300; the width stays, so the window is never maximised.
  static QSize DesignSize();
  static int FixedWidth() { return DesignSize().width(); }

  QTableWidget* Grid() const { return grid_; }
  QMenu* BuySellPopUp() const { return popUp_; }
  QAction* BuyOption() const { return buy_; }
  QAction* SellOption() const { return sell_; }
  const AvailableOptionsModel& Model() const { return model_; }

  // Builds the grid from the series as they stand now, keeping the selected row.
  void FillGrid();

 protected:
  void OnNotify(int code) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowRows();
  void ShowPopUp(const QPoint& global);
  // The pop-up's place for Ctrl+Enter and the menu command.
  void ShowPopUpAtWindow();
  void OpenTradeWindow(std::uint8_t action);
  void OpenUnderlying();
  // A resize that changes the width is refused; one of the height plays the resize tune.
  bool FrameResized(const QResizeEvent& event);

  AvailableOptionsCommands commands_;
  AvailableOptionsModel model_;
  QTableWidget* grid_;
  QMenu* popUp_;
  QAction* buy_;
  QAction* sell_;
  bool widthRestorePending_ = false;
  bool restoringWidth_ = false;
};
