/*
 * Runs the small display helpers on a canvas of their own and compares them with the clock. The
 * page starts hidden, so the tests show it before expecting anything timed to move. Waits are
 * chosen to fall between two changes.
 */
#include "game/shell/media/idle_motion.h"
#include "game/shell/media/video_controller.h"
#include "game/shell/widgets/arrow_chain.h"
#include "game/shell/widgets/sprite_animation.h"
#include "game/shell/widgets/ui_text.h"
#include "platform/engine/scenes.h"
#include "support/game_test.h"

namespace game {
namespace {

class ViewHelpers : public support::GameTest {
 protected:
  // The page is built on the canvas, so the canvas has to be declared first.
  ui::Canvas canvas{"helpers", 0};
  ui::Panel page{canvas, "page", ui::kHidden};
};

TEST_F(ViewHelpers, ArrowsLightInTurnAndBeginAgainWhenShown) {
  const ArrowInit arrows(page, "arrows", 3, 1);
  page.Show();
  game.Wait(1.5);
  EXPECT_TRUE(arrows[1].visible() && !arrows[2].visible());
  const int lightings = arrows[0].showings();
  game.Wait(2);
  // Three arrows at one second each make a round of three seconds. At 3.5 seconds the first has
  // been lit once more.
  EXPECT_EQ(arrows[0].showings(), lightings + 1);
  page.Restart();
  game.Wait(0.5);
  EXPECT_TRUE(arrows[0].visible() && !arrows[1].visible() && !arrows[2].visible());
}

TEST_F(ViewHelpers, ASpriteRunRestartsAndOnlyTheTouchEffectFreezesWithTheGame) {
  page.Show();
  SpriteAnimation animation(page, "animation", {"a", "b"}, 1);
  TouchEffect touch(page, "touch", {"a", "b"}, 1);
  engine::SetTimeScale(0);
  animation.Play();
  touch.Play();
  game.Wait(0.75);
  // Two pictures share one second, so after 0.75 the animation shows "b". The touch effect stands
  // still with the game's time and keeps "a".
  EXPECT_EQ(animation.picture + touch.picture, "ba");
  animation.Play();
  game.Wait(0.4);
  EXPECT_EQ(animation.picture, "a");
  game.Wait(0.7);
  EXPECT_FALSE(animation.visible());
}

TEST_F(ViewHelpers, AVideoIgnoresPlayUntilItIsPrepared) {
  VideoController video(page, "video", "clip");
  EXPECT_EQ(video.source, "");
  page.Show();
  video.PlayVideo();
  game.Wait(1);
  EXPECT_FALSE(video.playing || video.alpha > 0);
  video.prepared = true;
  game.Wait(0.6);
  video.PlayVideo();
  EXPECT_TRUE(video.playing && video.alpha == 1);
}

TEST_F(ViewHelpers, IdleMotionTurnsAndSwings) {
  game.Step();
  engine::Object& thing = engine::ActiveScene()->AddChild("Thing");
  thing.localPosition = {0, 5, 0};
  thing.Add<AutoRotary>(engine::Vec3{0, 90, 0});
  thing.Add<Rulemovement>().x_length = 0;
  game.Wait(1);
  EXPECT_NEAR(thing.forward().x, 1, 0.01);
  game.Wait(0.5);
  // At about 1.5 seconds the swing is on its way down: the offset is 2 - 1.5, half a unit above
  // the starting height of 5.
  EXPECT_NEAR(thing.position().y, 5 + 2 - engine::GameTime(), 0.001);
  EXPECT_EQ(thing.position().x, 0);
}

TEST_F(ViewHelpers, ATextCanKeepItsSpacesFromBreaking) {
  UIText line(page, "line");
  line.Set("a b");
  EXPECT_EQ(line.text, "a\u00a0b");
}

}  // namespace
}  // namespace game
