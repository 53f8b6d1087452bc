/*
 * Follows a dropped sword from the alert through comparison, lock and equip, and then fills other
 * slots with the automatic equip. The state reached is copied by value and compared twice, after a
 * restart and after a restore from the server, so both ways of loading must give the same pieces,
 * lock, model and combat power.
 */
#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/player/player_controller.h"
#include "game/combat/player/player_view_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/world/enemy_db.h"
#include "platform/engine/model.h"
#include "support/bag_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

class DropToWorn : public support::BagTest {
 protected:
  static std::int64_t CombatPower() { return CombatPowerManager::instance().combatPower; }
  // Reads the model on the player's preview, so a piece that is worn in the data but not shown
  // would be noticed.
  static const std::string& WeaponModel() {
    return PlayerController::instance().preview.skin.rightWeapon.name();
  }

  // Copies the record part of each piece instead of keeping pointers, because the comparison
  // happens after the game has been restarted. The bag's order is part of what is compared.
  static std::vector<ItemRecord> Records() {
    std::vector<ItemRecord> records;
    for (const Item* piece : bag().items) records.push_back(*piece);
    return records;
  }

  // An enemy that drops the first sword of that grade falls to one blow.
  Item& KillForASword(ItemGrade grade) {
    // A new piece is added at the end of the bag, so the last one is the drop.
    DropASword(grade);
    return *bag().items.at(bag().items.size() - 1);
  }

  // Rewrites the current main quest to ask for this very sword once. It has to be called before
  // the sword is put on, or the equip would not be counted.
  static Quest& AcceptQuestFor(const Item& sword) {
    Quest& quest = *QuestManager::instance().CurrentMainQuest();
    quest.questContent = {Quest_Type::장비장착, sword.itemCode, 1};
    quest.questStatus = QuestStatus::퀘스트진행중;
    return quest;
  }
};

TEST_F(DropToWorn, ADropIsComparedWornAndLockedAndOutlastsRestartAndRestore) {
  // A weaker sword is worn first, so the details have something to compare the drop with.
  const Item& starter = Wear(GivePiece(검, C));
  const Item& sword = KillForASword(A);
  EXPECT_TRUE(game.Visible("alerts/dropItem"));
  EXPECT_EQ(game.Text("alerts/dropItem/t_ItemName"), sword.item_Info->name);
  EXPECT_TRUE(game.Visible("hud/top/bag/open/alert"));
  const Quest& quest = AcceptQuestFor(sword);
  const std::int64_t before = CombatPower();

  OpenBag();
  game.Tap(TileOf(sword));
  EXPECT_EQ(game.Text("itemDetails/worn/t_ItemName"), starter.item_Info->name);
  EXPECT_TRUE(game.Visible("itemDetails/card/info/up_down"));
  game.Tap("itemDetails/card/lock");
  game.Tap("itemDetails/actions/equip");
  EXPECT_EQ(WeaponModel(), "Katana_3");
  EXPECT_GT(CombatPower(), before);
  EXPECT_EQ(quest.questStatus, QuestStatus::퀘스트완료);

  // The top shares the sword's grade, and together they reach the first line of the set but not
  // the second.
  GivePiece(상의, A);
  // The ring carries a property, runes and a potential option, so the comparison of records covers
  // more than item codes.
  GivePiece({.itemCode = driver::PieceCode(반지, B),
             .property = 3,
             .rune = {4, 1, 0, 0},
             .potencialOption = {{6, 2}}});
  game.Tap("bag/buttons/autoEquip");
  game.Tap("bag/slots/2");
  EXPECT_TRUE(game.Visible("itemDetails/card/info/mainSet/lines/0/check"));
  EXPECT_FALSE(game.Visible("itemDetails/card/info/mainSet/lines/1/check"));
  // The first press closes the details and the second the bag, which leaves the stack empty.
  game.Back();
  game.Back();
  EXPECT_EQ(BackStack::Count(), 0);

  const std::vector<ItemRecord> records = Records();
  const std::int64_t power = CombatPower();
  // Shared by both returns, so that neither is checked less strictly than the other.
  const auto expectTheSame = [&] {
    EXPECT_EQ(Records(), records);
    EXPECT_TRUE(WornIn(ItemPart::무기)->isLock);
    EXPECT_EQ(WeaponModel(), "Katana_3");
    EXPECT_EQ(CombatPower(), power);
  };
  game.Restart();
  game.EnterMainScene();
  expectTheSame();

  RestoreFromTheServer();
  expectTheSame();
}

}  // namespace
}  // namespace game
