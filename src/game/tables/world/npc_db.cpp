#include "game/tables/world/npc_db.h"

#include <fmt/core.h>

#include "game/tables/csv_reader.h"
#include "game/tables/table_setting.h"
#include "game/tables/talk_cell.h"
#include "platform/engine/model_outline.h"

namespace game {

NpcDB::NpcDB() {
  npcDB = TableSetting("NpcDB", "npcDB");
  prefab_Directory = TableSetting("NpcDB", "prefab_Directory");
}

void NpcDB::OnCreated() {
  LoadTable(npcDB, npcs, [this](NPC& npc, const SheetRow& row) {
    npc.id = row.index();
    npc.name = row.Localized("이름");
    npc.job = row.Localized("직업");
    npc.greetings = ReadLinesOfOneKey(row, "인삿말");
    npc.autoMoveMapCode = row.Int("자동이동 맵 코드");
    // A model that is not there leaves it without a figure; it still stands where it can be spoken to.
    npc.npcPrefab = row.Resource(prefab_Directory, "프리팹 경로");
    if (!npc.npcPrefab.empty() && !engine::ModelOutline::Exists(npc.npcPrefab)) {
      row.Place("프리팹 경로")
          .LeaveOut(fmt::format("there is no model {}; the NPC has no figure", npc.npcPrefab));
      npc.npcPrefab.clear();
    }
  });
}

}  // namespace game
