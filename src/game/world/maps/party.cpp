/*
 * Gathers what a change of scene needs from the fighters into static calls, and keeps no state of
 * its own. Each call looks up the character, companion, camera, quest or spawner singletons afresh
 * and passes the order on. The pet is optional, so the calls that touch it test for it first.
 */
#include "game/world/maps/party.h"

#include "game/characters/pets/pet_controller.h"
#include "game/combat/companion/soldier_manager.h"
#include "game/combat/enemies/enemy_health_bar.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/skills/skill_operator.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/media/camera_controller.h"
#include "game/world/maps/map_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/trigger.h"

namespace game {
namespace {

PlayerController& Player() { return PlayerController::instance(); }

}  // namespace

engine::Vec3 Party::Position() { return Player().object().position(); }

void Party::Place(engine::Vec3 position, engine::Vec3 companionPosition) {
  // Read before anything moves, so that the character keeps its facing and the companion takes the
  // same one.
  const engine::Quat heading = Player().object().rotation();
  Player().Place(position, heading);
  Player().soldier->Place(companionPosition, heading);
  if (Player().pet) Player().pet->PlaceAt(position + PetController::kBeside);
  CameraController& camera = CameraController::instance();
  // The camera's start values are an offset from the character, not a point in the world.
  camera.object().SetPosition(position + engine::Vec3{camera.start_x, camera.start_y, camera.start_z});
}

void Party::Activate() {
  Player().object().SetActive(true);
  if (Player().pet) Player().pet->object().SetActive(true);
  SoldierManager& companions = SoldierManager::instance();
  // The companion is woken only if one takes part; with kNobody its object stays as it was.
  if (companions.participationSoldier != SoldierManager::kNobody) companions.soldier.object().SetActive(true);
}

void Party::SetVisible(bool visible) {
  // Scaling leaves the objects active. The character comes back at scale 1, the pet at its own
  // `baseScale`, which may differ from 1.
  Player().object().localScale = engine::Vec3(visible ? 1 : 0);
  if (const auto& pet = Player().pet) pet->object().localScale = visible ? pet->baseScale : engine::Vec3(0);
}

void Party::ResetCamera() {
  CameraController& camera = CameraController::instance();
  camera.target = Player().object();
  camera.InitPostion();
  camera.InitRotation();
}

void Party::StandStill() { Player().StandStill(); }

void Party::HaltNavigation() {
  // An agent that is off the mesh is left alone, so this may be called at any point of a change of
  // scene.
  if (Player().navAgent.onMesh()) Player().navAgent.ResetPath();
}

void Party::SetAllStop(bool stopped) { Player().allStop = stopped; }

void Party::StopSkills() {
  engine::Guard([] {
    // Skill_End is called only during a cast, while the two calls to SkillOperator are made either
    // way.
    if (Player().skillOn) Player().Skill_End(0);
    SkillOperator::instance().Skill_All_Stop();
    SkillOperator::instance().Skill_Use_Cancel();
  });
}

void Party::StopAutoCombat() {
  // The flag is tested first, so a call with automatic combat already off changes nothing.
  if (Player().autoCombat) Player().AutoCombat();
}

void Party::StopAutomaticMovement() {
  QuestManager::instance().StopAutomation();
  MapManager::instance().StopAutoMove();
}

void Party::PlayIdle() { Player().anim.Play("Idle"); }

void Party::EnableRanges(bool enabled) {
  Player().skillRangeCollider.SetEnabled(enabled);
  Player().attackRangeCollider.SetEnabled(enabled);
}

void Party::HideTargetBar() { Player().targetHealthBar.SetEnable(false); }

void Party::HideBossBar() { Player().bossHealthBar.SetEnable(false); }

void Party::RemoveEnemies() { Spawner::instance().RemoveAll(); }

void Party::SpawnEnemies() { Spawner::instance().SpawnInitialize(); }

}  // namespace game
