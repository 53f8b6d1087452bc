#pragma once

#include "game/save/server_tables.h"
#include "platform/backend/cell.h"

// Writes rows of the server back into the save files they came from. A flat column carries no type, so its
// file and its width follow from its name. Each throws for a row that lacks its identity, names no slot from
// 0 to 5, or holds a number that does not fit.
namespace game {

void RestoreSlotRow(const SlotTable& table, const backend::Cell& row);
void RestoreRankingRow(const backend::Cell& row);
void RestoreFamilyRow(const backend::Cell& row);

}  // namespace game
