#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <ctime>

#include "desktop/window/game_window.h"
#include "driver/game.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "support/virtual_display.h"

namespace desktop {
namespace {

// The time that this thread worked, which other programs on the machine do not add to. The software
// renderer's own threads are left out.
double MillisecondsOf(const std::function<void()>& work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

double MedianOf(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  while (std::ssize(times) < runs) times.push_back(MillisecondsOf(work));
  std::ranges::sort(times);
  return times[times.size() / 2];
}

QQuickItem* ShownGrid(QQuickItem& item) {
  if (!item.isVisible()) return nullptr;
  if (item.inherits("QQuickGridView")) return &item;
  for (QQuickItem* child : item.childItems()) {
    if (QQuickItem* grid = ShownGrid(*child)) return grid;
  }
  return nullptr;
}

TEST(FullBagSlow, ThreeThousandPiecesAreSavedOpenedAndScrolledInTime) {
  support::VirtualDisplay display;
  GameWindow::PrepareProcess();
  int argumentCount = 1;
  std::string programName = "desktop_tests";
  char* arguments[] = {programName.data()};
  const QGuiApplication application(argumentCount, arguments);
  driver::Game game;
  GameWindow window({1280, 720});
  game.EnterMainScene();
  window.Watch(&game.app());
  window.ShowAndWait();
  const auto frame = [&] {
    game.Step();
    window.Sync();
    window.Draw();
    QCoreApplication::processEvents();
  };

  // All on one panel, and with long records.
  game::InventoryManager& bag = game::InventoryManager::instance();
  for (int code = 0; code < 4; ++code) bag.ItemAdd_Code(code, 750, true);
  for (game::Item* piece : bag.items) piece->potencialOption = {{6, 2}, {13, 0}, {11, 5}};
  for (int warmUp = 0; warmUp < 10; ++warmUp) frame();

  const double save = MedianOf(21, [&] { bag.Inventory_Save(); });
  const auto open = [&] {
    bag.InventoryOn();
    frame();
  };
  // This one also loads the layout, and draws its pictures and glyphs for the first time.
  const double firstOpening = MillisecondsOf(open);
  game.Wait(0.5);
  window.Settle();
  QQuickItem* grid = ShownGrid(*window.rootObject());
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->property("count").toInt(), 3000);
  const double scroll = MedianOf(61, [&] {
    grid->setProperty("contentY", grid->property("contentY").toDouble() + 100);
    frame();
  });
  bag.InventoryOff();
  frame();
  const double opening = MillisecondsOf(open);
  window.Watch(nullptr);

  fmt::print("save {:.2f} ms, first opening {:.0f} ms, opening {:.0f} ms, scrolling frame {:.1f} ms\n", save,
             firstOpening, opening, scroll);
  EXPECT_LE(save, 3);
  EXPECT_LE(opening, 100);
  EXPECT_LE(scroll, 33);
}

}  // namespace
}  // namespace desktop
