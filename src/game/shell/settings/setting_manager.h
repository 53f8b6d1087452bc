#pragma once

#include "game/save/server_notice.h"
#include "platform/engine/object.h"

namespace game {

// The settings window.
class SettingManager : public engine::Manager<SettingManager> {
 public:
  void Close() {}  // UNBUILT

  static void ServerNotification(std::string content) { ServerNotice::instance().Show(std::move(content)); }
};

}  // namespace game
