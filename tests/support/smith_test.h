#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/tables/progress/achivement_db.h"
#include "support/bag_test.h"

namespace support {

// The bag test with the blacksmith's window at hand: its paths, the materials its tabs spend, and the
// achievements they count.
class SmithTest : public BagTest {
 protected:
  static constexpr std::string_view kSmithWindow = "bag/side/blacksmith/menu/";

  static game::BlackSmithsManager& smith() { return game::BlackSmithsManager::instance(); }
  // A path in the blacksmith's window.
  static std::string In(std::string_view path) { return std::string(kSmithWindow) + std::string(path); }
  static std::int64_t Held(game::EtcItems code) { return bag().GetEtcItemCount(code); }
  static void Stock(game::EtcItems code, std::int64_t count) { bag().EtcItem_Incerease(code, count, true); }
  static std::int64_t Achieved(game::AchivementCategorie category) {
    return game::AchivementDB::instance().Achivements.at(Code(category)).value;
  }
};

}  // namespace support
