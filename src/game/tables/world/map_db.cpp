/*
 * Builds the maps, their themes and the themes' growth tracks. The themes come from the
 * `map_themes` settings when `MapDB` is constructed; the map rows follow on creation, and each
 * enters itself in its theme. `FOG_DB` later writes the track steps into those same themes and
 * keeps one extra theme of its own. Level and experience are loaded and saved under the theme's
 * number in the character's sub save file.
 */
#include "game/tables/world/map_db.h"

#include <fmt/core.h>

#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/tables/csv_reader.h"
#include "game/tables/world/enemy_db.h"
#include "game/tables/world/npc_db.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// Its name is still a text key.
mapTheme ThemeFrom(const json::Value& settings) {
  mapTheme theme;
  theme.name = settings["name"].AsText();
  theme.background = settings["background"].AsText();
  theme.theme_id = settings["theme_id"].AsInt();
  theme.egg_Icon = settings["egg_Icon"].AsText();
  theme.eggGrade = MemberNamed<EggGrade>(settings["eggGrade"].AsText()).value();
  theme.icon = settings["icon"].AsText();
  theme.conditionLevel = settings["conditionLevel"].AsInt();
  return theme;
}

// A cell such as _12_13. What stands before the first "_" only keeps the cell from reading as a number.
std::vector<int> ReadCodes(const SheetRow& row, std::string_view column) {
  std::vector<int> codes;
  const Entry parts = row.Parts(column, '_');
  // Part 0 is what stands before the first "_", so _12_13 gives 12 and 13, and a cell without "_"
  // gives no codes.
  for (int part = 1; part < parts.size(); ++part) codes.push_back(parts.Int(part));
  return codes;
}

// The enemies of a map, without those that are not there or have no model to be placed with.
std::vector<int> ReadEnemies(const SheetRow& row) {
  const std::vector<Enemy>& enemies = EnemyDB::instance().enemys;
  const SheetPlace place = row.Place("출몰 몬스터");
  // The range check has to come first, since the filter below uses each code as an index.
  std::vector<int> codes = KnownCodes(ReadCodes(row, place.column), std::ssize(enemies), place, "enemy");
  std::erase_if(codes, [&](int code) {
    // `EnemyDB` empties the name of a model that does not exist, so this one test covers both a
    // blank cell and a missing model.
    if (!enemies[code].enemyPrefab.empty()) return false;
    place.LeaveOut(fmt::format("enemy {} has no model; that enemy is left out", code));
    return true;
  });
  return codes;
}

void LoadGrowth(mapTheme& theme, int themeCode) {
  const std::string& file = DataManager::instance().characterSubSaveFile;
  // A character with nothing saved starts each theme at level 1 with no experience.
  theme.level = storage::Load(file, fmt::format("FOG_{}_Level", themeCode), 1);
  theme.exp = storage::Load<std::int64_t>(file, fmt::format("FOG_{}_Exp", themeCode), 0);
}

}  // namespace

MapDB::MapDB() {
  const json::Value settings = content::Settings("map_themes");
  mapDB = settings["mapDB"].AsText();
  Image_Directory = settings["Image_Directory"].AsText();
  // A theme's place in this list is its code in the map sheet, the save keys and the track sheets;
  // `theme_id` plays no part in that. Reordering the settings would hand saved growth to other
  // themes.
  for (const json::Value& theme : settings["mapThemes"].items()) mapThemes.push_back(ThemeFrom(theme));
}

void MapDB::OnCreated() {
  // The key is replaced by its text in place, so this must run once only, and before anything
  // shows the name.
  for (mapTheme& theme : mapThemes) theme.name = Localize(theme.name);
  LoadTable(mapDB, maps, [this](Map& map, const SheetRow& row) { ReadRow(map, row); });
  for (int code = 0; code < std::ssize(mapThemes); ++code) LoadGrowth(mapThemes[code], code);
}

void MapDB::FOGLevelSave(int themeNumber) const {
  // The keys below use the number as passed, while the extra theme is loaded under
  // `kNewThemeCode`. Its growth is found again only if the caller passes that code, not just some
  // number past the last. A negative number throws.
  const mapTheme& theme =
      themeNumber < std::ssize(mapThemes) ? mapThemes.at(themeNumber) : FOG_DB::instance().newTheme;
  const std::string& file = DataManager::instance().characterSubSaveFile;
  storage::Save(file, fmt::format("FOG_{}_Level", themeNumber), theme.level);
  storage::Save(file, fmt::format("FOG_{}_Exp", themeNumber), theme.exp);
}

void MapDB::ReadRow(Map& map, const SheetRow& row) {
  map.id = row.index();
  map.name = row.Localized("맵 이름");
  map.localizedKey = row.Text("맵 이름");
  map.limitQuest = row.Int("퀘스트 제한");
  // NPC and enemy codes are checked against the sizes of their tables, so both must be filled
  // before the maps are read.
  map.npcCodes =
      KnownCodes(ReadCodes(row, "NPC"), std::ssize(NpcDB::instance().npcs), row.Place("NPC"), "NPC");
  map.enmeys = ReadEnemies(row);
  map.resurrectionTownCode = row.Int("부활 마을");
  map.bgmCode = row.Int("배경음악");

  const int themeCode = row.Int("맵 테마");
  if (themeCode < 0 || themeCode >= std::ssize(mapThemes)) row.Fail("맵 테마", "there is no such theme");
  mapTheme& theme = mapThemes[themeCode];
  // The theme keeps the address of this element, so `maps` must not reallocate after the load.
  theme.maps.push_back(&map);
  map.themeCode = themeCode;
  // Maps of one theme read the same count again, which does no harm; a theme without maps keeps 0.
  theme.eggCount = storage::Load(DataManager::instance().petSaveFile, fmt::format("Egg_{}", themeCode), 0);

  map.background = row.Resource(Image_Directory, "이미지 경로");
  map.mapScene = row.Text("씬 이름");
}

FOG_DB::FOG_DB() {
  const json::Value settings = content::Settings("map_themes");
  directory = settings["fogDirectory"].AsText();
  newTheme = ThemeFrom(settings["newTheme"]);
}

void FOG_DB::OnCreated() {
  std::vector<mapTheme>& themes = MapDB::instance().mapThemes;
  for (int code = 0; code < std::ssize(themes); ++code) LoadTrack(themes[code], code);
  newTheme.name = Localize(newTheme.name);
  // Code 10 gives the sheet FOG_11_DB and the keys FOG_10_Level and FOG_10_Exp. Regions may
  // therefore use codes 0 to 9; an eleventh would share both.
  LoadTrack(newTheme, kNewThemeCode);
  // `MapDB` has loaded the growth of its own themes; only this one is left.
  LoadGrowth(newTheme, kNewThemeCode);
}

void FOG_DB::LoadTrack(mapTheme& theme, int themeCode) const {
  // The sheets are counted from 1, unlike the themes and their save keys.
  const std::string sheet = fmt::format("{}FOG_{}_DB", directory, themeCode + 1);
  LoadTable(sheet, theme.fog_info, [](FOG& step, const SheetRow& row) {
    step.id = row.index();
    step.level = row.Int("레벨");
    step.condition_Exp = row.Int("경험치");
    step.ability_Type = row.Enum<Item_Ability_Type>("능력치 타입");
    step.abilityValue = row.Int("능력치");
  });
}

}  // namespace game
