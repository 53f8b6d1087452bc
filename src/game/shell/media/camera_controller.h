#pragma once

#include "platform/engine/object.h"

namespace game {

// Glides its object, the main camera, after a target. Offsets are in world axes, rotations in Euler degrees.
class CameraController : public engine::Manager<CameraController> {
 public:
  CameraController();

  void InitPostion() { SetPosition(start_x, start_y, start_z); }
  void InitRotation() { followRotation = startRotation; }
  void SetPosition(float x, float y, float z) { follow = {x, y, z}; }
  void SetRotation(float x, float y, float z) { followRotation = {x, y, z}; }
  // Jumps instead of gliding.
  void DirectSetPosition(float x, float y, float z);
  // Where it will settle.
  engine::Vec3 GetFinalPostion() const;

  // The offset at the nearest camera distance of the settings, and the one at which it rests now.
  float standard_x, standard_y, standard_z;
  float start_x, start_y, start_z;
  engine::Vec3 startRotation;
  float moveSpeed = 5;
  float rotationSpeed = 5;
  // What it is heading for.
  engine::Vec3 follow;
  engine::Vec3 followRotation;
  engine::Handle<engine::Object> target;

 private:
  void OnLateFrame() override;
};

}  // namespace game
