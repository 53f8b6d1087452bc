/*
 * Runs one fight of the barrier, from placing the party to leaving the map. Set starts a
 * once-a-second clock whose ticks raise the boss's level and, at the limit, end the run, while
 * DamageCount adds hits to the totals kept by the manager. The clock and a death meet in
 * ClearDungeon, which lets a single ending start, and that ending pays through the manager.
 * OnLeave then puts the score board and the player back in order.
 */
#include "game/world/modes/illusion/illusion_info.h"

#include "game/combat/companion/soldier_controller.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_boards.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/world/maps/party.h"
#include "game/world/modes/illusion/illusion_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/effect.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/maths.h"

namespace game {
namespace {

constexpr float kSearchRadius = 1000;
constexpr float kBossHeading = 135;
constexpr double kResultDelaySeconds = 1.5;

// Defence stops growing from here on, and the critical rate once past this.
constexpr std::int64_t kDefenceCeiling = 499'999'999;
constexpr int kCriticalCeiling = 999;
constexpr int kCriticalStep = 10;
constexpr float kTopAttackSpeed = 5;
constexpr const char* kAttackSpeed = "AttackSpeed";

IllusionManager& Illusion() { return IllusionManager::instance(); }

// Prefers `anim` and falls back to `animation`. The result can still be null, so callers test it.
engine::Animator* AnimatorOf(EnemyController& enemy) { return enemy.anim ? enemy.anim : enemy.animation; }

}  // namespace

void LevelUpIllusionBoss(Enemy& record) {
  record.damage = engine::RoundHalfToEven(record.damage * 1.2);
  // The ceiling is tested before the growth, so the last step may pass it: 450,000,000 becomes
  // about 540,000,000 and then stays.
  if (record.def <= kDefenceCeiling)
    record.def = static_cast<std::int64_t>(static_cast<float>(record.def) * 1.2f);
  // A rate of 999 still gains 10 and ends at 1009; from 1000 on it stays.
  if (record.critical <= kCriticalCeiling) record.critical += kCriticalStep;
  record.criticalDamage = engine::Saturate<int>(static_cast<float>(record.criticalDamage) * 1.025f);
}

float IllusionAttackSpeed(float current, int level) {
  // Below the top speed the level alone decides: level 2 gives 1.1 and level 80 gives 5, after
  // which the current speed is handed back unchanged.
  return current < kTopAttackSpeed ? static_cast<float>(level) * 0.05f + 1 : current;
}

Illusion_Info::Illusion_Info()
    : DungeonRun("Illusion_3", "Illusion_11"), BaseMonster(Illusion().baseMonster()) {}

void Illusion_Info::Set() {
  IllusionManager& illusion = Illusion();
  illusion.DirectClose();
  DungeonManager::SetSearchRadius(kSearchRadius);
  GameSystem::instance().lightGroup.SetActive(false);
  Announce(Localize("Additional_292"), Localize("Illusion_13"));
  QuestManager::instance().boards->Hide();

  PlayerController& player = PlayerController::instance();
  if (!player.autoCombat) player.AutoCombat();
  PlaceParty();
  SpawnBoss();

  // A run starts from nothing, whatever the last one left.
  illusion.totalDamage = illusion.totalScore = 0;
  // The Show calls below read these fields from the manager, so the reset has to come first.
  illusion.timeCount = 0;
  illusion.ShowMonsterName(monsterLevel);
  illusion.ShowScore();
  illusion.ShowTime();
  illusion.ShowScoreBoard(true);
  scoreCount = Start(Tick());
}

void Illusion_Info::SpawnBoss() {
  // A copy, so that level-ups leave BaseMonster, which refers to the manager's own record, at its
  // starting values for the next run.
  record.Copy(BaseMonster);
  EnemyController& boss =
      Spawner::instance().Place(record, 0, engine::Flat(map.Point("bossSpawnPoint")), true);
  boss.object().SetRotation(engine::Euler({0, kBossHeading, 0}));
  boss.isIllusionMonster = true;
  boss.levelUpEffect = &engine::AddEffect(boss.object(), "illusion_level_up");
  if (engine::Animator* animator = AnimatorOf(boss)) animator->SetFloat(kAttackSpeed, 1);
  currentMonster = boss;
}

engine::Routine Illusion_Info::Tick() {
  IllusionManager& illusion = Illusion();
  while (true) {
    co_await engine::Seconds(1);
    ++illusion.timeCount;
    illusion.ShowTime();
    // Levels rise at seconds 3, 6, 9 and so on. At 1800 this and the next test both hold, so the
    // boss reaches level 601 just before the run ends.
    if (illusion.timeCount % kSecondsPerLevel == 0) LevelUp();
    if (illusion.timeCount >= kIllusionTimeLimit) break;
  }
  // The time is up: the character stands still as if fallen, and the run ends as a fall would end it.
  PlayerController::instance().deathOn = true;
  DungeonManager::instance().exitButton.Hide();
  // ClearDungeon stops this very routine through `scoreCount`, so it has to stay the last step.
  ClearDungeon();
}

void Illusion_Info::LevelUp() {
  ++monsterLevel;
  // The record and the shown level grow even when the handle no longer holds a boss.
  if (currentMonster) {
    if (currentMonster->levelUpEffect) currentMonster->levelUpEffect->Restart();
    if (engine::Animator* animator = AnimatorOf(*currentMonster))
      animator->SetFloat(kAttackSpeed, IllusionAttackSpeed(animator->GetFloat(kAttackSpeed), monsterLevel));
  }
  LevelUpIllusionBoss(record);
  Illusion().ShowMonsterName(monsterLevel);
}

void Illusion_Info::DamageCount(double damage) {
  // Damage landing in the delay before the result still scores. Once `reward` is set the totals
  // belong to RewardProvide, which resets them.
  if (reward) return;
  IllusionManager& illusion = Illusion();
  illusion.totalDamage += damage;
  illusion.totalScore = IllusionScore(illusion.totalDamage);
  illusion.ShowScore();
}

void Illusion_Info::StopLevelUp() { scoreCount.Stop(); }

void Illusion_Info::Exit() { Illusion().Exit(); }

void Illusion_Info::ClearDungeon() {
  // Comes before the flag test, so the clock stops on a repeated call too.
  StopLevelUp();
  if (clear) return;
  clear = true;
  if (currentMonster) currentMonster->allstop = true;
  ending_ = Start(EndSequence());
}

engine::Routine Illusion_Info::EndSequence() {
  Party::SetAllStop(true);
  Party::StandStill();
  DungeonManager::instance().exitButton.Hide();
  CancelExitQuestion();
  co_await engine::RealSeconds(kResultDelaySeconds);
  if (reward) co_return;
  // Set before paying, so that a second pass cannot pay again and late hits leave the totals
  // alone.
  reward = true;
  Illusion().RewardProvide();
}

void Illusion_Info::OnLeave() {
  DungeonRun::OnLeave();
  IllusionManager& illusion = Illusion();
  illusion.CloseClearPopup();
  illusion.ShowScoreBoard(false);

  PlayerController& player = PlayerController::instance();
  // The mode keeps automatic combat on against the player's wish; the way out may switch it off.
  if (player.autoCombat) player.HeroController::AutoCombat();
  // Tick sets this flag at the time limit without a fall, so it is cleared here for both endings.
  if (player.deathOn) {
    player.deathOn = false;
    Party::PlayIdle();
  }
  player.soldier->allStop = false;
}

}  // namespace game
