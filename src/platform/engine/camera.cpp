/*
 * Picks the main camera from the live ones and shakes an offset kept apart from the object's
 * position.
 */
#include "platform/engine/camera.h"

#include "platform/engine/environment.h"

namespace engine {
namespace {

bool InOpenWorld(const Camera& camera) {
  return camera.showsWorld && !FindAtOrAbove<Stage>(&camera.object());
}

}  // namespace

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (const Handle<Camera>& camera : AllLive()) {
    // Later entries overwrite earlier ones, so the camera enabled last wins.
    if (InOpenWorld(*camera)) main = camera.get();
  }
  return main;
}

void Camera::Aim(Vec3 position, Vec3 target) {
  object().localPosition = position;
  object().localRotation = LookRotation(target - position);
}

void Camera::Jolt(float metres, float seconds) {
  // An earlier jolt must not go on writing the offset that restarts from zero here.
  KillTweens();
  joltOffset_ = Vec3(0);
  Shake(joltOffset_, Vec3(metres, metres, 0), seconds);
}

void ShakeAll() {
  for (const Handle<Camera>& camera : Camera::AllLive()) {
    if (InOpenWorld(*camera)) camera->Jolt();
  }
}

}  // namespace engine
