/*
 * Draws scenes in a real 960 by 540 window on a virtual display and judges them by the pixels of
 * the grabbed picture. The fixture makes its App current, lets the window watch it and waits until
 * the window is shown. Each picture then takes one step of the App, lets the window settle and
 * grabs it, so a change to the scene shows in the next picture.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "desktop/view3d/mesh.h"
#include "desktop/window/game_window.h"
#include "platform/engine/camera.h"
#include "platform/engine/environment.h"
#include "platform/engine/model.h"
#include "platform/engine/model_outline.h"
#include "platform/engine/overhead.h"
#include "platform/engine/scenes.h"
#include "support/virtual_display.h"

namespace desktop {
namespace {

using namespace engine;

class SceneViewSlow : public testing::Test {
 protected:
  SceneViewSlow() {
    app.MakeCurrent();
    window.Watch(&app);
    window.ShowAndWait();
  }
  QImage Picture() {
    app.Step();
    window.Settle();
    return window.grabWindow();
  }

  const support::VirtualDisplay display;
  // The comma expression runs PrepareProcess before the application is built. QGuiApplication
  // keeps referring to the count and the arguments, so they are declared ahead of it and outlive
  // it.
  int argumentCount = (GameWindow::PrepareProcess(), 1);
  std::string program = "desktop_tests";
  char* arguments[1] = {program.data()};
  const QGuiApplication application{argumentCount, arguments};
  App app;
  GameWindow window{{960, 540}};
};

TEST_F(SceneViewSlow, TheWindowShowsWhatTheMainCameraSees) {
  // The figure's chest is in the middle of the picture.
  const auto middle = [&] { return Picture().pixelColor(480, 270); };

  Model& model = PersistentRoot().AddChildWith<Model>("figure", "Mannequin");
  Camera& camera = PersistentRoot().AddChildWith<Camera>("camera");
  camera.Aim({0, 0.85f, 4}, {0, 0.85f, 0});
  camera.clear = Camera::Clear::Color;
  camera.clearColor = {0, 0, 1};
  model.Slot("cloth") = {1, 0, 0};
  EXPECT_GT(middle().red(), 120);
  EXPECT_EQ(middle().green(), 0);

  model.FloatProperty("_RimLightColorPower") = 3;
  EXPECT_GT(middle().green(), 80);
  Use<Environment>().fog = {.enabled = true, .color = {0, 1, 0}, .start = 0, .end = 1};
  Use<Graphics>().renderScale = 0.5f;
  // The figure is 4 away and the fog is full at 1, so nothing of its own colour is left.
  EXPECT_EQ(middle(), QColor(Qt::green));
  model.FloatProperty("_DissolveClip") = 0.999f;
  // The dissolved figure uncovers the clear colour, which the fog leaves alone.
  EXPECT_EQ(middle(), QColor(Qt::blue));

  // The picture outlasts its camera being switched off, but not its end.
  camera.SetEnabled(false);
  // With the dissolve undone a new drawing would show the figure, so blue means that the old
  // picture was kept.
  model.material.dissolveClip = 0;
  EXPECT_EQ(middle(), QColor(Qt::blue));
  camera.object().Destroy();
  EXPECT_EQ(middle(), QColor(Qt::black));
}

// A figure behind the crown of the tallest tree of a field: the tree hides it, until the camera keeps it in
// sight.
TEST_F(SceneViewSlow, TheSceneryBeforeTheFocusIsSeenThrough) {
  Model* figure = nullptr;
  // How much of the middle of the picture the figure changes.
  const auto figureShare = [&] {
    // `figure` is null when the lambda is made and has to be set before the first call. Of the 60
    // by 60 pixels a pixel counts as changed if its three channels differ by more than 60 in sum;
    // a share of 0.15 is 540 pixels.
    figure->material.dissolveClip = 1;
    const QImage without = Picture();
    figure->material.dissolveClip = 0;
    const QImage with = Picture();
    int changed = 0, all = 0;
    for (int y = 240; y < 300; ++y) {
      for (int x = 450; x < 510; ++x, ++all) {
        const QColor one = with.pixelColor(x, y), other = without.pixelColor(x, y);
        changed += std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
                       std::abs(one.blue() - other.blue()) >
                   60;
      }
    }
    return static_cast<double>(changed) / all;
  };

  const std::string field = "maps/Field_2";
  const Mesh mesh(Loaded<ModelOutline>(field));
  const auto top =
      std::ranges::max(mesh.vertices, {}, [](const Mesh::Vertex& vertex) { return vertex.position.y; });
  const Vec3 crown = top.position - Vec3(0, 1.2f, 0);
  const Vec3 away = glm::normalize(Vec3(1, 0, 0.4f));
  const Vec3 chest = Vec3(crown.x, 0.85f, crown.z) + away * 2.5f;
  PersistentRoot().AddChildWith<Model>("scenery", field);
  figure = &PersistentRoot().AddChildWith<Model>("figure", "Mannequin");
  figure->object().SetPosition(chest - Vec3(0, 0.85f, 0));
  Camera& camera = PersistentRoot().AddChildWith<Camera>("camera");
  const Vec3 towardsCamera = glm::normalize(crown - chest);
  // The camera stands on the line that runs from the chest through the crown, so the crown covers
  // the middle of the view.
  camera.Aim(chest + towardsCamera * 8.0f, chest);

  EXPECT_LT(figureShare(), 0.02);
  camera.focus = chest;
  EXPECT_GT(figureShare(), 0.15);
}

// A blow's number pops up from over the health bar of the one it hit, and leaves the bar in sight.
TEST_F(SceneViewSlow, ANumberLeavesTheBarUnderItInSight) {
  Camera& camera = PersistentRoot().AddChildWith<Camera>("camera");
  camera.Aim({0, 2, 6}, {0, 1.6f, 0});
  camera.clear = Camera::Clear::Color;
  camera.clearColor = {0, 0, 1};
  double share = 1;
  Object& hurt = PersistentRoot().AddChild("hurt");
  hurt.Add<WorldBar>([&] { return share; });
  const QImage plain = Picture();
  share = 0.5;
  // Gives the bar time to settle at its new share before the picture that the number is compared
  // with.
  for (int step = 0; step < 30; ++step) app.Step();
  const QImage barred = Picture();
  Use<FloatingTexts>().Show("8888", hurt.position(), "critical");
  const QImage numbered = Picture();

  int bar = 0, covered = 0, numberPixels = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      numberPixels += numbered.pixel(x, y) != barred.pixel(x, y);
      // A pixel that the halved share did not change is no part of the bar. With 600 bar pixels
      // the number may change at most 29 of them.
      if (barred.pixel(x, y) == plain.pixel(x, y)) continue;
      ++bar;
      covered += numbered.pixel(x, y) != barred.pixel(x, y);
    }
  }
  ASSERT_GT(bar, 500) << "the bar is drawn";
  // A number that was never drawn would cover nothing and pass the last check for no reason.
  ASSERT_GT(numberPixels, 500) << "the number is drawn";
  EXPECT_LT(covered, bar / 20);
}

}  // namespace
}  // namespace desktop
