#include <gtest/gtest.h>

#include <QGuiApplication>

#include "desktop/window/game_window.h"
#include "platform/engine/camera.h"
#include "platform/engine/environment.h"
#include "platform/engine/model.h"
#include "platform/engine/scenes.h"
#include "support/virtual_display.h"

namespace desktop {
namespace {

using namespace engine;

TEST(SceneViewSlow, TheWindowShowsWhatTheMainCameraSees) {
  const support::VirtualDisplay display;
  GameWindow::PrepareProcess();
  int argumentCount = 1;
  std::string program = "desktop_tests";
  char* arguments[] = {program.data()};
  const QGuiApplication application(argumentCount, arguments);
  App app;
  app.MakeCurrent();
  GameWindow window({960, 540});
  window.Watch(&app);
  window.ShowAndWait();
  // The figure's chest is in the middle of the picture.
  const auto middle = [&] {
    app.Step();
    window.Settle();
    return window.grabWindow().pixelColor(480, 270);
  };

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
  EXPECT_EQ(middle(), QColor(Qt::green));
  model.FloatProperty("_DissolveClip") = 0.999f;
  EXPECT_EQ(middle(), QColor(Qt::blue));

  // The picture outlasts its camera being switched off, but not its end.
  camera.SetEnabled(false);
  model.material.dissolveClip = 0;
  EXPECT_EQ(middle(), QColor(Qt::blue));
  camera.object().Destroy();
  EXPECT_EQ(middle(), QColor(Qt::black));
}

}  // namespace
}  // namespace desktop
