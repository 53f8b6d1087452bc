#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "platform/engine/environment.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

class Map_Info;
class MapView;
class NoticeAnimation;
class NpcController;

// The chain of field maps: which one is loaded, the change from one to another, and the character's own walk
// along it.
class MapManager : public engine::Manager<MapManager> {
 public:
  static constexpr float kFadeSeconds = 0.15f;
  // The entry of `bgmClips` that the modes play.
  static constexpr int kModeMusic = 11;
  // Nearer than this, an automatic walk has arrived.
  static constexpr float kArrivalDistance = 0.1f;

  MapManager();
  ~MapManager() override;

  // ---- Changing the map

  void MapChange(bool next);
  // Returns whether the change began: an unknown code is refused, and so is a request during a load.
  bool MapChangeWithCode(int mapCode, MapChangeType type = MapChangeType::기본, int npcCode = 0,
                         bool dungeonLeave = false);
  void SetMapName(const std::string& mapName);
  void SetWaypoints(std::vector<engine::Vec3> points) { wayPoints = std::move(points); }
  // Cover the screen with `mapLoading`, and uncover it.
  void FadeOut(float seconds = kFadeSeconds);
  void FadeIn(float seconds = kFadeSeconds);
  // Ends a dialogue, and removes the NPCs and the scene of the field.
  void UnloadField();

  bool isMapLoading = false;
  // From the character's placement until the next request.
  bool mapLoadDone = false;
  bool isDungeon = false;
  // During a mode, the map to return to.
  int currentMapCode = 0;
  engine::Handle<Map_Info> currentMapInfo;
  std::vector<engine::Handle<NpcController>> npcs;
  // Where enemies wander.
  std::vector<engine::Vec3> wayPoints;
  std::vector<std::string> bgmClips;
  // The skies that a map asks for by its `skyboxType`.
  engine::Sky dayMaterial, nightMaterial;

  // ---- Walking to a map or a monster

  // Starts the walk to that map, or to that enemy's hunting ground; during a walk it only stops that.
  void AutoMove(int code, bool monster);
  void StopAutoMove();
  void AutoMoveRefresh();
  // The portal of this map that leads towards that one.
  engine::Vec3 PortalTowards(int mapCode) const;
  // The end of that map at which a traveller from here would come in.
  MapChangeType EntranceOf(int mapCode) const;
  bool AtEnemySpawnPoint() const;

  bool autoMove = false;
  bool autoMoveMonster = false;
  int autoMoveCode = 0;
  engine::Vec3 autoMovePosition{};

  // ---- On the screen

  void ThemeViewOpen();
  void ThemeViewClose();

  // The names, which open the map view.
  ui::Panel currentMap;
  ui::Text t_ThemeName{currentMap, "t_ThemeName"};
  std::vector<engine::Handle<ui::Text>> t_MapNames;
  ui::Canvas fadeCanvas{"mapFade", 22};
  ui::Panel mapLoading{fadeCanvas, "mapLoading", "world/MapFade.qml"};
  const std::unique_ptr<NoticeAnimation> alert;

 private:
  struct Destination {
    int mapCode;
    bool next;
    MapChangeType type;
    int npcCode;
    bool dungeonLeave;
  };

  void OnCreated() override;
  bool Request(Destination destination);
  engine::Routine LoadMap(Destination destination);
  engine::Routine SwapScene(Destination destination);
  void Arrive(const Destination& destination);

  // Whether the first load has begun.
  bool init = false;
  engine::Tween fade_;
  ui::Text t_MapName{currentMap, "t_MapName"};
  ui::Button viewButton{currentMap, "open", [this] { ThemeViewOpen(); }};
  std::unique_ptr<MapView> mapView;
};

}  // namespace game
