/*
 * Turns small engine scenes into frames, poses, sprites and portraits, and checks the numbers and
 * pixels that come out, without opening a window. The fixture holds an App with one aimed camera
 * below a root object. Tests add models, stages or effects there, step the App so that clips and
 * effects advance, and compose a 320 by 180 frame whose figures and effect vertices they count.
 * The atlas and portrait tests need no App.
 */
#include <gtest/gtest.h>

#include "desktop/view3d/atlas.h"
#include "desktop/view3d/effect_recipe.h"
#include "desktop/view3d/frame_composer.h"
#include "desktop/view3d/piece.h"
#include "desktop/view3d/portrait.h"
#include "desktop/view3d/pose.h"
#include "desktop/view3d/sprites.h"
#include "platform/content/content.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/effect.h"
#include "platform/engine/scenes.h"

namespace desktop {
namespace {

using namespace engine;

class CompositionTest : public testing::Test {
 protected:
  CompositionTest() { camera.Aim({11, 12, 0}, Vec3(0)); }
  // A part of a frame counts as a whole step: a product of 2.5 would step the App three times.
  void Wait(double seconds) {
    for (int i = 0; i < seconds * kFramesPerSecond; ++i) app.Step();
  }
  Frame Compose(const Camera& from) { return composer.Compose(from, {320, 180}); }

  App app;
  // Members are built in order, so the scope must stand before `root`, which asks for the current
  // App's persistent root.
  App::Scope scope{app};
  Object& root = PersistentRoot().AddChild("root");
  Camera& camera = root.AddChildWith<Camera>("camera");
  FrameComposer composer{nullptr};
};

TEST_F(CompositionTest, TheFieldCameraHasMinusXUpAndPlusZToTheRight) {
  // These are clip coordinates, so only the sign tells the half of the picture. The camera stands
  // at x 11, which puts x -1 beyond its target and so higher up.
  const glm::mat4 lens = Compose(camera).lens.viewProjection;
  EXPECT_GT((lens * glm::vec4(-1, 0, 0, 1)).y, 0.1f);
  EXPECT_GT((lens * glm::vec4(0, 0, 1, 1)).x, 0.1f);
}

TEST_F(CompositionTest, ACameraSeesOnlyItsOwnStageAndWhatIsInView) {
  Object& stage = root.AddChildWith<Stage>("stage").object();
  Camera& preview = stage.AddChildWith<Camera>("camera");
  preview.Aim({0, 1, 4}, kUp);
  for (const char* name : {"left", "right"}) stage.AddChildWith<Model>(name, "Mannequin");
  root.AddChildWith<Model>("near", "Mannequin");
  root.AddChildWith<Model>("far", "Mannequin").object().localPosition.z = 60;
  // Only "near" counts: "far" is out of view at z 60, and the other two belong to the stage.
  EXPECT_EQ(Compose(camera).figures.size(), 1u);
  EXPECT_EQ(Compose(preview).figures.size(), 2u);

  // No effect was added, so these vertices are the ground shadows alone.
  EXPECT_FALSE(Compose(camera).effects.vertices().empty());
  Use<Graphics>().groundShadows = false;
  EXPECT_TRUE(Compose(camera).effects.vertices().empty());
}

TEST_F(CompositionTest, AModelOnAJointFollowsTheClipOnce) {
  Object& figure = root.AddChild("figure");
  figure.localPosition = {5, 0, 0};
  AddFigure(figure, "Mannequin");
  Model& rider = figure.AddChildWith<Model>("rider", "Mannequin");
  rider.joint = "head";
  EXPECT_LT(Distance(Pose(rider).front()[3], {5, 1.1f, 0}), 0.02f);

  // It ends on its back, 0.25 above the ground.
  figure.Get<Animator>().Play("Death");
  Wait(1);
  EXPECT_LT(Distance(Pose(rider).front()[3], {5, 0.25f, -1.1f}), 0.02f);
  // Column 1 is the rider's own up axis, which points backwards once the figure lies on its back.
  EXPECT_LT(Distance(Pose(rider).front()[1], -kForward), 0.02f);
}

TEST_F(CompositionTest, ASingleEffectEndsAndALoopKeepsItsNumberOfPieces) {
  Object& hit = AddEffect(root, "hit");
  hit.Restart();
  Wait(0.1);
  EXPECT_FALSE(Compose(camera).effects.vertices().empty());
  Wait(1);
  EXPECT_TRUE(Compose(camera).effects.vertices().empty());

  const EffectLayer layer{.over = 1, .life = 2, .count = 5, .loop = true};
  // Five pieces start in each second and live for two, so 5 * 2 = 10 are alive at any age past the
  // first two seconds, even after a day.
  for (const float age : {2.1f, 7.5f, 86400.1f}) EXPECT_EQ(Piece::Alive(layer, 1, age).size(), 10u) << age;
}

TEST_F(CompositionTest, EveryModelThatAnEffectUsesExists) {
  for (const std::string& file : content::List("effects")) {
    for (const EffectLayer& layer : EffectRecipe::Load(file.substr(0, file.rfind('.'))).layers) {
      EXPECT_TRUE(layer.form != EffectLayer::Form::Solid || Model::Exists(layer.picture.toStdString()))
          << file;
    }
  }
}

TEST(AtlasTest, TheSpritesOfEffectsAreReadyAtTheStartAndAfterEachFreshOne) {
  Atlas atlas([](const QString&, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    return picture;
  });
  const auto unchangedBy = [&](const std::function<void()>& ask) {
    // QImage changes its cache key when its pixels are altered, so an equal key means that nothing
    // was drawn.
    const qint64 before = atlas.image().cacheKey();
    ask();
    return atlas.image().cacheKey() == before;
  };
  EXPECT_TRUE(unchangedBy([&] {
    for (const QString& name : SpriteNames()) atlas.Sprite(name);
  }));
  // Pictures fill it until it starts afresh.
  for (int picture = 0; picture < 400; ++picture) {
    atlas.Sprite(QString("icon/%1").arg(picture));
    atlas.MakeRoom();
  }
  // Icon 0 went in first. It has to be drawn again only if the atlas has dropped it since.
  EXPECT_FALSE(unchangedBy([&] { atlas.Sprite("icon/0"); })) << "it never started afresh";
  EXPECT_TRUE(unchangedBy([&] { atlas.Sprite("runes"); }));
}

TEST(PortraitTest, ShowsTheChosenPartsFromTheFrontOnAClearBackground) {
  const QImage helmet = DrawPortrait("Mannequin", {64, 64});
  const QImage pointed = DrawPortrait("Mannequin@hat/pointed", {64, 64});
  EXPECT_EQ(helmet.pixelColor(0, 0).alpha(), 0);
  const QColor iron = helmet.pixelColor(32, 8), cloth = pointed.pixelColor(32, 8),
               face = helmet.pixelColor(38, 41);
  EXPECT_LT(iron.hsvSaturation(), 60);
  EXPECT_GT(cloth.blue(), cloth.red() + 60);
  EXPECT_GT(face.red(), face.blue() + 40);
  EXPECT_TRUE(DrawPortrait("Nobody", {}).isNull());
}

}  // namespace
}  // namespace desktop
