#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/tables/sheet_row.h"

// The two ways in which a cell names lines of dialogue. "없음" is no lines.
namespace game {

// The cell is one text key, and "_" parts the lines of its text.
std::vector<std::string> ReadLinesOfOneKey(const SheetRow& row, std::string_view column);
// The cell is text keys joined by "_", one for each line.
std::vector<std::string> ReadLinesOfManyKeys(const SheetRow& row, std::string_view column);

}  // namespace game
