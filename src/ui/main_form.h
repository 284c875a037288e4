#pragma once
// The main window: the frame of every game window, with its menus, the
// ticker, news, status and date bars, and the three timers that play the
// game. It owns the game session and is the engine's host.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/host.h"
#include "game/game_session.h"
#include "market/market_tables.h"
#include "ui/app_title.h"
#include "ui/frame/help_form.h"
#include "ui/frame/tune_module.h"
#include "ui/frame/window_services.h"
#include "ui/information/commentary_form.h"
#include "ui/options/underlying_windows.h"
#include "ui/player_dialogs.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class TChildForm;
class GameFileStore;
class MarketPicturesAhead;
struct OptionSeriesChoice;

// Everything the main window takes from outside; tests replace the dialogs,
// the clock and the files.
struct MainFormSetup {
  PlayerDialogs* dialogs = nullptr;    // none: the Qt dialogs
  GameFileStore* gameFiles = nullptr;  // none: the game's own saved-game files
  QString helpFile;                    // empty: looked up beside the game
  QString marketsFolder;               // empty: looked up beside the game
  std::function<ClockTime()> clock;    // none: the system clock
  bool openSound = true;               // false: no tune ever plays
  bool showStart = true;
};

class TMainForm : public QMainWindow, public HostInterface, public WindowServices {
  Q_OBJECT
 public:
  explicit TMainForm(MainFormSetup setup = {});
  ~TMainForm() override;

  GameSession& Session() { return *session_; }
  bool GameIsOpen() const { return session_->GameIsOpen(); }

  // HostInterface.
  void SetStatusText(const std::string& text) override;
  void SetStatusColour(StatusColour colour) override;
  void AddProgressMark() override;
  void ShortPause() override;
  void SetDateBar(const std::string& text) override;
  void SetTickerBar(const std::string& text) override;
  void SetNewsBar(const std::string& text) override;
  int TickerBarWidth() override;
  void ShowInformation(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  void Beep() override;
  void PlayTune(int tune) override;
  void BroadcastToWindows(int code) override;
  void AddCommentary(const std::string& text) override;
  ClockTime TimeOfDay() override;
  // A mail window for the record, its texts taken now.
  void ShowConfirmationMail(const TradeRecordC& record) override;
  // The ended game's result, in one more "Game Over!" box.
  void ShowGameResult(const std::string& text) override;

  // WindowServices.
  void ShowHelp(int context) override;
  bool SoundEffectsOn() const override;
  bool VisualEffectsOn() const override;
  double RandomFraction() override;
  bool Confirm(const QString& question) override;
  void ShowInformation(const QString& text) override;
  void OpenCorporateStatement(CompanyC& company) override;
  void OpenCompositeIndexWindow() override;
  void OpenClosingWindow(std::uint64_t recordSerial, bool exercise) override;
  void OpenBuyStockWindow(CompanyC& company) override;
  void OpenSellStockWindow(std::uint64_t recordSerial) override;

  bool BringWindowToFront(const QString& title);
  void RequireOpenGame(const QString& title);
  QList<TChildForm*> ChildForms() const;
  // Puts a new child window into the frame at its opening place and size;
  // one that is not maximizable has no maximize button.
  void AddChild(TChildForm* form, const QRect& geometry, bool maximizable = true);
  // Puts a new child window at its opening place with the size it asks for,
  // without a maximize button; a fixed one cannot be resized either.
  void AddChildAt(TChildForm* form, const QPoint& place, bool fixed);
  // Puts a new child window of fixed size into the frame, centred, with a
  // close box and, when minimizable, a minimize box.
  void AddFixedChild(TChildForm* form, bool minimizable);
  // A place of that size in the middle of the frame's window area.
  QRect CentredGeometry(QSize size) const;
  // Runs open when a game is open and no window has the title; brings it to
  // the front when it has; asks for a game otherwise.
  void Single(const QString& title, const std::function<void()>& open);
  TChildForm* FindChild(const QString& title) const;

  // The File commands.
  void FileNewItemClick();
  void FileOpenItemClick();
  void FileCloseItemClick();
  // True when the game was written.
  bool FileSaveItemClick();
  void FileSaveAsItemClick();
  void FileExportItemClick();
  void FileExitItemClick();

  // The timer handlers.
  void DayTimerTimer();
  void NewsTimerTimer();
  void TickerTimerTimer();
  // The ticker timer takes the interval of the game's ticker speed now, not
  // only at its next tick; with the ticker off it keeps its interval.
  void ApplyTickerSpeed();

  // The bars and the menu, as the player sees them.
  QLabel* TickerBar() const { return tickerBar_; }
  QLabel* NewsBar() const { return newsBar_; }
  QLabel* StatusBarLabel() const { return statusBar_; }
  QLabel* DateBar() const { return dateBar_; }
  QAction* MenuAction(const QString& caption) const;
  QTimer& TickerTimer() { return tickerTimer_; }
  THelpForm* HelpViewer() const { return help_; }
  TCommentaryForm* CommentaryWindow() const { return commentary_; }
  QMdiArea* MdiArea() const { return mdi_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Start-up.
  void FormCreate();
  void AfterFirstPaint();
  void FormActivate();
  void BuildBars();
  void BuildMenus();
  void ShowChild(TChildForm* form, QMdiSubWindow* frame, const QRect& geometry);
  void StartTimers();

  // Menu commands that open windows.
  void ListedCompaniesCommand();
  void StockAverageCommand();
  void CorporateStatementsCommand();
  void TradingHistoryCommand(TradingPeriod mode);
  void InsiderTradingCommand();
  void NewsHistoryCommand();
  void TickerHistoryCommand();
  void CommentaryCommand();
  void EconomicIndicatorsCommand();
  void PersonalInfoCommand();
  void BankLoanCommand();
  void PreferencesCommand();
  void SummaryCommand();
  void NetWorthHistoryCommand();
  void AvailableOptionsCommand();
  void BuyOrSellOptionsCommand();
  void OpenOptionTradeWindow(const OptionSeriesChoice& series, std::uint8_t action);
  // The research windows the option windows open for an underlying.
  UnderlyingWindows OptionUnderlyingWindows();
  // The trading commands.
  void BuyStockCommand();
  void TradingAccountCommand();
  void BrokerCommand();
  void HelpOnCurrentTopic();
  void OpenGameWindows();

  void AutoSavePrompt();
  // New and Open: the game goes before the file is chosen.
  void ReplaceGameForFile();
  // Asks whether to save the game before it goes; false when the player
  // wanted it saved and it was not, so that the game stays.
  bool SaveBeforeLeaving();
  // True when a game is open; otherwise says there is nothing to save.
  bool HasGameToSave();
  void ShowStatusHint(const QString& hint);
  // A status message of the window's own, file names included as they are.
  void ShowStatus(const QString& text);
  FileQuestion GameFileQuestion() const;

  MainFormSetup setup_;
  std::unique_ptr<PlayerDialogs> ownDialogs_;
  std::unique_ptr<GameFileStore> ownGameFiles_;
  PlayerDialogs* dialogs_;
  GameFileStore* gameFiles_;
  QString helpFile_;
  QString marketsFolder_;

  QMdiArea* mdi_ = nullptr;
  QLabel* tickerBar_ = nullptr;
  QLabel* newsBar_ = nullptr;
  QLabel* statusBar_ = nullptr;
  QLabel* dateBar_ = nullptr;
  QString statusMessage_;

  QTimer dayTimer_;
  QTimer newsTimer_;
  QTimer tickerTimer_;
  TuneModule tones_;

  std::unique_ptr<GameSession> session_;
  std::unique_ptr<MarketPicturesAhead> picturesAhead_;
  bool showStart_ = true;
  bool painted_ = false;
  bool tradeListChangePending_ = false;
  QString saveFileName_;
  QString gameFolder_;
  QPointer<TCommentaryForm> commentary_;
  QPointer<THelpForm> help_;
  bool closing_ = false;
};
