/*
 * Times the saving, opening and scrolling of a full bag in a real window on a virtual display, and
 * fails when one takes longer than its limit.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>

#include "bench/measures.h"
#include "desktop/window/game_window.h"
#include "driver/game.h"
#include "support/virtual_display.h"

namespace desktop {
namespace {

TEST(FullBagSlow, ThreeThousandPiecesAreSavedOpenedAndScrolledInTime) {
  support::VirtualDisplay display;
  GameWindow::PrepareProcess();
  // QGuiApplication keeps references to the count and the arguments, so they are variables that
  // outlive it.
  int argumentCount = 1;
  std::string programName = "desktop_tests";
  char* arguments[] = {programName.data()};
  const QGuiApplication application(argumentCount, arguments);
  driver::Game game;
  GameWindow window({1280, 720});
  game.EnterMainScene();
  window.Watch(&game.app());
  window.ShowAndWait();
  const bench::BagTimes times = bench::MeasureBag(game, window);
  window.Watch(nullptr);

  fmt::print("save {:.2f} ms, first opening {:.0f} ms, opening {:.0f} ms, scrolling frame {:.1f} ms\n",
             times.save, times.firstOpening, times.opening, times.scrollingFrame);
  EXPECT_LE(times.save, 3);
  // The first opening is printed but has no limit.
  EXPECT_LE(times.opening, 100);
  EXPECT_LE(times.scrollingFrame, 33);
}

}  // namespace
}  // namespace desktop
