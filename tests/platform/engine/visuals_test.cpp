/*
 * Steps an App by hand and reads the state of its visual parts: models, cameras, effects, floating
 * texts and bars. The fixture keeps the app and its scope alive for the whole test and gives each
 * test one object to hang components on. Tests change something, let frames pass through Step or
 * Wait, then compare what the components or their live lists report.
 */
#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/effect.h"
#include "platform/engine/environment.h"
#include "platform/engine/model.h"
#include "platform/engine/overhead.h"
#include "platform/engine/scenes.h"

namespace engine {
namespace {

class VisualsTest : public testing::Test {
 protected:
  // A part of a frame counts as a whole one: a product of 1.5 runs two steps.
  void Wait(double seconds) {
    for (int i = 0; i < seconds * kFramesPerSecond; ++i) app.Step();
  }

  // The order matters: the scope needs the app, and root is fetched once the scope stands.
  // Destruction runs the other way round.
  App app;
  App::Scope scope{app};
  Object& root = PersistentRoot().AddChild("root");
};

TEST_F(VisualsTest, ChoosingAPartHidesOnlyTheRestOfItsGroup) {
  Model& model = root.Add<Model>("Mannequin");
  const Model& other = root.AddChildWith<Model>("other", "Mannequin");
  model.Choose("hat", "pointed");
  EXPECT_TRUE(model.PartShown("hat/pointed"));
  EXPECT_FALSE(model.PartShown("hat/helmet"));
  EXPECT_TRUE(model.PartShown("sword"));
  // A second model of the same kind shows that the choice belongs to one model and not to the
  // shared "Mannequin".
  EXPECT_TRUE(other.PartShown("hat/helmet"));
  EXPECT_THROW(model.ShowPart("tail"), std::invalid_argument);
  EXPECT_THROW(model.Slot("fur"), std::invalid_argument);
}

TEST_F(VisualsTest, OnlyLiveModelsAreListed) {
  Model& disabled = root.AddChildWith<Model>("disabled", "Mannequin");
  Model& destroyed = root.AddChildWith<Model>("destroyed", "Mannequin");
  Model& shown = root.AddChildWith<Model>("shown", "Mannequin");
  // The failed Add must leave nothing in the live list, which is counted below.
  EXPECT_ANY_THROW(root.Add<Model>("Nobody"));
  disabled.SetEnabled(false);
  destroyed.object().Destroy();
  app.Step();
  ASSERT_EQ(Model::AllLive().size(), 1u);
  EXPECT_EQ(Model::AllLive().front().get(), &shown);
}

TEST_F(VisualsTest, TheMainCameraIsNeverOnAStageAndAJoltEndsWhereItBegan) {
  Camera& field = root.AddChildWith<Camera>("field");
  Object& stage = root.AddChildWith<Stage>("stage").object();
  const Camera& preview = stage.AddChildWith<Camera>("preview");
  EXPECT_EQ(Camera::Main(), &field);

  ShakeAll();
  Wait(0.05);
  EXPECT_NE(field.joltOffset(), Vec3(0));
  EXPECT_EQ(preview.joltOffset(), Vec3(0));
  // The second jolt starts while the first still runs, so an offset carried over from it would
  // show in the check below.
  ShakeAll();
  Wait(1);
  EXPECT_LT(glm::length(field.joltOffset()), 1e-5f);

  field.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(VisualsTest, AnEffectStartsAnewWithItsObject) {
  Object& sparks = AddEffect(root, "hit");
  EXPECT_TRUE(Effect::AllLive().empty());
  sparks.Restart();
  // Given 0.25, this effect has left the live list after the wait of 0.5, so the last count of one
  // is sparks alone.
  PlayEffect("drop", Vec3(0), 0.25f);
  Wait(0.5);
  EXPECT_NEAR(sparks.Get<Effect>().age(), 0.5, 1e-4);
  sparks.Restart();
  EXPECT_EQ(sparks.Get<Effect>().age(), 0);
  EXPECT_EQ(Effect::AllLive().size(), 1u);
}

TEST_F(VisualsTest, FloatingTextsAreBoundedAndExpire) {
  auto& texts = Use<FloatingTexts>();
  for (int i = 0; i < 1000; ++i) texts.Show(std::to_string(i), Vec3(0), "default");
  EXPECT_LT(texts.entries().size(), 100u);
  EXPECT_EQ(texts.entries().back().text, "999");
  Wait(1.1);
  EXPECT_TRUE(texts.entries().empty());
}

TEST_F(VisualsTest, ABarShowsOnlyWhileItsOwnerIsHurtAndAlive) {
  double share = 1;
  const WorldBar& bar = root.Add<WorldBar>([&] { return share; });
  // A share of -3 counts as 0, and both a full and an empty bar are hidden. The alphas are
  // compared exactly, so each fade must have ended within the wait.
  for (const auto& [next, alpha] : {std::pair{1.0, 0.0f}, {0.4, 1.0f}, {-3.0, 0.0f}, {1.0, 0.0f}}) {
    share = next;
    Wait(2);
    EXPECT_EQ(bar.alpha(), alpha) << next;
    EXPECT_FLOAT_EQ(bar.trailingShare(), std::max(next, 0.0));
  }
}

}  // namespace
}  // namespace engine
