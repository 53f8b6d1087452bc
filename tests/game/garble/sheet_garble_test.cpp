// Garbled sheets: a bad cell or row fails the load of its table with an error that names the sheet, and the
// game goes on without crashing.
#include <fmt/core.h>

#include "game/characters/totals/totals.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/spawner.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/tables/chart_store.h"
#include "game/tables/csv_reader.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/sheet_row.h"
#include "game/tables/world/enemy.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/npcs/npc_controller.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"
#include "support/garble.h"
#include "support/tables_test.h"

namespace game {
namespace {

using support::GarbleCases;
using support::Garbler;
using GarbledSheets = support::TablesTest;

// "DB/Item_DB" is named in errors as "Item_DB".
std::string SheetName(const std::string& key) { return key.substr(key.find('/') + 1); }

// The reader alone, on every sheet: a garbled row reads or is a `SheetError` that names the sheet.
TEST_F(GarbledSheets, TheReaderNamesTheSheetOfEveryFault) {
  const auto charts = ChartStore::instance().charts;
  std::vector<std::string> keys;
  for (const auto& [key, sheet] : charts) keys.push_back(key);
  const int cases = GarbleCases(3000);
  int refused = 0;
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    const std::string& key = garbler.Pick(keys);
    std::vector<std::string> lines = text::Split(charts.at(key), '\n');
    std::string& line = lines[garbler.Below(static_cast<int>(lines.size()))];
    line = garbler.Garble(line);
    try {
      CSVReader::Parse(key, text::Join(lines, "\n"));
    } catch (const SheetError& error) {
      ++refused;
      EXPECT_THAT(error.what(), testing::HasSubstr(SheetName(key))) << "seed " << seed;
    }
    if (HasFailure()) FAIL() << "seed " << seed << ", " << key << ": " << line;
  }
  std::printf("%d of %d garbled sheets refused by the reader\n", refused, cases);
}

// The whole load, as the main scene does it: the first fault names the garbled sheet and its row. What a
// table left empty after it may fail more, but each fault names a sheet, and the first map's load ends.
TEST_F(GarbledSheets, EveryTableNamesTheSheetAndRowOfItsFault) {
  std::map<std::string, std::string, std::less<>>& charts = ChartStore::instance().charts;
  const auto pristine = charts;
  std::vector<std::string> keys;
  for (const auto& [key, sheet] : charts) keys.push_back(key);
  const int cases = GarbleCases(100);
  int faulted = 0;
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    charts = pristine;
    const std::string& key = garbler.Pick(keys);
    std::vector<std::string> lines = text::Split(charts.at(key), '\n');
    // The header stays whole: a garbled header is one missing column in every row.
    const int row = 1 + garbler.Below(static_cast<int>(lines.size()) - 1);
    lines[row] = garbler.Garble(lines[row]);
    charts[key] = text::Join(lines, "\n");
    game.LoadMainScene();
    game.Wait(1);
    const std::vector<std::string> faults = TakeFaults();
    if (!faults.empty()) {
      ++faulted;
      EXPECT_THAT(faults.front(),
                  testing::AllOf(testing::HasSubstr(SheetName(key)), testing::HasSubstr("row")));
      EXPECT_THAT(faults, testing::Each(testing::StartsWith("DB/")));
    }
    EXPECT_FALSE(MapManager::instance().isMapLoading);
    if (HasFailure()) FAIL() << "seed " << seed << ", " << key << " row " << row - 1 << ": " << lines[row];
  }
  charts = pristine;
  std::printf("%d of %d garbled sheets failed a table\n", faulted, cases);
}

// Found by the garbling: a row cut to nothing is dropped, and in a table that is found by place every later
// row then stood one place before its code. That failed a reader of the table without a name, or, among
// equipment and misc items, quietly turned a saved piece or a price into another item.
TEST_F(GarbledSheets, ALostRowOfATableFoundByPlaceIsNamed) {
  const auto pristine = ChartStore::instance().charts;
  for (const auto& [key, row, column] :
       {std::tuple{"DB/Rune_DB", 25, "아이템 코드"}, std::tuple{"DB/StandardCP_DB", 17, "능력치 타입"},
        std::tuple{"DB/Item_DB", 25, "아이템 코드"}, std::tuple{"DB/EtcItem_DB", 25, "아이템 코드"}}) {
    ChartStore::instance().charts = pristine;
    std::string& sheet = ChartStore::instance().charts.at(key);
    std::vector<std::string> lines = text::Split(sheet, '\n');
    lines.at(row + 1).clear();
    sheet = text::Join(lines, "\n");
    game.LoadMainScene();
    game.Wait(1);
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_FALSE(faults.empty()) << key;
    EXPECT_THAT(faults.front(),
                testing::HasSubstr(fmt::format("{}, row {}, column \"{}\"", key, row, column)));
  }
  ChartStore::instance().charts = pristine;
}

// Found by the garbling: the tables of one row for each member of an enumeration keep that many rows, so
// that a row lost at the end, or one more after it, fails the table by name and nothing reads past its end.
TEST_F(GarbledSheets, ATableOfARowForEachMemberKeepsItsLength) {
  const auto pristine = ChartStore::instance().charts;
  for (const auto& [key, extra, fault] :
       {std::tuple{"DB/EtcItem_DB", false, "DB/EtcItem_DB, row 147: the row is missing"},
        std::tuple{"DB/StandardCP_DB", false, "DB/StandardCP_DB, row 21: the row is missing"},
        std::tuple{"DB/Status_DB", true, "DB/Status_DB, row 6: the table has only 6 rows"}}) {
    SCOPED_TRACE(key);
    ChartStore::instance().charts = pristine;
    std::string& sheet = ChartStore::instance().charts.at(key);
    std::vector<std::string> lines = text::Split(sheet, '\n');
    if (lines.back().empty()) lines.pop_back();
    if (extra) {
      lines.push_back(lines.back());
    } else {
      lines.pop_back();
    }
    sheet = text::Join(lines, "\n");
    game.EnterMainScene();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(fault));
  }
  EXPECT_EQ(EtcItemDB::instance().etcItems_info.size(), kMemberCount<EtcItems>);
  EXPECT_EQ(StatusDB::instance().statAbilitys.size(), kMemberCount<Status_Type>);
  ChartStore::instance().charts = pristine;
}

bool Placed(int enemyCode) {
  return std::ranges::any_of(Spawner::instance().EnemyList, [enemyCode](const auto& enemy) {
    return enemy && enemy->info->id == enemyCode;
  });
}

// A cell that refers to what is not there: another table's row, a scene or a model. The one entry is left out
// with a console line, or the cell is a fault; either names the sheet and the row, and the field loads and
// can be played.
TEST_F(GarbledSheets, AReferenceToWhatIsNotThereIsNamedAndTheFieldStillLoads) {
  struct Case {
    std::string sheet;
    int row;
    std::string column, cell;
    int savedMap;
    // In a fault, or else in a console line.
    std::string named;
    bool fault;
    std::function<void()> outcome;
  };
  const auto pristine = ChartStore::instance().charts;
  const std::vector<Case> cases = {
      {"DB/Enemy_DB", 0, "프리팹 경로", "Enemy_lost", 1,
       "DB/Map_DB, row 1, column \"출몰 몬스터\": enemy 0 has no model", false,
       [] {
         EXPECT_FALSE(Placed(0));
         EXPECT_TRUE(Placed(1));
       }},
      {"DB/Map_DB", 1, "출몰 몬스터", "_0_999", 1,
       "DB/Map_DB, row 1, column \"출몰 몬스터\": there is no enemy 999", false,
       [] { EXPECT_TRUE(Placed(0)); }},
      {"DB/Map_DB", 0, "NPC", "_0_1_2_7", 0,
       "DB/Map_DB, row 0, column \"NPC\": Field_0 has no standing point for NPC 7", false,
       [] {
         EXPECT_FALSE(NpcDB::instance().npcs.at(7).npcController);
         EXPECT_TRUE(NpcDB::instance().npcs.at(2).npcController);
       }},
      {"DB/Map_DB", 0, "NPC", "_0_1_2_400", 0, "DB/Map_DB, row 0, column \"NPC\": there is no NPC 400", false,
       [] {
         EXPECT_EQ(MapDB::instance().maps.at(0).npcCodes, (std::vector{0, 1, 2}));
       }},
      {"DB/MainQuest_DB", 0, "의뢰 NPC", "999", 0,
       "DB/MainQuest_DB, row 0, column \"의뢰 NPC\": there is no NPC 999", false,
       [this] {
         EXPECT_EQ(MainQuestDB::instance().mainQuestList.at(0).requestNpcCode, kNoNpc);
         // Offered on the spot, as a quest without an NPC is.
         EXPECT_TRUE(game.Visible("dialogue"));
         game.Back();
       }},
      {"DB/Map_DB", 0, "배경음악", "99", 0, "DB/Map_DB, row 0, column \"배경음악\": there is no such music",
       false, [] {}},
      // The saved map cannot be entered: the first one is loaded in its place.
      {"DB/Map_DB", 1, "씬 이름", "Field_lost", 1,
       "DB/Map_DB, row 1, column \"씬 이름\": there is no map scene \"Field_lost\"", true,
       [this] {
         EXPECT_EQ(LastToast(), Localize("Map_115"));
         EXPECT_EQ(MapManager::instance().currentMapCode, 0);
       }},
      {"DB/SamuraiSkill_DB", 9, "전직", "-1", 0,
       "DB/SamuraiSkill_DB, row 9, column \"전직\": there is no such class grade", true, [] {}},
  };
  for (const Case& garbled : cases) {
    SCOPED_TRACE(garbled.sheet + " " + garbled.column + " " + garbled.cell);
    ChartStore::instance().charts = pristine;
    SetCell(garbled.sheet, garbled.row, garbled.column, garbled.cell);
    storage::Save(data().characterSaveFile, "CurrentMap", garbled.savedMap);
    const std::size_t linesBefore = game.log().size();
    game.LoadMainScene();
    game.WaitForMap();

    const std::vector<std::string> faults = TakeFaults();
    const std::vector<std::string> lines(game.log().begin() + linesBefore, game.log().end());
    if (garbled.fault) {
      EXPECT_THAT(faults, testing::ElementsAre(testing::HasSubstr(garbled.named)));
    } else {
      EXPECT_THAT(faults, testing::IsEmpty());
      EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(garbled.named)));
    }
    EXPECT_TRUE(MapManager::instance().mapLoadDone);
    garbled.outcome();
    EXPECT_TRUE(game.Reachable("hud/map/open"));
  }
  ChartStore::instance().charts = pristine;
}

// An NPC whose row sends the character to a map on which it does not stand: the walk to it ends there.
TEST_F(GarbledSheets, AWalkToAnNpcWhoseRowNamesAnotherMapEndsOnThatMap) {
  SetCell("DB/Npc_DB", 5, "자동이동 맵 코드", "0");
  SetCell("DB/MainQuest_DB", 0, "의뢰 NPC", "5");
  game.EnterMainScene();
  game.Tap("hud/quests/main");
  EXPECT_FALSE(QuestManager::instance().autoMove);
  EXPECT_EQ(MapManager::instance().currentMapCode, 0);
  EXPECT_THAT(game.log(),
              testing::Contains(testing::HasSubstr(
                  "DB/Npc_DB, row 5, column \"자동이동 맵 코드\": the NPC does not stand on map 0")));
}

// Whatever else fails while a map loads, the load ends: the screen is uncovered and the next change can
// begin.
TEST_F(GarbledSheets, AFaultWhileAMapLoadsStillEndsTheLoad) {
  game.EnterMainScene();
  // Past the check of the table's load: the quest scan on arrival fails.
  MainQuestDB::instance().mainQuestList.at(0).requestNpcCode = 999;
  ASSERT_TRUE(MapManager::instance().MapChangeWithCode(1));
  game.WaitForMap();
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("999")));
  EXPECT_EQ(MapManager::instance().currentMapCode, 1);
  EXPECT_TRUE(game.Reachable("hud/map/open"));
  MainQuestDB::instance().mainQuestList.at(0).requestNpcCode = 0;
  EXPECT_TRUE(MapManager::instance().MapChangeWithCode(0));
  game.WaitForMap();
}

}  // namespace
}  // namespace game
