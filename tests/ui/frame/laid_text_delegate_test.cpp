// Grid cells drawn from the kept layouts look as the style draws them: the
// same grid painted with the standard delegate and with the laid-text one
// gives the same pixels, across alignments, a selected row, the current cell,
// a text too wide for its cell, a cell with an icon, an empty cell and a
// text changed after it was drawn.
#include <QHeaderView>
#include <QPixmap>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/frame/laid_text_delegate.h"

namespace {
std::unique_ptr<QTableWidget> MakeGrid(bool laid) {
  auto grid = std::make_unique<QTableWidget>(4, 4);
  QFont font;
  font.setPixelSize(11);
  font.setBold(true);
  grid->setFont(font);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setWordWrap(false);
  if (laid) grid->setItemDelegate(new LaidTextDelegate(grid.get()));
  const char* texts[4][4] = {{"101", "WEX", "Long Equity", "8749.125"},
                             {"103", "", "Short Equity", "1030"},
                             {"105", "THA", "A text far too wide for its cell", "2231.25"},
                             {"N/A", "N/A", "Index", "-12.5"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) grid->setItem(r, c, new QTableWidgetItem(QString::fromLatin1(texts[r][c])));
  grid->item(0, 3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->item(1, 3)->setTextAlignment(Qt::AlignCenter);
  grid->item(3, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignBottom);
  QPixmap dot(6, 6);
  dot.fill(Qt::darkGreen);
  grid->item(3, 0)->setIcon(QIcon(dot));
  for (int c = 0; c < 4; ++c) grid->setColumnWidth(c, 70);
  grid->resize(300, 110);
  grid->setCurrentCell(1, 2);
  grid->show();
  return grid;
}

// The grid as it looks in the active window with the focus, its current cell
// framed.
QImage Look(QTableWidget& grid) {
  grid.activateWindow();
  grid.setFocus();
  if (!QTest::qWaitForWindowActive(&grid)) return {};
  return grid.grab().toImage();
}

// Both grids as they look after the same change.
void ExpectSameLook(const std::function<void(QTableWidget&)>& change) {
  const auto standard = MakeGrid(false);
  const auto laid = MakeGrid(true);
  QVERIFY(QTest::qWaitForWindowExposed(standard.get()));
  QVERIFY(QTest::qWaitForWindowExposed(laid.get()));
  change(*standard);
  change(*laid);
  // Twice: the second paint draws from the layouts kept by the first.
  for (int pass = 0; pass < 2; ++pass) {
    const QImage expected = Look(*standard);
    const QImage actual = Look(*laid);
    QVERIFY(!expected.isNull());
    QCOMPARE(actual.size(), expected.size());
    QVERIFY(actual == expected);
  }
}
}  // namespace

class LaidTextDelegateTest : public QObject {
  Q_OBJECT
 private slots:
  void cellsLookAsTheStyleDrawsThem() {
    ExpectSameLook([](QTableWidget&) {});
  }

  void aChangedTextIsDrawnAnew() {
    ExpectSameLook([](QTableWidget& grid) {
      grid.item(0, 1)->setText(QStringLiteral("ZEL"));
      grid.item(1, 3)->setText(QStringLiteral("1236.75"));
    });
  }

  void aDisabledGridLooksAsTheStyleDrawsIt() {
    ExpectSameLook([](QTableWidget& grid) { grid.setEnabled(false); });
  }
};

QTEST_MAIN(LaidTextDelegateTest)
#include "laid_text_delegate_test.moc"
