/*
 * Adds the main scene to the played hero: saved looks, potions, quests, map routes and the
 * companion. A frame has a fixed order: a frozen or dead hero halts, automation drinks, the attack
 * request is made, and then joystick, route and fight get their turn, where the first to take the
 * frame ends it. A fighting quest counts as automatic combat, so it drives the same path as the
 * switch.
 */
#include "game/combat/player/player_controller.h"

#include "game/characters/looks/character_skin_manager.h"
#include "game/combat/companion/soldier_controller.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/fighters/combat_settings.h"
#include "game/combat/fighters/surroundings.h"
#include "game/combat/player/attack_button_controller.h"
#include "game/combat/player/player_view_manager.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/world/enemy.h"
#include "game/world/maps/map_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/nav_agent.h"
#include "platform/engine/trigger.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr float kBodyRadius = 0.5f;
constexpr float kBodyHeight = 2;

constexpr float kShotKnockBack = 0.5f;
// What the classes that shoot gain among crowds.
constexpr float kCrowdShotBonus = 2;
constexpr double kHitStopSeconds = 0.1;

bool InIllusion() { return CurrentMode() == DungeonType::허상의결계; }

bool JoinsCombat() {
  // The illusion mode overrules the setting, so there the player fights in either case.
  return SettingManager::instance().autoCombatSetting.combatJoin_level == 0 || InIllusion();
}

void StopMapRoute() {
  if (MapManager::instance().autoMove) MapManager::instance().StopAutoMove();
}

bool NeedsPotion(float threshold, std::int64_t current, std::int64_t maximum,
                 const PotionShortcuts& shortcut) {
  // With 30 of 100 left the share is 0.3, which is low for a threshold of 0.5. A threshold of 0
  // switches the potion off. The casts matter, as whole numbers would divide to 0.
  const bool low = threshold != 0 && static_cast<double>(current) / static_cast<double>(maximum) < threshold;
  return low && shortcut.Stocked();
}

}  // namespace

PlayerController::PlayerController(CombatHud& hud)
    : HeroController(hud),
      onlySkill(CombatSettings("player")["onlySkill"].AsBool()),
      preview(object().parent()->AddChildWith<PlayerViewManager>("PlayerView")) {
  // What portals and NPCs notice.
  object().Add<engine::CapsuleTrigger>("Player", engine::kUp, kBodyRadius, kBodyHeight);
  CharacterSkinManager::instance().Register(skin);
  CharacterSkinManager::instance().Register(preview.skin);
  anim.On("RangeAttackKnockBack",
          [this](const engine::ClipEvent& event) { RangeAttackKnockBack(event.floatValue); });
}

// Also null when the scene's hero is of another kind, such as the tutorial's.
PlayerController* PlayerController::find() { return dynamic_cast<PlayerController*>(HeroController::find()); }

PlayerController& PlayerController::instance() {
  if (PlayerController* player = find()) return *player;
  engine::ThrowMissing(typeid(PlayerController));
}

void PlayerController::OnCreated() {
  // Goes first, because its `AnimSet` sets the reaches that the next lines build on. A shooting
  // class with a reach of 5 gets 7 among crowds; one that does not shoot keeps its 1.8.
  HeroController::OnCreated();
  const bool shoots = playerClass == PlayerClass::마법사 || playerClass == PlayerClass::헌터;
  farmingFieldDistance = defaultDistance + (shoots ? kCrowdShotBonus : 0);
  farmingFieldBossDistance = bossDistance + (shoots ? kCrowdShotBonus : 0);
  WeaponViewReset();
  ShowSavedLook();
}

void PlayerController::ShowSavedLook() {
  // Whatever the save lacks falls back to code 0, and the hair to a middle grey.
  const DataManager& data = DataManager::instance();
  CharacterSkinManager& models = CharacterSkinManager::instance();
  models.HairChange(data.gender, storage::Load(data.characterSaveFile, "HairCode", 0));
  models.SetHairColor(ReadHairColor(storage::Load(data.characterSaveFile, "HairColor", "0.5/0.5/0.5")));
  models.HeadChange(data.gender, storage::Load(data.characterSaveFile, "HeadCode", 0));
  for (const ItemPart part : {ItemPart::상의, ItemPart::하의, ItemPart::장갑, ItemPart::신발})
    models.LookChange(true, data.gender, Code(part), 0, 0);
}

void PlayerController::WeaponViewInit() {
  for (const ItemPart part : {ItemPart::무기, ItemPart::보조무기}) {
    EquipSlot& slot = InventoryManager::instance().equipSlots[Code(part)];
    // Slots without an item are passed over.
    if (slot.item) slot.UnEquip(true, true);
  }
  CharacterSkinManager::instance().WeaponUnEquip(DataManager::instance().gender, Code(playerClass), 0);
}

void PlayerController::WeaponViewReset() {
  preview.AnimSetting(playerClass);
  CharacterSkinManager::instance().WeaponEquip(true, DataManager::instance().gender, Code(playerClass), 0, 0,
                                               0);
}

void PlayerController::AutoCombat() {
  if (autoCombat) {
    // In the illusion dungeon the switch cannot be turned off: the toast replaces the change, and
    // `autoCombat` stays true.
    if (InDungeon() && InIllusion()) return Toast("Player_2");
  } else {
    // Switching on ends quest automation and the map route first, so that they do not compete with
    // the fight for the hero's steps.
    QuestManager::instance().StopAutomation();
    StopMapRoute();
  }
  HeroController::AutoCombat();
}

void PlayerController::AttackButton() {
  // With an NPC in reach a manual press belongs to the talk. Automatic combat attacks all the
  // same.
  if (Automatic() || !NpcInReach()) HeroController::AttackButton();
}

// Differs from `RangeAttack` in its push, a fixed 0.5 in place of `swingKnockBack`.
void PlayerController::RangeAttackKnockBack(float angle) { SkillHit(angle, kShotKnockBack); }

engine::Routine PlayerController::HitStop() {
  anim.speed = 0;
  // The routine is suspended here, so the game runs on while this hero's clips stand still.
  co_await engine::Seconds(kHitStopSeconds);
  anim.speed = 1;
}

bool PlayerController::Automatic() const { return autoCombat || QuestFighting(); }

bool PlayerController::CastsByItself() const {
  return SettingManager::instance().autoCombatSetting.skillAuto_level == 0;
}

bool PlayerController::MayTarget(const EnemyController& enemy) const {
  // An enemy that the companion fights is left to it as long as others are in use; the last one
  // may be attacked by both. `soldier` is dereferenced for every candidate, so it must be set
  // before a search.
  const bool taken = soldier->target == &enemy && Spawner::instance().UseList.size() > 1;
  // A quest narrows the choice to one id, and here a boss that the companion has taken is not
  // shared.
  if (const std::optional<int> wanted = QuestEnemy()) return !taken && enemy.info->id == *wanted;
  // Without such a quest, a boss is fair game even when the companion is on it.
  return enemy.isBoss || !taken;
}

float PlayerController::ReachAgainst(const EnemyController& enemy) const {
  if (!InCrowdMode()) return HeroController::ReachAgainst(enemy);
  return enemy.isBoss ? farmingFieldBossDistance : farmingFieldDistance;
}

void PlayerController::OnFrame() {
  if (allStop || deathOn) return Halt();
  if (Automatic()) {
    DrinkPotions();
    // In this mode the hero casts and does nothing else: the return skips joystick, route and
    // fight.
    if (onlySkill) {
      if (CastsByItself()) PickSkill();
      return;
    }
  }
  // The request comes before `Steer`, because a press that leads to a chase clears `onJoystick`,
  // and the stick then lets go within the same frame.
  if (JoinsCombat() && (AttackButtonController::getButtonDown() || Automatic())) {
    StopMapRoute();
    AttackButton();
  }
  if (JoystickHeld()) StopMapRoute();
  // The route is followed only if the joystick has not taken the frame.
  if (Steer() || FollowRoute()) return;
  // Without leave to join combat, `Halt` also drops the target.
  JoinsCombat() ? Fight() : Halt();
}

void PlayerController::DrinkPotions() {
  const AutoCombatSetting& settings = SettingManager::instance().autoCombatSetting;
  PotionManager& potions = PotionManager::instance();
  if (NeedsPotion(settings.healthSlider.value(), ability.currentHp, ability.maxHp, potions.healthShortcuts))
    potions.PotionUse(PotionManager::kHealth);
  if (NeedsPotion(settings.manaSlider.value(), ability.currentMp, ability.maxMp, potions.manaShortcuts))
    potions.PotionUse(PotionManager::kMana);
}

bool PlayerController::FollowRoute() {
  QuestManager& quests = QuestManager::instance();
  MapManager& maps = MapManager::instance();
  // A quest's fight or a talk suspends the route without cancelling it, so the walk resumes once
  // that is over.
  if (!(quests.autoMove || maps.autoMove) || quests.questAutoFighting || NpcTalking()) return false;

  // Clears a dash or swing left over from a fight; the next line raises the walking flag again.
  StandStill();
  MoveStatusChange(true);
  // The quest's destination wins when both routes are on, and the refresh below makes the same
  // choice.
  navAgent.GoTo(quests.autoMove ? quests.autoMovePosition : maps.autoMovePosition);
  if (!skillOn) FollowPath();

  if (maps.AtEnemySpawnPoint()) quests.autoMove ? quests.AutoMoveRefresh() : maps.AutoMoveRefresh();
  return true;
}

}  // namespace game
