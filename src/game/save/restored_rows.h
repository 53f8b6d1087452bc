#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/save/server_tables.h"
#include "platform/backend/cell.h"

// Writes rows of the server back into the save files they came from. A flat column carries no type, so its
// file and its width follow from its name. Each throws for a row that lacks its identity, names no slot from
// 0 to 5, or holds a number that does not fit.
namespace game {

// A player who declines the restore and starts anew leaves the old characters' rows on the server, beside
// those of the new ones in the same slots. Of such a slot only the latest character comes back.
class SlotRowRestorer {
 public:
  // The character table comes first. The rows are in the order in which they were last written.
  void Restore(const SlotTable& table, const std::vector<backend::Cell>& rows);

 private:
  void RestoreCharacters(const std::vector<backend::Cell>& rows);

  // For a slot that has had several characters: the id of the latest one's row. Ids are times of insertion.
  std::map<int, std::string> replacedAt_;
};

void RestoreRankingRow(const backend::Cell& row);
void RestoreFamilyRow(const backend::Cell& row);

}  // namespace game
