#include "game/combat/fighters/movement.h"
#include "pvp_fight_test.h"

namespace game {
namespace {

using ArenaFighter = PVPFightTest;

TEST_F(ArenaFighter, TwoFightersSeekEachOtherAndFightUntilOneFalls) {
  PVPController& warrior = Spawn(PVPTeam::RED, PlayerClass::전사, 0);
  PVPController& hunter = Spawn(PVPTeam::BLUE, PlayerClass::헌터, 12);
  SetTotals(warrior, {{공격력, 5000}});
  Release();

  ASSERT_TRUE(RunUntil([&] { return hunter.deathOn; }, 60));
  EXPECT_EQ(hunter.ability.currentHp, 1);
  EXPECT_LT(DistanceBetween(warrior, hunter), 5.01f);
  EXPECT_GT(match->enemyDamage, 999);
  // The winner stops, as its target has fallen.
  game.Step();
  EXPECT_TRUE(warrior.allStop);
  EXPECT_FALSE(warrior.autoCombat);
}

}  // namespace
}  // namespace game
