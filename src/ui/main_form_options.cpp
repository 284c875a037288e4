// The main window's commands that open the option windows.
#include "game/available_options.h"
#include "ui/main_form.h"
#include "ui/options/available_options_form.h"
#include "ui/options/b_s_optn_form.h"
#include "ui/options/secondary_form2.h"

// Makes a fresh set of callbacks for the windows of an option's underlying, a company's statement
// or the composite index. The option list, the trade window and the closing window all take one,
// and the callbacks need the main window to outlive them.
UnderlyingWindows TMainForm::OptionUnderlyingWindows() {
  UnderlyingWindows windows;
  windows.openStatement = [this](CompanyC& company) { OpenCorporateStatement(company); };
  windows.openCompositeIndex = [this] { OpenCompositeIndexWindow(); };
  return windows;
}

void TMainForm::AvailableOptionsCommand() {
  Single(kAvailableOptionsCaption, [this] {
    AvailableOptionsCommands commands;
    commands.openTradeWindow = [this](const OptionSeriesChoice& series, std::uint8_t action) {
      OpenOptionTradeWindow(series, action);
    };
    commands.underlying = OptionUnderlyingWindows();
    auto* form = new TAvailableOptionsForm(*this, *session_, std::move(commands));
    AddChild(form, CentredGeometry(TAvailableOptionsForm::DesignSize()), false);
    // Both hints belong to the function handed to Single, so they appear when the list is built
    // and not merely because the command was chosen.
    SetStatusText("Select series; then right-click or press Ctrl + Enter to buy or sell options");
    ShowInformation(
        QStringLiteral("Select series; then right-click or press \n"
                       "Ctrl + Enter to buy or sell options.\n"
                       "Index options appear at end of list."));
  });
}

void TMainForm::BuyOrSellOptionsCommand() {
  // The text names the refused action for the player; nothing below runs without an open game.
  if (!GameIsOpen()) {
    RequireOpenGame(QStringLiteral("Buying or selling options"));
    return;
  }
  // The list's own pop-up menu buys or sells its selected series.
  if (BringWindowToFront(kAvailableOptionsCaption)) {
    BroadcastToWindows(kBuySellOptionsCode);
    return;
  }
  AvailableOptionsCommand();
}

void TMainForm::OpenOptionTradeWindow(const OptionSeriesChoice& series, std::uint8_t action) {
  auto* form = new TB_S_OptnForm(*this, *session_, series, action, OptionUnderlyingWindows());
  AddChild(form, CentredGeometry(TOptionOrderForm::DesignSize()));
}

// Serves both closing out (exercise false) and exercising (exercise true). Open may return null,
// and then no window is added. The size is the one OpenOptionTradeWindow uses, so both kinds of
// order form look alike.
void TMainForm::OpenClosingWindow(std::uint64_t recordSerial, bool exercise) {
  if (auto* form = TSecondaryForm2::Open(*this, *session_, recordSerial, exercise, OptionUnderlyingWindows()))
    AddChild(form, CentredGeometry(TOptionOrderForm::DesignSize()));
}
