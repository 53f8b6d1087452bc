#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace game {

class EnemyController;

// The standard make-up of an enemy.
struct EnemySetting {
  // Fills a fresh object, and names it after the model: "Enemy_<id>", "boss_<id>" or a mode's own.
  static EnemyController& Set(engine::Object& object, std::string_view model);
};

}  // namespace game
