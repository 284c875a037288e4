// The buy window on the shipped market of 80 companies, offscreen: what a
// player's keys in its quantity field cost, and Enter's quick analysis.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "large_game.h"
#include "ui/trading/buy_stock_form.h"

namespace {

void SendKey(QWidget* to, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(to, &release);
}

// Clears the quantity, types three digits and presses Enter.
void BM_BuyOrderTypedAndRecomputed(benchmark::State& state) {
  TBuyStockForm form(Game().services, Game().session, *Game().State().Companies[5], {});
  auto* quantity = form.findChild<QLineEdit*>(QStringLiteral("sQuantity1"));
  int shares = 100;
  for (auto _ : state) {
    quantity->selectAll();
    SendKey(quantity, Qt::Key_Backspace);
    for (QChar digit : QString::number(shares)) SendKey(quantity, Qt::Key_0 + digit.digitValue(), QString(digit));
    SendKey(quantity, Qt::Key_Return);
    shares = shares % 900 + 100;
  }
}
BENCHMARK(BM_BuyOrderTypedAndRecomputed)->Unit(benchmark::kMicrosecond);

}  // namespace
