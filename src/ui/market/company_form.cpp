/*
 * Shows the company names in a list and turns clicks, keys and notification codes into calls of
 * the callbacks it was given. A double-click opens the selected company's statement, while a
 * right-click or Ctrl or Shift with Enter shows the trading menu. The main window can reach the
 * same commands by code through OnNotify. Commands that need a company go through OnSelected,
 * which passes on the selected name; the others are called without one.
 */
#include "ui/market/company_form.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "ui/frame/text_convert.h"

namespace {
constexpr CreationEventSkip kCompanySkip{4, 0, true};
constexpr int kCompanyHelp = 75;
// Where Ctrl+Enter and Shift+Enter show the pop-up menu.
constexpr QPoint kKeyPopUpOffset(80, 40);
}  // namespace

TCompanyForm::TCompanyForm(WindowServices& services, const std::vector<std::string>& names, CompanyCommands commands)
    : TListForm(services, kListedCompaniesCaption, kCompanyHelp, kCompanySkip, true),
      commands_(std::move(commands)),
      popUp_(new QMenu(this)) {
  Refill(names);
  // Reads commands_ to decide which entries are enabled, so the callbacks must be in place by now;
  // later changes to them would not alter the menu.
  BuildPopUp();
  List()->installEventFilter(this);
  List()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(List(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowPopUp(List()->viewport()->mapToGlobal(at)); });
  connect(List(), &QListWidget::itemDoubleClicked, this, [this] { OnSelected(commands_.openStatement); });
}

QRect TCompanyForm::InitialGeometry(QSize) { return QRect(302, 10, 220, 338); }

void TCompanyForm::BuildPopUp() {
  popUp_->setObjectName(QStringLiteral("TradePopUp"));
  const auto add = [this](const QString& caption, bool enabled, auto run) {
    QAction* a = popUp_->addAction(caption);
    a->setEnabled(enabled);
    // An entry without a command is never connected, so an empty function cannot be called from
    // the menu.
    if (enabled) connect(a, &QAction::triggered, this, run);
  };
  const bool account = static_cast<bool>(commands_.tradingAccount);
  add(QStringLiteral("Buy &stock..."), static_cast<bool>(commands_.buyStock),
      [this] { OnSelected(commands_.buyStock); });
  add(QStringLiteral("Sell s&tock..."), account, [this] { commands_.tradingAccount(); });
  popUp_->addSeparator();
  add(QStringLiteral("Buy or sell &options..."), static_cast<bool>(commands_.options), [this] { commands_.options(); });
  add(QStringLiteral("&Close out..."), account, [this] { commands_.tradingAccount(); });
  add(QStringLiteral("E&xercise..."), account, [this] { commands_.tradingAccount(); });
  popUp_->addSeparator();
  add(QStringLiteral("Ca&ncel order..."), account, [this] { commands_.tradingAccount(); });
}

void TCompanyForm::ShowPopUp(const QPoint& global) { popUp_->popup(global); }

// The selection is tested before the current item is read. An empty command or no selection makes
// the call do nothing.
void TCompanyForm::OnSelected(const std::function<void(const std::string&)>& command) {
  if (command && HasSelection()) command(FromQt(List()->currentItem()->text()));
}

void TCompanyForm::OnNotify(int code) {
  if (code == kOpenStatementCode) OnSelected(commands_.openStatement);
  if (code == kBuySelectedCode) OnSelected(commands_.buyStock);
}

bool TCompanyForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == List() && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return is the main key, Enter the one on the numeric keypad; both count.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
      // Measured from the window's own top-left corner, the sub-window's with
      // its caption, not from the list inside it.
      const QWidget* window = Frame() ? static_cast<QWidget*>(Frame()) : this;
      // With the frame's corner at (302, 10) on the screen, the menu appears at (382, 50).
      ShowPopUp(window->mapToGlobal(kKeyPopUpOffset));
      // The key press is used up here, so the list does not act on it as well.
      return true;
    }
  }
  return TListForm::eventFilter(watched, event);
}
