/*
 * Plays the player character through its controls: joystick, attack button and automatic combat,
 * then the settings, potions, skills and revival that act on them. Most tests tap or hold a
 * control, let frames pass and read the controller's state. A tap on the attack button picks a
 * target, takes the joystick away, dashes and swings, then gives the joystick back; automatic
 * combat repeats this by itself. EveryClass runs one fight per class to check its reach, while
 * Tutorial starts from the plain GameTest because its hero must work without the account and field
 * that FightTest prepares.
 */
#include "driver/fights.h"
#include "driver/pieces.h"
#include "driver/skills.h"
#include "fight_test.h"
#include "game/combat/tutorial/tutorial_controller.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/potions/potion_manager.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/settings/setting_manager.h"
#include "game/world/maps/map_info.h"
#include "game/world/maps/map_manager.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

using engine::Distance;
using Player = FightTest;

constexpr const char* kStick = "steering/Move";
constexpr const char* kAttack = "actions/attack";
constexpr const char* kAuto = "actions/auto";

TEST_F(Player, TheJoystickWalksUpTheScreenEndsARouteAndRestsDuringASkill) {
  const engine::Vec3 start = PositionOf(player());
  // Starts a route, so that the joystick has one to end.
  MapManager::instance().AutoMove(3, false);
  game.Steer(kStick, {0, 1});
  game.Wait(0.6);
  // Up on the screen is -x in the world. 0.6 seconds at a speed of 5 is 3 units, a little less
  // with the start.
  EXPECT_NEAR(PositionOf(player()).x - start.x, -2.9, 0.3);
  EXPECT_NEAR(PositionOf(player()).z, start.z, 0.3);
  EXPECT_FALSE(MapManager::instance().autoMove);

  const engine::Vec3 stop = PositionOf(player());
  // The stick is still held here; the skill alone has to keep the player in place.
  player().Skill_Start(1);
  game.Wait(0.3);
  EXPECT_EQ(PositionOf(player()), stop);
}

TEST_F(Player, OneTapDashesToTheNearestEnemyAndSwingsOnce) {
  EnemyController& first = AddEnemy({0, 0, 7});
  // Stands on the same spot as the first. With equal distances the one placed first is chosen.
  AddEnemy({0, 0, 7});
  game.Tap(kAttack);
  EXPECT_EQ(player().target, &first);
  EXPECT_EQ(game.Text("hud/enemyBars/target/t_Name"), first.info->name);
  game.Wait(0.1);
  EXPECT_GT(player().moveSpeed, 5);
  game.WaitUntil([] { return player().fighting; }, 2);
  // Long enough for further swings if the chain went on. Exactly 100 lost means a single one,
  // after which the walking speed of 5 and the joystick are back.
  game.Wait(3);
  EXPECT_EQ(first.info->maxHealth - first.currentHp, 100);
  EXPECT_EQ(player().moveSpeed, 5);
  EXPECT_TRUE(player().onJoystick);
  EXPECT_FALSE(player().fighting);
}

TEST_F(Player, WithNobodyInRangeATapSwingsIntoTheAir) {
  // Just out of the button's range, so the player swings on the spot instead of dashing.
  AddEnemy({0, 0, 12.3f});
  game.Tap(kAttack);
  game.Step(2);
  EXPECT_FALSE(player().target);
  EXPECT_TRUE(player().anim.InState("Attack1"));
}

TEST_F(Player, TheJoystickComesBackWhenTheTargetDiesBeforeTheSwing) {
  EnemyController& enemy = AddEnemy({0, 0, 7});
  game.Tap(kAttack);
  // The dash must have taken the joystick, or its return below would prove nothing.
  ASSERT_FALSE(player().onJoystick);
  Kill(enemy);
  EXPECT_TRUE(player().onJoystick);
}

// One blow of 100 kills the first enemy. The button stays pressed, so the player must turn to the
// one behind without a second press.
TEST_F(Player, AHeldButtonGoesOnToTheNextEnemyAndShowsItsBar) {
  EnemyController& first = AddEnemy({0, 0, 1}, 50);
  EnemyController& second = AddEnemy({0, 0, -4});
  game.Press(kAttack);
  game.WaitUntil([&] { return first.death; }, 2);
  EXPECT_EQ(player().target, &second);
  EXPECT_TRUE(game.Visible("hud/enemyBars/target"));
  EXPECT_FALSE(first.targetUI->active());
}

TEST_F(Player, TheJoystickBreaksOffAnAutomaticDash) {
  AddEnemy({0, 0, 11});
  game.Tap(kAuto);
  game.Wait(0.1);
  ASSERT_TRUE(player().anim.InState("Dash"));
  const engine::Vec3 start = PositionOf(player());
  // Left on the screen is -z, straight away from the enemy, so the fall in z cannot come from the
  // dash.
  game.Steer(kStick, {-1, 0});
  game.Wait(0.5);
  EXPECT_LT(PositionOf(player()).z, start.z - 1);
}

TEST_F(Player, TheCompanionsEnemyIsLeftToItUnlessItIsTheLastOrABoss) {
  // Drops the old target before choosing, so that each answer is a fresh choice.
  const auto choice = [] {
    player().DropTarget();
    player().AttackButton();
    return player().target.get();
  };
  EnemyController& near = AddEnemy({0, 0, 3});
  soldier().target = near;
  // The companion already fights this enemy, but there is no other. Once a second one exists the
  // player takes that instead, although it is farther.
  EXPECT_EQ(choice(), &near);
  EnemyController& far = AddEnemy({0, 0, 6});
  EXPECT_EQ(choice(), &far);
  // A boss is shared with the companion and is fought from 3 away. When allstop is set it is no
  // longer chosen, and the far enemy is picked again.
  near.isBoss = true;
  EXPECT_EQ(choice(), &near);
  EXPECT_EQ(player().attackDistance, 3);
  near.allstop = true;
  EXPECT_EQ(choice(), &far);
}

TEST_F(Player, AQuestFightsOnlyItsOwnEnemyUntilAutomaticCombatTakesOver) {
  AddCompanion();
  AddEnemy({0, 0, 1});
  EnemyController& wanted = AddEnemy({0, 0, 6});
  // Gives the wanted enemy id 51 and names the same id in the quest. The nearer enemy keeps the
  // fixture's 50 and must be ignored, by the companion too.
  Quest hunt{.questContent = {Quest_Type::몬스터처치, wanted.info->id = 51, 5}};
  QuestManager& quests = QuestManager::instance();
  quests.autoQuest = &hunt;
  quests.autoMove = quests.questAutoFighting = true;
  game.Step(2);
  EXPECT_EQ(player().target, &wanted);
  EXPECT_FALSE(soldier().target);

  game.Tap(kAuto);
  EXPECT_FALSE(quests.autoMove || quests.questAutoFighting);
}

TEST_F(Player, TakingTheWeaponsOffEmptiesBothHandSlotsAndSaves) {
  InventoryManager& bag = InventoryManager::instance();
  Item& sword = driver::GivePiece(Detail_Type::검, ItemGrade::A);
  Item& second = driver::GivePiece(Detail_Type::보조무기, ItemGrade::A);
  bag.Equip(sword, true, true);
  bag.Equip(second, true, true);
  ASSERT_EQ(bag.equipItems.size(), 2u);

  player().WeaponViewInit();
  EXPECT_FALSE(bag.equipSlots[Code(ItemPart::무기)].item || bag.equipSlots[Code(ItemPart::보조무기)].item);
  EXPECT_FALSE(sword.equip_status || second.equip_status);
  EXPECT_TRUE(bag.equipItems.empty());
  // The emptied equipment is saved as a single space. The fallback "none" would show that nothing
  // had been written.
  EXPECT_EQ(storage::Load(DataManager::instance().inventorySaveFile, "EquipItemData", "none"), " ");
}

TEST_F(Player, BesideAnNpcTheAttackButtonTalksInstead) {
  driver::GoToField(game, 0);
  const engine::Vec3 npc = MapManager::instance().currentMapInfo->NpcPosition(1);
  // One unit from the NPC, within talking distance. The button is pressed and released separately
  // to show that the press does not start an attack.
  player().Place(npc + engine::Vec3{1, 0, 0}, {});
  game.Step(3);
  game.Press(kAttack);
  EXPECT_FALSE(player().attackOn);
  game.Release(kAttack);
  EXPECT_TRUE(NpcManager::instance().talking);
}

TEST_F(Player, WithoutJoiningCombatItOnlyFightsInTheIllusionWhereAutoStaysOn) {
  EnemyController& enemy = AddEnemy({0, 0, 1});
  // A level of 1 keeps the player out of combat, so automatic mode is on but the enemy is left
  // alone.
  SettingManager::instance().autoCombatSetting.combatJoin_level = 1;
  game.Tap(kAuto);
  game.Wait(1);
  EXPECT_FALSE(enemy.hit);

  EnterMode(DungeonType::허상의결계);
  // Automatic combat is already on, so this tap would switch it off. In this mode it stays on, a
  // toast says why, and the player fights despite the setting.
  game.Tap(kAuto);
  game.Wait(1);
  EXPECT_TRUE(enemy.hit && player().autoCombat);
  EXPECT_EQ(LastToast(), "그림자 전장에서는 자동 전투를 끌 수 없습니다.");
}

TEST_F(Player, AutomaticCombatDrinksOnlyBelowTheThreshold) {
  InventoryManager& bag = InventoryManager::instance();
  bag.EtcItem_Incerease(EtcItems::하급체력포션, 1, false);
  const std::int64_t held = bag.GetEtcItemCount(EtcItems::하급체력포션);
  // Below the threshold but with automatic combat still off, so nothing may be drunk. Next comes
  // exactly 500 of 1000 with it on, which is not below half. Only 499 with it on uses the potion.
  ability().currentHp = 499;
  game.Step(2);
  ability().currentHp = 500;
  game.Tap(kAuto);
  game.Step(2);
  EXPECT_EQ(bag.GetEtcItemCount(EtcItems::하급체력포션), held);
  ability().currentHp = 499;
  game.Step(2);
  EXPECT_EQ(bag.GetEtcItemCount(EtcItems::하급체력포션), held - 1);
}

// Each bar has its own slider and its own potion; a slider at 0 never drinks.
TEST_F(Player, EachPotionFollowsItsOwnSlider) {
  struct Case {
    float healthSlider, manaSlider;
    std::int64_t health, mana;
    bool healthDrunk, manaDrunk;
  };
  AutoCombatSetting& settings = SettingManager::instance().autoCombatSetting;
  InventoryManager& bag = InventoryManager::instance();
  const PotionManager& potions = PotionManager::instance();
  game.Tap(kAuto);
  for (const Case& one : {Case{0.5f, 0.5f, 1000, 499, false, true}, Case{0.5f, 0.2f, 300, 300, true, false},
                          Case{0, 0, 1, 1, false, false}, Case{0.8f, 0, 799, 1, true, false}}) {
    SCOPED_TRACE(testing::Message() << one.healthSlider << " " << one.manaSlider);
    // With both sliders at 0 nothing is drunk while the cooldowns of the previous case run out.
    // Otherwise a potion could go before the counts are taken.
    settings.healthSlider.Set(0);
    settings.manaSlider.Set(0);
    game.WaitUntil(
        [&potions] { return !potions.healthShortcuts.cooltime_on && !potions.manaShortcuts.cooltime_on; });
    settings.healthSlider.Set(one.healthSlider);
    settings.manaSlider.Set(one.manaSlider);
    bag.EtcItem_Incerease(EtcItems::하급체력포션, 1, false);
    bag.EtcItem_Incerease(EtcItems::하급마나포션, 1, false);
    const std::int64_t health = bag.GetEtcItemCount(EtcItems::하급체력포션);
    const std::int64_t mana = bag.GetEtcItemCount(EtcItems::하급마나포션);
    // Set last, after the sliders and counts, so that the single step below is the only one that
    // can drink. With sliders at 0.5 and 0.2, 300 of 1000 is low for health but not for mana.
    ability().currentHp = one.health;
    ability().currentMp = one.mana;
    game.Step();
    EXPECT_EQ(health - bag.GetEtcItemCount(EtcItems::하급체력포션), one.healthDrunk ? 1 : 0);
    EXPECT_EQ(mana - bag.GetEtcItemCount(EtcItems::하급마나포션), one.manaDrunk ? 1 : 0);
  }
}

TEST_F(Player, SkillsAreCastByThemselvesOnlyWhenTheSettingSaysSo) {
  driver::GiveSkill(5, 1, 1);
  AddEnemy({0, 0, 1});
  // Here 1 means off and 0 means on. Ten steps without a cast and then one with a cast show that
  // the setting decides.
  SettingManager::instance().autoCombatSetting.skillAuto_level = 1;
  game.Tap(kAuto);
  game.Step(10);
  EXPECT_FALSE(ability().currentSkill);
  SettingManager::instance().autoCombatSetting.skillAuto_level = 0;
  game.Step();
  EXPECT_TRUE(ability().currentSkill);
}

TEST_F(Player, ThePassiveRevivalSwitchesAutomaticCombatOnAgain) {
  driver::GiveSkill(21, 1);
  // Too far away for the button's range, and its damage is far above the player's 1000 health.
  EnemyController& enemy = AddEnemy({0, 0, 20});
  enemy.info->damage = 1e9;
  game.Tap(kAuto);
  ability().TakeDamage(enemy);
  // Death switches automatic combat off. The revival within 2.6 seconds must switch it on again
  // and leave no death window.
  EXPECT_FALSE(player().autoCombat);
  game.Wait(2.6);
  EXPECT_TRUE(player().autoCombat && !player().deathOn && !game.Visible("death"));
}

TEST_F(Player, AreaSwingsAndSkillHitsStrikeAConeOfTheirVolume) {
  EnemyController& ahead = AddEnemy({1, 0, 1});
  EnemyController& behind = AddEnemy({0, 0, -1.5f});
  EnemyController& far = AddEnemy({0, 0, 4.5f});
  const auto lost = [&] {
    return std::vector{1e6 - ahead.currentHp, 1e6 - behind.currentHp, 1e6 - far.currentHp};
  };
  player().target = far;
  // Set by hand, with no attack volume open yet, so the swing finds nobody, not even the target.
  player().rangeAttack = true;
  player().Attack();
  EXPECT_EQ(lost(), std::vector<double>({0, 0, 0}));

  player().OpenAttackRange();
  player().Skill_Start(4);
  game.Step();
  player().Attack();
  // The swing reaches only the enemy at 45 degrees. The one behind is outside its cone, and the
  // target at 4.5 is beyond its reach.
  EXPECT_EQ(lost(), std::vector<double>({100, 0, 0}));
  // An angle of 0 sets no limit: everyone in the skill's volume is struck, even the enemy behind.
  player().RangeAttack(0);
  EXPECT_EQ(lost(), std::vector<double>({200, 100, 100}));
  // A 30 degree cone leaves out the enemy at 45 degrees and strikes only the one straight ahead,
  // pushing it from 4.5 to 5.
  player().RangeAttackKnockBack(30);
  EXPECT_EQ(lost(), std::vector<double>({200, 100, 200}));
  EXPECT_NEAR(Distance(PositionOf(far), PositionOf(player())), 5, 0.01);

  player().Skill_End(0);
  game.Step();
  EXPECT_TRUE(player().skillTargets.empty());
}

TEST_F(Player, TheAttackSpeedBuffQuickensTheChain) {
  EnemyController& enemy = AddEnemy({0, 0, 1});
  Buff(SkillAbility::공격속도) = 100;
  // Changing the buff is not enough; the attack speed has to be worked out again. 1200 lost in 4
  // seconds is 12 blows of 100.
  player().AttackSpeedRefresh();
  game.Tap(kAuto);
  game.Wait(4);
  EXPECT_EQ(1e6 - enemy.currentHp, 1200);
}

// The parameters are the class, its usual reach and its reach in 길드대전.
class EveryClass : public FightTest,
                   public testing::WithParamInterface<std::tuple<PlayerClass, float, float>> {
  void SetUp() override { Enter(std::get<PlayerClass>(GetParam())); }
};

TEST_P(EveryClass, FightsByItselfFromItsReachAndFromFartherAmongCrowds) {
  const auto [playerClass, reach, crowdReach] = GetParam();
  EnemyController& enemy = AddEnemy({0, 0, 7}, 400);
  game.Tap(kAuto);
  game.WaitUntil([&] { return enemy.death; }, 6);
  // The enemy does not move, so the distance left is where the player chose to stop. Four blows of
  // 100 kill it.
  EXPECT_NEAR(Distance(PositionOf(enemy), PositionOf(player())), reach, 0.2);

  EnterMode(DungeonType::길드대전);
  // The first enemy is dead, so a new one is needed to set attackDistance. Only 마법사 and 헌터 gain
  // reach here, 2 units each.
  AddEnemy({0, 0, -1});
  game.Step();
  EXPECT_EQ(player().attackDistance, crowdReach);
}

INSTANTIATE_TEST_SUITE_P(Combat, EveryClass,
                         testing::Values(std::tuple(PlayerClass::전사, 1.8f, 1.8f),
                                         std::tuple(PlayerClass::암살자, 1.5f, 1.5f),
                                         std::tuple(PlayerClass::마법사, 5.0f, 7.0f),
                                         std::tuple(PlayerClass::헌터, 6.0f, 8.0f)));

using Tutorial = support::GameTest;

TEST_F(Tutorial, TheHeroFightsWithoutAnAccountAndIsFedLikeThePlayer) {
  engine::LoadScene(kTutorialScene);
  game.WaitForScene(kTutorialScene);
  TutorialController& hero = TutorialController::instance();
  game.Tap(kAuto);
  game.WaitUntil([&] { return static_cast<bool>(hero.target); });
  EnemyController& enemy = *hero.target;
  EXPECT_TRUE(game.Text("hud/enemyBars/target/t_Name").starts_with("수련장"));

  game.WaitUntil([&] { return enemy.hit; });
  // The enemy already counts as hit while it stands farther off than the hero's own reach.
  EXPECT_GT(Distance(enemy.object().position(), hero.object().position()), hero.attackDistance);
  hero.Skill_Start(5);
  game.Step();
  // Skill targets are collected for the tutorial hero just as for the player.
  EXPECT_THAT(hero.skillTargets, testing::Contains(&enemy));
  hero.Skill_End(0);
  game.WaitUntil([&] { return enemy.death; });
  EXPECT_NE(hero.target, &enemy);
  game.WaitUntil([&] { return !enemy.death; }, 6);

  enemy.info->damage = 1e6;
  hero.ability.TakeDamage(enemy);
  // Damage of 1e6 must not kill the tutorial hero.
  EXPECT_FALSE(hero.deathOn);
  // HitStop stops the time scale and has to restore it by itself within 0.1 seconds, although
  // scaled time stands still meanwhile.
  hero.Start(hero.HitStop());
  EXPECT_EQ(engine::TimeScale(), 0);
  game.Wait(0.1);
  EXPECT_EQ(engine::TimeScale(), 1);
  game.Back();
  EXPECT_THAT(game.Text("confirm/t_ButtonContent"), testing::HasSubstr("종료"));
  // The whole fight must leave no character folder behind.
  EXPECT_FALSE(storage::DirectoryExists("LocalData/Character_0"));
}

}  // namespace
}  // namespace game
