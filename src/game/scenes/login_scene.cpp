/*
 * Builds the sign-in scene: a backdrop of posed figures, with the login on top. Places, models and
 * speeds are read from the "backdrop" entry of the "login" settings, so the look changes there and
 * not in this code. Stand places heroes, pets and the egg alike. BuildLoginScene adds the backdrop
 * and the volume manager before LoginManager, which can thus count on both while it is built.
 */
#include "game/characters/looks/character_skin_controller.h"
#include "game/scenes/scenes.h"
#include "game/shell/login/login_manager.h"
#include "game/shell/media/idle_motion.h"
#include "game/shell/settings/audio_volume_manager.h"
#include "platform/content/content.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/model.h"

namespace game {
namespace {

engine::Vec3 PointOf(const json::Value& list) {
  return {list[0].AsFloat(), list[1].AsFloat(), list[2].AsFloat()};
}

engine::Object& Stand(engine::Object& scene, const json::Value& figure) {
  engine::Object& object = scene.AddChild("Figure");
  object.localPosition = PointOf(figure["at"]);
  // Only the yaw is read, so a figure turns about the upright axis and cannot lean.
  object.localRotation = engine::Euler({0, figure["yaw"].AsFloat(), 0});
  return object;
}

void AddHoveringEgg(engine::Object& scene, const json::Value& egg) {
  engine::Object& object = Stand(scene, egg);
  object.localScale = engine::Vec3(egg["scale"].AsFloat());
  engine::AddFigure(object, egg["model"].AsText());
  object.Add<AutoRotary>(engine::Vec3{0, egg["degreesPerSecond"].AsFloat(), 0});
  Rulemovement& hover = object.Add<Rulemovement>();
  // Without sideways travel the egg rises and sinks on the spot while AutoRotary turns it.
  hover.x_length = 0;
  hover.y_length = egg["rise"].AsFloat();
  hover.y_speed = egg["riseSpeed"].AsFloat();
}

// A family and its pets in the village square, seen from a camera that drifts to and fro.
void BuildBackdrop(engine::Object& scene, const json::Value& settings) {
  scene.Add<engine::MapScene>("Title");
  for (const json::Value& hero : settings["heroes"].items()) {
    engine::Object& object = Stand(scene, hero);
    object.Add<engine::Animator>(hero["controller"].AsText());
    const Look look{.gender = hero["gender"].AsInt(),
                    .playerClass = hero["class"].AsInt(),
                    .hairCode = hero["hair"].AsInt(),
                    .hairColor = engine::Color::Parse(hero["hairColor"].AsText()),
                    .headCode = hero["head"].AsInt(),
                    .costumeCode = hero["costume"].AsInt()};
    auto& skin = object.Add<CharacterSkinController>();
    skin.Dress(look);
    skin.WeaponEquip(false, look.gender, look.playerClass, hero["weaponGrade"].AsInt(), 0, 0);
  }
  for (const json::Value& pet : settings["pets"].items())
    engine::AddFigure(Stand(scene, pet), pet["model"].AsText());
  AddHoveringEgg(scene, settings["egg"]);

  const json::Value& drift = settings["camera"];
  auto& camera = scene.AddChildWith<engine::Camera>("Camera");
  // The points are copied, because the animation calls this long after the function has returned;
  // the camera lives on in the scene. With x going from 0 to 8, a share of 0.25 puts the camera at
  // 2, still facing the target.
  const auto aim = [&camera, from = PointOf(drift["from"]), to = PointOf(drift["to"]),
                    target = PointOf(drift["target"])](float share) {
    camera.Aim(glm::mix(from, to, share), target);
  };
  aim(0);
  camera.Animate(drift["seconds"].AsFloat(), aim).Eased(engine::Ease::InOutSine).Loops(-1, true);
}

}  // namespace

void BuildLoginScene(engine::Object& scene) {
  BuildBackdrop(scene, content::Settings("login")["backdrop"]);
  scene.AddChildWith<AudioVolumeManager>("AudioVolumeManager");
  scene.AddChildWith<LoginManager>("LoginManager");
}

}  // namespace game
