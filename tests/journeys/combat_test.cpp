/*
 * Plays combat through taps and waits in the running game, then checks the singletons that hold
 * its state. One journey lets a new character fight on its own and compares its progress across a
 * restart, one loses a fight on purpose and pays for it, and one leaves the killing to a
 * companion. The last two first jump to a level by granting experience and restarting, because the
 * scene is then built from the saved level.
 */
#include "driver/fights.h"
#include "game/characters/level/level_system.h"
#include "game/characters/stats/status_manager.h"
#include "game/combat/companion/soldier_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/maps/map_manager.h"
#include "platform/storage/storage.h"
#include "support/game_test.h"

namespace game {
namespace {

class CombatJourney : public support::MainSceneTest {
 protected:
  static PlayerController& player() { return PlayerController::instance(); }
  static LevelSystem& levels() { return LevelSystem::instance(); }
  // Adds up the first two enemies of the table only; kills of other enemies do not show here.
  static int BookKills() {
    return EnemyDB::instance().enemys[0].kill_Count + EnemyDB::instance().enemys[1].kill_Count;
  }

  // Grants just the difference between the wanted total and the experience already held. The table
  // holds totals, with the start of level n at index n - 1: if level 5 starts at 1000 and 40 is
  // held, a beyond of 200 grants 1160. The saved level is checked before the restart, since that
  // save is what the restart reads.
  void RestartAtLevel(int level, std::int64_t beyond = 0) {
    const DataManager& data = DataManager::instance();
    levels().OnEnemyKilled(ExpDB::instance().expList.at(level - 1) + beyond - levels().exp);
    ASSERT_EQ(storage::Load(data.characterSaveFile, "Level", 1), level);
    game.Restart();
    game.EnterMainScene();
  }
};

TEST_F(CombatJourney, ANewCharacterGrowsByFightingOnItsOwnAndKeepsItAll) {
  const auto progress = [] {
    const InventoryManager& bag = InventoryManager::instance();
    return std::tuple(levels().level, levels().exp, bag.items.size(),
                      bag.GetEtcItemCount(EtcItems::스킬포인트), StatusManager::instance().statPoint,
                      BookKills());
  };
  const auto [level, exp, pieces, skillPoints, statPoints, kills] = progress();
  Quest& hunt = *QuestManager::instance().CurrentMainQuest();
  // The quest names enemy 0, so its count is compared below with that enemy's kills alone and not
  // with BookKills.
  hunt.questContent = {Quest_Type::몬스터처치, 0, 1000};
  hunt.questStatus = QuestStatus::퀘스트진행중;
  driver::GoToField(game, 1);
  game.Tap("actions/auto");
  game.WaitUntil([] { return player().dashOn; }, 60, "a dash");
  game.WaitUntil(
      [pieces = pieces] { return levels().level >= 3 && InventoryManager::instance().items.size() > pieces; },
      900, "two levels and a drop");
  // The second tap turns automatic combat off and the wait lets the last blows settle; otherwise
  // the progress could still move between this reading and the restart.
  game.Tap("actions/auto");
  game.Wait(1);
  const auto earned = progress();
  EXPECT_GT(std::get<3>(earned), skillPoints);
  EXPECT_GT(std::get<4>(earned), statPoints);
  EXPECT_GT(std::get<5>(earned), kills);
  EXPECT_EQ(hunt.questCount, EnemyDB::instance().enemys[0].kill_Count);

  game.Restart();
  game.EnterMainScene();
  EXPECT_EQ(progress(), earned);
}

TEST_F(CombatJourney, DeathOnAFieldCostsATenthOfTheLevelAndEndsInTown) {
  // Starting half way into level 5 leaves room for the loss: with a span of 1000 the character
  // stands 500 in, loses 100 and keeps its level.
  const std::int64_t span = ExpDB::instance().expList.at(5) - ExpDB::instance().expList.at(4);
  RestartAtLevel(5, span / 2);
  const std::int64_t exp = levels().exp;
  driver::GoToField(game, 59);
  game.Tap("actions/auto");
  game.WaitUntil([] { return player().fighting; }, 60, "a fight");
  // Bound while the fight is on, so the checks after death look at this enemy whatever the player
  // targets by then.
  const EnemyController& enemy = *player().target;
  game.WaitUntil([] { return player().deathOn; }, 30, "death");
  EXPECT_TRUE(enemy.runningAway && !player().autoCombat);
  EXPECT_EQ(enemy.currentHp, enemy.info->maxHealth);

  // The back key must neither open a confirmation nor hand control back while the player lies
  // dead.
  game.Back();
  game.Wait(1.8);
  EXPECT_FALSE(game.Visible("death") || game.Visible("confirm") || game.Reachable("actions/auto"));
  game.Tap("death/town");
  EXPECT_FALSE(game.Reachable("death/town"));
  game.WaitUntil([] { return !player().allStop; }, 3, "control");
  EXPECT_EQ(MapManager::instance().currentMapCode, 54);
  // The tolerance of 1 covers the rounding of a tenth in whole numbers.
  EXPECT_NEAR(exp - levels().exp, span / 10, 1);
  EXPECT_EQ(player().ability.currentHp, player().ability.maxHp);

  const engine::Vec3 arrival = player().object().position();
  game.Steer("steering/Move", {1, 0});
  game.Wait(0.5);
  EXPECT_GT(player().object().position().z, arrival.z + 1);
}

TEST_F(CombatJourney, ASecondCharacterJoinsAndItsKillsPayThePlayer) {
  driver::AddRelative(game, 1, Code(PlayerClass::마법사), 12);
  RestartAtLevel(20);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/soldier");
  game.Tap("soldier/beCharacter/join");
  game.Tap("soldier/close");
  driver::GoToField(game, 1);

  // The player only watches.
  player().findEnemyDistance = 0;
  // Read after the level jump and with the player's own search range at zero, so a rise from here
  // on comes from the companion's kills.
  const std::int64_t exp = levels().exp;
  game.Tap("actions/auto");
  game.WaitUntil([] { return BookKills() >= 2; }, 60, "two kills");
  EXPECT_GT(levels().exp, exp);
}

}  // namespace
}  // namespace game
