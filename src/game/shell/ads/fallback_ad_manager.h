/*
 * Declares the manager for the second network, which passes itself as the listener when it starts,
 * loads or shows, so the outcome of each step comes back through an override. OnFirstFrame starts
 * the chain, and OnInitializationComplete loads the first video.
 */
#pragma once

#include "platform/device/services.h"
#include "platform/engine/object.h"

namespace game {

// The second ad network. The pending request and its reward are `PrimaryAdManager`'s.
class FallbackAdManager : public engine::Manager<FallbackAdManager>, public device::FallbackAds::Listener {
 public:
  FallbackAdManager();

  void Initialize();
  void LoadAd();
  void ShowRewardedAd(std::string id);

  void OnInitializationComplete() override { LoadAd(); }
  void OnInitializationFailed(int code, const std::string& message) override;
  void OnAdLoaded(const std::string& placement) override;
  void OnAdFailedToLoad(const std::string& placement, int code, const std::string& message) override;
  void OnShowFailure(const std::string& placement, int code, const std::string& message) override;
  void OnShowStart(const std::string& placement) override;
  void OnShowClick(const std::string& placement) override;
  void OnShowComplete(const std::string& placement, device::FallbackAds::Completion completion) override;

 private:
  // The constructor has read both ids by now, and Initialize needs the first of them.
  void OnFirstFrame() override { Initialize(); }

  // Used on every platform.
  std::string android_game_id;
  std::string rewarded_video_id;
};

}  // namespace game
