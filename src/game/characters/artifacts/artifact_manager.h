#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/save/delayed_save.h"
#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace game {

class ArtifactWindow;

// A relic. Only `level` and `amount` change.
struct Artifact {
  int MaxLevel() const { return static_cast<int>(probability.size()); }
  bool Finished() const { return level >= MaxLevel(); }
  // What it adds to its ability.
  float Percent() const { return growValue * static_cast<float>(level); }

  // For the play log.
  std::string name;
  // Text keys.
  std::string localizedKey, descript;
  std::string icon;
  Item_Ability_Type AbilityType{};
  // Percent for each level.
  float growValue = 0;
  // Per mille: the chance of the attempt made at each level.
  std::vector<int> probability;
  int level = 0;
  // The copies held.
  int amount = 0;
  std::string levelSaveKey, amountSaveKey;
  int artifactCode = 0;
};

// Artifacts: diamonds summon copies, and each copy is one attempt at the next level.
class ArtifactManager : public engine::Manager<ArtifactManager> {
 public:
  // A bonus for the sum of all levels.
  struct ArtifactSynergy {
    Item_Ability_Type abilityType{};
    // Percent.
    double abilityValue = 0;
    int levelCondition = 0;
    bool isOn = false;
  };

  static constexpr const char* artifactIcon = "icon/holy-grail/gold";

  ArtifactManager();
  ~ArtifactManager() override;

  void Open();
  void Close();
  void LevelUp(Artifact& artifact);
  // Asks before a summon: code 0 of one artifact, code 1 of eleven.
  void SpawnArtifact(int code);
  // Copies of finished artifacts go back for diamonds.
  void ExceedCheck();
  void ExceedReturn();
  void SynergyRefresh();

  int GetTotalLevel() const;
  int GetMaxLevel() const;
  bool GetSaveChecking() const { return saveDelay.pending(); }
  void SaveCheckingStop() { saveDelay.Stop(); }

  // By artifact code.
  std::vector<Artifact> artifacts;
  // Ascending. The first is a placeholder.
  std::vector<ArtifactSynergy> synergys;

 private:
  void OnCreated() override;
  bool MayAct(bool valuable) const;
  int CountSynergies();
  void _SpawnArtifact(int consomeDia, int artifactCount);
  // The summon pool.
  std::vector<int> noMaxLevelArtifactsCode() const;
  std::int64_t ExceedDiamonds() const;

  // The number of active synergies at the last count.
  int prevSynergyLevel = 0;
  DelayedSave saveDelay;
  std::unique_ptr<ArtifactWindow> window_;
};

}  // namespace game
