/*
 * Builds a small scene with one character model and a camera, for a UI viewport to show. The
 * constructor puts the model, its animator and skin, and the camera under this object. ShowIn
 * hands that camera to the viewport, whose drags then change the same local rotation that SetYaw
 * sets.
 */
#include "game/combat/player/player_view_manager.h"

#include "game/characters/looks/character_skin_controller.h"
#include "game/combat/fighters/fighter_actor.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/environment.h"
#include "platform/ui/controls.h"

namespace game {
namespace {

const engine::Vec3 kCameraPosition{5.2f, 1.7f, 0};
const engine::Vec3 kChest{0, 1, 0};
constexpr float kFieldOfView = 30;
// 20 degrees short of facing the camera, which gives a slightly turned view.
constexpr float kStartYaw = 70;
constexpr float kAxisPerPixel = 0.3f;

}  // namespace

PlayerViewManager::PlayerViewManager()
    : model(object().AddChild("model")),
      anim(model.Add<engine::Animator>()),
      skin(model.Add<CharacterSkinController>(Users::뷰)),
      camera(object().AddChild("camera")) {
  object().Add<engine::Stage>();
  auto& lens = camera.Add<engine::Camera>();
  lens.Aim(kCameraPosition, kChest);
  lens.fieldOfView = kFieldOfView;
  lens.clear = engine::Camera::Clear::Color;
  lens.clearColor = engine::kBlack.WithAlpha(0);
  SetYaw(kStartYaw);
}

void PlayerViewManager::AnimSetting(PlayerClass playerClass) {
  anim.SetController(FighterActor::ControllerOf(playerClass) + "_preview");
}

void PlayerViewManager::ShowIn(ui::Viewport& viewport) {
  viewport.camera = camera;
  viewport.onDrag = [this](ui::Vec2 movement) {
    // The minus makes a drag to the right lower the yaw. Each movement adds to the current turn.
    const float degrees = rotate_spd * -movement.x * kAxisPerPixel * static_cast<float>(engine::kStep);
    model.localRotation = engine::Euler({0, degrees, 0}) * model.localRotation;
  };
}

void PlayerViewManager::SetYaw(float degrees) { model.localRotation = engine::Euler({0, degrees, 0}); }

}  // namespace game
