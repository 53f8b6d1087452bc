#include "game/characters/level/level_system.h"
#include "game/characters/looks/character_skin_controller.h"
#include "game/characters/looks/character_skin_manager.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/equipment_growth/potential/potencial_manager.h"
#include "game/inventory/count_keypad.h"
#include "game/inventory/item.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "platform/engine/model.h"
#include "platform/engine/random.h"
#include "support/potential_steps.h"
#include "support/smith_test.h"

namespace game {
namespace {

using driver::GivePiece;
using driver::PieceCode;
using enum Detail_Type;
using enum ItemGrade;

// Of the lowest grade, another of that grade, and of the highest grade.
constexpr int kAttackRune = 0, kDefenceRune = 1, kMythicRune = 48;
// The automatic reroll reaches its target on the last of so many rerolls, which is enough for a server save.
constexpr int kRerolls = PotencialManager::kRerollsWorthSaving + 1;
constexpr int kPotentialKind = 1;

class EnchantJourney : public support::SmithTest {
 protected:
  static Totals Sums() { return PlayerController::instance().ability.total_Ability; }
  static std::int64_t Power() { return CombatPowerManager::instance().combatPower; }
  // Runes held, and set in the sword: a rune moves between the two, and an exchange trades one for one.
  static int RunesInAll(const Item& sword) {
    std::int64_t count = 0;
    for (int rune = 0; rune < std::ssize(RuneDB::instance().runes_info); ++rune)
      count += bag().GetRuneCount(rune);
    for (const int cell : sword.rune) count += cell >= ItemRecord::kFirstRune;
    return static_cast<int>(count);
  }
  static engine::Color WeaponLine() {
    return CharacterSkinManager::instance().skinControllers.at(0)->rightWeapon.Slot("line");
  }
};

// A worn weapon is enchanted tab after tab; the totals follow each step, a long automatic reroll saves once,
// the runes are neither made nor lost, and the back key unwinds it all.
TEST_F(EnchantJourney, AWornWeaponIsEnchantedStepByStep) {
  LevelSystem::instance().level = 60;
  Item& sword = Wear(GivePiece({.itemCode = PieceCode(검, A),
                                .property = 1,
                                .rune = {ItemRecord::kOpenCell, 0, 0, 0},
                                .potencialOption = {{kPotentialKind, 0}}}));
  bag().EtcItem_Incerease(EtcItems::재설정주문서, kRerolls, true);
  bag().Rune_Incerease(kAttackRune, 3, true);
  bag().Rune_Incerease(kMythicRune, 1, true);
  wallet().Goods_Increase(Goods::Diamond, 200 - Held(EtcItems::다이아), true);
  bag().EtcItem_Incerease(EtcItems::제라스의마법서, 1, true);
  bag().EtcItem_Incerease(EtcItems::속성부여스크롤, 1, true);
  bag().EtcItem_Incerease(EtcItems::장비외형변경스크롤, 1, true);
  wallet().Goods_Increase(Goods::Gold, 1'010'000 - Held(EtcItems::골드), true);
  const Item_Ability_Type first = sword.item_Info->mainAbilitys.at(0).ability_Type;

  OpenBag();
  game.Tap("bag/slots/" + std::to_string(Code(ItemPart::무기)));
  game.Tap("itemDetails/actions/growth/blacksmith");

  // A magic grant that succeeds raises the first main ability and the power.
  game.Tap(In("tabs/magicGrant"));
  Totals before = Sums();
  std::int64_t power = Power();
  game.app().random().Script(0, 1001, {0});
  game.Tap(In("pages/magicGrant/grant"));
  EXPECT_EQ(sword.magicGrant, 1);
  EXPECT_GT(Sums()[Code(first)], before[Code(first)]);
  EXPECT_GT(Power(), power);
  EXPECT_EQ(Saved("EquipItemData"), WriteItemRecord(sword));

  // Another property takes the old one's bonus off and puts its own on.
  game.Tap(In("tabs/property"));
  before = Sums();
  game.app().random().Script(1, 5, {4});
  game.Tap(In("pages/property/grant"));
  EXPECT_EQ(sword.property, 4);
  EXPECT_NE(Sums(), before);
  EXPECT_EQ(bag().propertySetOptions.at(Code(A)).counts.at(1), 0);
  EXPECT_EQ(bag().propertySetOptions.at(Code(A)).counts.at(4), 1);

  // A look changes the model and nothing of the totals.
  game.Tap(In("tabs/appearance"));
  before = Sums();
  const engine::Color line = WeaponLine();
  game.app().random().Script(1, 5, {2});
  game.Tap(In("pages/appearance/change"));
  EXPECT_EQ(sword.appearance, 2);
  EXPECT_NE(WeaponLine(), line);
  EXPECT_EQ(Sums(), before);
  EXPECT_EQ(std::tuple(Held(EtcItems::제라스의마법서), Held(EtcItems::속성부여스크롤),
                       Held(EtcItems::장비외형변경스크롤), Held(EtcItems::골드)),
            std::tuple(0, 0, 0, 0));

  // The automatic reroll draws the lowest tier until its last reroll, which reaches the target; the run ends
  // in one server save.
  game.Tap(In("tabs/potential"));
  PotencialManager& potential = PotencialManager::instance();
  potential.probability.assign(potential.probability.size(), 0);
  potential.option_Probability = {600, 300, 100};
  potential.optionTotal = 1000;
  engine::Random& random = game.app().random();
  random.Fix(0, 1001, 1000);
  random.Fix(1, kMemberCount<Item_Ability_Type>, kPotentialKind);
  constexpr int kUnitEnd = PotencialManager::kUnitSteps + 1,
                kSecondTier = PotencialManager::kUnitSteps * 7 / 10;
  for (int reroll = 1; reroll < kRerolls; ++reroll) random.Script(0, kUnitEnd, {0});
  random.Script(0, kUnitEnd, {kSecondTier});
  game.WaitForReplies();
  const std::size_t saves = Saves().size();
  before = Sums();
  support::RerollAutomatically(game, 0, 1, 1);
  game.Wait(kRerolls * 0.25 + 1);
  game.WaitForReplies();
  random.ClearScript();
  EXPECT_FALSE(potential.AutoRunning());
  EXPECT_EQ(LastToast(), Localize("Potencial_9"));
  EXPECT_EQ(sword.potencialOption, (std::vector<ItemRecord::Option>{{kPotentialKind, 1}}));
  EXPECT_EQ(Held(EtcItems::재설정주문서), 0);
  EXPECT_NE(Sums(), before);
  EXPECT_EQ(Saves().size(), saves + 1);

  // A second cell opens for diamonds, two runes go in and one comes out again, and the rest are exchanged.
  const int runes = RunesInAll(sword);
  game.Tap(In("tabs/runes"));
  game.Tap(In("pages/runes/slots/1"));
  game.Tap("runeSlotExtend/ok");
  EXPECT_EQ(sword.rune, (std::vector{ItemRecord::kOpenCell, ItemRecord::kOpenCell, 0, 0}));
  EXPECT_EQ(Held(EtcItems::다이아), 0);
  before = Sums();
  power = Power();
  game.Tap(In("pages/runes/runes/" + std::to_string(kMythicRune) + "/insert"));
  game.Tap(In("pages/runes/runes/" + std::to_string(kAttackRune) + "/insert"));
  const int mythicCell = kMythicRune + ItemRecord::kFirstRune,
            attackCell = kAttackRune + ItemRecord::kFirstRune;
  EXPECT_EQ(sword.rune, (std::vector{mythicCell, attackCell, 0, 0}));
  EXPECT_NE(Sums(), before);
  EXPECT_GT(Power(), power);
  EXPECT_EQ(RunesInAll(sword), runes);
  const Totals withBoth = Sums();
  game.Tap(In("pages/runes/slots/0"));
  game.Tap("miscOverlay/card/buttons/unequip");
  EXPECT_EQ(sword.rune, (std::vector{ItemRecord::kOpenCell, attackCell, 0, 0}));
  EXPECT_EQ(bag().GetRuneCount(kMythicRune), 1);
  EXPECT_NE(Sums(), withBoth);
  EXPECT_EQ(RunesInAll(sword), runes);

  game.Tap(In("tabs/runeExchange"));
  game.Tap(In("pages/runeExchange/have/" + std::to_string(kAttackRune)));
  game.Tap(In("pages/runeExchange/targetPanel/targets/" + std::to_string(kDefenceRune)));
  game.Tap("runeExchangeKeypad/keypad/key/" + std::to_string(CountKeypad::kMaximum));
  game.Tap("runeExchangeKeypad/exchange");
  game.Tap("confirm/ok");
  EXPECT_EQ(std::tuple(bag().GetRuneCount(kAttackRune), bag().GetRuneCount(kDefenceRune)), std::tuple(0, 2));
  EXPECT_EQ(RunesInAll(sword), runes);

  // A press that pops nothing must not hang the test.
  for (int press = 0; press < 10 && BackStack::Count() > 0; ++press) game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("bag"));
  EXPECT_EQ(BackStack::Count(), 0);

  const std::string record = WriteItemRecord(sword);
  const Totals totals = Sums();
  game.Restart();
  game.EnterMainScene();
  ASSERT_NE(WornIn(ItemPart::무기), nullptr);
  EXPECT_EQ(WriteItemRecord(*WornIn(ItemPart::무기)), record);
  EXPECT_EQ(Sums(), totals);
  EXPECT_EQ(RunesInAll(*WornIn(ItemPart::무기)), runes);
}

}  // namespace
}  // namespace game
