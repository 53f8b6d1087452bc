#pragma once

#include <vector>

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

// Fills the scene of one field map, and knows its places. Light, fog and sky come with the scenery.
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

 private:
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

 private:
  void OnCreated() override;
  Portal& AddPortal(const std::string& name, bool next);
  void Set(engine::Vec3 position, engine::Vec3 companionOffset);
};

}  // namespace game
