/*
 * Keeps a rewarded video loaded and pays the one pending request. ShowRewardedAd stores the
 * request and then pays at once if ads are removed, shows the loaded video, or hands over to
 * FallbackAdManager. Whichever way is taken, payment goes through PayReward.
 */
#include "game/shell/ads/primary_ad_manager.h"

#include "game/inventory/summon/item_spawn_manager.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/progression/daily_missions/daily_mission_manager.h"
#include "game/progression/shop/ad_product.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/ads/fallback_ad_manager.h"
#include "game/shell/hub/game_system.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

namespace game {

// With nothing stored the default 0 applies, and ads count as not removed.
bool PrimaryAdManager::AdsRemoved() {
  return storage::Load(DataManager::instance().familySaveFile, "ad_removed", 0) > 0;
}

void PrimaryAdManager::RequestRewardedAd() {
  device::PrimaryAds::instance().Load(content::Settings("ads")["rewardedUnitId"].AsText(), this,
                                      std::bind_front(&PrimaryAdManager::LoadCallback, this));
}

void PrimaryAdManager::LoadCallback(std::shared_ptr<device::RewardedAd> loaded,
                                    const std::string& loadAdError) {
  // A failed load leaves the earlier `rewardedAd` in place, which is why ShowRewardedAd also asks
  // CanShow.
  if (!loaded) return Debug::ForceLog("no rewarded ad was loaded: " + loadAdError);
  rewardedAd = std::move(loaded);
  Debug::ForceLog("a rewarded ad is loaded");
}

void PrimaryAdManager::ShowRewardedAd(std::string id) {
  currentAd = id;
  if (AdsRemoved()) return RewardProvide();
  if (rewardedAd && rewardedAd->CanShow()) return rewardedAd->Show(this, [this] { RewardProvide(); });
  FallbackAdManager::instance().ShowRewardedAd(std::move(id));
  // The fallback serves this request, while a new load gives the primary network a chance at the
  // next one.
  RequestRewardedAd();
}

void PrimaryAdManager::RewardProvide() {
  PayReward();
  if (!AdsRemoved()) RequestRewardedAd();
}

void PrimaryAdManager::PayReward() {
  // Both fields are emptied before anything is granted, so a second call finds no request and pays
  // nothing, and a request made by the reward code is not wiped afterwards.
  const std::string request = std::exchange(currentAd, {});
  const engine::Handle<AdProduct> product = std::exchange(currentAdProduct, {});
  if (request == kRevival) {
    GameSystem::instance().DeathPopupClose();
    GameSystem::instance().Resurrection(false, 1);
  } else if (request == kItemSpawn) {
    ItemSpawnManager::instance().ADSpawnReward();
  } else if (!request.empty() && product) {
    product->RewardProvide();
    DailyMissionManager::instance().DailyMissionCount(DailyMissionType::무료상점이용, 1);
  } else {
    // Nothing was paid, so the achievement for watching ads is not counted.
    return;
  }
  AchivementManager::instance().AchivementCount(AchivementCategorie::광고시청, 1, true);
}

}  // namespace game
