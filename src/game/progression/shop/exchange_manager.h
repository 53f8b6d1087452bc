#pragma once

#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace game {

// The token exchange's window.
class ExchangeManager : public engine::Manager<ExchangeManager> {
 public:
  // Called by the exchange table once it has loaded.
  void Initialized() {}                     // UNBUILT
  void Open() {}                            // UNBUILT
  void SelectTab(int /*tab*/) {}            // UNBUILT
  void AlertRefresh(EtcItems /*token*/) {}  // UNBUILT
  void TokenRefresh() {}                    // UNBUILT
};

}  // namespace game
