#pragma once

#include <string>
#include <vector>

#include "game/tables/progress/quest.h"
#include "platform/engine/object.h"

namespace game {

// The story. The quests before the character's current one load as cleared; the tracker drives the rest.
class MainQuestDB : public engine::Manager<MainQuestDB> {
 public:
  MainQuestDB();

  std::string mainQuestDB;
  std::vector<Quest> mainQuestList;

 private:
  void OnCreated() override;
};

// The side quests, with their saved progress. Those under way are handed to the tracker.
class SubQuestDB : public engine::Manager<SubQuestDB> {
 public:
  SubQuestDB();

  std::string subQuestDB;
  std::vector<Quest> subQuestList;

 private:
  void OnCreated() override;
};

}  // namespace game
