#pragma once

#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace game {

class NpcController;

struct NPC {
  std::string name;
  int id = 0;
  std::string job;
  std::vector<std::string> greetings;
  // The map on which it stands.
  int autoMoveMapCode = 0;
  // The name of its model; empty when there is no such model.
  std::string npcPrefab;
  // Its actor. The map load sets it, and it empties when that map goes.
  engine::Handle<NpcController> npcController;
};

class NpcDB : public engine::Manager<NpcDB> {
 public:
  NpcDB();

  std::string npcDB;
  std::string prefab_Directory;
  std::vector<NPC> npcs;

 private:
  void OnCreated() override;
};

}  // namespace game
