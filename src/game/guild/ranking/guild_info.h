#pragma once

#include <cstdint>
#include <string>

namespace game {

// One guild of a ranking page while the page is being put together, before it becomes a row.
struct GuildInfo {
  std::string indate;
  std::string symbol;
  std::int32_t rank = 0;
  std::string guildName;
  std::string guildMaster;
  std::string level;
  std::int32_t memberCount = 0;
  std::int64_t fame = 0;
  std::string introduce;
  std::int32_t levelLimit = 0;
  std::int64_t combatPowerLimit = 0;
  std::int32_t joinMethod = 0;
};

}  // namespace game
