/*
 * Checks the tables behind the world and the player's progress: enemies, tower floors, dungeons,
 * maps, quests, missions, achievements, bosses and experience. Each test prepares sheet cells and
 * save keys, enters the main scene so that the tables load, and compares the rows. Several tables
 * are built from others: floors and dungeons copy enemies, and maps and themes are joined, so an
 * edit in one sheet is often checked through another table. Numbers are chosen so that cutting,
 * overflow or a swapped index would change the result.
 */
#include <limits>

#include "game/progression/quests/quest_manager.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/progress/quest_dbs.h"
#include "game/tables/world/boss_monster_db.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/floor_dbs.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"
#include "platform/storage/storage.h"
#include "support/tables_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class WorldTables : public support::TablesTest {
 protected:
  // Writes several cells of one row. Like SetCell, it must run before EnterMainScene, because the
  // loaded rows do not follow later edits.
  static void SetCells(const std::string& key, int row, const std::map<std::string, std::string>& cells) {
    for (const auto& [column, cell] : cells) SetCell(key, row, column, cell);
  }
};

TEST_F(WorldTables, EnemiesComeWithTheirResearch) {
  // The health cell may have a fraction, which is cut and not rounded: 12345.9 becomes 12345.
  SetCells("DB/Enemy_DB", 0, {{"최대 체력", "12345.9"}, {"사거리", "2"}});
  storage::Save(data().monsterbookSaveFile, "kill_count1", 77);
  // Enemy 17 has 5 saved kills but has also handed out its survey reward. The reward counts as
  // proof of finished research, so the load raises the kills to 20000.
  storage::Save(data().monsterbookSaveFile, "kill_count17", 5);
  storage::Save(data().monsterbookSaveFile, "Survey_Reward17", true);
  game.EnterMainScene();
  EnemyDB& table = EnemyDB::instance();

  EXPECT_EQ(table.enemys[0].maxHealth, 12345);
  EXPECT_EQ(table.enemys[0].attackRange, 2);
  EXPECT_EQ(table.enemys[0].kill_Count, 0);
  EXPECT_EQ(table.enemys[1].kill_Count, 77);
  EXPECT_EQ(table.enemys[17].kill_Count, 20000);
  table.BookCompleteCheck(17);
  // The list holds pointers to the rows of the table, not copies.
  EXPECT_THAT(table.bookCompleteList, ElementsAre(&table.enemys[17]));

  Enemy copy = table.enemys[1];
  // Copy takes over what the enemy is, such as id and health, and leaves the research of the
  // target alone: the 77 kills stay, and so do the reward flag, theme and completion option.
  copy.Copy(table.enemys[17]);
  EXPECT_EQ(copy.id, 17);
  EXPECT_EQ(copy.maxHealth, table.enemys[17].maxHealth);
  EXPECT_EQ(std::tie(copy.kill_Count, copy.survey_Reward, copy.themeCode, copy.completeOption),
            std::make_tuple(77, false, 0, table.enemys[1].completeOption));
}

TEST_F(WorldTables, FloorsScaleTheEnemyOfTheirRowAndBossesScaleThatAgain) {
  // Odd values make every product with 1.5 end in a half, so that it shows where the result is
  // cut.
  SetCells("DB/Enemy_DB", 1, {{"최대 체력", "1001"}, {"공격력", "101"}, {"방어력", "11"}});
  // Both towers get the same cells, because their rows are expected to scale by the same rule.
  for (const char* tower : {"DB/LimitTower_DB", "DB/ChoiceTower_DB"}) {
    SetCells(tower, 1,
             {{"체력 배 수", "1.5"},
              {"공격력 배 수", "1.5"},
              {"방어력 배 수", "1.5"},
              {"보스 체력 배 수", "10"},
              {"보스 공격력 배 수", "2"},
              {"보스 방어력 배 수", "4"},
              {"보상_1", "다이아/ 100 "}});
  }
  SetCells("DB/Dungeon_DB", 1,
           {{"체력 배 수", "3"}, {"보스 체력 배 수", "10"}, {"보상_1", "없음"}, {"경험치", "2.5"}});
  SetCell("DB/ExpDungeon_DB", 0, "적 코드", "1");
  // 11 * 2,000,000,000 is 22,000,000,000, which needs 64 bits. The boss multiplies that again and
  // passes even the 64-bit range, so its defence must stop at the largest value instead of
  // wrapping to a negative one.
  SetCell("DB/Enemy_DB", 2, "방어력", "11");
  SetCells("DB/Dungeon_DB", 2, {{"방어력 배 수", "2000000000"}, {"보스 방어력 배 수", "2000000000"}});
  game.EnterMainScene();
  const auto strength = [](const Enemy& enemy) {
    return std::tuple(enemy.maxHealth, enemy.damage, enemy.def);
  };

  const auto& floors = LimitTowerDB::instance().limitTowers;
  EXPECT_EQ(floors.at(1).name, "1층");
  // Health keeps its fraction, 1001 * 1.5 = 1501.5, while attack is cut from 151.5 to 151 and
  // defence from 16.5 to 16.
  EXPECT_EQ(strength(floors[1].enemy_info), std::tuple(1501.5, 151, 16));
  // The boss is scaled from the floor's enemy after cutting: 16 * 4 = 64, where the uncut 16.5
  // would have given 66.
  EXPECT_EQ(strength(floors[1].boss_info), std::tuple(15015, 302, 64));
  EXPECT_EQ(floors[1].reward_1, (Etcitem_Info{EtcItems::다이아, 100}));
  EXPECT_EQ(strength(ChoiceTowerDB::instance().choiceTowers.at(1).boss_info), strength(floors[1].boss_info));
  const int last = EnemyDB::instance().enemys.back().id;
  // Floors beyond the end of the enemy table do not fail but stay at one enemy, the last but one.
  // Floor `last` gets it too, although an enemy with that id exists.
  for (const int floor : {last - 1, last, last + 1}) EXPECT_EQ(floors.at(floor).enemy_info.id, last - 1);

  const DungeonDB::Dungeon& stage = DungeonDB::instance().dungeons.at(1);
  EXPECT_EQ(stage.name, "1단계");
  // 1001 * 3 * 10, again the enemy's multiple first and the boss's on top.
  EXPECT_EQ(stage.boss_info.maxHealth, 30030);
  // "없음" leaves the reward at its default value.
  EXPECT_EQ(stage.reward_1, Etcitem_Info{});
  EXPECT_EQ(stage.exp, 2);
  const DungeonDB::Dungeon& strong = DungeonDB::instance().dungeons.at(2);
  EXPECT_EQ(strong.enemy_info.def, 22'000'000'000);
  EXPECT_EQ(strong.boss_info.def, std::numeric_limits<std::int64_t>::max());

  // The training dummy takes its strength unscaled from the enemy of its code and replaces the
  // name and the prefab.
  const Enemy& dummy = ExpDungeonDB::instance().expDungeons.at(0).enemy_info;
  EXPECT_EQ(dummy.name, "훈련용 더미");
  EXPECT_EQ(dummy.enemyPrefab, "TrainingDummy");
  EXPECT_EQ(strength(dummy), std::tuple(1001, 101, 11));
}

TEST_F(WorldTables, MapsJoinTheirThemesWhichComeWithEggsAndGrowth) {
  // The first number of the NPC cell is not a code: "9_4_ 5" gives 4 and 5. A space before a
  // number does no harm.
  SetCells("DB/Map_DB", 1, {{"NPC", "9_4_ 5"}, {"출몰 몬스터", "없음"}, {"맵 테마", "2"}});
  // Sheets are numbered from 1 and themes from 0, so FOG_1_DB belongs to theme 0. FOG_11_DB
  // belongs to the extra theme, which lives outside mapThemes and is saved under index 10.
  SetCell("DB/FOG_1_DB", 3, "능력치", "111");
  SetCell("DB/FOG_11_DB", 3, "능력치", "222");
  storage::Save(data().petSaveFile, "Egg_2", 4);
  storage::Save(data().characterSubSaveFile, "FOG_0_Level", 7);
  storage::Save(data().characterSubSaveFile, "FOG_10_Exp", std::int64_t{5'000'000'000});
  game.EnterMainScene();
  MapDB& table = MapDB::instance();
  const mapTheme& extra = FOG_DB::instance().newTheme;

  EXPECT_THAT(table.maps[1].npcCodes, ElementsAre(4, 5));
  EXPECT_TRUE(table.maps[1].enmeys.empty());
  // A theme points at the rows of MapDB, so `maps` must keep its place in memory after the two
  // have been joined.
  EXPECT_EQ(table.mapThemes[2].maps.at(0), &table.maps[1]);
  EXPECT_EQ(table.mapThemes[2].eggCount, 4);
  EXPECT_EQ(table.mapThemes[0].name, "햇살 초원");
  EXPECT_EQ(table.mapThemes[0].level, 7);
  // A theme without a saved level starts at 1, not at 0.
  EXPECT_EQ(table.mapThemes[1].level, 1);
  EXPECT_EQ(table.mapThemes[0].fog_info.at(3).abilityValue, 111);
  EXPECT_EQ(extra.fog_info.at(3).abilityValue, 222);
  EXPECT_EQ(extra.exp, 5'000'000'000);
  EXPECT_THAT(NpcDB::instance().npcs[0].greetings, SizeIs(2));
}

TEST_F(WorldTables, QuestsComeWithTheirProgress) {
  // A key that no text has stands for itself, which shows where each sheet splits.
  SetCells("DB/MainQuest_DB", 0,
           {{"퀘스트 이름", "title"},
            {"의뢰 대화 내용", "one_two"},
            {"진행 중 대화", "Modak_Name"},
            {"보상 대화 내용", "없음"},
            {"경험치", "1500.7"},
            {"보상", "아이템_12_5/2_0_3"}});
  SetCell("DB/SubQuest_DB", 0, "진행 중 대화", "Modak_Name");
  const std::string& file = data().frequentSaveFile;
  // One number stands for the progress of the whole chain: quests before 5 are cleared and 5 is
  // the current one.
  storage::Save(file, "currentMainQuest", 5);
  // The side quests each have a state of their own. 3 means cleared, and the states 1 and 2 put a
  // quest on the manager's list; quest 0 has no key and stays off it.
  storage::Save(file, "subQuest_1", 2);
  storage::Save(file, "subQuest_2", 3);
  storage::Save(file, "subQuest_3", 1);
  storage::Save(file, "subQuestCount_3", 4);
  game.EnterMainScene();

  const std::vector<Quest>& chain = MainQuestDB::instance().mainQuestList;
  // The number before the title is the row counted from 1.
  EXPECT_EQ(chain[0].name, "1.title");
  EXPECT_THAT(chain[0].requestTalkList, ElementsAre("one", "two"));
  EXPECT_THAT(chain[0].ingTalkList, ElementsAre("모닥이"));
  EXPECT_TRUE(chain[0].rewardTalkList.empty());
  EXPECT_EQ(chain[0].rewardExp, 1500);
  EXPECT_THAT(chain[0].reward,
              ElementsAre(Reward{Reward_Type::아이템, 12, 5}, Reward{Reward_Type::스킬포인트, 0, 3}));
  EXPECT_EQ(chain[4].questStatus, QuestStatus::클리어);
  EXPECT_EQ(chain[5].questStatus, QuestStatus::퀘스트);

  std::vector<Quest>& sides = SubQuestDB::instance().subQuestList;
  EXPECT_THAT(sides[0].ingTalkList, ElementsAre("Modak", "Name"));
  EXPECT_EQ(sides[2].questStatus, QuestStatus::클리어);
  EXPECT_EQ(sides[3].questCount, 4);
  EXPECT_THAT(QuestManager::instance().onSubQuestList, ElementsAre(&sides[1], &sides[3]));
}

TEST_F(WorldTables, MissionsAchievementsAndBossesComeWithTheirProgress) {
  SetCells("DB/Achivement_DB", 0,
           {{"조건_1", "10"}, {"조건_2", "50.5"}, {"조건_3", "1e10"}, {"조건_4", "0"}});
  // The ID differs from the row on purpose. The progress keys below end in the row number 1, and
  // mission 30 still finds them.
  SetCells("DB/DailyMission_DB", 1, {{"ID", "30"}, {"보상", "다이아_ 50"}});
  storage::Save(data().achivementSaveFile, "AchivementPoint", std::int64_t{12});
  storage::Save(data().achivementSaveFile, "AchivementValue_0", std::int64_t{60});
  storage::Save(data().achivementSaveFile, "AchivementLevel_0", 2);
  // A plain "Level" key in the same file must not be taken for the value of the level achievement.
  storage::Save(data().achivementSaveFile, "Level", std::int64_t{99});
  storage::Save(data().playrecordSaveFile, "DailyMissionValue_1", 2);
  storage::Save(data().playrecordSaveFile, "DailyMissionReward_1", 1);
  storage::Save(data().playrecordSaveFile, "BossClear_1", true);
  game.EnterMainScene();

  const AchivementDB& table = AchivementDB::instance();
  EXPECT_EQ(table.achivementPoint, 12);
  EXPECT_THAT(table.Achivements[0].conditions, ElementsAre(10, 50, 10'000'000'000));
  EXPECT_THAT(table.Achivements[1].conditions, SizeIs(10));
  EXPECT_EQ(table.Achivements[0].value, 60);
  EXPECT_EQ(table.Achivements[0].level, 2);
  EXPECT_NE(table.Achivements[Code(AchivementCategorie::레벨10)].value, 99);

  const std::vector<DailyMissionData>& missions = DailyMissionDB::instance().dailymissions;
  EXPECT_EQ(missions[1].id, 30);
  EXPECT_EQ(missions[1].reward, (Etcitem_Info{EtcItems::다이아, 50}));
  EXPECT_EQ(missions[1].value, 2);
  EXPECT_TRUE(missions[1].provideReward);
  EXPECT_FALSE(missions[2].provideReward);

  EXPECT_FALSE(BossMonsterDB::instance().bossMonsters[0].clear);
  EXPECT_TRUE(BossMonsterDB::instance().bossMonsters[1].clear);
}

TEST_F(WorldTables, ExperienceExceeds32BitsAndAStatEndsAtItsFirstGap) {
  // Twelve thousand million does not fit 32 bits, so a narrower type anywhere on the way would
  // change it.
  SetCell("DB/Exp_DB", 300, "필요 경험치", "12000000000");
  // The third ability is valid but stands behind the gap, so it is not read.
  SetCells("DB/Status_DB", 0, {{"능력치_1", "공격력_2_5"}, {"능력치_2", "없음"}, {"능력치_3", "방어력_0_3"}});
  game.EnterMainScene();

  EXPECT_EQ(ExpDB::instance().expList.at(300), 12'000'000'000);
  EXPECT_THAT(StatusDB::instance().statAbilitys[0].abilitys,
              ElementsAre(testing::FieldsAre(Item_Ability_Type::공격력, 2, 5)));
}

// Four loaders each meet one bad cell, and each reports its own row and column. A cell can be
// wrong by its form, like "1.5" for whole experience, or by pointing at an enemy or a theme that
// the other table does not have.
TEST_F(WorldTables, ABadCellIsNamedAndLeavesTheRowsBeforeIt) {
  SetCell("DB/Boss_DB", 1, "카메라 연출 y값", "2");
  SetCell("DB/ExpDungeon_DB", 2, "적 코드", "100000");
  SetCell("DB/GuildExp_DB", 3, "필요 경험치", "1.5");
  SetCell("DB/Map_DB", 59, "맵 테마", "10");
  game.EnterMainScene();

  EXPECT_THAT(TakeFaults(),
              testing::UnorderedElementsAre(HasSubstr("Boss_DB, row 1, column \"카메라 연출 y값\""),
                                            HasSubstr("ExpDungeon_DB, row 2, column \"적 코드\""),
                                            HasSubstr("GuildExp_DB, row 3"),
                                            HasSubstr("Map_DB, row 59, column \"맵 테마\"")));
  const auto& bosses = BossMonsterDB::instance().bossMonsters;
  EXPECT_NE(bosses.at(0).clearSaveKey, "");
  // Columns are read in order: the name of row 1 was set before the bad cell and its save key
  // would have come after. Row 2 was not reached.
  EXPECT_NE(bosses.at(1).name, "");
  EXPECT_EQ(bosses.at(1).clearSaveKey, "");
  EXPECT_EQ(bosses.at(2).name, "");
}

}  // namespace
}  // namespace game
