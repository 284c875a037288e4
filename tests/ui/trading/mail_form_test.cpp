// The confirmation mail window: the envelope, opening the letter, the
// stamp's quip, the wandering on first activation and its sounds.
#include <QTest>

#include "game/confirmation_mail.h"
#include "trading_game.h"
#include "ui/frame/tunes.h"
#include "ui/trading/mail_form.h"

namespace {
// A letter with ten lines, numbered from 1 in their text but stored from index 0. The window
// counts its labels from 1 as well, so label k shows "line k".
ConfirmationMail Mail() {
  ConfirmationMail mail;
  mail.background = {164, 200, 240};
  mail.sQuip = "Lunch is for wimps!";
  mail.sAddress = "To: Robin";
  for (int k = 0; k < 10; ++k) mail.sLabels[static_cast<std::size_t>(k)] = "line " + std::to_string(k + 1);
  return mail;
}
}  // namespace

// Follows a mail window from closed envelope to opened letter, and its behaviour among other
// windows in the area. The same labels serve both states: 11 holds the address on the envelope, 1
// to 10 hold the lines of the letter, and opening swaps which of them are visible.
class MailFormTest : public QObject {
  Q_OBJECT

 private slots:
  void arrivesAsAClosedEnvelope() {
    TradingGame g;
    auto* mail = g.Show(new TMailForm(g.services, g.host, g.session.context, Mail()));
    QCOMPARE(mail->windowTitle(), QStringLiteral("Unopened Confirmation Mail"));
    QCOMPARE(mail->size(), QSize(346, 164));
    QCOMPARE(mail->Background(), QColor(164, 200, 240));
    QCOMPARE(mail->Label(11)->text(), QStringLiteral("To: Robin"));
    QVERIFY(mail->Label(11)->isVisible());
    for (int k = 1; k <= 10; ++k) QVERIFY(!mail->Label(k)->isVisible());
    QVERIFY(!mail->IsOpened());
  }

  void theStampTellsItsQuipWithoutOpening() {
    TradingGame g;
    auto* mail = g.Show(new TMailForm(g.services, g.host, g.session.context, Mail()));
    // The stamp's own rectangle gives the point, so the test holds wherever the stamp is drawn.
    QTest::mouseDClick(mail, Qt::LeftButton, {}, TMailForm::StampRect().center());
    QCOMPARE(g.host.statusTexts.back(), std::string("Lunch is for wimps!"));
    QVERIFY(!mail->IsOpened());
    // Showing the window may have played something, so only the last tune is checked. The test for
    // an empty list must come first, since it has no last element.
    QVERIFY(g.services.tunes.empty() || g.services.tunes.back() != kMailTune);
  }

  void aDoubleClickOpensTheLetter() {
    TradingGame g;
    auto* mail = g.Show(new TMailForm(g.services, g.host, g.session.context, Mail()));
    g.services.tunes.clear();
    // This point lies off the stamp, where a double click opens the letter instead of telling the
    // quip.
    QTest::mouseDClick(mail, Qt::LeftButton, {}, QPoint(60, 100));
    QVERIFY(mail->IsOpened());
    QCOMPARE(g.services.tunes, std::vector<int>{kMailTune});
    QCOMPARE(mail->Frame()->windowTitle(), QStringLiteral("Opened Confirmation Mail"));
    QCOMPARE(mail->Background(), QColor(255, 255, 232));
    QVERIFY(!mail->Label(11)->isVisible());
    for (int k = 1; k <= 10; ++k) {
      QVERIFY(mail->Label(k)->isVisible());
      QCOMPARE(mail->Label(k)->text(), QStringLiteral("line %1").arg(k));
    }
    // The letter's amounts stand right-aligned at the right edge.
    QCOMPARE(mail->Label(5)->alignment() & Qt::AlignRight, Qt::AlignRight);
    // The right edge of a QRect is its last pixel, not the one after it, so the label's left plus
    // its width is 343.
    QCOMPARE(mail->Label(8)->geometry().right(), 342);
    // Without sound the letter still opens, silently.
    auto* quiet = g.Show(new TMailForm(g.services, g.host, g.session.context, Mail()));
    // Sound is switched off after the window is made, so the setting must be looked up when the
    // letter opens.
    g.services.sound = false;
    g.services.tunes.clear();
    QTest::mouseDClick(quiet, Qt::LeftButton, {}, QPoint(60, 100));
    QVERIFY(quiet->IsOpened());
    QVERIFY(g.services.tunes.empty());
  }

  void theFirstActivationSendsItBehindToARandomPlaceInside() {
    TradingGame g;
    g.area.resize(900, 700);
    // A second window is needed so that being sent behind can be told from being alone in the
    // area.
    auto* other = g.Show(new TMailForm(g.services, g.host, g.session.context, Mail()));
    auto* mail = new TMailForm(g.services, g.host, g.session.context, Mail());
    QMdiSubWindow* frame = g.area.addSubWindow(mail);
    mail->AttachTo(frame);
    frame->resize(frame->sizeHint());
    // Starts fully outside on the left, so that an x of 0 or more proves the window was moved.
    frame->move(-frame->width(), 30);
    frame->show();
    g.services.tunes.clear();
    g.area.setActiveSubWindow(frame);
    QTRY_VERIFY(frame->x() >= 0);
    const QRect inside(QPoint(0, 0), g.area.viewport()->size());
    QVERIFY(inside.contains(frame->geometry()));
    // Stacking order runs from back to front, so the first entry is the rearmost window.
    QCOMPARE(g.area.subWindowList(QMdiArea::StackingOrder).first(), frame);
    // The move the window makes by itself must stay silent, unlike the move that follows.
    QVERIFY(g.services.tunes.empty());
    // Once activated, every move sounds.
    frame->move(frame->x() + 5, frame->y());
    QCOMPARE(g.services.tunes, std::vector<int>{kMoveTune});
    // A later activation leaves it where it is.
    const QPoint place = frame->pos();
    // Activating the other window first makes the next activation a real one. The short wait gives
    // a delayed move time to show itself before the position is compared.
    g.area.setActiveSubWindow(other->Frame());
    g.area.setActiveSubWindow(frame);
    QTest::qWait(20);
    QCOMPARE(frame->pos(), place);
  }

  void aClickBringsTheMailToTheFront() {
    TradingGame g;
    auto* mail = g.Show(new TMailForm(g.services, g.host, g.session.context, Mail()));
    auto* other = g.Show(new TMailForm(g.services, g.host, g.session.context, Mail()));
    // Puts the other window in front, so that the click has something to change.
    g.area.setActiveSubWindow(other->Frame());
    QTest::mouseClick(mail, Qt::LeftButton, {}, QPoint(40, 120));
    QCOMPARE(g.area.activeSubWindow(), mail->Frame());
    QCOMPARE(g.area.subWindowList(QMdiArea::StackingOrder).last(), mail->Frame());
    // A single click only raises the mail; opening takes a double click.
    QVERIFY(!mail->IsOpened());
  }

  void helpAndClose() {
    TradingGame g;
    auto* mail = g.Show(new TMailForm(g.services, g.host, g.session.context, Mail()));
    QPointer<TMailForm> alive(mail);
    mail->Notify(1137);
    QCOMPARE(g.services.helpContexts, std::vector<int>{130});
    g.services.tunes.clear();
    // Closing has a tune of its own, and the window is deleted afterwards, possibly only once
    // events run.
    mail->CloseWindow();
    QCOMPARE(g.services.tunes, std::vector<int>{kCloseTune});
    QTRY_VERIFY(!alive);
  }
};

QTEST_MAIN(MailFormTest)
#include "mail_form_test.moc"
