#include "game/tables/options/standard_cp_db.h"

#include "game/tables/csv_reader.h"

namespace game {

void StandardCP_DB::OnCreated() {
  LoadTable(standardCP_DB, standardValues, [](StandardValues& weight, const SheetRow& row) {
    weight.type = row.Enum<Item_Ability_Type>("능력치 타입");
    weight.value = row.Number("기준 값");
  });
}

}  // namespace game
