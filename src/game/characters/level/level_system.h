#pragma once

#include <cstdint>

#include "game/characters/level/level_limit_item.h"
#include "platform/engine/object.h"

namespace game {

// The current character's level and experience, with everything that follows from a level-up.
class LevelSystem : public engine::Manager<LevelSystem> {
 public:
  LevelSystem();
  ~LevelSystem() override;

  // Every grant of experience, whatever its source.
  void OnEnemyKilled(std::int64_t amount);
  // Takes that share of the current level's span. The level never goes down.
  void DecreaseExp(float decreaseRate);
  void UpdateXP();
  void LevelRefresh();
  // After `level` and `exp` were set from outside. It grants nothing and saves nothing.
  void AllRefresh();

  // A quest gate is only for display: this refuses it always.
  bool LevelLimitCheck(LimitLevelType type, int limit) const;
  // Every gate, which joins by itself.
  static std::vector<engine::Handle<LevelLimitItem>>& levelLimits();
  static void RefreshLimits();

  int level = 1;
  // In all, since level 1.
  std::int64_t exp = 0;
  // The way through the current level, 0 to 1.
  float exp_Percent = 0;
  // Played at each level-up. It is made under the player.
  engine::Handle<engine::Object> levelUp_Effect;

 private:
  struct Hud;

  void OnCreated() override;
  void OnFirstFrame() override;
  bool BelowCap() const;
  void LevelUp();
  void RefreshLevelRewards() const;
  void TellFeatures() const;
  void DrawBar();

  std::unique_ptr<Hud> hud_;
};

}  // namespace game
