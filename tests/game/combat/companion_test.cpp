/*
 * Follows the companion from the window where one is chosen, through the save, to how it moves and
 * fights. Candidates are the account's other characters, so the tests write their slots straight
 * into storage and enter the game again to have them read. A companion leaves by the window, by
 * falling, or by no longer qualifying on entry, and in these cases the saved slot must end as -1.
 */
#include "driver/fights.h"
#include "driver/pieces.h"
#include "fight_test.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/social/profile/other_item_slot.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using engine::Distance;

class Companion : public FightTest {
 protected:
  static void SaveOwn(SlotFile file, const char* key, int value) {
    storage::Save(DataManager::instance().SlotPath(0, file), key, value);
  }
  // The default of -2 tells a key that was never written from the -1 that stands for no companion.
  static int SavedCompanion() {
    return storage::Load(DataManager::instance().characterSubSaveFile, "ParticipationSoldier", -2);
  }
  void OpenWindow() {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/soldier");
  }
  // Values written to storage behind the running game take effect only after this restart.
  void Reenter() {
    game.Restart();
    game.EnterMainScene();
  }
};

TEST_F(Companion, TheWindowIsGatedAndOffersOnlyOtherCharactersOfTheLevel) {
  OpenWindow();
  EXPECT_EQ(LastToast(), "레벨 20부터 이용할 수 있습니다.");
  SaveOwn(SlotFile::Character, "Level", 20);
  // Level 9 is one short of what a companion needs; the relatives added further down have 10.
  driver::AddRelative(game, 1, 0, 9);
  Reenter();
  OpenWindow();
  EXPECT_TRUE(game.Visible("soldier/notCharacter"));
  // The one playing and a relative too young to join are empty entries.
  for (const char* slot : {"soldier/slots/0", "soldier/slots/1"}) {
    EXPECT_TRUE(game.Visible(std::string(slot) + "/plus")) << slot;
    EXPECT_FALSE(game.Visible(std::string(slot) + "/information")) << slot;
  }
  // The main canvas is off while the window is open and has to return with Back, or the attack
  // button could not be reached afterwards.
  EXPECT_FALSE(game.Visible("soldier/beCharacter/join") || GameSystem::instance().mainCanvas.enabled);
  game.Back();
  game.Wait(0.3);
  EXPECT_TRUE(game.Reachable("actions/attack"));

  driver::AddRelative(game, 2, 2, 10);
  driver::AddRelative(game, 4, 3, 10);
  ItemRecordWriter worn;
  for (const int variant : {0, 1})
    worn.Add({.itemCode = driver::PieceCode(Detail_Type::반지, ItemGrade::A, variant)});
  storage::Save(DataManager::instance().SlotPath(2, SlotFile::Inventory), "EquipItemData", worn.Finish());
  Reenter();
  OpenWindow();
  // Slot 0 is the one playing, 1 is too young and 3 is empty. Tapping them must leave the choice
  // on 4.
  for (const char* refused : {"0", "1", "3"}) game.Tap(std::string("soldier/slots/") + refused);
  EXPECT_EQ(SoldierManager::instance().currentSoldier, 4);
  game.Tap("soldier/slots/2");
  EXPECT_TRUE(game.Get<OtherItemSlot>("soldier/beCharacter/equipment/9").item.equip_status);
  EXPECT_EQ(SoldierManager::instance().equipItemList.size(), 2u);
  game.Tap("soldier/beCharacter/equipment/9");
  // The item's detail lies over the window, so its close button is covered until Back removes the
  // detail.
  EXPECT_FALSE(game.Reachable("soldier/close"));
  game.Back();

  game.Tap("soldier/beCharacter/join");
  // Entering again shows that joining was saved and not only applied to the running scene.
  Reenter();
  EXPECT_EQ(soldier().playerClass, PlayerClass::마법사);
  EXPECT_EQ(game.Text("hud/status/companion/t_SoldierNickname"), "부관 · 모험가3");
  OpenWindow();
  game.Tap("soldier/beCharacter/leave");
  EXPECT_EQ(SavedCompanion(), -1);
  EXPECT_FALSE(soldier().live());
}

TEST_F(Companion, ASavedOneThatNoLongerQualifiesIsDropped) {
  driver::AddRelative(game, 1, 0, 1);
  // The relative in slot 1 has too low a level, 0 is the player's own slot, and 2 and 17 hold
  // nobody. The loop writes a new value each time because the entry before has reset it to -1.
  for (const int slot : {1, 2, 0, 17}) {
    SaveOwn(SlotFile::CharacterSub, "ParticipationSoldier", slot);
    Reenter();
    EXPECT_EQ(SavedCompanion(), -1) << slot;
    EXPECT_FALSE(soldier().live());
  }
}

TEST_F(Companion, EachOneThatJoinsFightsFromTheReachesOfItsOwnClass) {
  SaveOwn(SlotFile::Character, "Level", 20);
  driver::AddRelative(game, 1, Code(PlayerClass::마법사), 10);
  driver::AddRelative(game, 2, Code(PlayerClass::전사), 10);
  driver::AddRelative(game, 3, Code(PlayerClass::헌터), 10);
  Reenter();
  OpenWindow();
  // The warrior has no dash of its own and uses the one set in the scene, so that value is kept
  // before anyone joins. If it were 7, the mage's, the check for its return would prove nothing.
  const float sceneDash = soldier().dashDistance;
  ASSERT_NE(sceneDash, 7);
  struct Case {
    const char* slot;
    float reach, bossReach, dash;
  };
  // Slot 2 comes once after the mage and once after the hunter, since either could leave its own
  // dash behind.
  for (const Case& one : {Case{"1", 5, 5, 7}, Case{"2", 1.8f, 3, sceneDash}, Case{"3", 6, 6, 8},
                          Case{"2", 1.8f, 3, sceneDash}}) {
    game.Tap(std::string("soldier/slots/") + one.slot);
    game.Tap("soldier/beCharacter/join");
    EXPECT_EQ(std::tuple(soldier().defaultDistance, soldier().bossDistance, soldier().dashDistance),
              std::tuple(one.reach, one.bossReach, one.dash))
        << one.slot;
  }
}

TEST_F(Companion, ItStartsToFollowLateAndStopsClose) {
  AddCompanion();
  const engine::Vec3 start = PositionOf(soldier());
  // A gap of 4.4 is still tolerated and 4.6 is not. Once moving, the companion closes in to about
  // 2.9, well inside the starting distance, so it does not stop and start at the edge.
  player().Place(start + engine::Vec3{0, 0, 4.4f}, {});
  game.Wait(1);
  EXPECT_EQ(PositionOf(soldier()), start);
  player().Place(start + engine::Vec3{0, 0, 4.6f}, {});
  game.Wait(1);
  EXPECT_NEAR(Distance(PositionOf(soldier()), PositionOf(player())), 2.9, 0.2);
}

TEST_F(Companion, ItTakesAnEnemyOfItsOwnAndLeavesWhenItFalls) {
  AddCompanion(PlayerClass::헌터);
  EnemyController& mine = AddEnemy({0, 0, -1});
  EnemyController& theirs = AddEnemy({0, 0, 6});
  theirs.runSpeed = 3.5f;
  game.Tap("actions/auto");
  game.WaitUntil([&] { return theirs.hit; }, 3);
  // The player keeps the near enemy while the companion fights the far one, which turns on the
  // companion in return.
  EXPECT_EQ(player().target, &mine);
  EXPECT_EQ(theirs.target, &soldier().ability);

  // Far more than the companion's 1000 health, so the next hit from this enemy fells it.
  theirs.info->damage = 5000;
  game.WaitUntil([] { return soldier().allStop; }, 5);
  EXPECT_TRUE(theirs.runningAway);
  // Once its opponent has fallen, the enemy turns back with full health.
  EXPECT_EQ(theirs.currentHp, theirs.info->maxHealth);
  EXPECT_FALSE(player().deathOn);
  game.Wait(2.1);
  EXPECT_EQ(SavedCompanion(), -1);
  EXPECT_FALSE(soldier().live() || soldier().allStop || soldier().target ||
               game.Visible("hud/status/companion"));
  // Health is full again although the companion has left, so the next one to join does not start
  // out fallen.
  EXPECT_EQ(soldier().ability.currentHp, 1000);
}

}  // namespace
}  // namespace game
