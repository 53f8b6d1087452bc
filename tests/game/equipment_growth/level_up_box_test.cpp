/*
 * Drives the box level-up panel through taps in a running game and checks what reaches the piece,
 * the wallet, the bag, the quests and the server log. A box enters through its details or straight
 * through the manager's Open, a tapped tile becomes the target, the keypad sets the count and the
 * use button spends boxes and gold. The order matters: the keypad asks for a target, and a use
 * asks for a count above 0. Expected numbers come partly from the game's tables and partly from
 * fixed prices and texts.
 */
#include "game/equipment_growth/level_up/level_up_box_manager.h"
#include "game/inventory/count_keypad.h"
#include "game/inventory/etc_item.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/guide_step.h"
#include "game/progression/quests/quest_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "game/tables/progress/achivement_db.h"
#include "server/local/local_service.h"
#include "support/bag_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

// A box of grade 2 that fits every piece, and one that fits weapons only.
constexpr int kUniversalBox = 110, kWeaponBox = 40;
// Gold for each box, by the box's grade: 2 and 0.
constexpr int kBoxGold = 3000, kWeaponBoxGold = 1000;
// Ends in a slash so that element names can be appended. Checks on the whole panel spell the path
// out without it.
constexpr std::string_view kPanel = "bag/side/boxLevelUp/";

class BoxLevelUp : public support::BagTest {
 protected:
  static LevelUpBoxManager& boxes() { return LevelUpBoxManager::instance(); }
  // The entry outlives its last box: after all are used it is still found here, with a count of 0.
  static EtcItem& Box(int code) { return *bag().etc_Items.at(code); }
  static std::int64_t Owned(int code) { return Box(code).etc_Item_Info->count; }
  static std::int64_t Gold() { return wallet().GetGoods(Goods::Gold); }
  // Total experience by level, counted from 0. A piece at level n has at least entry n and, below
  // the top, less than entry n + 1.
  static const std::vector<int>& Thresholds(const Item& piece) {
    return ItemExpDB::instance().item_Exp_info.at(Code(piece.item_Info->grade)).needExp;
  }
  void ExpectToast(std::string_view slug) { EXPECT_EQ(LastToast(), Localize(slug)); }

  // Opens the panel as the box's details do.
  void OpenWith(int code, std::int64_t count) {
    // The boxes must be in the bag before the details open, because Box looks the entry up there.
    bag().EtcItem_Incerease(static_cast<EtcItems>(code), count, true);
    OpenBag();
    EtcItemDetails::instance().Open_Detail(Box(code));
    game.Tap("miscDetails/card/buttons/directUse");
    game.Step();
  }
  // Digits are their own key codes; the other keys use the CountKeypad constants.
  void Key(int code) { game.Tap(std::string(kPanel) + "keypad/key/" + std::to_string(code)); }
  void Use() { game.Tap(std::string(kPanel) + "use"); }
};

TEST_F(BoxLevelUp, BoxesLevelAWornPieceByKeypadAndTheLevelFollowsTheExperience) {
  Item& sword = Wear(GivePiece(검, C));
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  // A reference to the live quest, so the count that the use adds can be read from it afterwards.
  Quest& main = *QuestManager::instance().CurrentMainQuest();
  main.questContent = {Quest_Type::장비레벨업, 0, 10};
  main.questStatus = QuestStatus::퀘스트진행중;
  main.questCount = 0;
  OpenWith(kUniversalBox, 5);
  ASSERT_TRUE(game.Visible(std::string(kPanel) + "noItem"));
  EXPECT_FALSE(game.Visible("bag/buttons"));
  Key(3);
  // A text of its own, not a key.
  EXPECT_EQ(LastToast(), "레벨업 할 장비를 선택해주세요");

  game.Tap(TileOf(sword));
  ASSERT_TRUE(boxes().targetItem);
  // Two boxes of 600 experience each preview 1,200 and cost 2 * 3000 = 6000 gold.
  Key(2);
  EXPECT_EQ(game.Text(std::string(kPanel) + "t_GoldCount"), GameSystem::TranslateNumber(2 * kBoxGold));
  EXPECT_EQ(game.Text(std::string(kPanel) + "target/t_TotalExp"), "+1,200");
  // Kept from before the drop. The level after the use must exceed it, which shows that the level
  // is worked out from the experience at that moment and not taken from the preview.
  const int previewed = boxes().nextLevel;

  // A drop feeds the target before the boxes are used.
  sword.exp += 500;
  const std::int64_t power = sword.totalCP;
  Use();
  ExpectToast("LevelUp_10");
  // 500 from the drop plus 1200 from the boxes.
  EXPECT_EQ(sword.exp, 1700);
  const std::vector<int>& needExp = Thresholds(sword);
  EXPECT_LE(needExp.at(sword.level), sword.exp);
  EXPECT_LT(sword.exp, needExp.at(sword.level + 1));
  EXPECT_GT(sword.level, previewed);
  EXPECT_GT(sword.totalCP, power);
  EXPECT_EQ(Owned(kUniversalBox), 3);
  EXPECT_EQ(Gold(), 100000 - 2 * kBoxGold);
  // The achievement and the quest both advance by the boxes spent, not by one for each use.
  EXPECT_EQ(AchivementDB::instance().Achivements[Code(AchivementCategorie::장비레벨업)].value, 2);
  EXPECT_EQ(main.questCount, 2);
  EXPECT_EQ(Saved("InventoryData"), WriteItemRecord(sword));
  // It stays on the same piece and box, with the count back at 0.
  EXPECT_EQ(boxes().targetItem.get(), &sword);
  EXPECT_EQ(game.Text(std::string(kPanel) + "keypad/t_Number"), "0");

  // Closing has to end the mode, take the mark off the piece and bring the bag's ordinary buttons
  // back.
  game.Back();
  EXPECT_FALSE(boxes().levelUp_On || sword.equipMark || game.Visible("bag/side/boxLevelUp"));
  EXPECT_TRUE(game.Visible("bag/buttons"));
}

TEST_F(BoxLevelUp, TheMaximumTakesOneBoxMoreForAnyRemainderAndNoMoreThanAreHeld) {
  Item& sword = GivePiece(검, C);
  OpenWith(kUniversalBox, 50);
  game.Tap(TileOf(sword));
  // The universal box takes its experience from this grade's entry, so each box is now worth 10.
  // The sword is of grade C, and its thresholds stay as they were.
  ItemExpDB::instance().item_Exp_info[Code(A)].value = 10;
  const int last = Thresholds(sword).back();
  // The division rounds up: 101 missing needs 11 boxes, since 10 give only 100. Nothing missing
  // needs none, and 1000 missing would need 100 but stops at the 50 held.
  for (const auto& [missing, expected] :
       {std::pair{100, 10}, {101, 11}, {102, 11}, {1, 1}, {0, 0}, {1000, 50}}) {
    sword.exp = last - missing;
    EXPECT_EQ(boxes().GetMaxAmount(), expected) << missing << " missing";
  }
}

TEST_F(BoxLevelUp, RefusalsChangeNothing) {
  Item& sword = GivePiece(검, C);
  Item& top = GivePiece(상의, C);
  Item& shield = GivePiece(보조무기, C);
  Item& levelUpOnly = GivePiece(레벨업, R);
  Item& finished = GivePiece({.itemCode = driver::PieceCode(검, B)});
  // Only the level is raised, so the refusal below rests on the level and not on the experience.
  finished.level = finished.maxLevel();
  // No weapon box offers its direct use in the details, so it is handed over as they would.
  bag().EtcItem_Incerease(static_cast<EtcItems>(kWeaponBox), 3, true);
  OpenBag();
  boxes().Open(Box(kWeaponBox));
  game.Step();
  game.Tap(TileOf(shield));
  // The refusals read in Korean exactly as the game words them.
  EXPECT_EQ(LastToast(), "보조무기에는 레벨업 전용 상자만 사용 할 수 있습니다");
  game.Tap(TileOf(finished));
  ExpectToast("LevelUp_0");
  // Each kind has its own tab, and the tab is turned before a tile on it is tapped.
  game.Tap("bag/list/tabs/1");
  game.Tap(TileOf(top));
  EXPECT_EQ(LastToast(), "방어구 레벨업에는 방어구 상자와 레벨업 상자만 사용할 수 있습니다");
  game.Tap("bag/list/tabs/2");
  game.Tap(TileOf(levelUpOnly));
  EXPECT_EQ(LastToast(), "레벨업 전용 장비는 레벨업 할 수 없습니다");
  EXPECT_FALSE(boxes().targetItem);

  game.Tap("bag/list/tabs/0");
  game.Tap(TileOf(sword));
  // A target is chosen but the count is still 0, which is refused before gold is looked at.
  Use();
  ExpectToast("LevelUp_9");
  // Typed digits may pass the maximum; what is charged stays within it.
  Key(9);
  // Nine typed with three boxes held gives 3, for 3 * 1000 = 3000 gold. Missing gold does not
  // lower the count; it only stops the use, with FOG_18.
  EXPECT_EQ(boxes().ChosenCount(), 3);
  EXPECT_EQ(boxes().goldCount, 3 * kWeaponBoxGold);
  Use();
  ExpectToast("FOG_18");
  EXPECT_EQ(std::pair(sword.exp, Owned(kWeaponBox)), std::pair(0, std::int64_t{3}));

  // A universal box fits the sub-weapon; nothing makes a level-up-only piece a target.
  bag().EtcItem_Incerease(static_cast<EtcItems>(kUniversalBox), 1, true);
  // Opening with another box while the panel is up switches the box, and with it the pieces that
  // fit.
  boxes().Open(Box(kUniversalBox));
  game.Step();
  game.Tap(TileOf(shield));
  EXPECT_EQ(boxes().targetItem.get(), &shield);
  game.Tap("bag/list/tabs/2");
  game.Tap(TileOf(levelUpOnly));
  EXPECT_EQ(LastToast(), Localize("레벨업 전용 장비는 레벨업 할 수 없습니다"));
  // A refused tap leaves the earlier target in place.
  EXPECT_EQ(boxes().targetItem.get(), &shield);
}

TEST_F(BoxLevelUp, TheKeypadTakesSixDigitsAndTheLastBoxLeavesNothingToUse) {
  Item& sword = GivePiece(검, C);
  wallet().Goods_Increase(Goods::Gold, 100000, true);
  OpenWith(kUniversalBox, 5);
  game.Tap(TileOf(sword));
  // The key sequence below relies on 5 being the cap, so the sword must have room for all five
  // boxes.
  ASSERT_EQ(boxes().GetMaxAmount(), 5);
  const std::string number = std::string(kPanel) + "keypad/t_Number";
  // The seventh nine is dropped. The number shown may exceed the boxes held, but the price is that
  // of 5.
  for (int typed = 0; typed < 7; ++typed) Key(9);
  EXPECT_EQ(game.Text(number), "999999");
  EXPECT_EQ(boxes().goldCount, 5 * kBoxGold);
  // Each row starts from the number the row before left, so their order matters. Erasing the last
  // digit gives 0, plus ten from 0 stops at 5, and plus one at 5 stays there. The first entry
  // names the pair type for the braced ones.
  for (const auto& [key, shown] : {std::pair<int, std::string_view>{CountKeypad::kErase, "99999"},
                                   {CountKeypad::kClear, "0"},
                                   {4, "4"},
                                   {CountKeypad::kErase, "0"},
                                   {CountKeypad::kPlusTen, "5"},
                                   {CountKeypad::kMinusOne, "4"},
                                   {CountKeypad::kPlusOne, "5"},
                                   {CountKeypad::kPlusOne, "5"}}) {
    Key(key);
    EXPECT_EQ(game.Text(number), shown) << key;
  }

  Use();
  ExpectToast("LevelUp_10");
  EXPECT_EQ(Owned(kUniversalBox), 0);
  EXPECT_EQ(boxes().GetMaxAmount(), 0);
  // With no box left the maximum is 0, so the second use is refused and charges nothing.
  Key(CountKeypad::kMaximum);
  Use();
  ExpectToast("LevelUp_9");
  EXPECT_EQ(Gold(), 100000 - 5 * kBoxGold);
}

TEST_F(BoxLevelUp, TheGuideCountsUniversalBoxesOnlyAndEveryUseIsLogged) {
  GuideQuestManager& guide = GuideQuestManager::instance();
  // Searches the guide for a step of this type. The bound fails the test instead of letting the
  // search run on.
  int step = 0;
  while (GuideStep::At(step).type != GuideQuestType::레벨업상자사용) ASSERT_LT(++step, 1000);
  guide.currentQuest = step;
  guide.currentQuestType = GuideQuestType::레벨업상자사용;
  guide.currentValue = 0;
  Item& sword = GivePiece(검, C);
  wallet().Goods_Increase(Goods::Gold, 100000, true);

  bag().EtcItem_Incerease(static_cast<EtcItems>(kWeaponBox), 3, true);
  OpenBag();
  boxes().Open(Box(kWeaponBox));
  game.Step();
  game.Tap(TileOf(sword));
  Key(2);
  Use();
  ExpectToast("LevelUp_10");
  // Two weapon boxes were used, yet the guide has not moved; the single universal box below moves
  // it by 1.
  EXPECT_EQ(guide.currentValue, 0);

  game.Back();
  bag().EtcItem_Incerease(static_cast<EtcItems>(kUniversalBox), 5, true);
  EtcItemDetails::instance().Open_Detail(Box(kUniversalBox));
  game.Tap("miscDetails/card/buttons/directUse");
  game.Step();
  game.Tap(TileOf(sword));
  Key(1);
  Use();
  EXPECT_EQ(guide.currentValue, 1);

  // The log is read from the server, so the replies to both uses have to be in first.
  game.WaitForReplies();
  const std::vector<server::PlayLogEntry> logged =
      game.server().Operate().PlayLog({.title = "장비 상자 즉시 사용"});
  // One entry for each use, not for each box: three boxes in two uses make two. It is an assertion
  // because both entries are indexed below.
  ASSERT_EQ(logged.size(), 2);
  for (const auto& [entry, box, count] :
       {std::tuple{&logged[0], kWeaponBox, 2}, {&logged[1], kUniversalBox, 1}}) {
    EXPECT_EQ(entry->values["타겟 장비"].AsText(), sword.item_Info->localizeKey);
    EXPECT_EQ(entry->values["사용한 장비 상자"].AsText(), Box(box).etc_Item_Info->localizeKey);
    EXPECT_EQ(entry->values["장비 상자 사용 개수"].AsInt(), count);
    EXPECT_EQ(entry->values["증가 경험치"].AsInt(),
              count * ItemExpDB::instance().GetMaterialExpWithBox(Box(box)));
  }
}

TEST_F(BoxLevelUp, ABoxUsedDuringDecompositionEndsItSoThePieceTappedBecomesTheTarget) {
  Item& sword = GivePiece(검, C);
  bag().EtcItem_Incerease(static_cast<EtcItems>(kUniversalBox), 2, true);
  OpenBag();
  game.Tap("bag/buttons/decompose");
  game.Tap(TileOf(sword));
  // Confirms that the piece really was marked for decomposition, or its release below would prove
  // nothing.
  ASSERT_TRUE(sword.decom_in);
  game.Tap("bag/list/tabs/3");
  EtcItemDetails::instance().Open_Detail(Box(kUniversalBox));
  game.Tap("miscDetails/card/buttons/directUse");
  game.Step();
  EXPECT_FALSE(game.Visible("bag/side/decom") || game.Visible("bag/decomButtons/decomRow"));

  // The same tap that marked the sword before must now choose it as the target, without marking it
  // again.
  game.Tap(TileOf(sword));
  EXPECT_EQ(boxes().targetItem.get(), &sword);
  EXPECT_FALSE(sword.decom_in);
  // One step back closes the box panel only; the bag stays open with its ordinary buttons.
  game.Back();
  EXPECT_TRUE(game.Visible("bag/buttons"));
  EXPECT_TRUE(game.Visible("bag"));
}

TEST_F(BoxLevelUp, OnlyTheWordsOfItsKeyDecideWhatABoxFits) {
  // Builds the item from its table entry alone, so no box has to be owned to learn its kind.
  const auto kind = [](int code) {
    return LevelUpBoxManager::KindOf(EtcItem(EtcItemDB::instance().etcItems_info.at(code)));
  };
  using enum LevelUpBoxManager::BoxKind;
  EXPECT_EQ(kind(kUniversalBox), Universal);
  EXPECT_EQ(kind(kWeaponBox), Weapon);
  EXPECT_EQ(kind(47), Armour);
  EXPECT_EQ(kind(54), Accessory);
  EXPECT_EQ(kind(38), None);
}

}  // namespace
}  // namespace game
