// The menu bar of the main window and the commands that open windows.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProxyStyle>

#include "ui/frame/child_form.h"
#include "ui/frame/help_form.h"
#include "ui/frame/text_convert.h"
#include "ui/information/bank_form.h"
#include "ui/information/commentary_form.h"
#include "ui/information/economic_indicators_form.h"
#include "ui/information/game_summary_form.h"
#include "ui/information/net_worth_history_form.h"
#include "ui/information/personal_info_form.h"
#include "ui/information/preferences_dlg.h"
#include "ui/main_form.h"
#include "ui/market/company_form.h"
#include "ui/market/news_history_form.h"
#include "ui/market/ticker_history_form.h"

namespace {
// Menus whose disabled items still highlight, so that their hints show.
class HintingMenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // Only this one hint is answered here; every other query goes on to the proxied style, so the
    // menus otherwise keep their usual look and behaviour.
    if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// One row of a menu table. A row written as {} has an empty caption and becomes a separator line,
// so a real item must have a caption.
struct MenuItem {
  QString caption;
  QString hint;
  std::function<void()> run;  // empty: the window of this item is not part of the game yet
};

// Builds one menu from a table, in table order. Captions are set as given, so an ampersand in them
// marks the shortcut letter. The title's own hint is put on the menu's action, the entry that
// stands in the bar.
QMenu* AddMenu(QMenuBar* bar, QStyle* style, const QString& title, const QString& hint,
               const std::vector<MenuItem>& items) {
  QMenu* menu = bar->addMenu(title);
  // Setting a style on a widget does not hand over ownership, so the caller has to keep the style
  // alive as long as the menu uses it.
  menu->setStyle(style);
  menu->menuAction()->setStatusTip(hint);
  for (const MenuItem& item : items) {
    if (item.caption.isEmpty()) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(item.caption);
    action->setStatusTip(item.hint);
    // An empty run converts to false and greys the item out; the hinting style still lets it
    // highlight, so its status tip can be read.
    action->setEnabled(static_cast<bool>(item.run));
    // The connection keeps its own copy of run, which matters because the table is a temporary
    // that is gone once the menu is built. With the menu as context object, the connection ends
    // when the menu is destroyed.
    if (item.run) QObject::connect(action, &QAction::triggered, menu, item.run);
  }
  return menu;
}
}  // namespace

// Fills the bar from left to right in the order of the calls. The captions are also the keys by
// which MenuAction finds an item, so changing one, even its ampersand or dots, changes what its
// callers must ask for.
void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  // One style object serves all five menus. None of them owns it, so it is made a child of the
  // main window, which deletes it.
  auto* style = new HintingMenuStyle;
  style->setParent(this);
  AddMenu(bar, style, QStringLiteral("&File"), QStringLiteral("File related commands"),
          {{QStringLiteral("&New game..."), {}, [this] { FileNewItemClick(); }},
           {QStringLiteral("&Open saved game.."), {}, [this] { FileOpenItemClick(); }},
           {QStringLiteral("&Close current game..."), {}, [this] { FileCloseItemClick(); }},
           {QStringLiteral("&Save current game"), {}, [this] { FileSaveItemClick(); }},
           {QStringLiteral("Save current game &as..."), {}, [this] { FileSaveAsItemClick(); }},
           {QStringLiteral("&Export..."), QStringLiteral("Write a table of the game to a CSV file"),
            [this] { FileExportItemClick(); }},
           {},
           {QStringLiteral("E&xit"), {}, [this] { FileExitItemClick(); }}});
  // Selling, closing out, exercising and cancelling all lead to the trading account window,
  // because they act on an existing record that is picked there. Buying starts from a company or
  // an option series instead and has commands of its own.
  AddMenu(bar, style, QStringLiteral("&Trading"), {},
          {{QStringLiteral("Buy &stock..."), {}, [this] { BuyStockCommand(); }},
           {QStringLiteral("Sell s&tock..."), {}, [this] { TradingAccountCommand(); }},
           {QStringLiteral("&Close out..."), {}, [this] { TradingAccountCommand(); }},
           {QStringLiteral("E&xercise..."), {}, [this] { TradingAccountCommand(); }},
           {QStringLiteral("Ca&ncel order..."), {}, [this] { TradingAccountCommand(); }},
           {},
           {QStringLiteral("Buy or sell &options..."), {}, [this] { BuyOrSellOptionsCommand(); }}});
  // The four period items share one command and differ only in the TradingPeriod they pass.
  // Corporate statements and specific company trading run the same command, which works through
  // the list of companies.
  AddMenu(bar, style, QStringLiteral("&Research"), {},
          {{QStringLiteral("&Composite index..."), {}, [this] { OpenCompositeIndexWindow(); }},
           {QStringLiteral("&Stock average..."), {}, [this] { StockAverageCommand(); }},
           {QStringLiteral("&Available options..."), {}, [this] { AvailableOptionsCommand(); }},
           {QStringLiteral("C&orporate statements..."), {}, [this] { CorporateStatementsCommand(); }},
           {QStringLiteral("&Economic indicators..."), {}, [this] { EconomicIndicatorsCommand(); }},
           {},
           {QStringLiteral("&Day's trading..."), {}, [this] { TradingHistoryCommand(TradingPeriod::Day); }},
           {QStringLiteral("&Week's trading..."), {}, [this] { TradingHistoryCommand(TradingPeriod::Week); }},
           {QStringLiteral("&Month's trading..."), {}, [this] { TradingHistoryCommand(TradingPeriod::Month); }},
           {QStringLiteral("&Year's trading..."), {}, [this] { TradingHistoryCommand(TradingPeriod::Year); }},
           {},
           {QStringLiteral("&Insider trading..."), {}, [this] { InsiderTradingCommand(); }},
           {QStringLiteral("S&pecific company trading..."), {}, [this] { CorporateStatementsCommand(); }},
           {QStringLiteral("&Listed companies..."), {}, [this] { ListedCompaniesCommand(); }},
           {},
           {QStringLiteral("&News history..."), {}, [this] { NewsHistoryCommand(); }},
           {QStringLiteral("&Ticker trading history..."), {}, [this] { TickerHistoryCommand(); }}});
  AddMenu(bar, style, QStringLiteral("&Information"), {},
          {{QStringLiteral("&Personal information..."), {}, [this] { PersonalInfoCommand(); }},
           {QStringLiteral("B&ank loan..."), {}, [this] { BankLoanCommand(); }},
           {QStringLiteral("&Trading account..."), {}, [this] { TradingAccountCommand(); }},
           {QStringLiteral("Trading &commentary..."), {}, [this] { CommentaryCommand(); }},
           {QStringLiteral("&Broker's commission schedule..."), {}, [this] { BrokerCommand(); }},
           {QStringLiteral("Pre&ferences..."),
            QStringLiteral("Change tax rates, special effects, ticker speed, day length, auto save"),
            [this] { PreferencesCommand(); }},
           {QStringLiteral("&Summary..."), {}, [this] { SummaryCommand(); }},
           {QStringLiteral("Net worth &history..."), {}, [this] { NetWorthHistoryCommand(); }}});
  AddMenu(bar, style, QStringLiteral("&Help"), QStringLiteral("Help topics"),
          {{QStringLiteral("&Help contents..."), {}, [this] { ShowHelp(kHelpContents); }},
           {QStringLiteral("Help on current &topic..."), {}, [this] { HelpOnCurrentTopic(); }},
           {QStringLiteral("&Close all windows..."), {}, [this] { BroadcastToWindows(kCloseAllWindowsCode); }},
           {},
           {QStringLiteral("&About Taviro Market..."), {}, [this] { dialogs_->About(); }}});
}

// Finds an action by its exact caption, ampersand and dots included: "E&xit" matches, "Exit" does
// not. Each title is compared before the items below it, and the first match wins. Separators have
// an empty text, so an empty caption would return the first of them. Callers must be ready for
// null when nothing matches.
QAction* TMainForm::MenuAction(const QString& caption) const {
  for (QAction* top : menuBar()->actions()) {
    if (top->text() == caption) return top;
    // An entry of the bar may be a plain action without a menu, and then there is nothing below it
    // to search.
    if (!top->menu()) continue;
    for (QAction* item : top->menu()->actions()) {
      if (item->text() == caption) return item;
    }
  }
  return nullptr;
}

// The window gets only a list of names and a set of callbacks, not the companies themselves. Its
// pop-up menu therefore comes back to the main window for every command.
void TMainForm::ListedCompaniesCommand() {
  Single(kListedCompaniesCaption, [this] {
    std::vector<std::string> names;
    for (const auto& company : session_->State().Companies) names.push_back(company->sName);
    CompanyCommands commands;
    // The company is looked up by name at the moment the command runs, so no pointer to it is held
    // in the window. A name that is no longer found makes the command do nothing.
    commands.openStatement = [this](const std::string& name) {
      if (CompanyC* company = CompanyNamed(session_->State().Companies, name)) OpenCorporateStatement(*company);
    };
    commands.buyStock = [this](const std::string& name) {
      if (CompanyC* company = CompanyNamed(session_->State().Companies, name)) OpenBuyStockWindow(*company);
    };
    commands.tradingAccount = [this] { TradingAccountCommand(); };
    commands.options = [this] { BuyOrSellOptionsCommand(); };
    auto* form = new TCompanyForm(*this, names, std::move(commands));
    AddChild(form, TCompanyForm::InitialGeometry(size()));
  });
}

void TMainForm::TickerHistoryCommand() {
  Single(QStringLiteral("Market Trading History"), [this] {
    // The callback holds this raw pointer and is called again at each refill, so the ticker must
    // outlive the window. In return the window reads the current history each time instead of a
    // copy taken at opening.
    const TickerC* ticker = session_->State().Ticker.get();
    auto* form = new TTickerHistoryForm(*this, [ticker] { return ticker->History.Lines(); });
    AddChild(form, TTickerHistoryForm::InitialGeometry(size()));
  });
}

void TMainForm::NewsHistoryCommand() {
  Single(QStringLiteral("News History"), [this] {
    // As with the ticker, the news object must stay alive while the window can still refill
    // itself.
    const NewsC* news = session_->State().News.get();
    auto* form = new TNewsHistoryForm(*this, [news] { return news->HistoryNewestFirst(); });
    AddChild(form, TNewsHistoryForm::InitialGeometry(size()));
  });
}

void TMainForm::CommentaryCommand() {
  Single(kCommentaryCaption, [this] {
    auto* form = new TCommentaryForm(*this);
    AddChild(form, TCommentaryForm::InitialGeometry(size()));
    // The main window remembers the open commentary. The Closing signal sets the pointer back to
    // null, so that it does not go on pointing to a form that has gone.
    commentary_ = form;
    connect(form, &TCommentaryForm::Closing, this, [this] { commentary_ = nullptr; });
  });
}

void TMainForm::EconomicIndicatorsCommand() {
  Single(kEconomicIndicatorsCaption, [this] {
    const GameState& state = session_->State();
    AddFixedChild(new TEconomicIndicatorsForm(*this, *state.Economy, *state.Government), false);
  });
}

void TMainForm::PersonalInfoCommand() {
  Single(kPersonalInfoCaption, [this] { AddFixedChild(new TPersonalInfoForm(*this, *session_), true); });
}

void TMainForm::BankLoanCommand() {
  Single(kBankLoanCaption, [this] { AddFixedChild(new TBankForm(*this, *session_), true); });
}

void TMainForm::PreferencesCommand() {
  // The dialog is handed a callback for the ticker speed, so it can have a new speed applied
  // without knowing the main window's type.
  Single(kPreferencesCaption,
         [this] { AddFixedChild(new TPreferencesDlg(*this, *session_, [this] { ApplyTickerSpeed(); }), false); });
}

void TMainForm::SummaryCommand() {
  Single(kGameSummaryCaption, [this] {
    auto* form = new TGameSummaryForm(*this, session_->State());
    AddChild(form, CentredGeometry(TGameSummaryForm::InitialSize()));
  });
}

void TMainForm::NetWorthHistoryCommand() {
  Single(kNetWorthHistoryCaption, [this] {
    auto* form = new TNetWorthHistoryForm(*this, *session_->State().History);
    AddChild(form, CentredGeometry(TNetWorthHistoryForm::InitialSize()));
  });
}

// Leaves the choice of topic to the active window by sending it the help request code. With no
// active window, or one whose widget is not a TChildForm, the cast yields null and the help
// contents open instead.
void TMainForm::HelpOnCurrentTopic() {
  QMdiSubWindow* active = mdi_->activeSubWindow();
  auto* form = active ? qobject_cast<TChildForm*>(active->widget()) : nullptr;
  if (form) {
    form->Notify(kHelpRequestCode);
  } else {
    ShowHelp(kHelpContents);
  }
}

// Goes through the same commands as the Research menu. The places they ask for stand side by side:
// the ticker history covers x 10 to 292, the companies 302 to 522, and the news ends 25 short of
// the right edge. The news clears the companies once the main window is 855 wide (522 + 308 + 25).
void TMainForm::OpenGameWindows() {
  TickerHistoryCommand();
  NewsHistoryCommand();
  ListedCompaniesCommand();
}
