/*
 * Sets up a field map when its scene is created, and takes the character in. The constructor reads
 * places and look from the scenery and sets down the NPCs; `OnCreated` applies the look and makes
 * this the current map of `MapManager`. One of the three public `Set_` calls then places the
 * character. That step opens the portals and marks the load as done, so until it has run, the map
 * cannot be left on foot.
 */
#include "game/world/maps/map_info.h"

#include <fmt/core.h>

#include "game/shell/hub/game_system.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/tables/world/map_db.h"
#include "game/tables/world/npc_db.h"
#include "game/world/maps/map_manager.h"
#include "game/world/maps/party.h"
#include "game/world/npcs/npc_controller.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"
#include "platform/engine/effect.h"
#include "platform/engine/map_scene.h"
#include "platform/engine/trigger.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

constexpr float kPortalRadius = 1.2f;
constexpr float kPortalHeight = 4;
constexpr int kShadowsOff = 1;
constexpr int kClearsToBlack = 4;
constexpr int kDay = 0, kNight = 1;

// Where the companion stands, and where the character stands beside an NPC.
const engine::Vec3 kBehind{0, 0, -1.5f};
const engine::Vec3 kBesideCharacter{1, 0, 1};
const engine::Vec3 kBesideNpc{1.18f, 0, 1.11f};

std::string PointOf(int npcCode) { return "Npc_" + std::to_string(npcCode); }

std::vector<engine::Vec3> PointsOrNone(const engine::MapScene& scenery, std::string_view name) {
  // Unlike the other points the constructor reads, these may be missing from the scenery.
  return scenery.Has(name) ? scenery.Points(name) : std::vector<engine::Vec3>();
}

}  // namespace

Portal::Portal(bool next) : next(next) {
  object().Add<engine::Effect>(next ? "portal" : "portal_back");
  auto& gate = object().Add<engine::CapsuleTrigger>("Portal", engine::kUp, kPortalRadius, kPortalHeight);
  // The gate passes on only its direction; `MapManager` works out the code from the current map.
  gate.Watch("Player", [next](engine::Trigger&) { MapManager::instance().MapChange(next); });
}

// Members are set in the order in which the class declares them, and that order matters here: the
// sky is read before the scenery is added, and the portals and points are read from `scenery_`.
// Moving a declaration in the header can break this.
Map_Info::Map_Info(const Map& map)
    : skyBefore_(engine::Use<engine::Environment>().sky),
      scenery_(object().Add<engine::MapScene>(map.mapScene)),
      portal_Prev(AddPortal("portal_Prev", false)),
      portal_Next(AddPortal("portal_Next", true)),
      playerSpawnPoints(scenery_.Points("playerSpawnPoints")),
      EnemySpawnPoint(scenery_.Point("EnemySpawnPoint")),
      EnemySpawnPoints(PointsOrNone(scenery_, "EnemySpawnPoints")) {
  const engine::Environment& look = scenery_.environment();
  keyLightColor = look.keyLight.color;
  keyLightIntensity = look.keyLight.intensity;
  fogColor = look.fog.color;
  stratValue = look.fog.start;
  endValue = look.fog.end;
  const json::Value switches = content::ReadJson("maps/" + map.mapScene + ".json");
  // A switch that the file does not name keeps its default from the header: flags 1, skyboxType 0
  // and fog on.
  flags = switches.Has("flags") ? switches["flags"].AsInt() : flags;
  skyboxType = switches.Has("skyboxType") ? switches["skyboxType"].AsInt() : skyboxType;
  fog = switches.Has("fog") ? switches["fog"].AsBool() : fog;
  for (const int npcCode : map.npcCodes) {
    // Without this test `NpcPosition` would throw and stop the whole map; this way the other NPCs
    // are still set down.
    if (!HasNpc(npcCode)) {
      MapDB::instance()
          .PlaceOf(map, "NPC")
          .LeaveOut(fmt::format("{} has no standing point for NPC {}; that NPC is left out", map.mapScene,
                                npcCode));
      continue;
    }
    engine::Object& npc = object().AddChild("Npc");
    npc.localPosition = NpcPosition(npcCode);
    NpcSetting::Set(npc, npcCode);
  }
}

Portal& Map_Info::AddPortal(const std::string& name, bool next) {
  engine::Object& gate = object().AddChild(name);
  gate.localPosition = scenery_.Point(name);
  // Until the character is placed, it may still stand where the last map had its portal.
  gate.SetActive(false);
  return gate.Add<Portal>(next);
}

void Map_Info::ApplyLook() const {
  const bool black = flags == kClearsToBlack;
  engine::Camera& camera = GameSystem::instance().mainCamera;
  // The camera is shared by the maps, so the mode is written in both cases. Otherwise a black map
  // would leave its black to the next one.
  camera.clear = black ? engine::Camera::Clear::Color : engine::Camera::Clear::Sky;
  if (black) camera.clearColor = engine::kBlack;

  engine::Environment& air = engine::Use<engine::Environment>();
  const MapManager& maps = MapManager::instance();
  // A map that clears to black shows no sky, and leaves the one before it to the next map.
  air.sky = skyBefore_;
  if (!black && (skyboxType == kDay || skyboxType == kNight)) {
    // The assignment copies the sky, so the haze colour set below does not reach the material that
    // `MapManager` keeps for other maps.
    air.sky = skyboxType == kDay ? maps.dayMaterial : maps.nightMaterial;
    // Far land fades into the haze, so the sky meets it in the haze's colour.
    air.sky.below = air.sky.horizon = fogColor;
  }
  air.fog = {.enabled = fog, .color = fogColor, .start = stratValue, .end = endValue};
  air.keyLight = {.color = keyLightColor, .intensity = keyLightIntensity};
}

void Map_Info::OnCreated() {
  ApplyLook();
  MapManager& maps = MapManager::instance();
  // `MapManager::Arrive` places the character through this pointer, so it has to be set by the
  // time the scene counts as loaded.
  maps.currentMapInfo = this;
  maps.SetWaypoints(EnemySpawnPoints);
}

bool Map_Info::HasNpc(int npcCode) const { return scenery_.Has(PointOf(npcCode)); }

engine::Vec3 Map_Info::NpcPosition(int npcCode) const { return scenery_.Point(PointOf(npcCode)); }

// Point 0 is for arriving forward and point 1 for arriving back, and the companion's offset turns
// round with it, from -1.5 to 1.5 along z. `at` throws if the scenery has too few points.
void Map_Info::Set_Default(bool next) { Set(playerSpawnPoints.at(next ? 0 : 1), next ? kBehind : -kBehind); }

bool Map_Info::Hosts(int npcCode) const {
  if (HasNpc(npcCode)) return true;
  const SheetPlace place{NpcDB::instance().npcDB, npcCode, "자동이동 맵 코드"};
  place.LeaveOut(fmt::format("the NPC does not stand on map {}", MapManager::instance().currentMapCode));
  return false;
}

void Map_Info::Set_Npc(int npcCode) {
  // The character arrives at the entrance instead.
  if (!Hosts(npcCode)) return Set_Default(true);
  // The companion's offset counts from the character, not from the NPC. With an NPC at (10, 0, 5)
  // the character stands at (11.18, 0, 6.11) and the companion at (12.18, 0, 7.11).
  Set(NpcPosition(npcCode) + kBesideNpc, kBesideCharacter);
}

void Map_Info::Set_Enemy() { Set(EnemySpawnPoint, kBehind); }

void Map_Info::Set(engine::Vec3 position, engine::Vec3 companionOffset) {
  if (shadowCamera && SaveModeManager::instance().on) engine::Use<engine::Graphics>().groundShadows = false;
  if (shadowProjector) ShadowSetting();
  Party::Place(position, position + companionOffset);
  Party::EnableRanges(true);

  MapManager& maps = MapManager::instance();
  const int lastMap = static_cast<int>(MapDB::instance().maps.size()) - 1;
  // The first map has no way back and the last none onward: with 40 maps the next portal stays off
  // on map 39. Both stay off in a dungeon. This comes after the placing, so that an old position
  // cannot set off a gate.
  portal_Prev.object().SetActive(!maps.isDungeon && maps.currentMapCode > 0);
  portal_Next.object().SetActive(!maps.isDungeon && maps.currentMapCode < lastMap);
  // `MapManager::AutoMoveRefresh` does nothing until this is set, so a walk can go on only after
  // the character has been placed.
  maps.mapLoadDone = true;
}

void Map_Info::ShadowSetting() {
  // A device with no saved choice reads 0, which leaves the shadows on.
  engine::Use<engine::Graphics>().groundShadows =
      storage::Load(storage::kPreferences, "ShadowSetting", 0) != kShadowsOff;
}

}  // namespace game
