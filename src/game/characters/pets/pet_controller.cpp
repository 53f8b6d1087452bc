/*
 * Moves a summoned pet after the player and also builds the copies that stand in a window. Each
 * frame the distance to the player decides whether the pet is catching up; the navigation agent
 * then gives a point to steer at, while this code turns and moves the body itself. Clip events
 * come back through `CurrentAnimSet`, so that the body waits for its running animation. A copy
 * made with `view` skips all of this.
 */
#include "game/characters/pets/pet_controller.h"

#include "game/combat/player/player_controller.h"
#include "game/tables/pets/pet_db.h"
#include "platform/engine/animator.h"
#include "platform/engine/model.h"
#include "platform/engine/nav_agent.h"

namespace game {
namespace {

// It sets off beyond the one distance, and runs until it is within the other.
constexpr float kSetOffDistance = 3.5f;
constexpr float kArrivalDistance = 2.2f;

engine::Animator& AddPetFigure(engine::Object& object, int code) {
  engine::AddFigure(object, PetDB::instance().pets.at(code).prefab);
  return object.Get<engine::Animator>();
}

}  // namespace

PetController::PetController(int code, bool view)
    : view(view), code(code), navAgent(object().Add<engine::NavAgent>()), anim(AddPetFigure(object(), code)) {
  navAgent.SetEnabled(!view);
  anim.On("CurrentAnimSet", [this](const engine::ClipEvent& event) { CurrentAnimSet(event.text); });
}

// The agent is off while the position is written, and starts again from the new place.
void PetController::PlaceAt(engine::Vec3 position) {
  navAgent.SetEnabled(false);
  object().SetPosition(position);
  object().localScale = baseScale;
  navAgent.SetEnabled(true);
}

void PetController::CurrentAnimSet(std::string_view animName) {
  if (view) return;
  if (animName == "Idle") currentAnim = AnimationState::Idle;
  if (animName == "Run") currentAnim = AnimationState::Run;
}

void PetController::OnFrame() {
  if (view) return;
  engine::Object& body = object();
  const engine::Vec3 master = PlayerController::instance().object().position();
  const float distance = engine::Distance(master, body.position());
  // Between the two distances the earlier decision stands: at 3 units a waiting pet stays put and
  // a running one keeps running.
  moveOn = moveOn || distance > kSetOffDistance;
  anim.SetBool("Run_on", moveOn);
  if (!moveOn) return;
  if (distance <= kArrivalDistance) moveOn = false;

  navAgent.GoTo(master);
  if (currentAnim != AnimationState::Run && !anim.InState("Run") && !anim.InState("Dash")) return;
  const engine::Vec3 heading = engine::Flat(navAgent.steeringTarget() - body.position());
  // A heading of almost no length has no direction to look along, so the old rotation is kept.
  if (engine::SquaredLength(heading) >= 1e-10f) {
    body.SetRotation(
        engine::Slerp(body.rotation(), engine::LookRotation(heading), rotspeed * engine::DeltaTime()));
  }
  body.SetPosition(body.position() + body.forward() * (moveSpeed * engine::DeltaTime()));
}

}  // namespace game
