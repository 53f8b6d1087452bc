/*
 * Sends the advertising id to the ad partner from the `save` settings and logs the reply, or an
 * error line on failure, without trying again.
 */
#include <fmt/core.h>

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "platform/content/content.h"
#include "platform/device/web.h"

namespace game {

// Takes the id by value: a reference could dangle while the routine waits.
engine::Routine DataManager::ActionTracking(std::string advertisingId) {
  const json::Value partner = content::Settings("save")["adPartner"];
  const std::string address =
      fmt::format("https://{}/api/ads_complete_run?ai={}&av={}", partner["host"].AsText(),
                  partner["partnerId"].AsText(), advertisingId);
  Debug::ForceLog(address);
  const device::WebRequest request(address);
  while (!request.done()) co_await engine::NextFrame();
  Debug::ForceLog(request.response().failed ? "Tracking Error" : request.response().body);
}

}  // namespace game
