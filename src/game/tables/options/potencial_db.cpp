/*
 * Loads one row per ability, with its name and its seven tier values from columns without a
 * prefix.
 */
#include "game/tables/options/potencial_db.h"

#include "game/tables/csv_reader.h"

namespace game {

void PotencialDB::OnCreated() {
  LoadTable(potencialDB, potencialOptions, [](PotencialOptions& option, const SheetRow& row) {
    option.name = row.Text("이름");
    option.values = ReadTierValues(row);
  });
}

}  // namespace game
