/*
 * Takes the character from one field map to another. Each change goes through `Request`, which
 * checks the goal and starts the routine `LoadMap`; that covers the screen, swaps the scene if
 * needed, places the character and uncovers the screen. Two flags guard the run: `isMapLoading`
 * refuses another change until the end, and `mapLoadDone` tells whether the character has been
 * placed. `currentMapCode` names the old map until the new scene has loaded.
 */
#include "game/world/maps/map_manager.h"

#include <fmt/core.h>

#include "game/progression/quests/quest_count.h"
#include "game/progression/quests/quest_manager.h"
#include "game/progression/quests/repeat_quest_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/widgets/banner.h"
#include "game/tables/world/map_db.h"
#include "game/world/maps/map_info.h"
#include "game/world/maps/map_view.h"
#include "game/world/maps/party.h"
#include "game/world/maps/teleport_manager.h"
#include "game/world/npcs/npc_controller.h"
#include "game/world/npcs/npc_manager.h"
#include "platform/content/content.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/scenes.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr float kSettleSeconds = 0.1f;

const Map& MapOf(int mapCode) { return MapDB::instance().maps.at(mapCode); }

void SaveCurrentMap(const Map& map) {
  const std::string& file = DataManager::instance().characterSaveFile;
  // The text key is saved, not the translated name, so the value does not depend on the language.
  storage::Save(file, "CurrentMapName", map.localizedKey);
  storage::Save(file, "CurrentMap", map.id);
}

void EndDialogue() {
  NpcManager& dialogue = NpcManager::instance();
  if (!dialogue.talking) return;
  dialogue.CloseNpcDetails();
  dialogue.InteractionOff();
}

engine::Sky ReadSky(const json::Value& sky) {
  return {.top = engine::Color::Parse(sky["top"].AsText()), .stars = sky["stars"].AsBool()};
}

}  // namespace

MapManager::MapManager()
    : bgmClips(content::Settings("maps")["bgmClips"].AsTexts()),
      dayMaterial(ReadSky(content::Settings("maps")["dayMaterial"])),
      nightMaterial(ReadSky(content::Settings("maps")["nightMaterial"])),
      currentMap(MainScreen(), "map", "world/MapName.qml"),
      alert(std::make_unique<NoticeAnimation>(MainScreen(), "mapBanner", "world/MapBanner.qml")),
      mapView(std::make_unique<MapView>()) {
  t_MapNames.push_back(t_MapName);
  SaveModeManager::instance().currentMap = currentMap;
}

MapManager::~MapManager() = default;

void MapManager::OnCreated() {
  for (const Map& map : MapDB::instance().maps) {
    // The scene captures the code and looks up its map when it is built, so it holds no reference
    // into the table.
    engine::DefineScene(map.mapScene,
                        [mapCode = map.id](engine::Object& scene) { scene.Add<Map_Info>(MapOf(mapCode)); });
  }
}

void MapManager::MapChange(bool next) {
  // On map 0 the previous code is -1, which `Request` turns down with a message.
  Request({currentMapCode + (next ? 1 : -1), next, MapChangeType::기본, 0, false});
}

bool MapManager::MapChangeWithCode(int mapCode, MapChangeType type, int npcCode, bool dungeonLeave) {
  // The boss bar goes only when the change was accepted; after a refusal it stays as it was.
  if (!Request({mapCode, true, type, npcCode, dungeonLeave})) return false;
  Party::HideBossBar();
  return true;
}

bool MapManager::Request(Destination destination) {
  const MapDB& table = MapDB::instance();
  // The checks all come before the first change of state, so a refused request leaves the current
  // map, its name and its music alone.
  if (destination.mapCode < 0 || destination.mapCode >= std::ssize(table.maps)) {
    Toast("Map_115");
    return false;
  }
  const Map& map = MapOf(destination.mapCode);
  if (!engine::MapScene::Exists(map.mapScene)) {
    table.PlaceOf(map, "씬 이름").Report(fmt::format("there is no map scene \"{}\"", map.mapScene));
    Toast("Map_115");
    return false;
  }
  // Two loads at once would both unload the old scene and move the character. This refusal shows
  // no message.
  if (isMapLoading) return false;

  // Keeps `AutoMoveRefresh` from heading for places on the map that is about to go.
  mapLoadDone = false;
  Party::HideTargetBar();
  t_ThemeName.text = table.mapThemes.at(map.themeCode).name;
  SetMapName(map.name);
  Start(LoadMap(destination));
  if (map.bgmCode >= 0 && map.bgmCode < std::ssize(bgmClips)) {
    MusicManager::instance().BGMPlay(bgmClips[map.bgmCode]);
  } else {
    table.PlaceOf(map, "배경음악").LeaveOut("there is no such music; the music of the last map plays on");
  }
  return true;
}

engine::Routine MapManager::LoadMap(Destination destination) {
  isMapLoading = true;
  Party::StandStill();
  // False for the first load and for the way out of a dungeon. Those two skip the save, the
  // stopping and the fade out, and they always load the scene.
  const bool fromField = init && !destination.dungeonLeave;
  if (fromField) {
    // The save names the goal before the character is there, not the map being left.
    SaveCurrentMap(MapOf(destination.mapCode));
    Party::SetAllStop(true);
    Party::StopSkills();
    FadeOut();
    // The swap must wait until the screen is covered.
    co_await engine::Seconds(kFadeSeconds);
  }
  co_await engine::Seconds(kSettleSeconds);

  EndDialogue();
  Party::EnableRanges(false);
  // A map that fails to load, or to take the character in, is a fault; the load still ends and uncovers the
  // screen, and the character can go elsewhere.
  try {
    // A teleport within the current field keeps its scene: from map 7 to an NPC on map 7 only the
    // placing is done again. The way out of a dungeon to map 7 loads it even though
    // `currentMapCode` may still be 7.
    if (!fromField || destination.mapCode != currentMapCode) co_await SwapScene(destination);
    Arrive(destination);
  } catch (...) {
    engine::App::Current().ReportFault();
  }
  alert->Hide();
  FadeIn();
  co_await engine::Seconds(kFadeSeconds);

  if (!QuestManager::instance().fullAutoQuest) alert->Notice(t_MapName.text);
  Party::SetAllStop(false);
  // `Request` refuses while this is set, so it has to fall before the offer is taken below.
  isMapLoading = false;
  // An offer made on arrival could not be taken until now.
  TeleportManager::instance().TakeOfferAutomatically();
}

engine::Routine MapManager::SwapScene(Destination destination) {
  // From here on a change counts as coming from a field, so the next one saves and fades.
  init = true;
  if (destination.dungeonLeave) Party::PlayIdle();
  Party::RemoveEnemies();
  // This finds the old scene through `currentMapCode`, so it must run before the code is changed
  // below.
  UnloadField();
  // An additive load removes nothing, which is why the old field is unloaded by hand above.
  const auto load = engine::LoadScene(MapOf(destination.mapCode).mapScene, engine::LoadMode::Additive);
  while (!load->done) co_await engine::NextFrame();

  Party::Activate();
  currentMapCode = destination.mapCode;
  Party::SpawnEnemies();
}

void MapManager::Arrive(const Destination& destination) {
  RepeatQuestManager::instance().Refresh();
  QuestCount::Visit(currentMapCode);
  switch (destination.type) {
    case MapChangeType::기본:
      currentMapInfo->Set_Default(destination.next);
      break;
    case MapChangeType::순간이동_NPC:
      currentMapInfo->Set_Npc(destination.npcCode);
      break;
    case MapChangeType::순간이동_몬스터:
      currentMapInfo->Set_Enemy();
      break;
    // A change by code always carries `next` as true, so this type is its way to enter a map from
    // the far end.
    case MapChangeType::마지막:
      currentMapInfo->Set_Default(false);
      break;
  }
  QuestManager::instance().NpcMainQuestScan();
  QuestManager::instance().AutoMoveRefresh();
  // Must come after the placing, which sets `mapLoadDone`; before that this call would return at
  // once and the walk would stop at the portal.
  AutoMoveRefresh();
}

void MapManager::UnloadField() {
  EndDialogue();
  NpcManager::instance().InteractionOff();
  for (const auto& npc : npcs) {
    // It lasts until the end of the frame, and must not meet the character again in that time.
    npc->object().SetActive(false);
    npc->object().Destroy();
  }
  npcs.clear();
  const std::string& scene = MapOf(currentMapCode).mapScene;
  // The field may not be loaded at this point, so it is looked for before it is unloaded.
  if (engine::FindScene(scene)) engine::UnloadScene(scene);
}

void MapManager::SetMapName(const std::string& mapName) {
  for (const auto& label : t_MapNames) {
    // An entry whose label is gone is passed over.
    if (label) label->text = mapName;
  }
}

void MapManager::FadeOut(float seconds) {
  // A fade in still under way would pull the cover back to 0 and then hide it in the middle of the
  // load.
  fade_.Kill();
  mapLoading.Show();
  fade_ = To(mapLoading.alpha, 1, seconds);
}

void MapManager::FadeIn(float seconds) {
  fade_.Kill();
  // The cover is hidden only when the fade has ended; hiding it at once would cut the fade off.
  fade_ = To(mapLoading.alpha, 0, seconds).OnComplete([this] { mapLoading.Hide(); });
}

void MapManager::ThemeViewOpen() { mapView->ThemeViewOpen(); }

void MapManager::ThemeViewClose() { mapView->ThemeViewClose(); }

}  // namespace game
