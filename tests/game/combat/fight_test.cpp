/*
 * Sets up the fights the combat tests share and gives them short ways to strike, kill and script
 * rolls. Enter loads a field, empties it and resets the player's totals. The other helpers then
 * change singletons such as the spawner, the dungeon manager and the random source directly.
 */
#include "fight_test.h"

#include "driver/fights.h"
#include "game/characters/level/level_system.h"
#include "game/combat/skills/skill_operator.h"
#include "game/world/maps/map_manager.h"
#include "platform/engine/overhead.h"

namespace game {

void FightTest::Enter(PlayerClass playerClass) {
  game.EnterMainScene(Code(playerClass));
  driver::GoToField(game, 1);
  spawner().RemoveAll();
  MapManager::instance().wayPoints.clear();
  // Faces the player along +z, so an enemy at {0, 0, 2} is straight ahead.
  player().object().SetRotation(engine::Euler({0, 0, 0}));

  // Clears the totals first; the lines below then add the only three that count.
  ability().total_Ability = {};
  SetTotal(공격력, 100);
  SetTotal(체력, 1000);
  SetTotal(마나, 1000);
  FixPerMille(1000);
}

void FightTest::SetTotal(Item_Ability_Type kind, std::int64_t value, Ability& fighter) {
  fighter.total_Ability[Code(kind)] = value;
  // Runs on each call, so a test that wants a wounded fighter must set currentHp after its last
  // SetTotal.
  fighter.DefaultInit();
  fighter.SetDamage();
}

float& FightTest::Buff(SkillAbility kind) { return SkillOperator::instance().buffAbilitys[Code(kind)]; }

void FightTest::FixPerMille(int roll) {
  engine::Random& random = game.app().random();
  // Also drops the rolls a test has scripted itself, so those have to be added again afterwards.
  random.ClearScript();
  random.Fix(0, 1001, roll);
  random.Fix(0, 1000, 999);
  random.Fix(0, 1800, 1799);
}

EnemyController& FightTest::AddEnemy(engine::Vec3 offset, double health, bool boss) {
  // The deque keeps earlier rows in place as it grows, so references to them stay valid.
  Enemy& row = rows.emplace_back(Enemy{.name = "허수아비" + std::to_string(rows.size()),
                                       .id = 50,
                                       .enemyPrefab = boss ? "boss_0" : "Enemy_0",
                                       .maxHealth = health});
  EnemyController& enemy = spawner().Place(row, 0, PositionOf(player()) + offset, boss);
  enemy.walkSpeed = enemy.runSpeed = 0;
  return enemy;
}

double FightTest::Hit(EnemyController& enemy, Ability& attacker, float percent) {
  const double before = enemy.currentHp;
  enemy.TakeDamage(attacker, nullptr, percent, 0);
  return before - enemy.currentHp;
}

void FightTest::Kill(EnemyController& enemy) {
  enemy.currentHp = 1;
  Hit(enemy);
}

NotedRun& FightTest::EnterMode(DungeonType type) {
  DungeonManager& modes = DungeonManager::instance();
  // Swaps in a recording run and sets the mode's fields without loading its scene.
  NotedRun& run = modes.object().AddChildWith<NotedRun>("run");
  run.enemySpawnPoints = {PositionOf(player())};
  modes.run = run;
  modes.currentDungeonType = type;
  MapManager::instance().isDungeon = true;
  return run;
}

void FightTest::AddCompanion(PlayerClass playerClass) {
  driver::AddRelative(game, 1, Code(playerClass), 30);
  LevelSystem::instance().level = 30;
  SoldierManager::instance().CharacterSelect(1);
  SoldierManager::instance().Participation();
}

std::string FightTest::LastNumber() {
  const auto& shown = engine::Use<engine::FloatingTexts>().entries();
  return shown.empty() ? "" : shown.back().style + " " + shown.back().text;
}

}  // namespace game
