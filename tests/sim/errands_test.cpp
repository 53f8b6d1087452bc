/*
 * Sets the current main quest to one blacksmith goal after another and lets the simulated player's
 * quest habit meet each. A goal is first shown to be out of reach, then the missing goods are
 * given, and only then is the habit played. One game and one bag serve the whole test, so what an
 * earlier goal leaves behind counts for the next.
 */
#include <gmock/gmock.h>

#include "driver/game.h"
#include "driver/pieces.h"
#include "game/inventory/goods_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/tables/items/item_db.h"
#include "sim/habits.h"
#include "sim/habits/quests.h"
#include "sim/player.h"

namespace sim {
namespace {

using namespace game;
using driver::GivePiece;
using enum Detail_Type;
using enum ItemGrade;

// The blacksmith's goals of the main chain, met through its windows with what the character holds.
class Errands : public testing::Test {
 protected:
  void SetUp() override { game.EnterMainScene(); }

  static InventoryManager& bag() { return InventoryManager::instance(); }
  static Item& Wear(Item& piece) {
    bag().Equip(piece, true, true);
    return piece;
  }
  static void Stock(EtcItems item, std::int64_t count) { bag().EtcItem_Incerease(item, count, true); }
  // Rewrites the current main quest in place and sets it back to in progress with a count of 0, so
  // one quest can serve several goals. The test keeps its first reference through the later calls,
  // which holds only while the same quest stays current.
  static Quest& Ask(Quest_Type goal, int amount) {
    Quest& quest = *QuestManager::instance().CurrentMainQuest();
    quest.level_Limit = 1;
    quest.questContent = {goal, 0, amount};
    quest.questStatus = QuestStatus::퀘스트진행중;
    quest.questCount = 0;
    return quest;
  }
  // Plays the quest habit, one turn at a time, until the goal is met.
  bool MeetsTheGoal(const Quest& quest) {
    // Ten turns at most, so a goal that the habit cannot meet returns false instead of looping for
    // ever.
    for (int turn = 0; turn < 10 && quest.questStatus == QuestStatus::퀘스트진행중; ++turn) {
      player.ReturnToField();
      FollowQuests(player);
    }
    return quest.questStatus != QuestStatus::퀘스트진행중;
  }

  driver::Game game;
  Player player{game};
};

TEST_F(Errands, TheBlacksmithsGoalsAreMetWithWhatTheCharacterHolds) {
  GoodsManager::instance().Goods_Increase(Goods::Gold, 1'000'000, true);
  Item& sword = Wear(GivePiece(검, B));

  Quest& quest = Ask(Quest_Type::장비강화, 3);
  EXPECT_FALSE(CanAdvance(quest));
  Stock(EtcItems::무기강화주문서, 20);
  ASSERT_TRUE(CanAdvance(quest));
  EXPECT_TRUE(MeetsTheGoal(quest));
  EXPECT_LT(bag().GetEtcItemCount(EtcItems::무기강화주문서), 20);

  Ask(Quest_Type::장비레벨업, 3);
  EXPECT_FALSE(CanAdvance(quest));
  // Handles and not references, since the pieces are to be used up: a handle then gives null,
  // where a reference would dangle.
  std::vector<engine::Handle<Item>> spares;
  for (int piece = 0; piece < 3; ++piece) spares.emplace_back(GivePiece(검, C));
  ASSERT_TRUE(CanAdvance(quest));
  EXPECT_TRUE(MeetsTheGoal(quest));
  // The worn sword gained from the spares, and all three are gone.
  EXPECT_GT(sword.exp, 0);
  EXPECT_THAT(spares, testing::Each(testing::Property(&engine::Handle<Item>::get, nullptr)));

  // A practice sword, promoted once level-up pieces have taken it to its top level.
  Ask(Quest_Type::장비승급, 1);
  // Given only now, as a fourth spare of grade C could have been used up by the goal before.
  const Item& practice = GivePiece(검, C);
  EXPECT_FALSE(CanAdvance(quest));
  Stock(EtcItems::무기승급석, 10);
  // The stones alone do not do: the sword is not yet at its top level.
  EXPECT_FALSE(CanAdvance(quest));
  for (int piece = 0; piece < 10; ++piece) GivePiece(레벨업, A);
  ASSERT_TRUE(CanAdvance(quest));
  EXPECT_TRUE(MeetsTheGoal(quest));
  EXPECT_EQ(practice.item_Info->grade, B);
  // The one promotion, from C to B, took all ten stones.
  EXPECT_EQ(bag().GetEtcItemCount(EtcItems::무기승급석), 0);
}

}  // namespace
}  // namespace sim
