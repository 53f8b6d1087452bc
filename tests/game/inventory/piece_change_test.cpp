/*
 * Checks what follows when the data of an owned piece changes. A PieceChange is made first, then
 * the fields of the piece are edited, then Done() is called. The tests look at the set and
 * property counters, the combat power, the model and the saved text after that order of calls.
 * Each test sets up its pieces through the bag fixture and reads the results from the manager
 * singletons, which share that state.
 */
#include "game/inventory/piece_change.h"

#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/looks/character_skin_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_record.h"
#include "game/tables/items/item_db.h"
#include "platform/engine/model.h"
#include "support/bag_test.h"

namespace game {
namespace {

using driver::GivePiece;
using enum Detail_Type;
using enum ItemGrade;
using PieceChanges = support::BagTest;

// 없음 is answered with 0 without touching counts, so callers can ask about either end of a
// promotion even when one of the rows belongs to no set.
int WornOfSet(item_Set_Type set) {
  return set == item_Set_Type::없음 ? 0 : InventoryManager::instance().mainSetOptions[0].counts[Code(set)];
}

// The change is opened while itemCode still points at the old row. Were it opened after the edit,
// the old row's set would no longer be reachable through the piece, and its count could not be
// taken back.
void Promote(Item& piece) {
  PieceChange change(piece);
  piece.itemCode = piece.item_Info->upgradeCode;
  change.Done();
}

// A worn piece moves its counts from the old row's set to the new row's, whichever of them has none, and
// taking it off afterwards leaves every counter at 0.
TEST_F(PieceChanges, APromotedWornPieceMovesItsSetCounts) {
  for (const auto& [kind, grade] : {std::pair(검, C), std::pair(보조무기, R), std::pair(반지, B)}) {
    SCOPED_TRACE(NameOf(kind));
    Item& piece = Wear(GivePiece({.itemCode = driver::PieceCode(kind, grade), .property = 3}));
    const item_Set_Type before = piece.item_Info->set_Type;
    Promote(piece);
    const item_Set_Type after = piece.item_Info->set_Type;
    // A promotion within one set would pass the two checks below without moving anything, so the
    // case must really change sets.
    ASSERT_NE(before, after);
    EXPECT_EQ(WornOfSet(before), 0);
    EXPECT_EQ(WornOfSet(after), after == item_Set_Type::없음 ? 0 : 1);
    // The property rows are indexed by grade and the counts in them by property number. A
    // promotion therefore carries the 1 at counts[3] up by one row.
    EXPECT_EQ(bag().propertySetOptions.at(Code(grade) + 1).counts[3], 1);
    EXPECT_EQ(bag().propertySetOptions.at(Code(grade)).counts[3], 0);

    piece.equipSlot->UnEquip(true, true);
    // The braced list copies both counters, so it has to be built after UnEquip to show the state
    // that UnEquip leaves.
    for (const auto& counters : {bag().mainSetOptions[0], bag().propertySetOptions.at(Code(grade) + 1)}) {
      EXPECT_THAT(counters.counts, testing::Each(0)) << counters.name;
    }
  }
}

// Grades above SS share the last property row, so a promotion from SS on leaves the property where it was.
TEST_F(PieceChanges, APromotionPastTheLastPropertyRowKeepsItsCount) {
  const int last = static_cast<int>(bag().propertySetOptions.size()) - 1;
  ASSERT_EQ(last, Code(SS));
  Item& sword = Wear(GivePiece({.itemCode = driver::PieceCode(검, SS), .property = 2}));
  ASSERT_NE(sword.item_Info->upgradeCode, 0);
  Promote(sword);
  ASSERT_EQ(sword.item_Info->grade, SSR);
  // The old and the new grade land on the same row here. The count must stay at 1: adding without
  // removing would give 2, and removing without adding would give 0.
  EXPECT_EQ(bag().propertySetOptions.at(last).counts[2], 1);
  sword.equipSlot->UnEquip(true, true);
  EXPECT_EQ(bag().propertySetOptions.at(last).counts[2], 0);
}

TEST_F(PieceChanges, AWornWeaponsChangeReachesTheTotalsTheSlotAndTheSave) {
  Item& sword = Wear(GivePiece(검, C));
  const std::int64_t power = CombatPowerManager::instance().combatPower;
  // Power and revision are read before the change opens, so the checks compare against the piece
  // as it was at reinforce 0 or wherever it started, and need no exact figures.
  const int drawn = sword.revision();
  PieceChange change(sword);
  sword.reinforce = 6;
  change.Done();
  EXPECT_GT(CombatPowerManager::instance().combatPower, power);
  EXPECT_GT(sword.revision(), drawn);
  EXPECT_EQ(Saved("EquipItemData"), WriteItemRecord(sword));

  Item& spare = GivePiece(검, B);
  const std::int64_t reinforced = CombatPowerManager::instance().combatPower;
  // The spare is not worn, so its level must not reach the combat power. Done(false) skips the
  // save, and the search below uses the record as it reads with level 3, which must not be in the
  // saved text.
  PieceChange unsaved(spare);
  spare.level = 3;
  unsaved.Done(false);
  EXPECT_EQ(CombatPowerManager::instance().combatPower, reinforced);
  EXPECT_EQ(Saved("InventoryData").find(WriteItemRecord(spare)), std::string::npos);
}

TEST_F(PieceChanges, PromotedWingsStayOffTheModelWhileHidden) {
  // The controller is looked up again at each call, so the answer reflects the model at that
  // moment.
  const auto wingsSeen = [] {
    return CharacterSkinManager::instance().skinControllers.at(0)->wings.object().active();
  };
  Item& wings = Wear(GivePiece(날개, SR));
  ASSERT_TRUE(wingsSeen());
  OpenBag();
  game.Tap("bag/wings");
  Promote(wings);
  EXPECT_FALSE(wingsSeen());
  // Hiding concerns the model alone. The slot still holds the wings, and the second tap brings
  // them back without wearing them again.
  EXPECT_EQ(bag().equipSlots[Code(ItemPart::날개)].item, &wings);
  game.Tap("bag/wings");
  EXPECT_TRUE(wingsSeen());
}

TEST_F(PieceChanges, AChangeToAPieceThatHasGoneDoesNothing) {
  Item& piece = GivePiece(검, C);
  PieceChange change(piece);
  piece.reinforce = 4;
  // The piece goes while the change is still open. Done() must then leave the bag empty, and the
  // test itself does not touch the reference after this point.
  bag().ItemDelete(piece);
  change.Done();
  EXPECT_TRUE(bag().items.empty());
}

TEST_F(PieceChanges, ConsumedPiecesLeaveTheBagWornOrNot) {
  Item& worn = Wear(GivePiece({.itemCode = driver::PieceCode(검, C), .property = 2}));
  Item& loose = GivePiece(장갑, B);
  Item& kept = GivePiece(신발, A);
  const std::int64_t power = CombatPowerManager::instance().combatPower;
  // The loose piece is listed twice on purpose: a duplicate must not upset the removal or cost
  // another piece its place.
  Item* const used[] = {&worn, &loose, &loose};
  ConsumePieces(used);
  EXPECT_THAT(bag().items, testing::ElementsAre(&kept));
  EXPECT_EQ(WornIn(ItemPart::무기), nullptr);
  EXPECT_THAT(bag().mainSetOptions[0].counts, testing::Each(0));
  EXPECT_EQ(bag().propertySetOptions.at(0).counts[2], 0);
  EXPECT_LT(CombatPowerManager::instance().combatPower, power);
  EXPECT_EQ(Saved("InventoryData"), WriteItemRecord(kept));
}

}  // namespace
}  // namespace game
