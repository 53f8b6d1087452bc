/*
 * Checks the sheets for the row counts, codes, keys and cross-references that the game relies on.
 * Most tests walk the raw rows and look up the loaded record at the same index, so a broken rule
 * names its sheet and row. The helpers at the top check rising columns and walk recipes through
 * the misc item and rune tables. Other rules search the raw text of the charts, because they
 * concern the sheets as a whole.
 */
#include <set>

#include "content_check.h"
#include "game/tables/chart_store.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/shop/shop_db.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/floor_dbs.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"

// What the code takes for granted about the rows.
namespace game {
namespace {

using SheetContent = ContentTest;
using Recipe = std::vector<Making_Material>;

// Also the number of music codes; the FOG sheets run to one more than this.
constexpr int kThemes = 10;
constexpr int kDeepestRecipe = 7;

bool Holds(const std::vector<int>& codes, int code) { return std::ranges::count(codes, code) > 0; }

// Rows before firstRow are not looked at. Equal neighbours fail too: 0, 10, 10 is reported at the
// third row. A sheet too short to have firstRow throws instead of passing.
void CheckRising(std::string_view sheet, std::string_view column, int firstRow = 0) {
  const Sheet rows = CSVReader::Read(sheet);
  Require(rows.at(firstRow).Number(column) == 0, rows[firstRow], column, "must start at 0");
  for (int index = firstRow + 1; index < std::ssize(rows); ++index) {
    Require(rows[index].Number(column) > rows[index - 1].Number(column), rows[index], column, "must rise");
  }
}

// False for a cycle too.
bool EndsWithin(const Recipe& recipe, int steps) {
  // An empty recipe ends the walk, as the item is not crafted. With 1 step left, a recipe of
  // uncrafted materials passes, while a material with its own recipe is asked with 0 steps and
  // fails. A cycle uses up the steps in the same way, so the recursion always ends.
  if (recipe.empty()) return true;
  return steps > 0 && std::ranges::all_of(recipe, [steps](const Making_Material& material) {
           return EndsWithin(material.rune
                                 ? RuneDB::instance().runes_info.at(material.itemType).making_Recipe
                                 : EtcItemDB::instance().etcItems_info.at(material.itemType).making_Recipe,
                             steps - 1);
         });
}

// Works for each table whose records have a code and a making_Recipe.
template <class Records>
void CheckCodesAndRecipes(std::string_view sheet, const Records& records) {
  for (const SheetRow& row : CSVReader::Read(sheet)) {
    const auto& record = records.at(row.index());
    // Recipes name a material by its position in the table, so code and position must agree.
    Require(record.code == row.index(), row, "아이템 코드", "must be the row's index");
    std::set<int> used;
    for (const Making_Material& material : record.making_Recipe) {
      // Materials are compared by itemType alone, so a rune and a misc item with the same number
      // cannot share a recipe.
      Require(material.itemCount > 0 && used.insert(material.itemType).second, row, "제작",
              "each material once, with a count above 0");
      // A rune may have the same number as gold, since its number points into the rune table.
      Require(material.rune || material.itemType != Code(EtcItems::골드), row, "제작", "gold is no material");
    }
    Require(EndsWithin(record.making_Recipe, kDeepestRecipe), row, "제작", "a cycle, or too deep");
  }
}

TEST_F(SheetContent, SheetsHaveTheRowsThatTheCodeAddresses) {
  // Where a sheet has a row for each member of an enum, a missing row would leave the last member
  // without one, and an extra row would belong to no member.
  const std::pair<const char*, int> exactly[] = {{"DB/EtcItem_DB", kMemberCount<EtcItems>},
                                                 {"DB/StandardCP_DB", kMemberCount<Item_Ability_Type>},
                                                 {"DB/Potencial_DB", kMemberCount<Item_Ability_Type>},
                                                 {"DB/MainSet_DB", kMemberCount<item_Set_Type>},
                                                 {"DB/PropertySet_DB", kMemberCount<item_Property>},
                                                 {"DB/Achivement_DB", kMemberCount<AchivementCategorie>},
                                                 {"DB/DailyMission_DB", kMemberCount<DailyMissionType>},
                                                 {"DB/Status_DB", 6}};
  for (const auto& [sheet, rows] : exactly) EXPECT_EQ(std::ssize(CSVReader::Read(sheet)), rows) << sheet;
  // These are counts, not last indexes: 301 rows reach index 300.
  const std::pair<const char*, int> atLeast[] = {{"DB/Exp_DB", 301},         {"DB/Boss_DB", 8},
                                                 {"DB/PetOption_DB", 2},     {"DB/SamuraiSkill_DB", 28},
                                                 {"DB/AssasinSkill_DB", 28}, {"DB/MagicianSkill_DB", 28},
                                                 {"DB/HunterSkill_DB", 28}};
  for (const auto& [sheet, rows] : atLeast) EXPECT_GE(std::ssize(CSVReader::Read(sheet)), rows) << sheet;

  CheckRising("DB/Exp_DB", "필요 경험치");
  CheckRising("DB/GuildExp_DB", "필요 경험치");
  // Runs from 1 to 11, one sheet more than there are themes.
  for (int number = 1; number <= kThemes + 1; ++number) {
    const std::string sheet = fmt::format("DB/FOG_{}_DB", number);
    EXPECT_EQ(CSVReader::Read(sheet).size(), 201u) << sheet;
    // Row 0 is left out, so the 200 rows from index 1 on must start at 0 and rise.
    CheckRising(sheet, "경험치", 1);
  }
}

TEST_F(SheetContent, NoTwoRowsShareASaveKey) {
  // Linked products share their limit on purpose, so that column is not among these.
  constexpr std::string_view kColumns[] = {"저장 키",        "카운트 저장 키",    "값 저장 키",
                                           "상태 저장 키",   "값 세이브 키",      "레벨 세이브 키",
                                           "시간 세이브 키", "소환 옵션 저장 키", "보유 옵션 저장 키"};
  // One set for all sheets and columns, so a key may not return in another sheet, nor in another
  // column of the same row.
  std::set<std::string> keys;
  for (const auto& [sheet, csv] : ChartStore::instance().charts) {
    for (const SheetRow& row : CSVReader::Read(sheet)) {
      for (const std::string_view column : kColumns) {
        // Sheets lack most of these columns. The level key is exempt because the level milestones
        // share it.
        if (!row.Has(column) || row.Text(column) == Achivement::kLevelKey) continue;
        Require(keys.insert(row.Text(column)).second, row, column, "another row saves under this key");
      }
    }
  }
}

TEST_F(SheetContent, ItemsCanBeCraftedPromotedAndDrawn) {
  const ItemDB& table = ItemDB::instance();
  CheckCodesAndRecipes("DB/Item_DB", table.items_info);
  CheckCodesAndRecipes("DB/EtcItem_DB", EtcItemDB::instance().etcItems_info);
  CheckCodesAndRecipes("DB/Rune_DB", RuneDB::instance().runes_info);

  for (const SheetRow& row : CSVReader::Read("DB/Item_DB")) {
    const Item_info& item = table.items_info.at(row.index());
    // 0 stands for no promotion, so row 0 cannot be the target of one.
    if (item.upgradeCode == 0) continue;
    // The promoted piece may differ in grade only by one step, and must keep its part, its place
    // in the series, its look detail and its number of main abilities.
    const auto followsOn = [&item](const Item_info& next) {
      return Code(next.grade) == Code(item.grade) + 1 && next.part == item.part &&
             next.gradeCode == item.gradeCode && next.lookDetailCode == item.lookDetailCode &&
             next.mainAbilitys.size() == item.mainAbilitys.size();
    };
    // The range check comes first, because followsOn needs an existing row.
    Require(IsRowOf(table.items_info, item.upgradeCode) && followsOn(table.items_info[item.upgradeCode]), row,
            "승급 아이템 코드", "must be the same piece, one grade higher");
  }

  const Sheet rows = CSVReader::Read("DB/Item_DB");
  for (const auto* lists :
       {&table.g_Katanas, &table.g_Daggers, &table.g_Staff, &table.g_bow, &table.g_Armors, &table.g_Pants,
        &table.g_Gloves, &table.g_Boots, &table.g_Necks, &table.g_Rings}) {
    for (const GradeWithList& grade : *lists) {
      EXPECT_FALSE(grade.items.empty()) << "a family has no piece of grade " << grade.name;
      for (int position = 0; position < std::ssize(grade.items); ++position) {
        const Item_info& item = *grade.items[position];
        // If a series starts at code 120, position 2 must have code 122 and gradeCode 2. Using the
        // code as a row number relies on the check of codes at the top of this test.
        Require(item.gradeCode == position && item.code == grade.items[0]->code + position,
                rows.at(item.code), "등급 코드", "a series is consecutive rows, counted from 0");
      }
    }
  }

  // The order matters: each key's position is the row of its currency in the misc item sheet.
  const std::vector<std::string> currencyKeys{"Gold",        "Diamond",    "SkillPoint",
                                              "SkyStone",    "GuildPoint", "GuildToken",
                                              "GuildOrders", "ArenaPoint", "Mileage"};
  for (const SheetRow& row : CSVReader::Read("DB/EtcItem_DB")) {
    const bool isCurrency = IsRowOf(currencyKeys, row.index());
    // Comparing two truths checks both directions: a currency outside the first nine rows fails,
    // and so does another type within them.
    Require(isCurrency == (row.Text("아이템 타입") == "재화"), row, "아이템 타입",
            "the first nine are the currencies");
    // The first condition also guards the index, as later rows have no entry in currencyKeys.
    Require(!isCurrency || row.Text("저장 키") == currencyKeys[row.index()], row, "저장 키",
            "not the wallet's key");
  }
}

TEST_F(SheetContent, MapsEnemiesNpcsAndPetsAgreeOnWhereThingsAre) {
  const MapDB& world = MapDB::instance();
  for (const SheetRow& row : CSVReader::Read("DB/Map_DB")) {
    const Map& map = world.maps.at(row.index());
    for (const int code : map.npcCodes)
      Require(IsRowOf(NpcDB::instance().npcs, code), row, "NPC", "no such NPC");
    for (const int code : map.enmeys) {
      Require(IsRowOf(EnemyDB::instance().enemys, code), row, "출몰 몬스터", "no such enemy");
    }
    // The range check guards the lookup. A map with enemies may not be its own town, since the
    // town must have none.
    Require(
        IsRowOf(world.maps, map.resurrectionTownCode) && world.maps[map.resurrectionTownCode].enmeys.empty(),
        row, "부활 마을", "must be a map without enemies");
    Require(map.bgmCode >= 0 && map.bgmCode < kThemes, row, "배경음악", "no such music");
  }
  for (const SheetRow& row : CSVReader::Read("DB/Enemy_DB")) {
    const Enemy& enemy = EnemyDB::instance().enemys.at(row.index());
    // Stays null for a code outside the table, so the next rule reports it and the theme rule is
    // skipped.
    const Map* home =
        IsRowOf(world.maps, enemy.autoMoveMapCode) ? &world.maps[enemy.autoMoveMapCode] : nullptr;
    // The link must hold from both sides: the enemy names the map, and the map lists the enemy.
    Require(home && Holds(home->enmeys, enemy.id), row, "자동이동 맵 코드", "it does not live on that map");
    Require(!home || home->themeCode == enemy.themeCode, row, "테마", "not the theme of its map");
    // Leaves room for the step up: a drop one grade below SSS can still become SSS.
    Require(enemy.dropItemGrade < ItemGrade::SSS, row, "드랍 장비 등급", "a lucky drop is one grade higher");
  }
  for (const SheetRow& row : CSVReader::Read("DB/Npc_DB")) {
    const int map = row.Int("자동이동 맵 코드");
    Require(IsRowOf(world.maps, map) && Holds(world.maps[map].npcCodes, row.index()), row, "자동이동 맵 코드",
            "it does not stand on that map");
  }

  // Must stop the test on failure, because the loop indexes the themes directly.
  ASSERT_EQ(std::ssize(world.mapThemes), kThemes);
  for (int code = 0; code < kThemes; ++code) {
    const mapTheme& theme = world.mapThemes[code];
    EXPECT_EQ(theme.theme_id, code);
    EXPECT_FALSE(theme.maps.empty() || theme.petList.empty()) << "theme " << code << " lacks maps or pets";
    // Code 0 passes first, which keeps the index from reaching -1. Equal levels fail, so each
    // theme opens later than the one before.
    EXPECT_TRUE(code == 0 || theme.conditionLevel > world.mapThemes[code - 1].conditionLevel)
        << "theme " << code;
  }
  for (const auto& grade : PetDB::instance().g_Pets) EXPECT_FALSE(grade.pets.empty()) << "a grade has no pet";
}

// The talent tree resets itself when the sky stones held and spent differ from the floors climbed.
TEST_F(SheetContent, EachSkyTowerFloorPaysOneSkyStoneAndNothingElseDoes) {
  for (const SheetRow& row : CSVReader::Read("DB/LimitTower_DB")) {
    const auto& floor = LimitTowerDB::instance().limitTowers.at(row.index());
    // With exactly one stone in the first reward and none in the second, 12 floors climbed mean 12
    // stones.
    Require(
        floor.reward_1 == Etcitem_Info{EtcItems::비상의돌, 1} && floor.reward_2.type != EtcItems::비상의돌,
        row, "보상_1", "must be the floor's one sky stone");
  }
  for (const auto& [sheet, csv] : ChartStore::instance().charts) {
    if (sheet == "DB/LimitTower_DB") continue;
    // Searches the raw text, so a payment is found in whichever column it stands. The last form
    // names the item by code: 3 is the row whose wallet key is SkyStone.
    for (const char* payment : {"비상의돌/", "비상의돌_", "아이템_3_"}) {
      EXPECT_EQ(csv.find(payment), std::string::npos) << sheet << " pays " << payment;
    }
  }
}

TEST_F(SheetContent, CountersBossesAndProductsAreWhereTheCodeLooksForThem) {
  for (const SheetRow& row : CSVReader::Read("DB/DailyMission_DB")) {
    const DailyMissionData& mission = DailyMissionDB::instance().dailymissions.at(row.index());
    Require(Code(mission.type) == row.index(), row, "미션 타입", "rows follow the order of the types");
  }
  for (const SheetRow& row : CSVReader::Read("DB/Achivement_DB")) {
    const Achivement& achivement = AchivementDB::instance().Achivements.at(row.index());
    const std::vector<std::int64_t>& goals = achivement.conditions;
    // adjacent_find looks for the first pair that does not rise, so reaching the end means
    // strictly rising goals; 10, 20, 20 is caught at the second pair.
    Require(!goals.empty() && std::ranges::adjacent_find(goals, std::greater_equal{}) == goals.end(), row,
            "조건_1", "needs goals, and they must rise");
    const std::string_view counter = NameOf(static_cast<AchivementCategorie>(row.index()));
    const bool showsLevel = counter.starts_with("레벨");
    // An equality of two truths, so a level milestone without the key fails, and so does another
    // counter with it.
    Require(showsLevel == (achivement.valueSaveKey == Achivement::kLevelKey), row, "값 세이브 키",
            "the level milestones, and only they, have the key Level");
    // The member's name holds the number: 레벨50 needs 50 as its first goal.
    Require(!showsLevel || counter == fmt::format("레벨{}", row.Int("조건_1")), row, "조건_1",
            "not this row's level");
  }

  std::vector<std::string> bosses, products;
  for (const auto& boss : BossMonsterDB::instance().bossMonsters) bosses.push_back(boss.localizeKey);
  // Further bosses are welcome; only a missing name fails.
  EXPECT_THAT(bosses, testing::IsSupersetOf({"루시퍼", "타락한 그랜드 마스터", "디스페리온", "벨그로스"}));
  for (const SheetRow& row : CSVReader::Read("DB/Shop_DB")) {
    const ProductInfo& product = ShopDB::instance().products.at(row.index());
    Require(!product.giveItem.empty(), row, "아이템", "every product gives at least one item");
    products.push_back(product.product_slug);
  }
  EXPECT_THAT(products,
              testing::IsSupersetOf({"aimodeupgrade", "aimodebooster", "material2x", "ad_removed"}));
  EXPECT_TRUE(std::ranges::any_of(CSVReader::Read("DB/Event_DB"), [](const SheetRow& row) {
    // Compares text, which follows time as long as the stored form begins with a four-digit year.
    // A start within 2026 is longer than "2026" and so sorts after it and fails, while an end
    // within 2090 passes.
    return row.Text("이벤트 시작 시간") < "2026" && row.Text("이벤트 종료 시간") > "2090";
  })) << "one event must always run";
}

}  // namespace
}  // namespace game
