/*
 * Drives the lobbies of the game's modes through taps and the back key, and checks where each
 * control leads and what is left open afterwards. The tests walk tables of widget paths, and a
 * whole table runs in one game, so every round has to end with an empty back stack before the next
 * lobby opens. Stock sets up the tickets that decide whether a control enters, sweeps or leads to
 * the shop, and CloseAll clears the windows between rounds. Managers and tables are singletons, so
 * the tests put stages, floors and cleared bosses straight into them.
 */
#include <functional>

#include "game/combat/enemies/enemy_slot.h"
#include "game/inventory/etc_item_slot.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/etc_item_details.h"
#include "game/progression/shop/shop_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/world/modes/choice_tower/choice_tower_manager.h"
#include "game/world/modes/exp_dungeon/exp_dungeon_manager.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "support/mode_test.h"
#include "support/window_order.h"

namespace game {
namespace {

constexpr int kKraken = 1;

class LobbyControls : public support::ModeTest {
 protected:
  // Adds the difference to what is held, so the bag ends with exactly this count: holding 8 and
  // asking for 5 adds -3.
  void Stock(EtcItems item, int count) { bag().EtcItem_Incerease(item, count - Held(item), true); }
  // Goes back one window at a time until the stack is empty. It relies on each Back taking an
  // entry off, or the loop would not end.
  void CloseAll() {
    while (BackStack::Count() > 0) game.Back();
    // Gives closing windows a second to go before the caller checks what is visible or reachable.
    game.Wait(1);
  }
};

// The close control of each mode's lobby and of the windows over it, and the back key, close that window and
// no other; once the lobby has gone, the field is in reach again.
TEST_F(LobbyControls, EachCloseAndTheBackKeyCloseTheirOwnWindowOnly) {
  // The table below opens the experience dungeon's lobby too, so the quest is put one past the one
  // that opens it.
  driver::JumpToQuest(game, ExpDungeonManager::kOpeningQuest + 1, QuestStatus::퀘스트);
  game.Wait(4);
  // Closes whatever is open after the jump, because the depths compared below have to count from
  // an empty stack.
  CloseAll();
  FarmingFieldManager::instance().maxStage = 5;
  ChoiceTowerManager::instance().currentFloor = 1;
  ChoiceTowerManager::instance().maxFloor = 3;
  BossMonsterDB::instance().bossMonsters.at(kKraken).clear = true;
  // The bossClear case runs a real sweep in both passes, so what a sweep spends must last for two.
  Stock(EtcItems::보스초대장, 5);
  Stock(EtcItems::보스소탕권, 5);
  struct Case {
    std::string lobby;
    // Empty when the window under test is the lobby itself; otherwise it leads from the open lobby
    // to the window over it.
    std::function<void()> openWindow;
    std::string window, close;
  };
  const Case cases[] = {
      {"skyTower", {}, "skyTower", "skyTower/close"},
      {"trials", {}, "trials", "trials/close"},
      {"bossRaid", {}, "bossRaid", "bossRaid/close"},
      {"trials", [&] { game.Tap("trials/detail/sweep"); }, "trialsSweep", "trialsSweep/close"},
      {"bossRaid",
       [&] {
         game.Tap("bossRaid/bosses/" + std::to_string(kKraken));
         game.Tap("bossRaid/detail/sweep");
       },
       "bossSweep", "bossSweep/close"},
      {"bossRaid",
       [&] {
         game.Tap("bossRaid/bosses/" + std::to_string(kKraken));
         game.Tap("bossRaid/detail/sweep");
         game.Tap("bossSweep/keypad/key/1");
         game.Tap("bossSweep/ok");
         // The result comes some time after the sweep is confirmed, so the wait has to outlast
         // that before bossClear is looked for.
         game.Wait(5.5);
       },
       "bossClear", "bossClear/ok"},
      {"illusion", {}, "illusion", "illusion/close"},
      {"weeklyDungeon", {}, "weeklyDungeon", "weeklyDungeon/close"},
      {"expDungeon", {}, "expDungeon", "expDungeon/close"},
      {"farmingField", {}, "farmingField", "farmingField/close"},
      {"farmingField", [&] { game.Tap("farmingField/stage"); }, "farmingStage", "farmingStage/close"},
  };
  // The pass with the close controls comes first, then the same cases with the back key. Both
  // share one game, so a window left open by one case would spoil the depth of the next.
  for (const bool backKey : {false, true}) {
    for (const Case& c : cases) {
      const std::string what = c.close + (backKey ? " (back key)" : "");
      driver::OpenLobby(game, c.lobby);
      game.WaitForReplies();
      if (c.openWindow) c.openWindow();
      // Stops the whole test if the window never came: the checks for a closed window would
      // otherwise pass without anything having been closed.
      ASSERT_TRUE(game.Visible(c.window)) << what;
      // Taken with the window open, so that one close must lower it by exactly one. A sweep window
      // over its lobby makes 2, then 1 after the close and 0 after the lobby's own Back.
      const int depth = BackStack::Count();
      if (backKey) {
        game.Back();
      } else {
        game.Tap(c.close);
      }
      game.Wait(1);
      EXPECT_FALSE(game.Visible(c.window)) << what;
      EXPECT_EQ(BackStack::Count(), depth - 1) << what;
      // For a window over a lobby, the lobby must have survived the close; one more Back then
      // takes it away. For the lobby itself this step is skipped, as it has just been closed.
      if (c.window != c.lobby) {
        EXPECT_TRUE(game.Visible(c.lobby)) << what;
        game.Back();
        game.Wait(1);
      }
      EXPECT_FALSE(game.Visible(c.lobby)) << what;
      EXPECT_EQ(BackStack::Count(), 0) << what;
      // An empty stack alone would not show that nothing still covers the field, so two controls
      // of the field are tried as well.
      EXPECT_TRUE(game.Reachable("hud/top/menu/open")) << what;
      EXPECT_TRUE(game.Reachable("actions/attack")) << what;
    }
  }
}

// The counts of tickets in the lobbies' bars, and an entry without a ticket, lead to the shop's tab that
// sells them. The shop comes over the lobby, and its close goes back to it; an invitation's own detail leads
// to its tower.
TEST_F(LobbyControls, TheTicketCountsLeadToWhereMoreAreHad) {
  struct Link {
    std::string lobby, link;
    // The window that the shop's close goes back to.
    std::string beneath;
    // Runs after the lobby has opened and before the link is tapped. Rows that leave it out get an
    // empty function, which the loop skips.
    std::function<void()> before;
  };
  // With no tickets held, the enter buttons in the table below lead to the shop instead of into
  // the mode.
  for (EtcItems ticket : {EtcItems::비상의탑초대장, EtcItems::보스초대장, EtcItems::던전초대장})
    Stock(ticket, 0);
  const Link links[] = {{"skyTower", "skyTower/tickets", "skyTower"},
                        {"skyTower", "skyTower/detail/enter", "skyTower"},
                        {"bossRaid", "bossRaid/tickets", "bossRaid"},
                        {"bossRaid", "bossRaid/sweepScrolls", "bossRaid"},
                        {"bossRaid", "bossRaid/detail/enter", "bossRaid"},
                        {"weeklyDungeon", "weeklyDungeon/tickets", "weeklyDungeon"},
                        {"weeklyDungeon", "weeklyDungeon/detail/enter", "weeklyDungeon"},
                        {"illusion", "illusion/tickets", "illusion"},
                        {"farmingField", "farmingField/tickets", "farmingField"},
                        {"farmingField", "farmingStage/tickets", "farmingStage", [&] {
                           // One of these tickets is put in the bag before the stage window is
                           // opened from the lobby.
                           Stock(EtcItems::수확의신전단계상승권, 1);
                           game.Tap("farmingField/stage");
                         }}};
  for (const auto& [lobby, link, beneath, before] : links) {
    // Adds the link to each failure in this round, since the checks themselves do not name it.
    SCOPED_TRACE(link);
    driver::OpenLobby(game, lobby);
    game.WaitForReplies();
    if (before) before();
    game.Tap(link);
    game.Wait(1);
    ASSERT_TRUE(ShopManager::instance().IsOpen());
    EXPECT_TRUE(ShopManager::instance().tap[ShopManager::kBattleTab].on);
    EXPECT_TRUE(game.Reachable("shop/close")) << "the shop comes over the lobby";
    // The check before speaks for the close control alone; here no window at all may lie over the
    // shop.
    EXPECT_THAT(support::WindowsOver(game.Get("shop")), testing::IsEmpty());
    game.Tap("shop/close");
    game.Wait(1);
    // Looks for the window that was on top before the shop came. For the stage window's tickets
    // that is farmingStage, not the lobby beneath it.
    EXPECT_TRUE(game.Reachable(beneath + "/close"));
    CloseAll();
    EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
  }

  // The loop above left none of these invitations, so one is put back before its details are
  // opened.
  Stock(EtcItems::비상의탑초대장, 1);
  game.Tap("hud/top/bag/open");
  EtcItemDetails::instance().Open_Detail(*EtcItemDB::instance().Row(EtcItems::비상의탑초대장).slot);
  game.Tap("miscDetails/card/buttons/link");
  game.Wait(1);
  EXPECT_TRUE(game.Visible("skyTower"));
  // The link must close the bag as well, not just bring the tower's lobby up over it.
  EXPECT_FALSE(InventoryManager::instance().IsOpen());
  CloseAll();
}

// The farming field's upgrade leads to the recipe of its tickets: crafting comes over the lobby, and its
// close goes back to it.
TEST_F(LobbyControls, TheFarmingFieldsUpgradeOpensCraftingOverTheLobby) {
  driver::OpenLobby(game, "farmingField");
  game.WaitForReplies();
  game.Tap("farmingField/upgrade");
  game.Wait(1);
  ASSERT_TRUE(game.Visible("crafting"));
  EXPECT_THAT(support::WindowsOver(game.Get("crafting")), testing::IsEmpty());
  EXPECT_TRUE(game.Reachable("crafting/close"));
  game.Tap("crafting/close");
  game.Wait(1);
  // Reachable asks more than Visible: the lobby has to be usable again, with nothing of crafting
  // left over it.
  EXPECT_TRUE(game.Reachable("farmingField/close"));
  CloseAll();
}

// Each enemy and each reward that a lobby shows opens its details, under its name.
TEST_F(LobbyControls, TheEnemiesAndRewardsOfTheLobbiesOpenTheirDetails) {
  driver::JumpToQuest(game, ExpDungeonManager::kOpeningQuest + 1, QuestStatus::퀘스트);
  game.Wait(4);
  CloseAll();
  // The table below taps the guardian's slot, so the field is put at the guardian's stage.
  FarmingFieldManager::instance().currentStage = FarmingFieldManager::kGuardianStage;
  const std::pair<std::string, std::string> enemies[] = {{"illusion", "illusion/popup/boss"},
                                                         {"weeklyDungeon", "weeklyDungeon/detail/enemy"},
                                                         {"weeklyDungeon", "weeklyDungeon/detail/boss"},
                                                         {"expDungeon", "expDungeon/detail/enemy"},
                                                         {"farmingField", "farmingField/enemySlots/0"},
                                                         {"farmingField", "farmingField/guardian"},
                                                         {"skyTower", "skyTower/detail/enemy"},
                                                         {"skyTower", "skyTower/detail/boss"},
                                                         {"trials", "trials/detail/enemy"},
                                                         {"bossRaid", "bossRaid/detail/enemy"}};
  const std::pair<std::string, std::string> rewards[] = {
      {"weeklyDungeon", "weeklyDungeon/detail/rewards/reward_1"},
      {"weeklyDungeon", "weeklyDungeon/detail/rewards/reward_2"},
      {"farmingField", "farmingField/yields/0"},
      {"farmingField", "farmingField/yields/4"},
      {"skyTower", "skyTower/detail/rewards/reward_1"},
      {"skyTower", "skyTower/detail/rewards/reward_2"},
      {"skyTower", "skyTower/floors/0/rewards/reward_1"},
      {"skyTower", "skyTower/floors/0/rewards/reward_2"},
      {"trials", "trials/detail/reward"},
      {"bossRaid", "bossRaid/detail/rewards/slot/0"}};
  // The enemy's details close by their own control, the item's by the back key.
  const auto expectDetails = [&](const std::string& lobby, const std::string& slot, const std::string& window,
                                 const std::string& name, const std::function<std::string()>& shown,
                                 const std::string& close = {}) {
    driver::OpenLobby(game, lobby);
    game.WaitForReplies();
    game.Tap(slot);
    game.Wait(0.5);
    // Within a lambda this returns from the lambda only, so the loops below go on with the next
    // slot after a failure.
    ASSERT_TRUE(game.Visible(window)) << slot;
    EXPECT_EQ(game.Text(name), shown()) << slot;
    // Two empty names would be equal and pass the comparison above, so an empty one is refused
    // separately.
    EXPECT_FALSE(game.Text(name).empty()) << slot;
    close.empty() ? game.Back() : game.Tap(close);
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible(window)) << slot;
    // The details must close alone; CloseAll then takes the lobby, ready for the next slot.
    EXPECT_TRUE(game.Visible(lobby)) << slot;
    CloseAll();
  };
  for (const auto& [lobby, slot] : enemies)
    expectDetails(
        lobby, slot, "enemyDetails", "enemyDetails/t_Name",
        [&, slot] { return game.Get<EnemySlot>(slot).enemy.name; }, "enemyDetails/close");
  for (const auto& [lobby, slot] : rewards) {
    expectDetails(lobby, slot, "miscOverlay", "miscOverlay/card/t_ItemName", [&, slot] {
      return EtcItemDB::instance().etcItems_info.at(game.Get<EtcItemSlot>(slot).item_code).name;
    });
  }
}

}  // namespace
}  // namespace game
