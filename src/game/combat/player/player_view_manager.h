#pragma once

#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace engine {
class Animator;
}
namespace ui {
class Viewport;
}

namespace game {

class CharacterSkinController;

// A character's model on a small stage of its own, which the player can turn. Its object is the stage.
class PlayerViewManager : public engine::Component {
 public:
  PlayerViewManager();

  void AnimSetting(PlayerClass playerClass);
  // Has the viewport show the model, and turn it when dragged.
  void ShowIn(ui::Viewport& viewport);
  // At 90 degrees it faces the camera.
  void SetYaw(float degrees);

  float rotate_spd = 100;
  engine::Object& model;
  engine::Animator& anim;
  CharacterSkinController& skin;
  engine::Object& camera;
};

}  // namespace game
