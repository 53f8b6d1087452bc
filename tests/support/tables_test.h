#pragma once

#include "game/save/data_manager.h"
#include "support/game_test.h"

namespace support {

// The sheets are loaded and slot 0 is chosen, so a test can prepare both before it enters the main scene.
class TablesTest : public GameTest {
 public:
  // For the sheets whose cells hold no commas.
  static void SetCell(const std::string& key, int row, const std::string& column, const std::string& cell);

 protected:
  void SetUp() override;

  static ::game::DataManager& data() { return ::game::DataManager::instance(); }
};

}  // namespace support
