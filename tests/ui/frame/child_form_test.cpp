// The child-window base and the list windows built on it.
#include <QHelpEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTest>
#include <QToolTip>

#include "economy/news.h"
#include "fake_services.h"
#include "framed.h"
#include "ui/frame/tunes.h"
#include "ui/information/commentary_form.h"
#include "ui/market/company_form.h"
#include "ui/market/news_history_form.h"
#include "ui/market/ticker_history_form.h"

namespace {
class ProbeForm : public TChildForm {
 public:
  // 42 is the help context that the test of the help code expects back.
  ProbeForm(WindowServices& s, CreationEventSkip skip, bool wipe)
      : TChildForm(s, QStringLiteral("Probe"), 42, skip, wipe) {}
  std::vector<int> codes;
  int closings = 0;

 protected:
  void OnNotify(int code) override { codes.push_back(code); }
  void OnClosing() override { ++closings; }
};

// Counts one tune among others, for tests where placing the window may have played some as well.
int Count(const std::vector<int>& tunes, int tune) {
  return static_cast<int>(std::count(tunes.begin(), tunes.end(), tune));
}
}  // namespace

class ChildFormTest : public QObject {
  Q_OBJECT
 private slots:
  // Whatever creation counts a window gives, the move and resize events of
  // its placing are silent, but for the one resize tune of a window whose
  // creation's resize sounds; the player's first move or resize plays its tune.
  void creationIsSilentAndTheFirstMoveAndResizePlay() {
    // The second value counts resizes to pass over. With a count of 0 the creation's resize sounds
    // in {2, 0, false} and {0, 0, false}, but the flag silences it in {4, 0, true}; {1, 1, false}
    // is silent through its count of one.
    const struct {
      CreationEventSkip count;
      std::vector<int> creationTunes;
    } cases[] = {
        {{4, 0, true}, {}}, {{2, 0, false}, {kResizeTune}}, {{1, 1, false}, {}}, {{0, 0, false}, {kResizeTune}}};
    for (const auto& c : cases) {
      FakeServices s;
      Framed<ProbeForm> w(new ProbeForm(s, c.count, false));
      w.Move();
      w.Resize();
      w.ShowAtItsSize();
      QCOMPARE(s.tunes, c.creationTunes);
      // Drops the creation's tunes, so what is recorded from here on comes from the player's moves
      // and resizes.
      s.tunes.clear();
      w.frame->move(w.frame->pos() + QPoint(5, 5));
      QCOMPARE(s.tunes, std::vector<int>{kMoveTune});
      w.frame->resize(w.frame->size() + QSize(10, 10));
      w.frame->move(w.frame->pos() + QPoint(5, 5));
      QCOMPARE(s.tunes, (std::vector<int>{kMoveTune, kResizeTune, kMoveTune}));
    }
    // A kind the window takes silently for good stays silent.
    FakeServices s;
    Framed<ProbeForm> w(new ProbeForm(s, {3, kAllResizes, false}, false));
    w.ShowAtItsSize();
    // This resize would be the second tune in the list; kAllResizes keeps it out, while the move
    // after it still sounds.
    w.frame->resize(w.frame->size() + QSize(10, 10));
    w.frame->move(w.frame->pos() + QPoint(5, 5));
    QCOMPARE(s.tunes, std::vector<int>{kMoveTune});
  }

  void soundsOffPlayNothing() {
    FakeServices s;
    s.sound = false;
    // Nothing is passed over at creation, so the silence below can come only from the sound
    // setting. The close code is sent as well, since closing has a tune of its own.
    Framed<ProbeForm> w(new ProbeForm(s, {0, 0, false}, true));
    w.ShowAtItsSize();
    w.Move();
    w.Resize();
    w.form->Notify(kCloseAllWindowsCode);
    QVERIFY(s.tunes.empty());
  }

  void closeCodeClosesWithTuneAndWipe() {
    // Sound and visual effects are switched separately: the second case draws without a tune, the
    // third plays without drawing.
    const struct {
      bool sound, visual;
      int closeTunes;
      bool drew;
    } cases[] = {{true, true, 1, true}, {false, true, 0, true}, {true, false, 1, false}};
    for (const auto& c : cases) {
      FakeServices s;
      s.sound = c.sound;
      s.visual = c.visual;
      Framed<ProbeForm> w(new ProbeForm(s, {100, 100, false}, true));
      // Becomes null when the frame is deleted. That happens later through the event loop, which
      // is why the form can still be asked about its closing below and the last check has to wait.
      QPointer<QMdiSubWindow> frame = w.frame;
      w.form->Notify(kCloseAllWindowsCode);
      QCOMPARE(Count(s.tunes, kCloseTune), c.closeTunes);
      // The wipe draws one colour for the fill and one per grid line.
      QCOMPARE(s.randomDraws > 0, c.drew);
      QCOMPARE(w.form->closings, 1);
      QVERIFY(w.form->IsClosing());
      // Later codes reach a closing window no more.
      w.form->Notify(1124);
      // Empty also shows that the close code itself was handled by the base and not passed on.
      QVERIFY(w.form->codes.empty());
      QTRY_VERIFY(!frame);
    }
  }

  void helpCodeOpensTheWindowsContextOtherCodesPassOn() {
    FakeServices s;
    Framed<ProbeForm> w(new ProbeForm(s, {}, false));
    w.form->Notify(kHelpRequestCode);
    w.form->Notify(1124);
    w.form->Notify(1135);
    // The base answers the help code with the window's own context, and the code does not turn up
    // in the list below.
    QCOMPARE(s.helpContexts, std::vector<int>{42});
    QCOMPARE(w.form->codes, (std::vector<int>{1124, 1135}));
  }

  void historyWindowsRefreshOnTheirCodeAndKeepTheSelection() {
    FakeServices s;
    NewsC items;
    // The history is a ring and iHistoryPos is the place of the newest item. From 0 it reads a,
    // then wraps round to c and b; with the position at 2 it reads x, b, a.
    items.History = {"a", "b", "c"};
    items.iHistoryPos = 0;
    auto* news = new TNewsHistoryForm(s, [&items] { return items.HistoryNewestFirst(); });
    Framed<TNewsHistoryForm> w(news);
    QCOMPARE(news->Lines(), (QStringList{"a", "c", "b"}));
    news->List()->setCurrentRow(1);
    items.History = {"a", "b", "x"};
    items.iHistoryPos = 2;
    news->Notify(kTickerMovedCode);  // not its code
    QCOMPARE(news->Lines(), (QStringList{"a", "c", "b"}));
    news->Notify(kNewsMovedCode);
    QCOMPARE(news->Lines(), (QStringList{"x", "b", "a"}));
    // The selection stays on its row and not on its text: row 1 held "c" before the refresh and
    // holds "b" after it.
    QCOMPARE(news->List()->currentRow(), 1);

    std::vector<std::string> ticker{"new", "old"};
    // The function refers to the vector itself, so the line inserted below is there at the next
    // refresh.
    auto* history = new TTickerHistoryForm(s, [&ticker] { return ticker; });
    Framed<TTickerHistoryForm> t(history);
    ticker.insert(ticker.begin(), "newest");
    history->Notify(kTickerMovedCode);
    QCOMPARE(history->Lines(), (QStringList{"newest", "new", "old"}));
    // A line made current by the focus alone is not selected by a refresh.
    t.area.show();
    t.frame->show();
    t.area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t.area));
    history->List()->setFocus();
    QTRY_VERIFY(history->List()->currentItem());
    // The focus has made a line current without selecting it. A refresh that restored the
    // selection from the current row would select that line.
    history->Notify(kTickerMovedCode);
    QVERIFY(history->List()->selectedItems().isEmpty());
  }

  // A news item longer than the window is wide shows in full when the
  // player rests the mouse on it.
  void aCutNewsItemShowsInFullUnderTheMouse() {
    FakeServices s;
    const std::string item(90, 'w');
    auto* news = new TNewsHistoryForm(s, [&item] { return std::vector<std::string>{item, "short"}; });
    Framed<TNewsHistoryForm> w(news);
    w.area.resize(1000, 700);
    w.frame->setGeometry(TNewsHistoryForm::InitialGeometry(QSize(1000, 700)));
    w.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.area));
    QListWidget* list = news->List();
    const QRect line = list->visualItemRect(list->item(0));
    // Makes sure the item really is too long for its line in the font in use; otherwise the tool
    // tip would prove nothing.
    QVERIFY(list->fontMetrics().horizontalAdvance(QString::fromStdString(item)) > line.width());
    // Sends the tool tip event straight to the viewport, so the test need not move the mouse or
    // wait for the hover delay.
    QHelpEvent hover(QEvent::ToolTip, line.center(), list->viewport()->mapToGlobal(line.center()));
    QCoreApplication::sendEvent(list->viewport(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString::fromStdString(item));
    // The tool tip belongs to the whole application and could still be showing in the next test.
    QToolTip::hideText();
  }

  void historyWindowsOpenWhereTheyBelong() {
    // The opening place is worked out from the size of the area alone, so it can be checked
    // without making a window.
    QCOMPARE(TNewsHistoryForm::InitialGeometry(QSize(1000, 700)), QRect(667, 10, 308, 361));
    QCOMPARE(TTickerHistoryForm::InitialGeometry(QSize(1000, 700)), QRect(10, 10, 282, 338));
    QCOMPARE(TCommentaryForm::InitialGeometry(QSize(1001, 700)), QRect(10, 442, 750, 118));
  }

  void commentaryStartsAfreshAfterFiftyOneLines() {
    FakeServices s;
    auto* form = new TCommentaryForm(s);
    Framed<TCommentaryForm> w(form);
    // New lines go on top, so after 51 of them the front is "51". The full list is noticed at the
    // next line: the 52nd empties it and then stands alone.
    for (int i = 1; i <= 51; ++i) form->AddLine(QString::number(i));
    QCOMPARE(form->List()->count(), 51);
    QCOMPARE(form->Lines().front(), QStringLiteral("51"));
    form->AddLine(QStringLiteral("52"));
    QCOMPARE(form->Lines(), QStringList{"52"});
  }

  void commentaryDoubleClickAsksBeforeClearing() {
    FakeServices s;
    auto* form = new TCommentaryForm(s);
    Framed<TCommentaryForm> w(form);
    w.area.show();
    w.frame->show();
    form->AddLine(QStringLiteral("one"));
    QWidget* list = form->List()->viewport();
    const QPoint onLine = form->List()->visualItemRect(form->List()->item(0)).center();
    QTest::mouseDClick(list, Qt::LeftButton, {}, onLine);
    QCOMPARE(s.questions, 1);
    // The question was answered No, so the line is still there.
    QCOMPARE(form->List()->count(), 1);
    // Below the last line asks as well.
    s.answer = true;
    // Four pixels above the bottom of the viewport, well under the single line, so the double
    // click meets no item.
    QTest::mouseDClick(list, Qt::LeftButton, {}, QPoint(onLine.x(), list->height() - 4));
    QCOMPARE(s.questions, 2);
    QCOMPARE(form->List()->count(), 0);
  }

  void listedCompaniesSortsAndShowsTheTradeMenuOnCtrlEnter() {
    FakeServices s;
    std::vector<std::string> bought;
    CompanyCommands commands;
    // Records the names it is called with, which shows whether the buy code had any effect.
    commands.buyStock = [&bought](const std::string& name) { bought.push_back(name); };
    auto* form = new TCompanyForm(s, {"Zeta", "Alpha", "Mid"}, commands);
    Framed<TCompanyForm> w(form);
    w.area.show();
    w.frame->show();
    QCOMPARE(form->Lines(), (QStringList{"Alpha", "Mid", "Zeta"}));
    QVERIFY(!form->HasSelection());
    form->Notify(kBuySelectedCode);
    QVERIFY(bought.empty());
    // Taking the focus marks a line current; that is no choice of the player's.
    w.area.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.area));
    form->List()->setFocus();
    QTRY_VERIFY(form->List()->hasFocus());
    QVERIFY(!form->HasSelection());
    form->Notify(kBuySelectedCode);
    QVERIFY(bought.empty());
    // Selects by row in the sorted list, where row 2 is "Zeta" although it was given first. The
    // command must get the name shown on that row.
    form->List()->setCurrentRow(2);
    form->Notify(kBuySelectedCode);
    QCOMPARE(bought, std::vector<std::string>{"Zeta"});
    // Both keys show it 80 pixels right of and 40 below the window's corner.
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier}) {
      // Ctrl+Enter on the first pass, Shift+Enter on the second.
      QTest::keyClick(form->List(), Qt::Key_Return, modifier);
      QTRY_VERIFY(form->TradePopUp()->isVisible());
      QCOMPARE(form->TradePopUp()->pos(), w.frame->mapToGlobal(QPoint(80, 40)));
      // Hidden again so that the second key has to bring the menu up itself.
      form->TradePopUp()->hide();
    }
    const QList<QAction*> items = form->TradePopUp()->actions();
    QCOMPARE(items.size(), 8);
    QCOMPARE(items[0]->text(), QStringLiteral("Buy &stock..."));
    QVERIFY(items[0]->isEnabled());
    QVERIFY(!items[1]->isEnabled());  // no trading account window here
  }
};

QTEST_MAIN(ChildFormTest)
#include "child_form_test.moc"
