#include "sim/habits/quests.h"

#include <algorithm>

#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/quest_rules.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/monster_book/monster_book_manager.h"
#include "sim/habits.h"

namespace sim {
namespace {

using namespace game;

// A goal that is met in the window which its board opens, whether the player has what it costs, and the taps
// that meet it.
struct Errand {
  Quest_Type goal;
  void (*run)(Player&, const Quest&);
  bool (*ready)(const Quest&) = [](const Quest&) { return true; };
};

void Equip(Player& player, const Quest&) { player.TryTap("itemDetails/actions/equip"); }

constexpr std::array kErrands{
    Errand{Quest_Type::무기장착, Equip},
    Errand{Quest_Type::장비장착, Equip},
    Errand{Quest_Type::스킬배우기,
           [](Player& player, const Quest&) { player.Tap("skills/details/levelUp"); }},
    Errand{Quest_Type::소환수부화,
           [](Player& player, const Quest&) { player.Tap("pets/pages/eggs/details/hatch"); }},
    Errand{Quest_Type::아이템사용,
           [](Player& player, const Quest&) {
             player.Tap("miscDetails/card/buttons/use");
             player.TryTap("batchUse/ok");
           }},
    Errand{Quest_Type::장비강화, Reinforce, CanReinforce},
    Errand{Quest_Type::장비레벨업, FeedEquipment, CanFeedEquipment},
    Errand{Quest_Type::장비승급, Promote, CanPromote},
};

const Errand* ErrandOf(const Quest& quest) {
  const auto found = std::ranges::find(kErrands, quest.questContent.questType, &Errand::goal);
  return found == kErrands.end() ? nullptr : &*found;
}

bool NeedsAWalk(const Quest& quest) { return WaitsForTalk(quest) || IsFieldGoal(quest); }

void Advance(Player& player, const Quest& quest, const QuestboardItem& board) {
  QuestManager& tracker = QuestManager::instance();
  const bool walk = NeedsAWalk(quest);
  if (walk && tracker.FollowedQuest() == &quest) return;

  const bool automatic = walk && quest.mainQuest && quest.id >= QuestManager::kFullAutoQuest;
  // A mode that has come to a halt is switched off here, and on again at the next turn.
  if (automatic || tracker.fullAutoQuest) return player.Tap(tracker.boards->autoQuestSwitch);
  player.Tap(board);
  if (walk) return;
  player.game.Wait(1);
  ErrandOf(quest)->run(player, quest);
}

// The last one that the story has sent the character after.
const Enemy& LatestQuarry() {
  const std::vector<Quest>& chain = MainQuestDB::instance().mainQuestList;
  int code = 0;
  for (int index = 0; index < QuestManager::instance().currentMainQuest; ++index) {
    const QuestContent& goal = chain.at(index).questContent;
    if (goal.questType == Quest_Type::몬스터처치) code = goal.questCode;
  }
  return EnemyDB::instance().enemys.at(code);
}

void Train(Player& player) {
  const MapManager& maps = MapManager::instance();
  const Enemy& quarry = LatestQuarry();
  if (maps.autoMove) return;
  if (maps.currentMapCode == quarry.autoMoveMapCode) {
    if (!PlayerController::instance().autoCombat) player.Tap("actions/auto");
    return;
  }
  constexpr int kEnemiesPerTheme = 10;
  player.OpenFromMenu("monsterBook");
  player.Tap(MonsterBookManager::instance().menuList[quarry.id / kEnemiesPerTheme]);
  const std::string entry = fmt::format("monsterBook/enemies/{}", quarry.id % kEnemiesPerTheme);
  // A research reward that waits takes the walk's place until it is claimed.
  if (player.TryTap(entry + "/reward")) {
    player.AnswerPrompts();
    player.Awaits(entry + "/walk", 1);
  }
  player.Tap(entry + "/walk");
}

}  // namespace

bool CanAdvance(const Quest& quest) {
  if (!WithinLimits(quest)) return false;
  if (NeedsAWalk(quest)) return true;
  const Errand* errand = ErrandOf(quest);
  return errand && errand->ready(quest);
}

// The story comes first, then the side quests, and with neither the character trains.
void FollowQuests(Player& player) {
  if (MapManager::instance().isMapLoading) return;
  const QuestManager& tracker = QuestManager::instance();
  if (const Quest* main = tracker.CurrentMainQuest(); main && CanAdvance(*main))
    return Advance(player, *main, tracker.mainQuesBoardItem);
  for (const QuestboardItem& board : tracker.boards->subQuestBoardItem) {
    const Quest& side = SubQuestDB::instance().subQuestList.at(board.questCode);
    if (board.active() && CanAdvance(side)) return Advance(player, side, board);
  }
  Train(player);
}

// Without the scrolls it is refused, and the character walks on.
void TakeTeleport(Player& player) { player.TryTap("hud/teleport/button"); }

}  // namespace sim
