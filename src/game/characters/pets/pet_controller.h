#pragma once

#include "game/combat/fighters/users.h"
#include "platform/engine/object.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

namespace game {

// A pet's figure: the follower that trails the character, or with `view` a copy that only stands in a window.
class PetController : public engine::Component {
 public:
  // Where it is put, from the character: at its side as the field camera sees them, since that camera looks
  // along x. The companion takes the other side.
  static constexpr engine::Vec3 kBeside{0, 0, 1.5f};

  PetController(int code, bool view);

  // For map changes and dialogues: puts it there at once, at its own size.
  void PlaceAt(engine::Vec3 position);
  void CurrentAnimSet(std::string_view animName);

  const bool view;
  const int code;
  float rotspeed = 5;
  float moveSpeed = 0.5f;
  engine::Vec3 baseScale{1};
  // Whether it is catching up.
  bool moveOn = false;
  engine::NavAgent& navAgent;

 private:
  void OnCreated() override { baseScale = object().localScale; }
  void OnFrame() override;

  engine::Animator& anim;
  // What its clips reported last.
  AnimationState currentAnim = AnimationState::Idle;
};

}  // namespace game
