/*
 * Opens a game on a three-company test market through the scripted file dialog, then forgets the
 * messages and captions that opening raised.
 */
#include "test_game.h"

#include <QTest>

TestGame::TestGame() : form(dialogs) {
  dialogs.openFiles.push_back(WriteTestMarket(dir_.path(), {"Zephyr Mills", "Amberline Rail", "Kestrel Foods"}));
  form.FileNewItemClick();
  dialogs.informations.clear();
  dialogs.captions.clear();
}

bool TestGame::ShowActive() {
  form.resize(1000, 700);
  form.show();
  form.activateWindow();
  return QTest::qWaitForWindowActive(&form);
}
