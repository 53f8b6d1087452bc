#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "game/tables/sheet_row.h"
#include "platform/engine/object.h"

namespace game {

struct Pet;

// A town or a field.
struct Map {
  std::string name;
  std::string localizedKey;
  int id = 0;
  std::vector<int> npcCodes;
  std::vector<int> enmeys;
  int bgmCode = 0;
  std::string background;
  std::string mapScene;
  int resurrectionTownCode = 0;
  int themeCode = 0;
  // The main quest that first leads here. Nothing is refused by it.
  int limitQuest = 0;
};

// One level of a theme's growth track.
struct FOG {
  int id = 0;
  int level = 0;
  // Cumulative.
  int condition_Exp = 0;
  Item_Ability_Type ability_Type = Item_Ability_Type::없음;
  int abilityValue = 0;
};

// A region, with the current character's eggs of it and growth in it.
struct mapTheme {
  std::string name;
  std::string background;
  std::vector<Map*> maps;
  int theme_id = 0;
  // Filled by the pet table.
  std::vector<Pet*> petList;
  std::string egg_Icon;
  EggGrade eggGrade = EggGrade::일반;
  int eggCount = 0;
  std::string icon;
  // The character level that opens its growth track.
  int conditionLevel = 0;
  int level = 1;
  std::int64_t exp = 0;
  std::vector<FOG> fog_info;
};

class MapDB : public engine::Manager<MapDB> {
 public:
  MapDB();

  // Saves the growth of that theme, or of the extra theme for a number past the last.
  void FOGLevelSave(int themeNumber) const;
  // The cell of the map sheet that gave that value of the map, for a fault found after the load.
  SheetPlace PlaceOf(const Map& map, std::string_view column) const { return {mapDB, map.id, column}; }

  std::string mapDB;
  std::string Image_Directory;
  std::vector<Map> maps;
  std::vector<mapTheme> mapThemes;

 private:
  void OnCreated() override;
  void ReadRow(Map& map, const SheetRow& row);
};

// Loads the growth track of every theme, and owns the one extra theme that is no region.
class FOG_DB : public engine::Manager<FOG_DB> {
 public:
  // The number in the extra theme's save keys, however many regions there are.
  static constexpr int kNewThemeCode = 10;

  FOG_DB();

  std::string directory;
  mapTheme newTheme;

 private:
  void OnCreated() override;
  void LoadTrack(mapTheme& theme, int themeCode) const;
};

}  // namespace game
