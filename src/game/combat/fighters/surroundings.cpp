/*
 * Answers questions about the scene by asking managers that may be absent, and gives a neutral
 * answer when one is: no bonus, no dungeon, no mode, nobody in reach. Nothing is stored, so each
 * answer is that of the moment. `MainCameraOn` is the exception, as it takes `GameSystem` for
 * granted.
 */
#include "game/combat/fighters/surroundings.h"

#include "game/combat/skills/skill_operator.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/settings/setting_manager.h"
#include "game/tables/progress/quest.h"
#include "game/world/maps/map_manager.h"
#include "game/world/modes/dungeon_manager.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/engine/camera.h"

namespace game {

float BuffSum(SkillAbility kind) {
  const SkillOperator* caster = SkillOperator::find();
  return caster ? caster->buffAbilitys[Code(kind)] : 0;
}

float PassiveSum(SkillAbility kind) {
  const SkillOperator* caster = SkillOperator::find();
  return caster ? caster->skillAbilitys[Code(kind)] : 0;
}

bool InDungeon() { return MapManager::find() && MapManager::instance().isDungeon; }

DungeonType CurrentMode() {
  const DungeonManager* modes = DungeonManager::find();
  return modes ? modes->currentDungeonType : DungeonType::없음;
}

bool NpcInReach() { return NpcManager::find() && NpcManager::instance().interaction; }

bool NpcTalking() { return NpcManager::find() && NpcManager::instance().talking; }

bool QuestFighting() { return QuestManager::find() && QuestManager::instance().questAutoFighting; }

std::optional<int> QuestEnemy() {
  // `QuestFighting` has to be asked first: it is true only if there is a quest manager, which the
  // last test then uses.
  if (!QuestFighting() || InDungeon() || !QuestManager::instance().autoQuest) return std::nullopt;
  return QuestManager::instance().autoQuest->questContent.questCode;
}

bool MainCameraOn() { return GameSystem::instance().mainCamera.enabled(); }

bool MayShakeCamera() {
  const SettingManager* settings = SettingManager::find();
  // Level 0 means on, and so do missing settings.
  return (!settings || settings->graphicSetting.screenMove_level == 0) && MainCameraOn();
}

bool DamageNumbersOn() {
  const SettingManager* settings = SettingManager::find();
  return !settings || settings->graphicSetting.damageFloating_level == 0;
}

}  // namespace game
