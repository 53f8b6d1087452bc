/*
 * Drives the costume window through taps and checks the results in the player singletons, the
 * toasts and the save. The fixture reads body, attack and costume rows straight from those
 * singletons, and its helpers only tap, so a purchase or a change of costume runs the same path as
 * in play. Tests that write saves do it before EnterMainScene, since the values are picked up on
 * the way into the scene.
 */
#include "game/characters/looks/character_skin_controller.h"
#include "game/combat/fighters/ability.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_manager.h"
#include "game/tables/items/costume_db.h"
#include "platform/engine/model.h"
#include "support/bag_test.h"

namespace game {
namespace {

class Wardrobe : public support::BagTest {
 protected:
  static const Costume_info& Row(int id) { return CostumeDB::instance().costumes_info.at(id); }
  static const std::string& Body() { return PlayerController::instance().skin.body.name(); }
  static std::int64_t Attack() { return PlayerController::instance().ability.total_Ability[1]; }

  void Open() {
    game.Tap("hud/top/menu/open");
    game.Tap("mainMenu/entries/costumes");
  }
  void Buy() {
    game.Tap("costumes/diaBuy");
    game.Tap("confirm/ok");
  }
};

TEST_F(Wardrobe, ACostumeCostsItsPriceRaisesItsTotalAndIsStillWornAfterARestart) {
  const std::int64_t attack = Attack();
  // Leaves the wallet one diamond short whatever it held: with a price of 100 and 40 held, 59 are
  // added, which makes 99. The first purchase must fail, and the single diamond added later makes
  // the second succeed and end at exactly 0.
  wallet().Goods_Increase(Goods::Diamond, Row(0).cost - 1 - wallet().GetGoods(Goods::Diamond), true);
  Open();
  Buy();
  EXPECT_EQ(LastToast(), Localize("Artifact_8"));
  wallet().Goods_Increase(Goods::Diamond, 1, true);
  Buy();
  EXPECT_GT(Attack(), attack);
  game.Tap("costumes/equip");
  EXPECT_EQ(Body(), "Costume_0");

  game.Step();
  game.Restart();
  game.EnterMainScene();
  EXPECT_EQ(wallet().GetGoods(Goods::Diamond), 0);
  EXPECT_GT(Attack(), attack);
  EXPECT_EQ(Body(), "Costume_0");

  Open();
  // Taking off is refused during automatic combat, so the costume is still on for the second
  // attempt.
  PlayerController::instance().autoCombat = true;
  game.Tap("costumes/unEquip");
  EXPECT_EQ(LastToast(), Localize("Costume_11"));
  PlayerController::instance().autoCombat = false;
  game.Tap("costumes/unEquip");
  EXPECT_EQ(Body(), "Hero_0");
  // The fallback of 0 is itself the id of a costume, so a missing key would fail here instead of
  // passing for -1, the value for nothing worn.
  EXPECT_EQ(storage::Load(data().characterSubSaveFile, "EquipCostume", 0), -1);
  game.Back();
  game.Wait(0.5);
  EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
}

TEST_F(Wardrobe, AFightOrASkillBlocksBothWaysAndTheQuestWalkOnlyPuttingOn) {
  storage::Save(data().playrecordSaveFile, "Costumes", "1");
  game.EnterMainScene();
  Open();
  PlayerController& player = PlayerController::instance();
  bool& walking = QuestManager::instance().autoMove;
  // Each row points at the live flag, so the loop can raise and drop it around single taps.
  const struct {
    bool* busy;
    bool mayPutOn, mayTakeOff;
  } cases[] = {{&player.autoCombat, false, false}, {&player.skillOn, false, false}, {&walking, false, true}};
  for (const auto& busy : cases) {
    *busy.busy = true;
    game.Tap("costumes/equip");
    EXPECT_EQ(Body() == "Costume_0", busy.mayPutOn);
    *busy.busy = false;
    // Puts the costume on with the flag down, so that the refusal or success of taking it off can
    // be tested next.
    game.Tap("costumes/equip");
    *busy.busy = true;
    game.Tap("costumes/unEquip");
    EXPECT_EQ(Body() == "Hero_0", busy.mayTakeOff);
    EXPECT_EQ(storage::Load(data().characterSubSaveFile, "EquipCostume", 0), busy.mayTakeOff ? -1 : 0);
    *busy.busy = false;
    // A refused removal leaves the costume on; it comes off here so that the next row starts from
    // the bare body.
    if (!busy.mayTakeOff) game.Tap("costumes/unEquip");
  }
  game.Tap("costumes/close");
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("costumes"));
  EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
}

TEST_F(Wardrobe, AWomanSeesHerOwnRowsAndOddSavesAreReadAsFarAsTheyGo) {
  storage::Save(data().characterSaveFile, "Gender", 1);
  // The list stops at row 5, the only one marked as owned; row 6 has no entry and must load as not
  // owned.
  storage::Save(data().playrecordSaveFile, "Costumes", "0/0/0/0/0/1");
  storage::Save(data().characterSubSaveFile, "EquipCostume", 24);
  game.EnterMainScene();
  EXPECT_EQ(Body(), "Hero_1");
  EXPECT_TRUE(Row(5).have && !Row(6).have);
  Open();
  EXPECT_EQ(game.Text("costumes/t_Name"), Row(4).name);
  EXPECT_EQ(game.Text("costumes/list/0/t_Name"), Row(4).name);

  const std::pair<int, const char*> buttons[] = {
      {5, "equip"}, {6, "diaBuy"}, {20, "krwBuy"}, {21, "saleEnded"}};
  // Her list begins with row 4, so row 5 sits at position 1 and row 21 at position 17. For each
  // row its own button must show and the other three must be hidden.
  for (const auto& [id, expected] : buttons) {
    game.Tap(fmt::format("costumes/list/{}", id - 4));
    for (const auto& [other, button] : buttons) {
      EXPECT_EQ(game.Visible(std::string("costumes/") + button), other == id) << id << button;
    }
  }
}

}  // namespace
}  // namespace game
