// Each counter of the achievements, the daily missions and the quests is fed by the system that sees its
// event. These tables drive the events themselves, through the operations a player's press reaches, and check
// that the counter moved: a feed that is dropped from its system fails here. The counters that the
// blacksmith, the boss raid and the other windows' own tests already drive through their windows are left to
// those.

#include "driver/modes.h"
#include "driver/pieces.h"
#include "driver/skills.h"
#include "driver/story.h"
#include "game/characters/level/level_system.h"
#include "game/characters/pets/egg_manager.h"
#include "game/characters/staged_growth/pog_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/inventory/misc/etc_item_manager.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/inventory/summon/item_spawn_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/quests/guide_quest_manager.h"
#include "game/progression/quests/repeat_quest_manager.h"
#include "game/social/arena/pvp_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/modes/dungeon_manager.h"
#include "server/local/local_service.h"
#include "server/operator.h"
#include "support/misc_item_test.h"
#include "support/mode_test.h"

namespace game {
namespace {

using enum EtcItems;

// Each helper drives one event and leaves the counting to the test. A whole table runs in one
// game, so a case starts from the level, bag and map that the cases before it left. That is why
// the tests compare a counter before and after its event and expect no fixed value.
class Feeds : public support::MiscItemTest {
 protected:
  static std::int64_t Achieved(AchivementCategorie category) {
    return AchivementDB::instance().Achivements.at(Code(category)).value;
  }
  // A field enemy of that row, beside the character.
  EnemyController& Place(int enemyId) {
    EnemyController& enemy =
        Spawner::instance().Place(EnemyDB::instance().enemys.at(enemyId), 0, player().object().position());
    // The game steps once between the placing and the return, so that a caller does not strike an
    // enemy in the same step that placed it.
    game.Step();
    return enemy;
  }
  // It falls to one blow.
  void Kill(int enemyId) {
    EnemyController& enemy = Place(enemyId);
    // With one health left, the kill does not depend on how strong the character is at this point
    // of the table.
    enemy.currentHp = 1;
    enemy.TakeDamage(player().ability, nullptr, 0, 0);
  }
  static void Use(EtcItems item, int count) { EtcItemManager::instance().Use(*Row(item).slot, count); }
  void Sell(EtcItems item) {
    EtcItemManager::instance().SellPopupOpen(*Row(item).slot);
    game.Tap("sale/keypad/key/17");
    game.Tap("sale/ok");
  }
  // The egg and the 부화기 must both be there before the button is tapped. The reveal is dismissed at
  // the end, so that the next case finds the screen free for its own taps.
  void HatchAnEgg() {
    driver::JumpToQuest(game, 20);
    EggManager::instance().EggAddWithCode(1, 1);
    Give(부화기, 1);
    OpenFromMenu("pets");
    game.Tap("pets/tabs/eggs");
    game.Tap("pets/pages/eggs/details/hatchAll");
    DismissReveal();
  }
};

TEST_F(Feeds, EachAchievementIsRaisedByItsEvent) {
  using enum AchivementCategorie;
  // One event may feed several counters: the same sale stands in two rows, once for the items sold
  // and once for the gold earned. Each row runs it again and looks at its own counter only.
  const struct {
    AchivementCategorie category;
    std::function<void()> event;
  } cases[] = {
      {아이템판매, [&] { Give(나뭇잎, 3), Sell(나뭇잎); }},
      {누적골드획득, [&] { Give(나뭇잎, 3), Sell(나뭇잎); }},
      {체력포션사용,
       [&] {
         Give(하급체력포션, 1);
         // Health is brought down first, so that the potion has something to restore.
         player().ability.currentHp = 1;
         PotionManager::instance().PotionUse(PotionManager::kHealth);
       }},
      {마나포션사용,
       [&] {
         Give(하급마나포션, 1);
         player().ability.currentMp = 1;
         PotionManager::instance().PotionUse(PotionManager::kMana);
       }},
      {사망,
       [&] {
         // One blow that lands is now enough. The change is made in the table's row before the
         // enemy is placed, and it stays there for later cases that place enemy 0.
         EnemyDB::instance().enemys.at(0).damage = 1e12;
         EnemyController& enemy = Place(0);
         // A blow may be evaded.
         for (int blow = 0; blow < 100 && !player().deathOn; ++blow) player().ability.TakeDamage(enemy);
         // The death gets five seconds to run its course before the counter is read and the next
         // case begins.
         game.Wait(5);
       }},
      {소환수부화, [&] { HatchAnEgg(); }},
      {누적전쟁기여도, [&] { Give(전쟁기여도, 2); }},
      {누적천공의돌, [&] { Give(비상의돌, 2); }},
      {누적스킬포인트, [] { driver::ReachLevel(LevelSystem::instance().level + 1); }},
      {레벨10, [] { driver::ReachLevel(10); }},
      {데메테르반복임무,
       [&] {
         RepeatQuestManager& repeat = RepeatQuestManager::instance();
         // The loop adds all the kills but one, and the real kill adds the last. With a
         // conditionValue of 100 it calls KillCount 99 times, and the hundredth has to come from
         // the enemy that falls.
         for (int kill = 1; kill < repeat.conditionValue; ++kill) repeat.KillCount();
         Kill(0);
       }},
  };
  for (const auto& [category, event] : cases) {
    SCOPED_TRACE(NameOf(category));
    // Read anew for each case, because an earlier row may have moved this counter already: the
    // first sale also earns gold.
    const std::int64_t before = Achieved(category);
    event();
    EXPECT_GT(Achieved(category), before);
  }
}

TEST_F(Feeds, EachQuestGoalIsCountedFromItsEvent) {
  using enum Quest_Type;
  const Enemy& first = EnemyDB::instance().enemys.at(0);
  // One sword serves two goals: the first asks for its weapon type, the 2 passed here, and the
  // second for its exact item code. Each of the two runs gives and wears a new piece.
  const int sword = QuestManager::WeaponTypeCheck(2).code;
  const auto wearASword = [=] { Wear(driver::GivePiece({.itemCode = sword})); };
  // A goal is its type, its target and the amount to reach: {몬스터처치, first.id, 5} asks for five of
  // the first enemy, and the event brings one.
  const struct {
    QuestContent goal;
    std::function<void()> event;
  } cases[] = {
      {{레벨달성, 0, 99}, [] { driver::ReachLevel(LevelSystem::instance().level + 1); }},
      {{무기장착, 2, 1}, wearASword},
      {{장비장착, sword, 1}, wearASword},
      {{몬스터처치, first.id, 5}, [&] { Kill(0); }},
      // The gathering roll succeeds at 79 and below.
      {{기타아이템수집, first.id, 5},
       [&] {
         // The roll is scripted to the highest value that still succeeds, so the case does not
         // hang on luck and also fails if the limit is lowered.
         game.app().random().Script(0, 100, {79});
         Kill(0);
       }},
      {{스킬배우기, 6, 99},
       [&] {
         // The points come first, so that the level-up button has something to spend.
         GoodsManager::instance().Goods_Increase(Goods::SkillPoint, 10, true);
         game.Tap("hud/top/skills/open");
         game.Tap(driver::SkillTab(6));
         game.Tap(driver::SkillEntry(6));
         game.Tap("skills/details/levelUp");
         game.Tap("skills/close");
       }},
      {{아이템사용, Code(골드상자), 5}, [] { Give(골드상자, 1), Use(골드상자, 1); }},
      {{아이템수집, Code(나뭇잎), 99}, [] { Give(나뭇잎, 1); }},
      {{이동하기, 6, 1}, [&] { driver::GoToMap(game, 6); }},
  };
  for (const auto& [goal, event] : cases) {
    SCOPED_TRACE(NameOf(goal.questType));
    Quest& side = Accept(SideQuest(0), goal);
    // Read after the quest is accepted, since the same side quest is used again for each goal and
    // its count may start at another value. Only what the event adds is measured.
    const int before = side.questCount;
    event();
    EXPECT_GT(side.questCount, before);
  }
}

// The guide box hears its step's event: the counted steps add to their value, the others show the live value
// again.
TEST_F(Feeds, EachGuideStepHearsItsEvent) {
  GuideQuestManager& guide = GuideQuestManager::instance();
  const struct {
    int step;
    std::function<void()> event;
  } cases[] = {
      {0, [&] { Kill(0); }},
      {1, [] { Give(골드상자, 1), Use(골드상자, 1); }},
      {2,
       [] {
         // The gold is there to pay for the level-up that follows.
         GoodsManager::instance().Goods_Increase(Goods::Gold, 1'000'000, true);
         POGManager::instance().LevelUp(POGManager::instance().pogs[0]);
       }},
      {3, [] { Give(희귀레벨업상자, 1), Use(희귀레벨업상자, 1); }},
      {4,
       [&] {
         // A goal of level 1 is met as soon as the quest is accepted, so it can be completed at
         // once. QuestComplete takes no argument, so readingQuest must point at the quest before
         // the call.
         Quest& quest = Accept(MainQuest(), {Quest_Type::레벨달성, 0, 1});
         tracker().readingQuest = &quest;
         tracker().QuestComplete();
         game.Tap("questComplete/confirm");
       }},
      {9, [] { driver::ReachLevel(LevelSystem::instance().level + 1); }},
  };
  for (const auto& [step, event] : cases) {
    SCOPED_TRACE(step);
    // The step is set directly in the fields, so the box must be redrawn by Refresh before its
    // text is read. Without that, the text of the step before would be compared, and the case
    // could pass with its event unheard.
    guide.currentQuest = step;
    guide.currentValue = 0;
    guide.Refresh();
    const std::string shown = game.Text("hud/guide/box/t_QuestContent");
    event();
    while (reveal().active()) game.Tap("reveal/close");
    EXPECT_NE(game.Text("hud/guide/box/t_QuestContent"), shown);
  }
}

// Past the gates of the modes, so that every mission counts.
class DailyFeeds : public support::ModeTest {
 protected:
  static DailyMissionData& Daily(DailyMissionType type) {
    return DailyMissionDB::instance().dailymissions.at(Code(type));
  }
  static void Give(EtcItems item, std::int64_t count) { bag().EtcItem_Incerease(item, count, true); }
  // The exit may not be reachable while a mode is still loading, hence the wait. The next case
  // opens its lobby from the field, so the way back is checked here.
  void Leave() {
    game.WaitUntil([&] { return game.Reachable("hud/mode/exit"); }, 15, "the way out");
    game.Tap("hud/mode/exit");
    game.Tap("confirm/ok");
    ExpectBackOnTheField();
  }
  void FightInTheArena() {
    // Other fighters must be on the server before the lobby opens, or the search may find nobody.
    game.server().Operate().SeedPopulation();
    driver::OpenLobby(game, "arena");
    game.WaitForReplies();
    game.WaitUntil([&] { return game.Visible("arena/popup/matching"); }, 5, "the lobby");
    game.Tap("arena/popup/fighter");
    game.Tap("arenaFighters/rows/0/toggle");
    game.Tap("arenaFighters/ok");
    game.Tap("arena/popup/matching");
    // The wait ends when the arena opens or when the search gives up, so a failed search is
    // reported at once with its toast. The ASSERT leaves only this helper, and the calling case
    // still runs its own check.
    game.WaitUntil([] { return modes().pvpMap || !PVPManager::instance().isProgress; }, 30, "the search");
    ASSERT_TRUE(modes().pvpMap) << LastToast();
  }
};

TEST_F(DailyFeeds, EachDailyMissionIsRaisedByItsEvent) {
  using enum DailyMissionType;
  const struct {
    DailyMissionType type;
    std::function<void()> event;
  } cases[] = {
      {아이템사용,
       [] {
         Give(골드상자, 1);
         EtcItemManager::instance().Use(*EtcItemDB::instance().Row(골드상자).slot, 1);
       }},
      {장비소환, [] { Give(장비소환권, 1), ItemSpawnManager::instance().ItemSpawn(1, 1, true); }},
      {수확의신전입장,
       [&] {
         driver::EnterMode(game, "farmingField", "farmingField/enter");
         Leave();
       }},
      {그림자전장입장,
       [&] {
         Give(그림자전장열쇠, 1);
         driver::OpenLobby(game, "illusion");
         game.WaitForReplies();
         game.Tap("illusion/popup/enter");
         // The run alone is not enough: Leave starts only when allStop no longer holds the
         // character.
         game.WaitUntil([] { return modes().run && !player().allStop; }, 10, "the barrier");
         Leave();
       }},
      {보스토벌,
       [&] {
         Give(보스초대장, 1);
         driver::OpenLobby(game, "bossRaid");
         game.Tap("bossRaid/bosses/0");
         game.Tap("bossRaid/detail/enter");
         game.WaitUntil([] { return modes().run != nullptr; }, 15, "the boss room");
         Leave();
       }},
      {PVP도전, [&] { FightInTheArena(); }},
  };
  for (const auto& [type, event] : cases) {
    SCOPED_TRACE(NameOf(type));
    const int before = Daily(type).value;
    // A mission that has reached its condition may stop counting. Checked first, a full mission is
    // not mistaken for a dropped feed.
    ASSERT_LT(before, Daily(type).condition);
    event();
    EXPECT_GT(Daily(type).value, before);
    while (BoxItemManager::instance().popup->active()) game.Tap("reveal/close");
  }
}

// A dot lights when what its window spends arrives, and goes out when it is gone again; a lit entry lights
// the menu button too.
TEST_F(DailyFeeds, EachRedDotFollowsWhatItsWindowSpends) {
  // An egg is there from the start, so that in the pets row only the 부화기 comes and goes.
  EggManager::instance().EggAddWithCode(1, 1);
  const struct {
    std::string dot;
    EtcItems item;
    std::int64_t count;
  } cases[] = {
      {"mainMenu/entries/bossRaid/alert", 보스초대장, 1},
      {"mainMenu/entries/illusion/alert", 그림자전장열쇠, 1},
      {"mainMenu/entries/weeklyDungeon/alert", 던전초대장, 1},
      {"mainMenu/entries/skyTower/alert", 비상의탑초대장, 1},
      {"mainMenu/entries/talents/alert", 비상의돌, 1},
      {"mainMenu/entries/pets/alert", 부화기, 1},
      {"mainMenu/entries/stagedGrowth/alert", 골드, 1'000'000'000},
  };
  const auto lit = [&](const std::string& dot) { return game.Get(dot).active(); };
  for (const auto& [dot, item, count] : cases) {
    SCOPED_TRACE(dot);
    // Whatever the character holds is taken away first, so that the dot starts dark even if the
    // game began with some of the item.
    bag().EtcItem_Decerease(item, bag().GetEtcItemCount(item), true);
    EXPECT_FALSE(lit(dot));
    Give(item, count);
    EXPECT_TRUE(lit(dot));
    // The menu button is checked only while this dot is lit. Once the item is gone, another entry
    // may still keep the button's dot on, so nothing is expected of it then.
    EXPECT_TRUE(lit("hud/top/menu/open/alert"));
    bag().EtcItem_Decerease(item, count, true);
    EXPECT_FALSE(lit(dot));
  }
}

}  // namespace
}  // namespace game
