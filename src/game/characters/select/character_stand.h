#pragma once

#include "game/characters/looks/look.h"
#include "platform/engine/object.h"

namespace engine {
class Animator;
}

namespace game {

class CameraController;
class CharacterSkinController;

// The posed model of the select scene, and the camera that looks at it.
class CharacterStand : public engine::Component {
 public:
  CharacterStand();

  // As it plays; and in the starter clothes, with the flourish of its class.
  void ShowSaved(const Look& look);
  void ShowNew(const Look& look);

  CharacterSkinController& playerView;

 private:
  void Pose(const Look& look, std::string_view pose, float cameraDepth);

  engine::Animator& anim;
  CameraController& cameraController;
};

}  // namespace game
