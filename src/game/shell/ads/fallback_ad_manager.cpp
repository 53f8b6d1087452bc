/*
 * Drives the second ad network as a cycle of load, show and load again. Once the network reports
 * that it is ready, a video is loaded; ShowRewardedAd shows that placement, and OnShowComplete
 * loads the next. The request itself lives in PrimaryAdManager::currentAd, so the reward is paid
 * there and this class keeps only its ids.
 */
#include "game/shell/ads/fallback_ad_manager.h"

#include "game/save/debug.h"
#include "game/shell/ads/primary_ad_manager.h"
#include "platform/content/content.h"

namespace game {

using device::FallbackAds;

FallbackAdManager::FallbackAdManager() {
  const json::Value settings = content::Settings("ads");
  android_game_id = settings["android_game_id"].AsText();
  rewarded_video_id = settings["rewarded_video_id"].AsText();
}

void FallbackAdManager::Initialize() {
  if (device::IsEditor()) FallbackAds::instance().Initialize(android_game_id, /*testMode=*/true, this, *this);
  FallbackAds::instance().Initialize(android_game_id, /*testMode=*/false, this, *this);
}

void FallbackAdManager::LoadAd() { FallbackAds::instance().Load(rewarded_video_id, this, *this); }

void FallbackAdManager::ShowRewardedAd(std::string id) {
  PrimaryAdManager& primary = PrimaryAdManager::instance();
  // PrimaryAdManager has already stored the same id when it hands a request over; storing it here
  // makes a direct call work too.
  primary.currentAd = std::move(id);
  if (PrimaryAdManager::AdsRemoved()) return primary.RewardProvide();
  FallbackAds::instance().Show(rewarded_video_id, this, *this);
}

void FallbackAdManager::OnShowComplete(const std::string&, FallbackAds::Completion completion) {
  using enum FallbackAds::Completion;
  if (completion == Completed) {
    // PayReward rather than RewardProvide, which would also request a primary video;
    // PrimaryAdManager::ShowRewardedAd does that itself after handing over.
    PrimaryAdManager::instance().PayReward();
  } else {
    Debug::Log(completion == Skipped ? "광고 스킵" : "광고 실패");
  }
  // Runs after a skipped or failed video as well, so that the next request can find one loaded.
  LoadAd();
}

void FallbackAdManager::OnInitializationFailed(int, const std::string& message) { Debug::Log(message); }

void FallbackAdManager::OnAdLoaded(const std::string& placement) { Debug::Log(placement + " is loaded"); }

void FallbackAdManager::OnAdFailedToLoad(const std::string&, int, const std::string& message) {
  Debug::Log(message);
}

void FallbackAdManager::OnShowFailure(const std::string&, int, const std::string& message) {
  Debug::Log(message);
}

void FallbackAdManager::OnShowStart(const std::string&) { Debug::Log("Ads Start"); }

void FallbackAdManager::OnShowClick(const std::string&) { Debug::Log("Ads Click"); }

}  // namespace game
