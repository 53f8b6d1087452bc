#pragma once

#include "platform/engine/maths.h"

namespace game {

// What a change of scene does to the fighters: the character, the companion, the pet and the enemies.
struct Party {
  static engine::Vec3 Position();
  // Puts the character there with the pet beside it, the companion at its own place, and the camera above.
  static void Place(engine::Vec3 position, engine::Vec3 companionPosition);
  static void Activate();
  // The character and the pet give way to a close-up, by shrinking to nothing.
  static void SetVisible(bool visible);
  // Back on the character, at the usual distance.
  static void ResetCamera();

  // Ends running, dashing and attacking.
  static void StandStill();
  static void HaltNavigation();
  static void SetAllStop(bool stopped);
  // Ends the skill that is being cast, and all that last.
  static void StopSkills();
  static void StopAutoCombat();
  // For the start of a mode: ends the walk to a map, the walk of any quest and the full-automatic quest mode,
  // and with them the offer of a teleport.
  static void StopAutomaticMovement();
  static void PlayIdle();
  static void EnableRanges(bool enabled);

  static void HideTargetBar();
  static void HideBossBar();
  static void RemoveEnemies();
  static void SpawnEnemies();
};

}  // namespace game
