/*
 * A gate compares its limit with the level it is about; Admits turns the player away with a toast,
 * and Refresh dims the button. Gates with a button join the list in LevelSystem, which redraws
 * them at each level-up.
 */
#include "game/characters/level/level_limit_item.h"

#include "game/characters/level/level_system.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"

namespace game {
namespace {

constexpr float kClosedAlpha = 0.3f;

}  // namespace

LevelLimitItem::LevelLimitItem(LimitLevelType type, int limitLevel) : type(type), limitLevel(limitLevel) {}

LevelLimitItem::LevelLimitItem(ui::Widget& button, LimitLevelType type, int limitLevel)
    : type(type), limitLevel(limitLevel), icon(button) {
  LevelSystem::levelLimits().push_back(this);
  // A gate made with the scene is drawn in the first frame, once level and quests have loaded.
  if (LevelSystem::find() && QuestManager::find()) Refresh();
}

bool LevelLimitItem::Admits(std::string_view refusal) const {
  if (LevelSystem::instance().LevelLimitCheck(type, limitLevel)) return true;
  Toast(refusal, limitLevel);
  return false;
}

void LevelLimitItem::Refresh() {
  if (!icon) return;
  // LevelLimitCheck compares levels only, so the index of the main quest is tested here.
  const bool open = type == LimitLevelType::퀘스트
                        ? QuestManager::instance().currentMainQuest >= limitLevel
                        : LevelSystem::instance().LevelLimitCheck(type, limitLevel);
  icon->alpha = open ? 1 : kClosedAlpha;
  if (t_Title) t_Title->alpha = icon->alpha;
}

}  // namespace game
