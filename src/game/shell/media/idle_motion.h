#pragma once

#include "platform/engine/object.h"

// Motion for things in the world that would otherwise stand still.
namespace game {

// Turns its object about its own axes.
class AutoRotary : public engine::Component {
 public:
  explicit AutoRotary(engine::Vec3 degreesPerSecond) : vector(degreesPerSecond) {}

  engine::Vec3 vector;

 private:
  void OnFrame() override;
};

// Moves its object to and fro along X and Y, from where it stood in its first frame.
class Rulemovement : public engine::Component {
 public:
  float x_length = 1, x_speed = 1;
  float y_length = 1, y_speed = 1;

 private:
  void OnFirstFrame() override { oldPostion = object().position(); }
  void OnFrame() override;

  engine::Vec3 oldPostion{};
};

}  // namespace game
