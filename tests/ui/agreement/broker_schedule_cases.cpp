// The broker window's OK and serve's set-broker.
#include "agreement.h"
#include "ui/trading/broker_form.h"

namespace {
// Opens the broker window and pairs it with a reader for the newest error the host recorded, or an
// empty string while there is none. The reader refers to side.host, so side must outlive the
// returned OpenedWindow.
OpenedWindow BrokerWindow(WindowSide& side) {
  auto* form = new TBrokerForm(side.services, side.session);
  side.Show(form);
  RecordingHost& host = side.host;
  return OpenedWindow{form,
                      [&host] { return host.errors.empty() ? QString() : QString::fromStdString(host.errors.back()); }};
}

std::vector<AgreementCase> BrokerScheduleCases() {
  // A request carries what was typed, not what the window makes of it, except where the field
  // itself alters the text: "1234" in dMarg2Edit stops at three characters, so the request says
  // 123. An emptied field is matched by an explicit 0.
  return {
      {"ok as the window opens", {}, BrokerWindow, {Press("OkButton")}, {R"({"request":"set-broker"})"}, {}},
      {"ok stores what was typed",
       {},
       BrokerWindow,
       Steps({Enter("dStockMinEdit", "40"),
              Enter("dStockComm2Edit", "0.06"),
              Enter("dMarg1Edit", "75"),
              {Press("OkButton")}}),
       {R"({"request":"set-broker","stockMinimum":40,"stockPerShare2":0.06,"margin1":75})"},
       {}},
      {"an emptied field stores 0",
       {},
       BrokerWindow,
       Steps({Enter("dStockBaseEdit", ""), {Press("OkButton")}}),
       {R"({"request":"set-broker","stockBase":0})"},
       {}},
      {"a margin percentage takes three characters",
       {},
       BrokerWindow,
       Steps({Enter("dMarg2Edit", "1234"), {Press("OkButton")}}),
       {R"({"request":"set-broker","margin2":123})"},
       {}},
  };
}

const AgreementTable kBrokerSchedule{BrokerScheduleCases};
}  // namespace
