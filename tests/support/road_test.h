#pragma once

#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"
#include "support/game_test.h"

namespace support {

// For the way from the title to the main scene.
class RoadTest : public GameTest {
 protected:
  static game::DataManager& data() { return game::DataManager::instance(); }
  static const std::string& account() { return data().familySaveFile; }
  static std::vector<backend::Cell> Rows(std::string_view table) {
    return backend::Client::instance().Call(backend::GetOwnRows(table, 10)).Rows();
  }

  // Starts again, and runs until the road waits for the player.
  void RestartAtTitle() {
    game.Restart();
    game.OpenTitle();
    Settle();
  }
  void Settle() {
    game.WaitForReplies();
    game.Wait(0.3);
  }
  const std::string& Status() { return game.Text("title/t_Login"); }
  bool AtPrompt() { return game.Visible("title/t_PressAnyKey"); }
};

}  // namespace support
