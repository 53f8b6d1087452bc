#include "game/shell/ads/primary_ad_manager.h"

namespace game {

void PrimaryAdManager::ShowRewardedAd(std::string) {}  // UNBUILT
void PrimaryAdManager::RequestRewardedAd() {}          // UNBUILT

}  // namespace game
