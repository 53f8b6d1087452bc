/*
 * Follows enemies through their life: patrol, chase, leash, death and return, plus the spawner,
 * health bar, lobby slot and timed effect around them. Tests place enemies with AddEnemy, which
 * sets both speeds to 0, so those about movement first give back walkSpeed or runSpeed. Game time
 * passes only through calls such as Wait, WaitUntil and Step, and the limits given to them are
 * part of what is checked. EnemyList holds the enemies that exist and UseList the living ones, so
 * a dead enemy awaiting its return is in the first but not in the second.
 */
#include "driver/fights.h"
#include "fight_test.h"
#include "game/combat/effects/effect_controller.h"
#include "game/combat/enemies/enemy_details.h"
#include "game/combat/enemies/enemy_health_bar.h"
#include "game/combat/enemies/enemy_slot.h"
#include "game/shell/hub.h"
#include "game/tables/options/standard_cp_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/model.h"

namespace game {
namespace {

using engine::Distance;
using Enemies = FightTest;

TEST_F(Enemies, AProvokedOneChasesAndStrikesButNotWhileFrozen) {
  EnemyController& enemy = AddEnemy({0, 0, 6});
  enemy.runSpeed = 3.5f;
  enemy.info->damage = 200;
  game.Wait(2);
  EXPECT_FALSE(enemy.target);
  Hit(enemy);
  // The enemy covers the 3.5 units from 6 to its striking distance of 2.5 in about a second, which
  // leaves time for the first blow within the limit.
  game.WaitUntil([] { return ability().currentHp < 1000; }, 3);
  EXPECT_NEAR(Distance(PositionOf(enemy), PositionOf(player())), 2.5, 0.1);

  // Frozen right after the first blow of 200. Health of at least 800 four seconds later means that
  // no second one landed.
  spawner().StopAll(true);
  game.Wait(4);
  EXPECT_GE(ability().currentHp, 800);
}

TEST_F(Enemies, TheLeashBoundsBothProvokingAndChasing) {
  EnemyController& enemy = AddEnemy({0, 0, 6});
  enemy.runSpeed = 3.5f;
  enemy.moveRange = 2;
  // The player stands 6 away, beyond the leash of 2, so the hit takes health but does not provoke.
  Hit(enemy);
  EXPECT_FALSE(enemy.hit);

  // Provoked by hand to reach the chase itself. The enemy turns back at the leash, walks to its
  // spawn point and forgets the provocation there.
  enemy.hit = true;
  game.WaitUntil([&] { return enemy.runningAway; }, 2);
  game.WaitUntil([&] { return !enemy.runningAway; }, 3);
  EXPECT_LE(Distance(PositionOf(enemy), enemy.spawnPoint), 0.1);
  EXPECT_FALSE(enemy.hit);
}

TEST_F(Enemies, ATauntDrawsThemAtDoubleSpeedExceptDuringATalk) {
  EnemyController& enemy = AddEnemy({0, 0, 6});
  enemy.runSpeed = 1;
  Buff(SkillAbility::도발) = 1;
  NpcManager::instance().talking = true;
  game.Wait(0.2);
  EXPECT_FALSE(enemy.target);
  NpcManager::instance().talking = false;
  // Gives the chase time to get going before the measurement. One unit in the next half second is
  // 2 per second, twice the runSpeed of 1, and the enemy is still too far from the player to stop.
  game.Wait(0.5);
  const engine::Vec3 from = PositionOf(enemy);
  game.Wait(0.5);
  EXPECT_NEAR(Distance(from, PositionOf(enemy)), 1, 0.05);
}

TEST_F(Enemies, TheyPatrolToWaypointsWithAnAnimatorOrWithPlainClips) {
  engine::AnimatorController clips{.name = "plain"};
  for (const char* name : {"idle", "run", "attack", "die"})
    clips.states.push_back({.name = name, .loop = true});
  // The player's position is the only waypoint, so both enemies must end up there. Patrolling uses
  // walkSpeed; runSpeed stays 0.
  MapManager::instance().wayPoints = {PositionOf(player())};
  EnemyController& usual = AddEnemy({0, 0, 3});
  EnemyController& plain = AddEnemy({0, 0, -3});
  // Moves the animator to the plain-clip member and leaves anim null, so this enemy has to play
  // its states by name through animation.
  plain.animation = std::exchange(plain.anim, nullptr);
  plain.animation->SetController(clips);
  usual.walkSpeed = plain.walkSpeed = 3.5f;
  game.Wait(10);
  for (const auto* enemy : {&usual, &plain})
    EXPECT_LE(Distance(PositionOf(*enemy), PositionOf(player())), 0.1);
  EXPECT_TRUE(plain.animation->InState("idle"));

  Hit(plain);
  game.Step();
  EXPECT_TRUE(plain.animation->InState("attack"));
  Kill(plain);
  EXPECT_TRUE(plain.animation->InState("die"));
  // Removes the enemies while the local clips controller still exists.
  spawner().RemoveAll();
}

TEST_F(Enemies, ADeadOneReturnsAfterThreeToFourSecondsAndLivesASecondLater) {
  EnemyController& enemy = AddEnemy({0, 0, 2});
  Kill(enemy);
  game.Wait(2.95);
  EXPECT_TRUE(spawner().UseList.empty());
  EXPECT_GT(enemy.renderers[0]->material.dissolveClip, 0.9);
  // Together with the 2.95 seconds above this ends at 4.1, so the return has to fall between the
  // two.
  game.WaitUntil([] { return !spawner().UseList.empty(); }, 1.15);
  EXPECT_EQ(enemy.currentHp, enemy.info->maxHealth);

  // Opened while the enemy is back but not yet alive. It must not be a skill target at 0.9
  // seconds, yet must become one by itself at 1.1, without the skill being started again.
  player().Skill_Start(30);
  game.Wait(0.9);
  EXPECT_TRUE(enemy.death && player().skillTargets.empty());
  game.Wait(0.2);
  EXPECT_FALSE(enemy.death || enemy.hit || enemy.target);
  EXPECT_EQ(player().skillTargets.size(), 1u);
  EXPECT_EQ(enemy.renderers[0]->material.dissolveClip, 0);
}

TEST_F(Enemies, WhatBecomesOfTheDeadDependsOnTheMode) {
  struct Case {
    DungeonType mode;
    bool boss;
    int respawns;
    std::size_t existing, living;
  };
  using enum DungeonType;
  // A normal enemy returns by itself in 경험치던전, and in 선택의탑 only while the run has a respawn to
  // give. The bosses are removed, even with a respawn left. In 천공의탑 the dead enemy stays in
  // EnemyList but never rejoins UseList.
  for (const Case& test :
       {Case{경험치던전, false, 0, 1, 1}, Case{길드대전, true, 0, 0, 0}, Case{선택의탑, false, 1, 1, 1},
        Case{선택의탑, false, 0, 0, 0}, Case{선택의탑, true, 1, 0, 0}, Case{천공의탑, false, 0, 1, 0}}) {
    EnterMode(test.mode).respawns = test.respawns;
    EnemyController& enemy = AddEnemy({0, 0, 2}, 10, test.boss);
    enemy.isDungeonMonster = true;
    Kill(enemy);
    // Checked just before and just after the change: at 2.9 and 4.2 seconds for normal enemies, at
    // 7.9 and 9.2 for bosses.
    game.Wait(test.boss ? 7.9 : 2.9);
    EXPECT_EQ(spawner().EnemyList.size(), 1u);
    game.Wait(1.3);
    EXPECT_EQ(spawner().EnemyList.size(), test.existing) << NameOf(test.mode);
    EXPECT_EQ(spawner().UseList.size(), test.living) << NameOf(test.mode);
    spawner().RemoveAll();
  }
}

TEST_F(Enemies, AFieldIsFilledWithEqualSharesWhilePointsLast) {
  Enemy row{.enemyPrefab = "Enemy_0", .maxHealth = 1};
  spawner().maxSpawn = 10;
  // 10 spawns shared by three kinds give 10 / 3 = 3 each, so the tenth is not used although 20
  // points are free. With only 4 points the first kind takes its 3, the second gets 1 and the
  // third none.
  spawner().Fill({&row, &row, &row}, std::vector(20, PositionOf(player())));
  EXPECT_EQ(spawner().EnemyCounts, std::vector({3, 3, 3}));
  spawner().RemoveAll();
  spawner().Fill({&row, &row, &row}, std::vector(4, PositionOf(player())));
  EXPECT_EQ(spawner().EnemyCounts, std::vector({3, 1, 0}));

  driver::GoToField(game, 0);
  EXPECT_TRUE(spawner().EnemyCounts.empty() && spawner().EnemyList.empty());
}

TEST_F(Enemies, RemovingThemAllDropsBothFightersTargets) {
  AddCompanion();
  AddEnemy({0, 0, 5});
  AddEnemy({0, 0, -6});
  game.Tap("actions/attack");
  // Makes sure there is something to lose: both fighters have a target and the dash has taken the
  // joystick away.
  ASSERT_TRUE(player().target && soldier().target && !player().onJoystick);
  spawner().RemoveAll();
  EXPECT_FALSE(player().target || soldier().target || game.Visible("hud/enemyBars/target"));
  EXPECT_TRUE(player().onJoystick);
}

TEST_F(Enemies, TheTargetBarRoundsToWholePercentsAndNeverGoesBelowEmpty) {
  struct Case {
    double health;
    const char* shown;
    float fill;
  };
  EnemyHealthBar& bar = player().targetHealthBar;
  bar.SetEnable(true);
  // Only the text is rounded: 99.6 shows 100% over a fill of 0.996. Health of -30 gives an empty
  // bar and 0%.
  for (const Case& one : {Case{50, "50%", 0.5f}, Case{99.6, "100%", 0.996f}, Case{99.4, "99%", 0.994f},
                          Case{0.2, "0%", 0.002f}, Case{0, "0%", 0}, Case{-30, "0%", 0}}) {
    bar.SetBar(one.health, 100);
    EXPECT_EQ(game.Text("hud/enemyBars/target/t_Percent"), one.shown) << one.health;
    EXPECT_FLOAT_EQ(bar.slider.fill, one.fill) << one.health;
  }
}

TEST_F(Enemies, ALobbySlotOpensTheDetailsOnceItIsFilled) {
  EnemySlot slot(MainScreen(), "slot");
  // The slot has no enemy yet, so the tap must do nothing.
  game.Tap("hud/slot");
  EXPECT_FALSE(game.Visible("enemyDetails"));

  const Enemy row{.name = "늑대", .maxHealth = 700, .damage = 200, .def = 100, .critical = 55};
  slot.Set(row, true);
  game.Tap("hud/slot");
  EXPECT_EQ(game.Text("enemyDetails/t_Type"), "보스 마물");
  EXPECT_EQ(game.Text("enemyDetails/t_Critical"), "5.5%");
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("enemyDetails"));

  // Weights are read from the table, so the check holds whatever values it contains. Combat power
  // is a tenth of the weighted sum.
  const auto weight = [](Item_Ability_Type kind) {
    return StandardCP_DB::instance().standardValues[Code(kind)].value;
  };
  const double sum = weight(체력) * 700 + weight(공격력) * 200 + weight(방어력) * 100 + weight(치명확률) * 55;
  EXPECT_NEAR(EnemyDetails::GetCombatPower(row), sum * 0.1, 0.01);
}

TEST_F(Enemies, ATimedEffectStaysWhereItBeganAndThenGoesHome) {
  engine::Object& owner = spawner().object().AddChild("owner");
  engine::Object& effect = owner.AddChild("effect");
  effect.SetActive(false);
  effect.localPosition = {0, 0, 1};
  // Plays for one second, held meanwhile by the spawner's object instead of its owner. That is why
  // moving the owner does not drag it along.
  effect.Add<EffectController>(1.0f, &spawner().object());

  effect.Restart();
  owner.localPosition = {5, 0, 0};
  game.Wait(0.7);
  EXPECT_EQ(effect.position(), engine::Vec3(0, 0, 1));
  // Restarting midway must begin a full second again: 0.7 seconds later the effect is still
  // active, though 1.4 have passed since the first start. It also takes up the owner's new place,
  // 5 plus its own offset of 1 along z.
  effect.Restart();
  game.Wait(0.7);
  EXPECT_TRUE(effect.active());
  EXPECT_EQ(effect.position(), engine::Vec3(5, 0, 1));
  game.Wait(0.4);
  EXPECT_FALSE(effect.active());
  EXPECT_EQ(effect.parent(), &owner);
}

}  // namespace
}  // namespace game
