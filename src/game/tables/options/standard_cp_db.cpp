#include "game/tables/options/standard_cp_db.h"

#include "game/tables/csv_reader.h"

namespace game {

void StandardCP_DB::OnCreated() {
  LoadTable(standardCP_DB, standardValues, kMemberCount<Item_Ability_Type>,
            [](StandardValues& weight, const SheetRow& row) {
              weight.type = row.Enum<Item_Ability_Type>("능력치 타입");
              // Weights are found by the ability's code as a place in the table.
              if (Code(weight.type) != row.index())
                row.Fail("능력치 타입", "an ability's weight must be in its row");
              weight.value = row.Number("기준 값");
            });
}

}  // namespace game
