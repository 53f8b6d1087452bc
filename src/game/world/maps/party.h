#pragma once

#include "platform/engine/maths.h"

namespace game {

// What a change of scene does to the fighters: the character, the companion, the pet and the enemies.
struct Party {
  static engine::Vec3 Position();
  // Puts the character there with the pet beside it, the companion at its own place, and the camera above.
  static void Place(engine::Vec3 position, engine::Vec3 companionPosition);
  static void Activate();

  // Ends running, dashing and attacking.
  static void StandStill();
  static void SetAllStop(bool stopped);
  // Ends the skill that is being cast, and all that last.
  static void StopSkills();
  static void StopAutoCombat();
  static void PlayIdle();
  static void EnableRanges(bool enabled);

  static void HideTargetBar();
  static void HideBossBar();
  static void RemoveEnemies();
  static void SpawnEnemies();
};

}  // namespace game
