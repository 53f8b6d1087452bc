/*
 * Plays boxes, summons, potions and pets through the screens a player taps, and compares the bag,
 * the counters and the logs with sums worked out from what was given. Each test hands out its
 * items first, works the screens by path, and ends with a crash or a restart, so that its last
 * figures are read from what was saved. The order of steps matters, since later totals build on
 * what earlier taps spent. The pet test also fixes the random rolls before the taps that draw
 * them.
 */
#include "game/characters/pets/pet_controller.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/inventory/misc/box_contents.h"
#include "game/inventory/summon/item_spawn_manager.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/world/map_db.h"
#include "support/misc_item_test.h"

namespace game {
namespace {

using enum EtcItems;
using testing::SizeIs;
using ItemJourney = support::MiscItemTest;

TEST_F(ItemJourney, BoxesAreOpenedInBatchesAndTheirContentsSold) {
  driver::JumpToQuest(game, 8);
  const auto counted = [](AchivementCategorie category) {
    return AchivementDB::instance().Achivements[Code(category)].value;
  };
  // A reference, so the check after the boxes sees the live count, while usesBefore is a copy from
  // before them.
  const DailyMissionData& uses = DailyMissionDB::instance().dailymissions[Code(DailyMissionType::아이템사용)];
  const std::int64_t boxesBefore = counted(AchivementCategorie::장비상자);
  const std::int64_t salesBefore = counted(AchivementCategorie::아이템판매);
  const int usesBefore = uses.value;
  const auto pieces = bag().items.size();
  Give(희귀장비상자, 12);
  UseAll(희귀장비상자);
  EXPECT_THAT(bag().items, SizeIs(pieces + 12));
  EXPECT_EQ(counted(AchivementCategorie::장비상자), boxesBefore + 12);
  // A batch counts as one use however many boxes it opens, and the count stops at the condition:
  // with 1 of 1 already done it stays 1.
  EXPECT_EQ(uses.value, std::min(usesBefore + 1, uses.condition));
  EXPECT_EQ(Revealed(), 12);
  // The first close leaves the reveal up with its twelfth tile, index 11, in reach. Only the
  // second takes it away.
  game.Tap("reveal/close");
  EXPECT_TRUE(game.Reachable("reveal/items/11"));
  game.Tap("reveal/close");
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("reveal"));

  Give(최고급재료상자, 25);
  UseAll(최고급재료상자);
  EXPECT_EQ(Revealed(), 25);
  for (const Box_Item& tile : reveal().box_Items)
    EXPECT_EQ(tile.t_Count.text, std::to_string(tile.etcItem->count));
  DismissReveal();

  Give(골드상자, 3);
  UseAll(골드상자);
  EXPECT_EQ(Revealed(), 3000);
  DismissReveal();

  Give(하급재료선택상자, 9);
  const ErcItem_info& material = *MaterialsOf(Row(하급재료선택상자)).at(1);
  Press(하급재료선택상자, "use");
  game.Tap("choiceBox/materials/1");
  // Eight of the nine boxes go into the chosen material and seven of those eight pieces are sold,
  // which leaves the one box and one piece expected after the crash.
  game.Slide("choiceBox/amount/keypad/slider", 8);
  game.Tap("choiceBox/amount/ok");
  game.Tap("confirm/ok");
  Press(material._enum, "sell");
  game.Tap("sale/keypad/key/7");
  game.Tap("sale/ok");
  // Sales are counted by the piece: one sale of seven adds 7.
  EXPECT_EQ(counted(AchivementCategorie::아이템판매), salesBefore + 7);

  game.Back();
  EXPECT_EQ(BackStack::Count(), 0);
  for (const char* title :
       {"장비 상자 사용", "최고급 재료 상자 사용", "골드 상자 사용", "재료 선택 상자 사용"}) {
    EXPECT_THAT(Logged(title), SizeIs(1)) << title;
  }
  // Copied out so that nothing after the crash reads through the reference into the old table.
  const EtcItems chosen = material._enum;
  CrashAndReturn();
  // Three boxes gave 3000, and each piece sold adds its price: at a price of 10 the total would be
  // 3070.
  EXPECT_EQ(Held(골드), 3000 + 7 * Row(chosen).sell_Price);
  EXPECT_THAT((std::vector{Held(희귀장비상자), Held(최고급재료상자), Held(골드상자), Held(하급재료선택상자),
                           Held(chosen)}),
              testing::ElementsAre(0, 0, 0, 1, 1));
}

TEST_F(ItemJourney, SummonsTakeTicketsThenDiamondsAndTheAdComesBackNextDay) {
  Give(장비소환권, 11);
  Give(다이아, 150);
  Give(골드, 70);
  game.Tap("hud/top/summonShortcut/open");
  // The batch and the first single summon use up the 11 tickets, so the second single takes 100 of
  // the 150 diamonds. The 50 left do not pay for another, which is why the next tap meets the
  // toast and the lock.
  for (const char* offer : {"summon/offers/1", "summon/offers/0", "summon/offers/0"}) {
    game.Tap(offer);
    DismissReveal();
  }
  game.Tap("summon/offers/0");
  ExpectToast("다이아가 부족합니다");
  EXPECT_TRUE(game.Visible("summon/offers/0/lock"));
  EXPECT_THAT(bag().items, SizeIs(13));
  EXPECT_EQ(Held(장비소환권), 0);
  // Summons do not save to the server one by one: none has gone out yet, and five seconds later a
  // single save covers them all.
  EXPECT_EQ(ServerSaves(), 0);
  game.Wait(5);
  EXPECT_EQ(ServerSaves(), 1);

  const auto watchAd = [&] {
    game.Tap("summon/ad");
    game.Tap("standIn/complete");
    game.WaitUntil([] { return reveal().active(); });
    DismissReveal();
  };
  watchAd();
  game.Tap("summon/ad");
  // Calls the reward directly as well, past the button: a second ad on the same day must add
  // nothing either way, so the bag stays at 13 + 11 = 24.
  ItemSpawnManager::instance().ADSpawnReward();
  EXPECT_THAT(bag().items, SizeIs(24));
  game.Back();
  game.SkipClock(24 * 3600);
  game.Tap("hud/top/summonShortcut/open");
  watchAd();
  EXPECT_THAT(bag().items, SizeIs(35));
  EXPECT_THAT(Logged("장비 소환(광고)"), SizeIs(2));

  game.Restart();
  game.EnterMainScene(1, 1);
  EXPECT_EQ(Held(다이아), 50);
  EXPECT_EQ(Held(골드), 0);
}

TEST_F(ItemJourney, PotionsAreDrunkEveryThreeSecondsUntilAnotherGradeIsChosen) {
  Give(하급체력포션, 3);
  Give(상급체력포션, 1);
  game.Tap("actions/auto");
  // Health is put back to 1 before every frame, 60 to the second, so that a potion's healing
  // cannot end the need for the next one.
  const auto stayWounded = [&](double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      player().ability.currentHp = 1;
      game.Step();
    }
  };
  // The first potion goes at once and the next after three seconds: 2 are left at 2.9 seconds, and
  // 1 after 0.3 more.
  stayWounded(2.9);
  EXPECT_EQ(Held(하급체력포션), 2);
  stayWounded(0.3);
  EXPECT_EQ(Held(하급체력포션), 1);
  stayWounded(7);
  // The label stays at 0 although a better potion was given: the button does not change grade by
  // itself, and running out does not open the bag.
  EXPECT_EQ(game.Text("healthPotion/drink/label"), "0");
  EXPECT_FALSE(bag().IsOpen());

  game.Tap("healthPotion/drink");
  EXPECT_EQ(game.Text("miscDetails/card/t_ItemName"), Row(상급체력포션).name);
  game.Tap("miscDetails/card/buttons/shortcut");
  // The restart shows that the chosen grade is saved, as the button's picture must come back as
  // the better potion's.
  game.Restart();
  game.EnterMainScene();
  EXPECT_EQ(game.Get<ui::Image>("healthPotion/drink/image").picture, Row(상급체력포션).image);
}

TEST_F(ItemJourney, AnEggBoxBecomesAPetThatIsSummonedRerolledAndSynthesised) {
  const auto power = [] { return CombatPowerManager::instance().combatPower; };
  driver::JumpToQuest(game, QuestManager::kPetQuest);
  Give(일반알상자, 5);
  Give(부화기, 6);
  Give(소환수의서, 10);
  // Five eggs of the first theme, and of those five of its commonest kind.
  game.app().random().Fix(0, 1001, 1000);
  game.app().random().Fix(0, 2, 0);
  game.app().random().Fix(0, 7, 0);
  UseAll(일반알상자);
  DismissReveal();
  game.Back();
  OpenFromMenu("pets");
  game.Tap("pets/tabs/eggs");
  // This hatch is turned down with a toast. The same tap goes through below, once the hatching
  // quest has been accepted.
  game.Tap("pets/pages/eggs/details/hatch");
  ExpectToast("Additional_330");
  game.Back();

  Accept(MainQuest(), {Quest_Type::소환수부화, 0, 1});
  const std::int64_t bare = power();
  OpenFromMenu("pets");
  game.Tap("pets/tabs/eggs");
  game.Tap("pets/pages/eggs/details/hatch");
  EXPECT_EQ(MainQuest().questStatus, QuestStatus::퀘스트완료);
  DismissReveal();
  // One egg was hatched alone to meet the quest's goal of 1, and this takes the other four. Five
  // of the six incubators are spent.
  game.Tap("pets/pages/eggs/details/hatchAll");
  DismissReveal();
  EXPECT_TRUE(game.Visible("pets/pages/eggs/noEggMark"));
  EXPECT_EQ(Kind(0).count, 5);

  EXPECT_TRUE(pets().managementTutorial.visible());
  game.Tap("pets/tabs/management");
  EXPECT_TRUE(pets().spawnTutorial.visible());
  game.Tap("pets/pages/management/details/summon");
  EXPECT_TRUE(pets().petExitTutorial.visible());

  // The owned line is the second of each reroll, and turns up as attack in the third.
  game.app().random().Script(1, kMemberCount<Item_Ability_Type>, {1, 2, 1, 3, 1, 1});
  game.Tap("pets/pages/management/details/auto");
  // The scripted pairs are (1, 2), (1, 3) and (1, 1). Their second values are 2, 3 and 1, so the
  // search for attack stops at the third reroll and 7 of the 10 books remain.
  game.Choose("petAuto/option", Code(Item_Ability_Type::공격력));
  game.Tap("petAuto/start");
  game.Wait(2);
  ExpectToast("Potencial_9");
  EXPECT_GT(power(), bare);

  game.Tap("pets/tabs/synthesis");
  game.Tap("pets/pages/synthesis/all");
  game.app().random().Fix(0, 100, 0);
  game.Tap("pets/pages/synthesis/start");
  // Read while the reveal is still up. Synthesis turns three of the five pets into this one, which
  // leaves 2 of kind 0.
  const int result = reveal().box_Items[0].petCode;
  DismissReveal();
  game.Back();

  const engine::Vec3 start = player().pet->object().position();
  game.Steer("steering/Move", {1, 0});
  game.Wait(2);
  game.Steer("steering/Move", {});
  EXPECT_GT(engine::Distance(player().pet->object().position(), start), 4);

  const std::int64_t grown = power();
  const auto lines = Kind(0).haveOptions;
  CrashAndReturn();
  EXPECT_EQ(power(), grown);
  EXPECT_EQ(player().pet->code, 0);
  EXPECT_EQ(Kind(0).haveOptions, lines);
  EXPECT_THAT(
      (std::vector<std::int64_t>{Kind(0).count, Kind(result).count, MapDB::instance().mapThemes[0].eggCount,
                                 Held(일반알상자), Held(부화기), Held(소환수의서)}),
      testing::ElementsAre(2, 1, 0, 0, 1, 7));
}

}  // namespace
}  // namespace game
