/*
 * Drives the equipment detail cards through the test bag and reads the result from their widgets.
 * Some tests tap or select pieces, which fills the main card and, beside it, the card of the worn
 * piece. Others hand a record to the overlay card, which needs no piece in the bag. The cards
 * belong to one shared ItemDetails, so each opening must also clear what the piece before it left.
 * Several tests write their own numbers into the table singletons before a card is opened, so that
 * the expected texts are known.
 */
#include "game/inventory/item_details.h"

#include "game/inventory/details/item_detail_ui.h"
#include "game/inventory/item_slot.h"
#include "game/shell/hub/game_system.h"
#include "game/social/profile/other_player_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/options/potencial_db.h"
#include "game/tables/options/set_option_db.h"
#include "support/bag_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using driver::TileOf;
using enum Detail_Type;
using enum ItemGrade;

class Details : public support::BagTest {
 protected:
  static ItemDetails& details() { return ItemDetails::instance(); }
  // The result is the one overlay card, not a copy: the next call changes what an earlier
  // reference shows, so its texts have to be read first.
  static const ItemDetailUI& CardOf(const ItemRecord& record) {
    details().Overlay_Open_Detail(Item::DisplayCopy(record));
    return details().overay_Item_UI;
  }
  // Adds the check marks as 0 or 1, so the sum is the number of set lines in force.
  static int ActiveLines(const ItemDetailUI::SetOptionUI& set) {
    int active = 0;
    for (const ItemDetailUI::SetLine& line : set.lines) active += line.checkMark.active();
    return active;
  }
};

TEST_F(Details, APieceIsComparedWithTheOneWornInItsPlace) {
  Item& worn = Wear(GivePiece(검, A));
  // The twin matches the worn piece in kind and grade and so ties with it, while the S piece has
  // the higher totalCP.
  Item &twin = GivePiece(검, A), &better = GivePiece(검, S);
  const ItemDetailUI &card = details().item_UI, &other = details().equip_Item_UI;
  OpenBag();
  game.Tap(TileOf(better));
  // Both cards print this same positive difference; only the arrow icon tells which piece is
  // ahead.
  const std::string lead = GameSystem::TranslateNumber(static_cast<double>(better.totalCP - worn.totalCP));
  EXPECT_TRUE(card.up_down.visible() && other.up_down.visible());
  EXPECT_EQ(card.t_up_down_value.text, lead);
  EXPECT_EQ(other.t_up_down_value.text, lead);
  EXPECT_EQ(card.up_down_icon.picture, "icon/ui-up/white");
  EXPECT_EQ(other.up_down_icon.picture, "icon/ui-down/white");

  // At equal totalCP the worn card still opens for comparison, but neither card shows an arrow or
  // a value.
  game.Tap(TileOf(twin));
  EXPECT_TRUE(other.visible());
  EXPECT_FALSE(card.up_down.visible() || other.up_down.visible());
  EXPECT_TRUE(twin.selectFrame && !better.selectFrame);
  // Selecting the worn piece itself leaves nothing to compare it with, so the second card goes.
  worn.Select();
  EXPECT_FALSE(other.visible());
}

TEST_F(Details, OpeningAgainLeavesNoEntryOnTheBackStack) {
  Item& sword = GivePiece(검, C);
  ItemSlot reward(MainScreen(), "reward");
  reward.Set(PieceCode(활, S), 1);
  // Two rounds of opening would leave four entries if each opening pushed one. The two Back calls
  // below must empty the stack: the first closes the overlay and keeps the sword, the second lets
  // the sword go.
  for (int time = 0; time < 2; ++time) {
    sword.Select();
    reward.DetailOpen();
  }
  EXPECT_NE(details().overay_Item_UI.t_TotalCP.text, "0");
  game.Back();
  EXPECT_EQ(details().item, &sword);
  game.Back();
  EXPECT_EQ(BackStack::Count(), 0);
  EXPECT_FALSE(details().item || sword.selectFrame);
}

TEST_F(Details, EitherCardLocksItsOwnPiece) {
  const Item& worn = Wear(GivePiece(검, A));
  const Item& spare = GivePiece(검, C);
  OpenBag();
  game.Tap(TileOf(spare));
  game.Tap("itemDetails/worn/lock");
  EXPECT_TRUE(worn.isLock && !spare.isLock);
  // One piece is worn, so the whole saved text reads as a single record. It also shows that the
  // lock was saved at once.
  EXPECT_TRUE(ReadItemRecord(Saved("EquipItemData"))->isLock);
  EXPECT_EQ(details().equip_Item_UI.lock_Image.tint, (engine::Color{0, 1, 0, 1}));

  // The same button toggles: the first tap puts the lock on the tile in the bag, the second takes
  // it off.
  game.Tap("itemDetails/card/lock");
  EXPECT_TRUE(game.Visible(TileOf(spare) + "/lock"));
  game.Tap("itemDetails/card/lock");
  EXPECT_FALSE(game.Visible(TileOf(spare) + "/lock"));
}

TEST_F(Details, TheButtonsFollowTheLevelAndKind) {
  const auto offered = [this](const ItemRecord& record) {
    GivePiece(record).Select();
    std::vector<std::string> names;
    // Collects the active buttons in child order, so the ElementsAre checks fix their order as
    // well as their presence.
    for (const ui::Widget* button : game.Get("itemDetails/actions/growth").children()) {
      if (button->active()) names.push_back(button->name());
    }
    return names;
  };
  using testing::ElementsAre;
  // Level 29 is the top for grade C, so promotion takes the place of levelling. The SS piece below
  // goes on levelling from the same level.
  EXPECT_THAT(offered({.itemCode = PieceCode(검, C), .level = 29}),
              ElementsAre("upgrade", "blacksmith", "decompose"));
  EXPECT_THAT(offered({.itemCode = PieceCode(검, SS), .level = 29}),
              ElementsAre("levelUp", "blacksmith", "decompose"));
  EXPECT_THAT(offered({.itemCode = PieceCode(레벨업, A)}), testing::IsEmpty());
  EXPECT_TRUE(game.Visible("itemDetails/card/levelUpInfo"));
  EXPECT_FALSE(game.Visible("itemDetails/card/info"));
}

TEST_F(Details, AButtonShowsOnlyTheDotOfThePieceShown) {
  struct Case {
    ItemRecord record;
    bool lit, levelUpDot, upgradeDot;
  };
  // In this order, a dot left from the piece before would show.
  const Case cases[] = {
      {{.itemCode = PieceCode(검, C), .level = 28}, true, true, false},
      {{.itemCode = PieceCode(목걸이, SS), .level = 40}, false, false, false},
      {{.itemCode = PieceCode(상의, C), .level = 29}, true, false, true},
      // From level 29 the dot goes to the promotion button, which a piece below its grade's top has not.
      {{.itemCode = PieceCode(하의, SS), .level = 40}, true, false, false},
  };
  std::vector<Item*> worn;
  // The four kinds go to four different places, so all stay worn together and each keeps an
  // equipSlot of its own.
  for (const Case& example : cases) worn.push_back(&Wear(GivePiece(example.record)));
  OpenBag();
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    // The dot is set by hand just before selecting, so the case decides whether it is lit,
    // whatever the slot had worked out.
    worn[index]->equipSlot->noti.SetActive(cases[index].lit);
    worn[index]->Select();
    EXPECT_EQ(game.Visible("itemDetails/actions/growth/levelUp/alert"), cases[index].levelUpDot) << index;
    EXPECT_EQ(game.Visible("itemDetails/actions/growth/upgrade/alert"), cases[index].upgradeDot) << index;
  }
}

TEST_F(Details, TheCardShowsWhatThePieceHasAndNothingElse) {
  const int code = PieceCode(활, SSS, 1);
  Item_info& row = ItemDB::instance().items_info[code];
  row.mainAbilitys.at(0).Standard_Ability = 1000;
  // The option {6, 2} of the record reads values[2] of entry 6. The table holds tenths of a
  // percent, so 41 is shown as 4.1%.
  PotencialDB::instance().potencialOptions.at(6).values[2] = 41;
  const ItemRecord rich{.itemCode = code,
                        .property = 1,
                        .reinforce = 5,
                        .magicGrant = 3,
                        .rune = {7, 1, 0, 0},
                        .potencialOption = {{1, 0}, {6, 2}}};
  const ItemDetailUI& card = CardOf(rich);
  EXPECT_EQ(card.t_ItemName.text, "<color=#AED4E0>+5</color> " + row.name + " : 경험");
  EXPECT_EQ(ItemDetails::GetItemName(Item::DisplayCopy(rich)), "5" + row.name + " : 경험");
  EXPECT_EQ(card.t_Grade.text, "SSS등급 무기");
  EXPECT_EQ(card.t_Job_Condition.text, "헌터 전용");
  // Almost no green in the tint marks the condition as unmet: the bow is for another job than the
  // character's.
  EXPECT_LT(card.t_Job_Condition.tint.g, 0.1f);
  EXPECT_EQ(card.t_SpeicalSkillTitle.text, "특수 능력 : " + Localize("Item_SpecialName_1"));
  EXPECT_EQ(card.t_Potencial_Grade.text, "[에픽]");
  EXPECT_EQ(card.PotencialOption_UI.lines[1].t_Value.text, "4.1%");
  EXPECT_EQ(card.magicGrant_GO.lines[0].t_Value.text, "600");
  // The stored 7 comes out as rune code 5, two lower, while the 1 in the second cell lights no
  // rune.
  EXPECT_TRUE(card.runeDetails[0].on && !card.runeDetails[1].on);
  EXPECT_EQ(card.runeDetails[0].runeCode, 5);

  // The plain piece goes onto the card that has just shown the rich one, so a part that is not
  // switched off again would still be visible.
  CardOf({.itemCode = PieceCode(검, SSR)});
  for (const char* part : {"special", "potential", "property", "magicGrant", "propertySet", "appearance"}) {
    EXPECT_FALSE(game.Visible(std::string("itemOverlay/card/info/") + part)) << part;
  }
}

TEST_F(Details, EveryRowOfTheTableCanBeShown) {
  for (const Item_info& row : ItemDB::instance().items_info) {
    // Property 4 and magic grant 5 are the highest values that ReadItemRecord accepts, so every
    // row is shown with both at their limit.
    EXPECT_EQ(CardOf({.itemCode = row.code, .property = 4, .magicGrant = 5}).tile.item_Icon.picture,
              row.image);
  }
}

TEST_F(Details, SetLinesCountWhatTheViewedCharacterWears) {
  const ItemRecord glove{.itemCode = PieceCode(장갑, S)};
  const std::pair<Detail_Type, int> linesAfterWearing[] = {
      {검, 0}, {상의, 1}, {하의, 2}, {신발, 3}, {목걸이, 3}};
  // The pieces add up from round to round. The sword and the necklace add no line to the glove's
  // set, and the three armour pieces add one each: 0, 1, 2, 3, 3.
  for (const auto& [kind, lines] : linesAfterWearing) {
    Wear(GivePiece(kind, S));
    EXPECT_EQ(ActiveLines(CardOf(glove).mainSetOption_UI), lines);
  }
  // From here the card looks at another character, so the player's own worn pieces must stop
  // counting.
  OtherPlayerManager::instance().on = true;
  EXPECT_EQ(ActiveLines(CardOf(glove).mainSetOption_UI), 0);
}

TEST_F(Details, PropertySetsJoinTheGradesFromSSOn) {
  // Entry 2 is changed because the viewed pieces carry property 2.
  SetOptionDB::instance().propertySetOptions.at(2).options[0] = {Item_Ability_Type::공격력, 100, 10};
  Wear(GivePiece({.itemCode = PieceCode(상의, SSR), .property = 2}));
  Wear(GivePiece({.itemCode = PieceCode(하의, SSS), .property = 2}));
  Wear(GivePiece({.itemCode = PieceCode(신발, SR), .property = 2}));
  Wear(GivePiece({.itemCode = PieceCode(반지, SS), .property = 1}));
  // An SS and an SSS piece must read the same single line with the same 16%, which shows that both
  // grades look at one joint set.
  for (const ItemGrade grade : {SS, SSS}) {
    const auto& set = CardOf({.itemCode = PieceCode(검, grade), .property = 2}).propertySetOption_UI;
    EXPECT_EQ(ActiveLines(set), 1);
    EXPECT_EQ(set.lines[0].t_Value.text, "16%");
  }
}

}  // namespace
}  // namespace game
