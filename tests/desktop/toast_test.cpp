#include <gmock/gmock.h>

#include <QGuiApplication>

#include "desktop/window/game_window.h"
#include "driver/game.h"
#include "game/shell/hub.h"
#include "support/virtual_display.h"
#include "support/window_items.h"

namespace desktop {
namespace {

// A toast over whatever a player meets it on: it must be drawn over every window and veil, and stand clear of
// what the player reads next.
class ToastSlow : public testing::Test {
 protected:
  void Show() {
    window.Watch(&game.app());
    window.ShowAndWait();
  }
  void TearDown() override { window.Watch(nullptr); }

  // Raises a toast and returns its band, once it has opened.
  QQuickItem& Toast() {
    game::Toast("Boss_27", 15);
    game.Wait(0.5);
    window.Settle();
    QQuickItem* band = Item("toast/textsTransform");
    if (!band) throw std::runtime_error("no toast is shown");
    return *band;
  }
  QQuickItem* Item(std::string_view path) { return support::ItemOf(*window.contentItem(), game.Get(path)); }
  // Where the item and all that it holds are drawn, such as a title that stands out of its window's frame.
  static QRectF Place(const QQuickItem& item) {
    QRectF place = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem* child : item.childItems()) {
      if (child->isVisible() && child->opacity() > 0) place |= Place(*child);
    }
    return place;
  }
  void ExpectClear(const QQuickItem& toast, std::string_view path) {
    const QQuickItem* item = Item(path);
    ASSERT_NE(item, nullptr) << path;
    EXPECT_TRUE(support::DrawnOver(toast, *item)) << path;
    EXPECT_FALSE(Place(toast).intersects(Place(*item))) << "the toast covers " << path;
  }

  support::VirtualDisplay display;
  int argumentCount = (GameWindow::PrepareProcess(), 1);
  std::string programName = "desktop_tests";
  char* arguments[1] = {programName.data()};
  QGuiApplication application{argumentCount, arguments};
  driver::Game game;
  GameWindow window{{1280, 720}};
};

TEST_F(ToastSlow, AtTheTitleItLeavesTheLogoInSight) {
  game.OpenTitle();
  game.PassTitle();
  Show();
  ExpectClear(Toast(), "title/logo");
}

TEST_F(ToastSlow, InTheFieldItIsOverTheMenuAndClearOfAQuestion) {
  game.EnterMainScene();
  Show();
  // A locked entry of the menu says why.
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/skyTower");
  game.Wait(0.5);
  window.Settle();
  QQuickItem* toast = Item("toast/textsTransform");
  ASSERT_NE(toast, nullptr);
  for (const char* path : {"mainMenu/background", "mainMenu/popup"}) {
    const QQuickItem* menu = Item(path);
    ASSERT_NE(menu, nullptr) << path;
    EXPECT_TRUE(support::DrawnOver(*toast, *menu)) << path;
  }
  game.Back();
  game.Wait(3);

  game::Confirm("", "Quit?", [] {});
  ExpectClear(Toast(), "confirm/popup");
}

}  // namespace
}  // namespace desktop
