/*
 * Starts the camera at the offset and rotation of the settings and then closes part of the
 * remaining gap in each late frame. SetPosition and SetRotation change only the goal, which
 * OnLateFrame approaches; DirectSetPosition also moves the object at once.
 */
#include "game/shell/media/camera_controller.h"

#include "platform/content/content.h"
#include "platform/engine/camera.h"

namespace game {
namespace {

constexpr float kFocusHeight = 0.9f;

}  // namespace

CameraController::CameraController() {
  const json::Value settings = content::Settings("camera");
  const std::vector<float> offset = settings["standard"].AsFloats();
  const std::vector<float> rotation = settings["rotation"].AsFloats();
  // at() throws if the settings hold fewer than three numbers.
  start_x = standard_x = offset.at(0);
  start_y = standard_y = offset.at(1);
  start_z = standard_z = offset.at(2);
  startRotation = {rotation.at(0), rotation.at(1), rotation.at(2)};
  InitPostion();
  InitRotation();
  // Placed at once, so that the first frames do not glide in from elsewhere.
  object().SetPosition(follow);
  object().SetRotation(engine::Euler(followRotation));
}

void CameraController::DirectSetPosition(float x, float y, float z) {
  SetPosition(x, y, z);
  object().SetPosition(GetFinalPostion());
}

engine::Vec3 CameraController::GetFinalPostion() const {
  return target ? target->position() + follow : follow;
}

void CameraController::OnLateFrame() {
  // At speed 5 a frame of 0.02 s covers 0.1 of the gap. One of 0.5 s would give 2.5 and overshoot,
  // hence the clamp to 1.
  const auto share = [](float speed) { return std::clamp(engine::DeltaTime() * speed, 0.f, 1.f); };
  object().SetPosition(glm::mix(object().position(), GetFinalPostion(), share(moveSpeed)));

  const engine::Quat current = object().rotation();
  const engine::Quat wanted = engine::Euler(followRotation);
  // A quaternion and its negative are the same rotation; the one on the near side gives the
  // shorter turn.
  const engine::Quat nearer = glm::dot(current, wanted) < 0 ? -wanted : wanted;
  object().SetRotation(glm::normalize(glm::lerp(current, nearer, share(rotationSpeed))));
  // Leaves and trees before what it follows are seen through at its chest.
  if (auto* camera = object().Find<engine::Camera>()) {
    camera->focus = target ? std::optional(target->position() + engine::kUp * kFocusHeight) : std::nullopt;
  }
}

}  // namespace game
