#pragma once

#include <memory>
#include <string>

#include "platform/engine/object.h"

namespace device {
class RewardedAd;
}

namespace game {

class AdProduct;

// Rewarded videos. Callers always ask this one; it hands a request to the fallback network when its own has
// no video ready.
class PrimaryAdManager : public engine::Manager<PrimaryAdManager> {
 public:
  static constexpr const char* kRevival = "Revival";
  static constexpr const char* kItemSpawn = "ItemSpawn";

  // `id` is one of the two above, or the id of a shop product that has made itself `currentAdProduct`. The
  // reward is paid when the video has been watched, or at once when the account has had its ads removed.
  void ShowRewardedAd(std::string id);
  void RequestRewardedAd();
  // Pays, and loads the next video.
  void RewardProvide();
  // Pays the pending request, if there is one.
  void PayReward();
  static bool AdsRemoved();

  // The one pending request; empty for none.
  std::string currentAd;
  engine::Handle<AdProduct> currentAdProduct;

 private:
  void OnFirstFrame() override { RequestRewardedAd(); }
  void LoadCallback(std::shared_ptr<device::RewardedAd> loaded, const std::string& loadAdError);

  std::shared_ptr<device::RewardedAd> rewardedAd;
};

}  // namespace game
