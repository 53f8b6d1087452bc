#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/item_count.h"
#include "platform/engine/object.h"

namespace game {

// A lifetime counter with tiers. Its id is its `AchivementCategorie`.
struct Achivement {
  static constexpr int kMaxTiers = 10;
  // The value key of those that show the character's level. Their value is never saved.
  static constexpr std::string_view kLevelKey = "Level";

  std::string name;
  // "{0}" stands for the goal of the current tier.
  std::string descript;
  AchivementType type = AchivementType::일반;
  // Both are paid for each tier.
  Etcitem_Info reward;
  int diamondCount = 0;
  std::vector<std::int64_t> conditions;
  std::string valueSaveKey;
  std::string levelSaveKey;
  int id = 0;
  std::int64_t value = 0;
  // The tiers claimed so far.
  int level = 0;
};

class AchivementDB : public engine::Manager<AchivementDB> {
 public:
  AchivementDB();

  std::string achivementDB;
  std::vector<Achivement> Achivements;
  std::int64_t achivementPoint = 0;

 private:
  void OnCreated() override;
};

}  // namespace game
