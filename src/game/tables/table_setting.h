#pragma once

#include <string>
#include <string_view>

namespace game {

// A table's sheet key or resource directory, from content/settings/tables.json.
std::string TableSetting(std::string_view table, std::string_view field);

}  // namespace game
