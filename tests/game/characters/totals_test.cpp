/*
 * Checks how the sources of a character's strength are added into one array of totals, indexed by
 * ability code, and how combat power follows from it. A test writes rows into the live tables and
 * managers, calls Sum to recalculate, and often compares the whole array with Bare, so that a
 * stray change in another kind fails too. Many rows use values such as 1, 10 and 100, so that the
 * digits of the sum tell which rows counted. The last tests follow the result to the save, the
 * banner and the info window.
 */
#include "game/characters/artifacts/artifact_manager.h"
#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_slot.h"
#include "game/characters/staged_growth/pog_manager.h"
#include "game/characters/stats/status_manager.h"
#include "game/characters/talents/sky_force_manager.h"
#include "game/combat/skills/skill_operator.h"
#include "game/equipment_growth/collection/collect_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/options/potencial_db.h"
#include "game/tables/options/set_option_db.h"
#include "game/tables/options/standard_cp_db.h"
#include "game/tables/pets/pet_option_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/map_db.h"
#include "support/growth_test.h"
#include "support/tables_test.h"

namespace game {
namespace {

using enum Item_Ability_Type;

// The tests write the table rows that they use, so that no change of balance touches them.
class AbilityTotals : public support::GrowthTest {
 protected:
  // Without the passive that every class is born with.
  void SetUp() override {
    // The order matters: the cell can be overwritten only once the charts are loaded, and it has
    // to be zero before the base SetUp brings up the character.
    game.LoadCharts();
    support::TablesTest::SetCell("DB/SamuraiSkill_DB", 0, "능력치 값", "0");
    GrowthTest::SetUp();
  }

  // Totals alone returns what the last calculation left, so a changed table shows only after
  // SetAll. Inside the fixture the plain name is this inherited function, which is why the type is
  // written game::Totals.
  static game::Totals Sum() {
    SetAll();
    return Totals();
  }

  // The bare character's totals, but for these.
  static game::Totals Bare(std::initializer_list<std::pair<Item_Ability_Type, std::int64_t>> changed = {}) {
    // The position is the ability code: attack 100, health 3000, mana 1000, critical chance 50 and
    // critical damage 1000. Chances and rates are per mille, so 50 means 5 %.
    game::Totals totals{0, 100, 0, 3000, 1000, 0, 50, 1000};
    for (const auto& [kind, value] : changed) totals[Code(kind)] = value;
    return totals;
  }

  void MakePiece() {
    row.mainAbilitys = {{공격력, 1001}, {치명확률, 10}};
    row.magicGrantType = 공격력;
    // The piece points at the fixture's row, so a test that edits row afterwards changes this
    // piece as well.
    piece.item_Info = &row;
    piece.applyAbilitys.resize(row.mainAbilitys.size());
    piece.reinforce = piece.level = piece.property = 1;
    piece.magicGrant = 2;
    piece.potencialOption = {{Code(치명확률), 2}};
    piece.rune = {Item::kFirstRune + 3, Item::kOpenCell, Item::kLockedCell};
    // Reinforcement 1 and level 1 give 0.25 and 0.5, which add up to a factor of 1.75 on the main
    // abilities: 1001 becomes 1751 and 10 becomes 17, both cut.
    AbilityManager::instance().reinforceGrowValues[1] = 0.25f;
    AbilityManager::instance().levelGrowValues[1] = 0.5f;
    PotencialDB::instance().potencialOptions[Code(치명확률)].values[2] = 30;
    SetOptionDB::instance().propertyOptions[1] = {공격력, 250, 0};
    // Row 3 belongs to the first of the three cells. The open and the locked cell hold markers
    // instead of runes and must add nothing.
    RuneDB::instance().runes_info[3].ability_Type = 흡혈;
    RuneDB::instance().runes_info[3].ability = 7;
    for (StandardValues& weight : StandardCP_DB::instance().standardValues) weight.value = 2;
    piece.Refresh();
  }

  game::Totals SumWearingPiece() {
    InventoryManager::instance().equipItems = {&piece};
    const game::Totals totals = Sum();
    // The list holds a pointer to a member of the fixture, so it is emptied before that member can
    // go away and before a later Sum counts the piece again.
    InventoryManager::instance().equipItems.clear();
    return totals;
  }

  Item_info row;
  Item piece;
};

TEST_F(AbilityTotals, ABareCharacterIsSavedKindByKind) {
  // No SetAll comes before this line, so entering the game must already have filled the totals.
  EXPECT_EQ(Totals(), Bare());
  EXPECT_EQ(Sum(), Data().currentCharacter().abilitys);
  for (int kind = 0; kind < std::ssize(Bare()); ++kind)
    EXPECT_EQ(storage::Load<std::int64_t>(Data().abilitySaveFile, fmt::format("Ability_{}", kind)),
              Bare()[kind]);
}

TEST_F(AbilityTotals, APieceAddsEveryOneOfItsPartsAndSkipsCodesOutsideTheirTables) {
  MakePiece();
  // 1001 x 1.75 = 1751 and 400 of the magic grant, on top of 100; then the property's 25 %.
  const game::Totals expected = Bare({{공격력, 2813}, {치명확률, 50 + 17 + 30}, {흡혈, 7}});
  // Each per-mille part falls just short of its round value, because 0.005 is a float.
  const CombatPowerManager::ItemParts parts{3536, 8839, 1060, 800, 247};
  EXPECT_EQ(SumWearingPiece(), expected);
  // The first part is 2 x 1751 + 2 x 17 = 3536, and the per-mille parts are taken from it: the
  // property gives 250 x 2 x 0.005 x 3536 = 8840, which ends as 8839. The grant of 400 is flat and
  // gives 800.
  EXPECT_EQ(CombatPowerManager::GetItemCombatPower(piece), parts);
  EXPECT_EQ(PlayerController::instance().ability.all_ItemCombatPower, 3536 + 8839 + 1060 + 800 + 247);

  // None of these leads to a value: an option or an entry lies outside its table, and so does the
  // rune below. The real option and rune beside them must still count.
  piece.potencialOption.insert(piece.potencialOption.end(), {{22, 0}, {-1, 0}, {1, 7}});
  piece.rune.push_back(9999);
  EXPECT_EQ(SumWearingPiece(), expected);
  EXPECT_EQ(CombatPowerManager::GetItemCombatPower(piece), parts);
  // Property 99 has no row either, so the 25 % falls away and 100 + 1751 + 400 = 2251 remains.
  piece.property = 99;
  EXPECT_EQ(SumWearingPiece()[Code(공격력)], 2251);

  // A grant on a per-mille ability weighs in proportion to the base.
  std::swap(row.mainAbilitys[0], row.mainAbilitys[1]);
  EXPECT_EQ(CombatPowerManager::GetItemCombatPower(piece)[Code(ItemCombatPowerType::마력부여)], 141);
}

TEST_F(AbilityTotals, OnlyTheTopForceScrollGrowsTwentyfoldAndStrikesBosses) {
  MakePiece();
  row.part = ItemPart::포스스크롤;
  row.detailType = Detail_Type::포스스크롤;
  // The top grade adds 20 to the usual factor of 1.75: 1001 x 21.75 gives 21771, against 1751 for
  // the grade below it in this list.
  for (const auto& [grade, value, chance] :
       {std::tuple{ItemGrade::SSR, 1751, 0}, {ItemGrade::SSS, 21771, 3}}) {
    row.grade = grade;
    EXPECT_EQ(AbilityManager::instance().GetAbility(piece, 0), value);
    // Called for its side effect: the chance against bosses is kept in the player's ability and
    // not in the returned totals.
    SumWearingPiece();
    EXPECT_EQ(PlayerController::instance().ability.scrollSpecialBossDamageProbability, chance);
  }
}

TEST_F(AbilityTotals, ASetGivesOneLineForEachPieceFromTheSecondToTheFourth) {
  const SetOptionDB::SetOptions set{"", {{{슬로우, 1, 1000}, {슬로우, 10, 0}, {슬로우, 100, 0}}}};
  SetOptionDB::instance().mainSetOptions[0] = SetOptionDB::instance().mainSetOptions[1] = set;
  SetOptionDB::instance().propertySetOptions[0] = set;
  InventoryManager& inventory = InventoryManager::instance();
  // Entry 0 of the main counts is no set. Its four pieces must add nothing, although row 0 of the
  // table holds the same lines; the first case below, with a sum of 0, shows it.
  inventory.mainSetOptions[0].counts[0] = 4;
  for (const auto& [worn, bonus] : {std::pair{1, 0}, {2, 1}, {3, 11}, {4, 111}, {6, 111}}) {
    inventory.mainSetOptions[0].counts[1] = worn;
    EXPECT_EQ(Sum()[Code(슬로우)], bonus) << worn;
  }
  // Here entry 0 does count. The third number of a line grows with the index in the inventory's
  // list, so two pieces at index 3 give 1 + 3 x 1000 = 3001, on top of the 111 left from the loop.
  inventory.propertySetOptions[3].counts[0] = 2;
  EXPECT_EQ(Sum()[Code(슬로우)], 111 + 3001);
}

TEST_F(AbilityTotals, APetsSummonLinesCountOnlyWhileItIsOutAndStrayLinesNever) {
  PetOptionDB::instance().petOptions[1] = {"", Code(슬로우), {0, 0, 100}, {0, 0, 1}};
  PetManager::instance().PetAddWithCode(0);
  PetSlot& slot = *PetManager::instance().havePetList.at(0);
  // The pair {1, 2} picks entry 2 of option 1, which is worth 1 for owning the pet and 100 more
  // while it is out. The other pairs point outside the tables and must be skipped.
  slot.pet_Info->haveOptions = slot.pet_Info->spawnOptions = {{1, 2}, {1, 7}, {999, 0}, {-1, 0}};
  EXPECT_EQ(Sum(), Bare({{슬로우, 1}}));
  slot.spawning = true;
  EXPECT_EQ(Sum(), Bare({{슬로우, 101}}));
}

TEST_F(AbilityTotals, PassivesAreCutToWholeNumbersAndTheirManaIsARate) {
  auto& passives = SkillOperator::instance().skillAbilitys;
  // Each passive carries its own index, so one that lands in the wrong kind is noticed. Index 3
  // holds 3.9 and adds 3 to the 100 of attack; indices such as 6 and 9 must not show up in the
  // totals.
  for (int index = 0; index < std::ssize(passives); ++index)
    passives[index] = static_cast<float>(index) + 0.9f;
  EXPECT_EQ(Sum(), Bare({{경험치증가, 2},
                         {공격력, 103},
                         {회피율, 4},
                         {피해감소, 5},
                         {치명확률, 57},
                         {방어관통력, 8},
                         {슬로우, 11},
                         {일반마물데미지, 13},
                         {보스데미지, 14},
                         {흡혈, 16},
                         {마나, 1018},
                         {스킬데미지, 19},
                         {치명공격력, 1021}}));
}

TEST_F(AbilityTotals, BookAchievementsGuildAndCostumesRaiseRatesAndCollectionsTheBase) {
  Enemy researched;
  researched.completeOption = 100;
  const Collection collection{{공격력, 900}};
  // This list and the next one hold pointers to the locals above, which therefore have to live
  // until the last Sum.
  EnemyDB::instance().bookCompleteList = {&researched};
  CollectManager::instance().CompleteCollections = {&collection};
  AchivementDB::instance().achivementPoint = 50;
  MyGuildManager::instance().guildBenefitAbilitys = {{}, {.expValue = 7, .mainValue = 100}};
  MyGuildManager::instance().myGuildLevel = 1;
  Costume_info& costume = CostumeDB::instance().costumes_info[1];
  costume.have = true;
  costume.abilityType = 체력;
  costume.ability = 250;
  // The collection lifts the base of attack to 1000. Book 100, achievements 50 and guild 100 are
  // added before they multiply: 1000 x 1.25 = 1250, where chained rates would give 1270. The
  // costume adds 250 more for health alone: 3000 x 1.5 = 4500.
  EXPECT_EQ(Sum(), Bare({{공격력, 1250}, {체력, 4500}, {마나, 1250}, {경험치증가, 7}}));
}

TEST_F(AbilityTotals, FlatKindsRoundAsFloatsAndAttackIsNeverZero) {
  // One more than 2^24 is the first whole number that a float cannot hold, so defence loses the 1
  // while the per-mille kind below keeps it.
  Collection collection{{방어력, (1 << 24) + 1}};
  CollectManager::instance().CompleteCollections = {&collection};
  EXPECT_EQ(Sum()[Code(방어력)], 1 << 24);
  collection.ability.ability_Type = 슬로우;
  EXPECT_EQ(Sum()[Code(슬로우)], (1 << 24) + 1);
  // Attack would come to 100 - 100 = 0 here and is raised to 1.
  collection.ability = {공격력, -100};
  EXPECT_EQ(Sum()[Code(공격력)], 1);
}

TEST_F(AbilityTotals, ThemesCountFromGrowthLevelTwoUpToTheFirstLockedOne) {
  const auto grow = [](mapTheme& theme, int level, int conditionLevel, int value) {
    theme.level = level;
    theme.conditionLevel = conditionLevel;
    theme.fog_info[level] = {.ability_Type = 슬로우, .abilityValue = value};
  };
  std::vector<mapTheme>& themes = MapDB::instance().mapThemes;
  grow(themes[0], 1, 1, 1);
  grow(themes[1], 2, 1, 10);
  grow(themes[2], 2, 2, 100);
  grow(themes[3], 2, 1, 1000);
  grow(FOG_DB::instance().newTheme, 200, 1, 10000);
  // Theme 0 has only growth level 1, and theme 2 is locked at character level 1. That lock also
  // shuts out theme 3, whose own condition is met. The extra theme stands outside the chain, so 10
  // + 10000 remain; level 2 then adds 100 and 1000.
  EXPECT_EQ(Sum()[Code(슬로우)], 10010);
  Levels().level = 2;
  EXPECT_EQ(Sum()[Code(슬로우)], 11110);
}

TEST_F(AbilityTotals, SynergiesEndAtTheFirstThatIsOff) {
  ArtifactManager& manager = ArtifactManager::instance();
  manager.artifacts[0].AbilityType = 흡혈;
  manager.artifacts[0].growValue = 0.25f;
  manager.artifacts[0].level = 3;
  // Entry 0 is empty and does not end the list, but entry 2, which is off, does, so the 100 behind
  // it is not reached. Fractions are cut: 1.25 x 10 gives 12, and the artifact's 3 x 0.25 x 10
  // gives 7.
  manager.synergys = {{}, {슬로우, 1.25, 0, true}, {슬로우, 10, 0, false}, {슬로우, 100, 0, true}};
  EXPECT_EQ(Sum(), Bare({{흡혈, 7}, {슬로우, 12}}));
}

TEST_F(AbilityTotals, TalentsStatsAndStagesMultiplyBeyondThirtyTwoBits) {
  // Two of these multiplied make 10,000,000,000, well past the 2,147,483,647 of a 32-bit int, so
  // the products have to be taken in 64 bits.
  constexpr int kBig = 100'000;
  SkyForceBase& node = SkyForceManager::instance().skyForces[0];
  node.ability_type = 슬로우;
  node.level = node.abilityValue = kBig;
  StatusDB::instance().statAbilitys[0].abilitys = {{흡혈, kBig, kBig}};
  StatusManager::instance().status[0] = kBig;
  POG& line = POGManager::instance().pogs[0];
  line.ability_Type = 회피율;
  line.level = kBig;
  line.stageGrowValues[0] = kBig;
  EXPECT_EQ(Sum(), Bare({{슬로우, 10'000'000'000}, {흡혈, 20'000'000'000}, {회피율, 10'000'000'000}}));
  EXPECT_EQ(AbilityManager::instance().GetAbilitys(StatusManager::instance().status), Totals());
  // Asking with other stat points is a preview: it returns 0 here, and the stored total on the
  // next line is unchanged.
  EXPECT_EQ(AbilityManager::instance().GetAbilitys({})[Code(흡혈)], 0);
  EXPECT_EQ(Total(흡혈), 20'000'000'000);
}

TEST_F(AbilityTotals, HealthIsClampedToALowerMaximumAndNeverRaised) {
  const Ability& ability = PlayerController::instance().ability;
  // Minus 500 per mille halves the maximum to 1500 and pulls current health down with it. When the
  // maximum returns to 3000, health stays at 1500.
  AchivementDB::instance().achivementPoint = -500;
  SetAll();
  EXPECT_EQ(ability.currentHp, 1500);
  AchivementDB::instance().achivementPoint = 0;
  SetAll();
  EXPECT_EQ(std::pair(ability.currentHp, ability.maxHp), std::pair(1500L, 3000L));
}

TEST_F(AbilityTotals, CombatPowerScalesPerMilleKindsByTheMainValue) {
  // With a weight of 2 the main kinds give 2 x (100 + 50 + 1000 + 104) = 2508 and the kind with
  // code 0 gives 2 x 3 = 6.
  for (StandardValues& weight : StandardCP_DB::instance().standardValues) weight.value = 2;
  // The main value is 250: 2 x 100 x 0.00499... x 250 is just below 250.
  EXPECT_EQ(CombatPowerManager::GetCombatPower(game::Totals{3, 100, 50, 1000, 104, 0, 100}), 6 + 2508 + 249);
  // The same product before it is cut, which shows why the sum above has 249 and not 250.
  EXPECT_NEAR(CombatPowerManager::GetAbilityCombatPowerWithDouble(Code(치명확률), 250, 100), 249.9999944,
              1e-7);
}

// A new character is made with none, and the select screen reads the saved copy.
TEST_F(AbilityTotals, CombatPowerIsSavedFromTheFirstSumOnAndAnnouncedWhenItChanges) {
  const auto saved = [] { return storage::Load<std::int64_t>(Data().characterSaveFile, "CombatPower", 0); };
  EXPECT_GT(Power(), 0);
  EXPECT_EQ(saved(), Power());
  // A second sum with the same result must not announce anything.
  SetAll();
  EXPECT_EQ(saved(), Power());
  EXPECT_FALSE(game.Visible("combatPowerChange"));

  AchivementDB::instance().achivementPoint = 9000;
  SetAll();
  EXPECT_TRUE(game.Visible("combatPowerChange"));
  EXPECT_EQ(Data().currentCharacter().combatpower, Power());
  engine::Use<NumberStyle>().numberContractionLevel = 0;
  CombatPowerManager::instance().RefreshCombatPowerUI();
  EXPECT_EQ(game.Text("hud/status/combatPower/value"), GameSystem::Comma_Set(static_cast<double>(Power())));
}

// As a toast does, a banner that is showing opens again with each change, and stays its whole time after the
// last.
TEST_F(AbilityTotals, EachChangeOpensTheBannerAgain) {
  const auto frame = [this] { return game.Get("combatPowerChange/boader").alpha; };
  AchivementDB::instance().achivementPoint += 1000;
  SetAll();
  game.Wait(1);
  // The banner has to be fully open first; otherwise the lower alpha after the second change would
  // not prove that it opened again.
  ASSERT_EQ(frame(), 1);
  ASSERT_EQ(game.Get("combatPowerChange/textsTransform").scale, ui::Vec2(1));

  AchivementDB::instance().achivementPoint += 1000;
  SetAll();
  game.Step();
  EXPECT_LT(frame(), 1);
  // More than 3 s after the first change but only 2.6 s after the second, so the banner is still
  // up only if its time was started anew.
  game.Wait(2.6);
  EXPECT_TRUE(game.Visible("combatPowerChange"));
  EXPECT_THAT(game.Text("combatPowerChange/t_CombatPower"),
              testing::EndsWith(" " + GameSystem::TranslateNumber(static_cast<double>(Power()))));
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("combatPowerChange"));
}

TEST_F(AbilityTotals, ThePortraitOpensTheInfoWindowAlsoWhileThatIsClosing) {
  SkillOperator::instance().buffAbilitys[Code(SkillAbility::회피율)] = 12.5f;
  game.Tap("hud/status/level/portrait");
  const auto value = [this](Item_Ability_Type kind) {
    // The window's rows count from 0 and the abilities shown there from code 1.
    return game.Text(fmt::format("characterInfo/abilitys/{}/t_AbilityValue", Code(kind) - 1));
  };
  EXPECT_EQ(value(체력회복), "60");
  EXPECT_THAT(value(회피율), testing::EndsWith("<color=#5BD93D>(+12.5%)</color>"));

  game.Back();
  game.Tap("hud/status/level/portrait");
  // Long enough for the interrupted closing to have finished, had it gone on; the popup must be
  // fully back in place and opaque.
  game.Wait(1);
  EXPECT_TRUE(game.Reachable("characterInfo/close"));
  EXPECT_EQ(game.Get("characterInfo/popup").offset, ui::Vec2(0));
  EXPECT_EQ(game.Get("characterInfo/popup").alpha, 1);
  game.Tap("characterInfo/close");
  game.Wait(1);
  EXPECT_FALSE(game.Visible("characterInfo"));
}

}  // namespace
}  // namespace game
