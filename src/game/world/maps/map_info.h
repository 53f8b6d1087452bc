#pragma once

#include <vector>

#include "platform/engine/environment.h"
#include "platform/engine/object.h"

namespace engine {
class MapScene;
}

namespace game {

struct Map;

// The gate at one end of a field map.
class Portal : public engine::Component {
 public:
  explicit Portal(bool next);

  // Whether it leads to the next map code, or to the previous.
  const bool next;
};

// Fills the scene of one field map, and knows its places and its look: its light and fog, its sky, and what
// the camera clears to.
class Map_Info : public engine::Component {
 public:
  explicit Map_Info(const Map& map);

  // Each places the character, the companion, the pet and the camera.
  void Set_Default(bool next);
  void Set_Npc(int npcCode);
  void Set_Enemy();

  // Applies the device's shadow preference. The modes' maps use it too.
  static void ShadowSetting();
  // Whether the map has a place for that NPC. `NpcPosition` throws for an NPC who does not live here.
  bool HasNpc(int npcCode) const;
  // The same, for an NPC whose row sends the character to this map: when it has no place here, a console line
  // names that row.
  bool Hosts(int npcCode) const;
  engine::Vec3 NpcPosition(int npcCode) const;
  // Puts the map's look on the camera, the sky, the fog and the key light, as its scene does when it loads.
  void ApplyLook() const;

 private:
  // What the sky was before the scenery came, for a map that leaves it as it was.
  const engine::Sky skyBefore_;
  const engine::MapScene& scenery_;

 public:
  Portal& portal_Prev;
  Portal& portal_Next;
  // For arriving forward, and for arriving back.
  const std::vector<engine::Vec3> playerSpawnPoints;
  // Where a walk or a teleport to the monsters ends.
  const engine::Vec3 EnemySpawnPoint;
  // Empty in a town.
  const std::vector<engine::Vec3> EnemySpawnPoints;

  // Every field map has both; the power-save screen turns the camera off, and the player's choice both.
  bool shadowCamera = true, shadowProjector = true;
  engine::Color keyLightColor;
  float keyLightIntensity = 1;
  // 4: the camera clears to black; any other value: to the sky.
  int flags = 1;
  // 0: `MapManager::dayMaterial`; 1: `nightMaterial`; any other value, or clearing to black, leaves the sky
  // as it was.
  int skyboxType = 0;
  bool fog = true;
  engine::Color fogColor;
  float stratValue = 0, endValue = 0;

 private:
  void OnCreated() override;
  Portal& AddPortal(const std::string& name, bool next);
  void Set(engine::Vec3 position, engine::Vec3 companionOffset);
};

}  // namespace game
