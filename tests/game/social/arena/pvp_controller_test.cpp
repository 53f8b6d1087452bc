/*
 * Runs whole fighters through the game loop and checks how they pick a target, choose between
 * attacking, walking and dashing, and stop when the fight is won. The last two tests feed a
 * fighter the class codes and item text of another account and check what it takes from them.
 * Fighters start frozen, so a test places them first and then clears allStop to let them act.
 */
#include "game/characters/looks/character_skin_controller.h"
#include "game/combat/fighters/movement.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/model.h"
#include "pvp_fight_test.h"

namespace game {
namespace {

using ArenaFighter = PVPFightTest;

TEST_F(ArenaFighter, TwoFightersSeekEachOtherAndFightUntilOneFalls) {
  PVPController& warrior = Spawn(PVPTeam::RED, PlayerClass::전사, 0);
  PVPController& hunter = Spawn(PVPTeam::BLUE, PlayerClass::헌터, 12);
  // Far above the hunter's attack of 100, so that it is the hunter who falls.
  SetTotals(warrior, {{공격력, 5000}});
  Release();

  ASSERT_TRUE(RunUntil([&] { return hunter.deathOn; }, 60));
  // A fallen fighter is left with 1 health, not 0, so deathOn is what tells that it is dead.
  EXPECT_EQ(hunter.ability.currentHp, 1);
  // They start 12 metres apart. The hunter attacks from 5, so they must have closed in to that;
  // the 0.01 is for rounding.
  EXPECT_LT(DistanceBetween(warrior, hunter), 5.01f);
  // The hunter had 1000 health, and the damage dealt by red is counted in enemyDamage.
  EXPECT_GT(match->enemyDamage, 999);
  // The winner stops, as its target has fallen.
  game.Step();
  EXPECT_TRUE(warrior.allStop);
  EXPECT_FALSE(warrior.autoCombat);
}

TEST_F(ArenaFighter, StandsStillWithNobodyInReachOrOnlyTheFrozenAndTheDead) {
  PVPController& warrior = Spawn(PVPTeam::RED, PlayerClass::전사, 0);
  PVPController& other = Spawn(PVPTeam::BLUE, PlayerClass::전사, 31);
  warrior.allStop = false;
  const engine::Vec3 start = PositionOf(warrior);
  game.Wait(1);
  EXPECT_FALSE(warrior.target);
  EXPECT_FALSE(warrior.moveOn || warrior.dashOn || warrior.attackOn);
  EXPECT_EQ(PositionOf(warrior), start);

  // Now 3 metres away but still frozen, which alone keeps it from being a target.
  other.Place(PositionOf(warrior) + engine::Vec3{3, 0, 0}, {});
  game.Step();
  EXPECT_FALSE(warrior.target);
  // Set free but dead: again no target. Only with both flags clear is it picked, below.
  other.allStop = false;
  other.deathOn = true;
  game.Step();
  EXPECT_FALSE(warrior.target);
  other.deathOn = false;
  game.Step();
  EXPECT_EQ(warrior.target, &other);
}

// For the hunter, with an attack distance of 5 and a dash distance of 7: at 5 it attacks, as the
// edge counts; at 6.5 it walks; at 8 it dashes.
TEST_F(ArenaFighter, ReachesByClassCountTheirEdgeAndDashFromAfar) {
  struct Case {
    PlayerClass playerClass;
    float distance;
    bool attacks, dashes;
  };
  const Case cases[] = {
      {PlayerClass::전사, 2, true, false},     {PlayerClass::전사, 4, false, false},
      {PlayerClass::전사, 6, false, true},     {PlayerClass::암살자, 1.8f, true, false},
      {PlayerClass::마법사, 4, true, false},   {PlayerClass::마법사, 5.5f, false, false},
      {PlayerClass::마법사, 7, false, true},   {PlayerClass::헌터, 5, true, false},
      {PlayerClass::헌터, 6.5f, false, false}, {PlayerClass::헌터, 8, false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", Code(test.playerClass), test.distance));
    PVPController& fighter = Spawn(PVPTeam::RED, test.playerClass, 0);
    PVPController& other = Spawn(PVPTeam::BLUE, PlayerClass::전사, test.distance);
    Release();
    // The other fighter can still be targeted, but does not walk up and change the distance under
    // test.
    other.autoCombat = false;
    game.Step(2);
    EXPECT_EQ(fighter.target, &other);
    EXPECT_EQ(fighter.attackOn, test.attacks);
    EXPECT_EQ(fighter.dashOn, test.dashes);
    EXPECT_EQ(fighter.moveOn, !test.attacks && !test.dashes);
    // Nobody dashes while a skill is performed.
    if (test.dashes) {
      fighter.skillOn = true;
      game.Step();
      EXPECT_FALSE(fighter.dashOn);
    }
    fighter.object().Destroy();
    other.object().Destroy();
    game.Step();
  }
}

TEST_F(ArenaFighter, AClassOrHairColourOfAnotherAccountOutsideTheListsChangesNothing) {
  PVPController& fighter = Spawn(PVPTeam::BLUE, PlayerClass::헌터, 0);
  // One class code above the list and one below it; the class and both distances stay those of the
  // hunter.
  fighter.Set(0, 7, 0, 99, "red/green", 0);
  fighter.Set(0, -1, 0, 0, "", 0);
  EXPECT_EQ(fighter.playerClass, PlayerClass::헌터);
  EXPECT_EQ(fighter.attackDistance, 5);
  EXPECT_EQ(fighter.dashDistance, 7);
}

TEST_F(ArenaFighter, IsDressedFromTheWornRecordsOfItsText) {
  PVPController& fighter = Spawn(PVPTeam::RED, PlayerClass::전사, 0);
  const std::vector<Item_info>& items = ItemDB::instance().items_info;
  // Gives the index of the first row for that part, which is also the number that a record uses to
  // name its item.
  const auto first = [&](ItemPart part) {
    return std::ranges::find_if(items, [part](const Item_info& row) { return row.part == part; }) -
           items.begin();
  };
  const std::ptrdiff_t sword = first(ItemPart::무기), wing = first(ItemPart::날개);
  // Records are parted by slashes and their fields by commas. The first field is the item's index,
  // and the second is 1 when it is worn.
  const std::string worn =
      fmt::format("{},1,0,0,0,0,0,0,0,1_1_1_1,,0/{},1,0,0,0,0,0,0,0,1_1_1_1,,0", sword, wing);

  // The same sword with 0 in its second field is not worn, so no weapon code is taken from it.
  fighter.CharacterViewSet(0, fmt::format("{},0,0,0,0,0,0,0,0,1_1_1_1,,0", sword), 0, -1, 0, 0, {});
  EXPECT_EQ(fighter.weaponCode, 0);
  // Eleven fields will do; what is no record is passed over.
  fighter.CharacterViewSet(0, fmt::format("nonsense/{},1,0,0,0,0,0,0,0,1_1_1_1,", sword), 1, -1, 0, 0, {});
  EXPECT_EQ(fighter.weaponCode, sword);
  fighter.CharacterViewSet(0, worn, 1, -1, 0, 0, {});
  EXPECT_FALSE(fighter.skin.wings.object().active());
  // Only the third argument differs from the call before: 1 hid the wings, 0 shows them.
  fighter.CharacterViewSet(0, worn, 0, -1, 0, 0, {});
  EXPECT_TRUE(fighter.skin.wings.object().active());
}

}  // namespace
}  // namespace game
