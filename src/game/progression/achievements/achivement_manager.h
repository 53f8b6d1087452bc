#pragma once

#include <cstdint>
#include <memory>

#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace game {

class AchivementWindow;
class Achivement_Item;

// The character's lifetime counters.
class AchivementManager : public engine::Manager<AchivementManager> {
 public:
  AchivementManager();
  ~AchivementManager() override;

  // Stops at the last tier's goal. With `sync` it reaches the disk in this frame.
  void AchivementCount(AchivementCategorie category, std::int64_t count, bool sync = true);
  void AchivementDirectValue(AchivementCategorie category, std::int64_t value);
  // Gives the level achievements their value, which is never saved.
  void SetLevel(int level);

  void Open();
  void Close();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  // Null when the sheets have no row of the category.
  Achivement_Item* RowOf(AchivementCategorie category) const;

  const std::unique_ptr<AchivementWindow> window_;
};

}  // namespace game
