#pragma once

#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace game {

class SkyForceWindow;

// The branches: training, strike, assassination.
NAMED_ENUM(SkyForceType, 단련, 일격, 암살)

// A node of the talent tree. Only `level` changes.
struct SkyForceBase {
  bool Unlocked() const { return !conditionSkyForce || conditionSkyForce->level >= conditionLevel; }

  SkyForceType type{};
  // Its number within the branch.
  int code = 0;
  int grade = 0;
  int maxLevel = 0;
  int level = 0;
  Item_Ability_Type ability_type{};
  // Per mille, for each level.
  int abilityValue = 0;
  const SkyForceBase* conditionSkyForce = nullptr;
  int conditionLevel = 0;
  std::string icon;
  std::string saveKey;
};

// The talent tree. A level costs one sky stone, and each floor of the Sky Tower pays one, so the stones held
// and the levels together always equal the floors cleared.
class SkyForceManager : public engine::Manager<SkyForceManager> {
 public:
  static constexpr int kResetDiamonds = 100;

  SkyForceManager();
  ~SkyForceManager() override;

  void Open();
  void Close();
  void Select(SkyForceBase& node);

  // One level of the selected node: by a tap, and by a hold, which saves when it ends. False when refused.
  bool LevelUp();
  bool AutoLevelUp();
  void AutoLevelUpStop();

  // The paid reset.
  void Init_Open();
  void Initialize();
  void Init_Close();

  // After the number of sky stones has changed.
  void AlertRefresh();
  // Empties the tree when stones and levels do not add up to the floors cleared.
  void BugFix();
  void ForceInitialize();

  std::vector<SkyForceBase> skyForces;
  SkyForceBase* currentSkyForce = nullptr;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnPaused() override;
  void OnQuit() override;
  bool CanRaise() const;
  void RaiseSelected(bool sync);
  void EmptyTree();

  std::unique_ptr<SkyForceWindow> window_;
};

}  // namespace game
