#pragma once

#include <memory>
#include <vector>

#include "game/inventory/materials.h"
#include "platform/engine/object.h"

namespace game {

class Item;
class RewardReveal;
struct ErcItem_info;

// Where a reward came from: a box, a coupon, a mail, a quest, a mission.
enum class EtcBoxType { 재료상자, 쿠폰, 우편, 퀘스트, 미션 };

// Shows what the player has just been given. It only shows: grant first, then call one of the views.
class BoxItemManager : public engine::Manager<BoxItemManager> {
 public:
  BoxItemManager();
  ~BoxItemManager() override;

  // Without a box the pieces were summoned.
  void AddItemView(const std::vector<Item*>& addItems, const ErcItem_info* box = nullptr);
  // The codes are misc items, and eggs (map themes). Only the type 재료상자 needs `box`.
  void AddEtcItemView(EtcBoxType type, const std::vector<Materials>& addItems,
                      const ErcItem_info* box = nullptr);
  void AddEggView(EtcBoxType type, const std::vector<Materials>& addItems, const ErcItem_info* box = nullptr);
  // The codes are pets; a synthesis has at least one.
  void AddPetView(int eggCode, const std::vector<Materials>& addPets);
  void SyntheticPetView(const std::vector<Materials>& addPets);
  void AddArtifactView(const std::vector<Materials>& addArtifacts);

  // The first call skips the rest of the reveal, the second closes the pop-up.
  void Close();

  const std::unique_ptr<RewardReveal> popup;

 private:
  void ShowSource(EtcBoxType type, const ErcItem_info* box);
};

}  // namespace game
