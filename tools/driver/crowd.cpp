/*
 * Defines the Crowd scene and loads it: a map, a camera, heroes that keep attacking and a spiral
 * of enemies around them. No fight is computed. A timer on the scene picks a Target and calls its
 * Hit, which only plays what a blow looks like.
 */
#include "driver/crowd.h"

#include <fmt/core.h>

#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/effect.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/model.h"
#include "platform/engine/overhead.h"
#include "platform/engine/scenes.h"

namespace driver {
namespace {

using namespace engine;

constexpr int kHeroes = 2;
constexpr int kEnemies = 31;
constexpr Vec3 kCameraOffset{10, 12, 0};
constexpr double kSecondsBetweenHits = 0.12;

class Target : public Component {
 public:
  explicit Target(int number) : model_(AddFigure(object(), fmt::format("Enemy_{}", number % 10))) {
    object().Get<Animator>().SetBool(number % 2 ? "Run_on" : "Attack_on", true);
    object().Add<WorldBar>([this] { return health_; }).height = model_.outline().height + 0.3f;
  }

  // Health is drawn anew rather than lowered, so the bar jumps up as well as down and no enemy
  // ever dies, however long the scene runs. The rim light leaps to 3 and fades back to 0 in 0.3 s.
  void Hit() {
    health_ = RandomFloat(0.2f, 0.9f);
    sparks_.Restart();
    model_.material.rimLightColorPower = 3;
    To(model_.material.rimLightColorPower, 0, 0.3f);
    Use<FloatingTexts>().Show(std::to_string(RandomInt(100, 20000)), object().position(),
                              RandomInt(0, 3) == 0 ? "critical" : "default");
  }

 private:
  Model& model_;
  // Initialized after `model_`, so the figure is already on the object when the effect is added.
  Object& sparks_ = AddEffect(object(), "hit");
  double health_ = 1;
};

void AddHero(Object& scene, int gender) {
  Object& hero = scene.AddChild("hero");
  hero.localPosition.z = -1.5f * gender;
  hero.localRotation = Euler({0, 50, 0});
  AddFigure(hero, fmt::format("Hero_{}", gender));
  hero.AddChildWith<Model>("weapon", "Katana_5").joint = "hand_r";
  hero.Get<Animator>().SetBool("Attack_on", true);
  AddEffect(hero, "auto_trail").Restart();
  Object& swing = AddEffect(hero, "swing");
  hero.Every(0.45, [&swing] { swing.Restart(); });
}

}  // namespace

void LoadCrowd(const std::string& map) {
  // The map's name is captured by value, since the scene may be built again after LoadCrowd has
  // returned.
  DefineScene("Crowd", [map](Object& scene) {
    scene.Add<MapScene>(map);
    scene.AddChildWith<Camera>("camera").Aim(kCameraOffset, kUp);
    for (int gender = 0; gender < kHeroes; ++gender) AddHero(scene, gender);
    std::vector<Target*> targets;
    for (int number = 0; number < kEnemies; ++number) {
      Target& target = *targets.emplace_back(&scene.AddChildWith<Target>("enemy", number));
      // A sunflower's spiral spreads them evenly.
      const Vec3 place = Euler({0, 137.5f * number, 0}) * kForward * (1.3f * std::sqrt(number + 4.0f));
      // Before this scaling the distance from the centre grows from 1.3 * sqrt(4) = 2.6 for number
      // 0, which leaves room for the heroes, to about 7.6 for number 30. The scaling narrows the
      // ring along x and widens it along z.
      target.object().localPosition = place * Vec3(0.8f, 1, 1.2f);
      target.object().localRotation = LookRotation(-place);
    }
    AddEffect(targets.front()->object(), "target_marker").Restart();
    // Low numbers lie innermost, so the bound of 31 / 3 = 10 keeps the hits on the enemies close
    // to the heroes.
    scene.Every(kSecondsBetweenHits, [targets] { targets[RandomInt(0, kEnemies / 3)]->Hit(); });
  });
  LoadScene("Crowd");
}

}  // namespace driver
