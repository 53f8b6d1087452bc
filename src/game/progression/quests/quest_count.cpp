#include "game/progression/quests/quest_count.h"

#include "game/combat/skills/skill.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub/drop_alert_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/localization/localize.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/enemy.h"

namespace game {
namespace {

constexpr int kGatherPercent = 80;
// For the goals that have no target.
constexpr int kAnyTarget = -1;

bool Asks(const Quest& quest, Quest_Type type, int target) {
  const QuestContent& goal = quest.questContent;
  if (quest.questStatus != QuestStatus::퀘스트진행중 || goal.questType != type) return false;
  if (target != kAnyTarget && goal.questCode != target) return false;
  // A main collection is judged by the stock, so it must be looked at again however often it has counted.
  return type == Quest_Type::아이템수집 || quest.questCount < goal.conditionValue;
}

// Hands `count` the main quest and then the side quests that ask for this event.
void Count(Quest_Type type, int target, const std::function<void(Quest&)>& count) {
  QuestManager& tracker = QuestManager::instance();
  bool counted = false;
  const auto offer = [&](Quest* quest) {
    if (!quest || !Asks(*quest, type, target)) return;
    const int before = quest->questCount;
    count(*quest);
    counted |= quest->questCount != before;
  };
  offer(tracker.CurrentMainQuest());
  for (Quest* quest : tracker.onSubQuestList) offer(quest);
  if (!counted) return;
  tracker.DashboardRefresh();
  // Hunting and gathering come again with the next monster. The other goals are met by what is saved at once
  // (an egg hatched, a box opened, a level reached), so their count is saved in the same frame, or a crash in
  // the cache's minute would ask for it again with nothing left to spend.
  if (type != Quest_Type::몬스터처치 && type != Quest_Type::기타아이템수집 && type != Quest_Type::아이템수집)
    FrequentDataManager::Sync();
}

void Add(Quest_Type type, int target, int amount) {
  Count(type, target, [amount](Quest& quest) { quest.questCount += amount; });
}

void Set(Quest_Type type, int target, int value) {
  Count(type, target, [value](Quest& quest) { quest.questCount = value; });
}

}  // namespace

void QuestCount::Equip(int itemCode) {
  Set(Quest_Type::장비장착, itemCode, 1);
  Count(Quest_Type::무기장착, kAnyTarget, [itemCode](Quest& quest) {
    if (QuestManager::WeaponTypeCheck(quest.questContent.questCode).code == itemCode) quest.questCount = 1;
  });
}

void QuestCount::Level(int level) {
  Set(Quest_Type::레벨달성, kAnyTarget, level);
  QuestManager::instance().PossibleSubQuestCheck();
  QuestManager::instance().DashboardRefresh();
}

void QuestCount::Kill(const Enemy& enemy) {
  Add(Quest_Type::몬스터처치, enemy.id, 1);
  Count(Quest_Type::기타아이템수집, enemy.id, [&enemy](Quest& quest) {
    if (engine::RandomInt(0, 100) >= kGatherPercent) return;
    ++quest.questCount;
    GameSystem::instance().dropAlertManager->Alert(Localize("Enemy_103", enemy.name));
  });
}

void QuestCount::ItemUse(int etcItemCode, int count) { Add(Quest_Type::아이템사용, etcItemCode, count); }

void QuestCount::ItemGain(int etcItemCode) { Add(Quest_Type::아이템수집, etcItemCode, 1); }

bool QuestCount::SkillLevelUp(const Skill& skill) {
  bool mainCounted = false;
  Count(Quest_Type::스킬배우기, skill.id, [&](Quest& quest) {
    quest.questCount = quest.mainQuest ? quest.questCount + 1 : skill.level;
    mainCounted |= quest.mainQuest;
  });
  return mainCounted;
}

void QuestCount::Hatch(int themeCode, int count) {
  Count(Quest_Type::소환수부화, themeCode, [count](Quest& quest) {
    if (quest.mainQuest)
      quest.questCount = std::min(quest.questCount + count, quest.questContent.conditionValue);
  });
}

void QuestCount::Visit(int mapCode) { Set(Quest_Type::이동하기, mapCode, 1); }

void QuestCount::BossRaid(int bossCode) { Set(Quest_Type::보스토벌, bossCode, 1); }

void QuestCount::Reinforce() { Add(Quest_Type::장비강화, kAnyTarget, 1); }

void QuestCount::EquipmentLevelUp(int count) { Add(Quest_Type::장비레벨업, kAnyTarget, count); }

void QuestCount::Promotion() {
  Count(Quest_Type::장비승급, kAnyTarget, [](Quest& quest) {
    if (quest.mainQuest) ++quest.questCount;
  });
}

}  // namespace game
