/*
 * Lays out the broker's schedule on three tab pages and stores it through a model. AddPage makes
 * each page with its own OK and Cancel, and AddField ties a line edit to one numbered schedule
 * value and records it under that number. The same number leads back from a value the model
 * refuses to the field and page that show it. The tab widget, the model and the binding must exist
 * before the first page or field is added.
 */
#include "ui/trading/broker_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <limits>

#include "game/game_state.h"
#include "ui/frame/button_effects.h"
#include "ui/frame/text_convert.h"
#include "ui/frame/tunes.h"

namespace {
constexpr int kBrokerHelp = 25;
constexpr CreationEventSkip kBrokerSkip{3, std::numeric_limits<int>::max(), false};

// Hands back two things: the group box as the result, and through grid the layout inside it, which
// the box owns. The caller places the box and fills the grid.
QGroupBox* Group(const QString& title, QGridLayout*& grid) {
  auto* group = new QGroupBox(title);
  grid = new QGridLayout(group);
  grid->setVerticalSpacing(4);
  return group;
}
}  // namespace

// The model is made before the binding, which keeps a reference to it. The last callback lets the
// binding ask whether the window is still open for use.
TBrokerForm::TBrokerForm(WindowServices& services, GameSession& session)
    : TChildForm(services, kBrokerCaption, kBrokerHelp, kBrokerSkip, false),
      session_(session),
      model_(std::make_unique<BrokerScheduleModel>(session)),
      binding_(std::make_unique<TFormBinding>(
          *model_, [this] { services_.Beep(); }, [](const std::string&) {}, [this] { return !IsClosing(); })) {
  SetCloseTune(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pages_ = new QTabWidget;
  pages_->setUsesScrollButtons(false);
  QFont tabs = pages_->tabBar()->font();
  tabs.setPixelSize(12);
  pages_->tabBar()->setFont(tabs);
  layout->addWidget(pages_);

  // Stock commission and margin.
  {
    auto* grid = new QGridLayout(AddPage(QStringLiteral("&Stock Commission")));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    AddField(grid, 0, 0, QStringLiteral("Minimum commission:"), kStockMin, QStringLiteral("dStockMinEdit"));
    AddField(grid, 1, 0, QStringLiteral("Base commission:"), kStockBase, QStringLiteral("dStockBaseEdit"));
    AddField(grid, 2, 0, QStringLiteral("Price for minimum (at and below):"), kStockPriceForMin,
             QStringLiteral("dStockPriceForMinEdit"));
    QGridLayout* perShare = nullptr;
    grid->addWidget(Group(QStringLiteral("Commission Per Share"), perShare), 0, 2, 5, 1, Qt::AlignTop);
    const char* ranges[] = {"0 - $1.00", "$1.01 - $5", "$5.01 - $10", "$10.01 - $20", "$20.01 - $30", "#30.01 +"};
    // Relies on the six rates having consecutive numbers from kStockComm1 on, in the order of the
    // ranges. For k = 2 the label is "$5.01 - $10", the value kStockComm1 + 2 and the object name
    // dStockComm3Edit.
    for (int k = 0; k < 6; ++k)
      AddField(perShare, k, 0, QString::fromLatin1(ranges[k]), kStockComm1 + k,
               QStringLiteral("dStockComm%1Edit").arg(k + 1));
    QGridLayout* margin = nullptr;
    QGroupBox* marginBox = Group(QStringLiteral("Stock Margin"), margin);
    auto* caption =
        new QLabel(QStringLiteral("Percent of stock price required as margin for stocks in the price range of ..."));
    caption->setWordWrap(true);
    // Small enough to stand in two lines beside the per-share rates.
    QFont small = caption->font();
    small.setPixelSize(11);
    caption->setFont(small);
    margin->addWidget(caption, 0, 0, 1, 6);
    const char* bands[] = {"$1.50 - $1.74", "$1.75 - $1.99", "$2.00 +"};
    // The margin grid has six columns and each band takes two, so the band k = 1 stands in columns
    // 2 and 3, with its field below its label.
    for (int k = 0; k < 3; ++k) {
      auto* label = new QLabel(QString::fromLatin1(bands[k]));
      margin->addWidget(label, 1, k * 2, 1, 2, Qt::AlignHCenter);
      auto* cell = new QHBoxLayout;
      // No grid is passed, so AddField binds and records the field but leaves placing it to this
      // code, which sets a percent sign beside it.
      QLineEdit* field = AddField(nullptr, 0, 0, {}, kMarg1 + k, QStringLiteral("dMarg%1Edit").arg(k + 1));
      cell->addWidget(field);
      cell->addWidget(new QLabel(QStringLiteral("%")));
      margin->addLayout(cell, 2, k * 2, 1, 2, Qt::AlignHCenter);
    }
    grid->addWidget(marginBox, 3, 0, 1, 2);
    // Row 4 holds nothing but the end of the per-share group, which spans rows 0 to 4. It takes
    // the spare height, so the rows above stay together at the top.
    grid->setRowStretch(4, 1);
  }
  // Equity option commission.
  {
    QGridLayout* perContract =
        AddOptionPage(QStringLiteral("&Equity Option Commission"), kEqOpBase, QStringLiteral("dEqOpBaseEdit"));
    const char* ranges[] = {"0 - $2.00", "$2.01 - $3", "$3.01 - $4", "$4.01 - $5", "$5.01 +"};
    for (int k = 0; k < 5; ++k)
      AddField(perContract, k, 0, QString::fromLatin1(ranges[k]), kEqOpComm1 + k,
               QStringLiteral("dEqOpComm%1Edit").arg(k + 1));
  }
  // Index option commission.
  {
    QGridLayout* perContract =
        AddOptionPage(QStringLiteral("&Index Option Commission"), kIdxOpBase, QStringLiteral("dIdxOpBaseEdit"));
    // The single index option rate has no price range, so it is added without a label.
    QLineEdit* rate = AddField(nullptr, 0, 0, {}, kIdxOpComm1, QStringLiteral("dIdxOpComm1Edit"));
    perContract->addWidget(rate, 0, 0);
  }
}

// Returns the empty content area above the buttons, not the tab page itself, so a caller can set
// its own layout without touching the button row. Pages must be added in the order of their tabs,
// because the positions in okButtons_ and cancelButtons_ serve as page numbers.
QWidget* TBrokerForm::AddPage(const QString& title) {
  auto* page = new QWidget;
  // The page paints the window's colour, so that the colour of a held OK or
  // Cancel button shows over the page as well as round the tabs.
  page->setAutoFillBackground(true);
  auto* column = new QVBoxLayout(page);
  auto* content = new QWidget;
  column->addWidget(content, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"));
  auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancel"));
  ok->setObjectName(QStringLiteral("OkButton"));
  cancel->setObjectName(QStringLiteral("CancelButton"));
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
  // Passed as a function, so the setting is read when it is called and a change made while the
  // window is open counts.
  const auto effects = [this] { return services_.VisualEffectsOn(); };
  BindPressColour(ok, this, kPressOkColour, effects);
  BindPressColour(cancel, this, kPressCancelColour, effects);
  connect(ok, &QPushButton::clicked, this, &TBrokerForm::OkClicked);
  connect(cancel, &QPushButton::clicked, this, &TBrokerForm::CancelClicked);
  okButtons_.push_back(ok);
  cancelButtons_.push_back(cancel);
  pages_->addTab(page, title);
  return content;
}

// The commission group spans rows 0 to 2 beside the base commission and the note. The stretch on
// row 2 and column 3 keeps everything at the top left.
QGridLayout* TBrokerForm::AddOptionPage(const QString& title, int baseIndex, const QString& baseName) {
  auto* grid = new QGridLayout(AddPage(title));
  AddField(grid, 0, 0, QStringLiteral("Base commission:"), baseIndex, baseName);
  grid->addWidget(new QLabel(QStringLiteral("(There is no minimum)")), 1, 0, 1, 2);
  QGridLayout* perContract = nullptr;
  grid->addWidget(Group(QStringLiteral("Commission Per Contract"), perContract), 0, 2, 3, 1, Qt::AlignTop);
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(3, 1);
  return perContract;
}

// The index must be below kBrokerFieldCount and used for one field only, since a second field
// would replace the first in fields_. With a null grid the label and position are ignored and the
// caller has to place the returned field.
QLineEdit* TBrokerForm::AddField(QGridLayout* grid, int row, int column, const QString& label, int index,
                                 const QString& name) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  // Percentages get a narrower field than amounts of money.
  field->setFixedWidth(IsBrokerPercentage(index) ? 40 : 56);
  field->setAlignment(Qt::AlignRight);
  binding_->Bind(field, model_->Value(index));
  // Enter in a field presses its page's OK, the page's default button.
  connect(field, &QLineEdit::returnPressed, this, &TBrokerForm::OkClicked);
  fields_[static_cast<std::size_t>(index)] = field;
  if (grid) {
    grid->addWidget(new QLabel(label), row, column);
    grid->addWidget(field, row, column + 1);
  }
  return field;
}

// Lets the model check and store the fields, and closes the window only if all went well. While
// the window is closing or with no game open it does nothing.
void TBrokerForm::OkClicked() {
  if (IsClosing() || !session_.GameIsOpen()) return;
  const ActionResult result = model_->Ok();
  if (!result.bDone) {
    // The failing field is shown with the message; the fields before it are stored.
    QLineEdit* failed = fields_[static_cast<std::size_t>(model_->FailedField())];
    // The fields do not know their page, so each page is asked whether it contains the failing
    // one. The index option rate, for instance, is found on page 2. The page comes forward before
    // the focus is set, so that the player sees the field when the message appears.
    for (int page = 0; page < pages_->count(); ++page)
      if (pages_->widget(page)->isAncestorOf(failed)) pages_->setCurrentIndex(page);
    failed->setFocus();
    session_.context.host.ShowError(result.sMessage);
    return;
  }
  services_.PlayTuneIfSoundsOn(kOkTune);
  CloseWindow();
}

// Closes without calling the model's Ok, which is the step that stores the schedule.
void TBrokerForm::CancelClicked() {
  services_.PlayTuneIfSoundsOn(kCancelTune);
  CloseWindow();
}
