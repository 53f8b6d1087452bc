/*
 * Checks how new pieces are rolled, whether added by code, dropped, summoned or taken from boxes.
 * Most tests script the random source by range, so one draw can be set without touching the
 * others, then compare the piece, its saved record or the server's log.
 */
#include <set>

#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "server/local/local_service.h"
#include "support/bag_test.h"

namespace game {
namespace {

using enum Detail_Type;
using testing::ElementsAre;
using ItemCreation = support::BagTest;

std::set<Detail_Type> KindsOf(const std::vector<Item*>& pieces) {
  std::set<Detail_Type> kinds;
  for (const Item* piece : pieces) kinds.insert(piece->item_Info->detailType);
  return kinds;
}

TEST_F(ItemCreation, RuneCellsOpenUntilTheFirstMissAndQualityIsDrawnUntilItHolds) {
  engine::Random& rolls = game.app().random();
  // Quality 1 is drawn first, and its roll of 2 is not below its 2, so it is drawn again. Quality
  // 2 holds because 4 is below 5. For the runes, 29 and 0 open two cells, and the miss at 30 ends
  // the drawing.
  bag().qualityProbability = {7, 2, 5};
  rolls.Script(0, 3, {1, 2});
  rolls.Script(0, 7, {2, 4});
  rolls.Script(0, 100, {29, 0, 30});
  rolls.Fix(0, 101, 0);
  const Item& piece = *bag().ItemAdd_Code(3, 1, false);
  EXPECT_EQ(WriteItemRecord(piece), "3,0,2,0,0,0,0,0,0,1_1_0_0,,0");
  EXPECT_EQ(Saved("InventoryData"), WriteItemRecord(piece));

  rolls.Script(0, 100, {31, 30});
  bag().ItemAdd();
  EXPECT_THAT(bag().items.back()->rune, ElementsAre(1, 0, 0, 0));
}

TEST_F(ItemCreation, DropsSuitTheClass) {
  const Detail_Type weapons[] = {검, 단검, 스태프, 활};
  for (int playerClass = 0; playerClass < 4; ++playerClass) {
    data().currentCharacter()._class = playerClass;
    std::set<Detail_Type> kinds;
    // The drops are not scripted. Two hundred are enough for all seven kinds to turn up, and
    // another class's weapon among them would break the equality.
    for (int drop = 0; drop < 200; ++drop) {
      const Item_info& row = ItemDB::instance().items_info.at(bag().ItemDropByJob(4));
      EXPECT_EQ(row.grade, ItemGrade::S);
      kinds.insert(row.detailType);
    }
    EXPECT_EQ(kinds, (std::set{weapons[playerClass], 상의, 하의, 장갑, 신발, 목걸이, 반지}));
  }
}

TEST_F(ItemCreation, ASummonsGradeIsTheLastThresholdAboveTheRoll) {
  // A roll must be strictly below a threshold to pass it: 500 stays at grade 0, 499 reaches 1, 50
  // passes two and 49 all three.
  bag().gacha_Probability = {500, 200, 50};
  const std::pair<int, int> gradeByRoll[] = {{999, 0}, {500, 0}, {499, 1}, {50, 2}, {49, 3}};
  for (const auto& [roll, grade] : gradeByRoll) {
    game.app().random().ClearScript();
    game.app().random().Fix(0, 1000, roll);
    const std::vector<Item*> pieces = bag().ItemAddWithSpawn(100);
    for (const Item* piece : pieces) EXPECT_EQ(Code(piece->item_Info->grade), grade);
    EXPECT_EQ(KindsOf(pieces).contains(날개), grade >= 3);
  }
  // Five summons of a hundred all arrive, so the bag's limit does not hold them back.
  EXPECT_EQ(bag().items.size(), 500u);
}

TEST_F(ItemCreation, ASummonRollsPropertiesAndIsLogged) {
  // A roll of 9 earns a property, which the next draw makes 3, while 10 just misses and leaves 0.
  game.app().random().Script(0, 101, {9, 10});
  game.app().random().Fix(0, 5, 3);
  const std::vector<Item*> pieces = bag().ItemAddWithSpawn(2);
  EXPECT_EQ(std::pair(pieces[0]->property, pieces[1]->property), std::pair(3, 0));

  game.WaitForReplies();
  const json::Value entry = game.server().Operate().PlayLog({.title = "장비 소환"}).at(0).values;
  EXPECT_EQ(entry["소환 횟수"].AsInt(), 2);
  EXPECT_EQ(entry["획득 장비"].AsText(),
            pieces[0]->item_Info->localizeKey + ", " + pieces[1]->item_Info->localizeKey);
}

TEST_F(ItemCreation, ABoxGivesWhatItsNameSaysAndIsUsedUp) {
  constexpr int kBoxes = 120;
  const std::pair<EtcItems, std::set<Detail_Type>> cases[] = {
      {EtcItems::영웅장비상자, {검, 상의, 하의, 장갑, 신발, 목걸이, 반지}},
      {EtcItems::영웅무기상자, {검}},
      {EtcItems::영웅방어구상자, {상의, 하의, 장갑, 신발}},
      {EtcItems::영웅장신구상자, {목걸이, 반지}},
      {EtcItems::영웅레벨업상자, {레벨업}},
  };
  game.app().random().Fix(0, 101, 0);
  game.app().random().Fix(0, 5, 1);
  for (const auto& [code, kinds] : cases) {
    const ErcItem_info& box = EtcItemDB::instance().Row(code);
    // One box more than is opened, so exactly one must remain.
    bag().EtcItem_Incerease(code, kBoxes + 1, false);
    const std::vector<Item*> pieces = bag().ItemAddWithBox(box, kBoxes);
    EXPECT_EQ(KindsOf(pieces), kinds);
    EXPECT_EQ(pieces[0]->item_Info->grade, box.grade);
    // Every roll here would grant property 1, so the 0 shows that level-up pieces take none.
    EXPECT_EQ(pieces[0]->property, kinds.contains(레벨업) ? 0 : 1);
    EXPECT_EQ(box.count, 1);
  }
  // The achievement counts boxes, 5 x 120 = 600, while the log gets one entry for each use.
  EXPECT_EQ(AchivementDB::instance().Achivements[Code(AchivementCategorie::장비상자)].value, 5 * kBoxes);
  game.WaitForReplies();
  EXPECT_EQ(game.server().Operate().PlayLog({.title = "장비 상자 사용"}).size(), 5u);
}

}  // namespace
}  // namespace game
