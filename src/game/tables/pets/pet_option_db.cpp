/*
 * Loads the pet options; each row holds two sets of tier values, told apart by the column prefixes
 * "소환 " and "보유 ".
 */
#include "game/tables/pets/pet_option_db.h"

#include "game/tables/csv_reader.h"

namespace game {

void PetOptionDB::OnCreated() {
  LoadTable(petDB, petOptions, [](PetOptions& option, const SheetRow& row) {
    option.name = row.Text("이름");
    option.abilityCode = row.Int("ID");
    option.SpawnValues = ReadTierValues(row, "소환 ");
    option.HaveValues = ReadTierValues(row, "보유 ");
  });
}

}  // namespace game
