/*
 * Fills the costume table from its sheet and then starts the wardrobe. Each row is checked against
 * its id before the rest is read, so that an id can serve directly as an index into the table.
 */
#include "game/tables/items/costume_db.h"

#include "game/characters/costumes/costume_manager.h"
#include "game/tables/csv_reader.h"

namespace game {
namespace {

int GenderOf(std::string_view cell) {
  // Text other than these two words, an empty cell included, yields kMale without an error.
  if (cell == "여") return Costume_info::kFemale;
  return cell == "공용" ? Costume_info::kEitherGender : Costume_info::kMale;
}

}  // namespace

void CostumeDB::OnCreated() {
  LoadTable(costumeDB, costumes_info, [this](Costume_info& costume, const SheetRow& row) {
    costume.id = row.Int("ID");
    // A costume is found by its id as a place in the table.
    if (costume.id != row.index()) row.Fail("ID", "a costume's id must be its row");
    costume.name = row.Localized("이름");
    costume.icon = row.Resource(image_Directory, "이미지 경로");
    costume.costumePrefab = row.Resource(prefab_Directory, "프리팹 경로");
    costume.costumePrefabLOD = row.Resource(prefab_Directory, "프리팹 경로 LOD");
    costume.grade = row.Enum<CostumeGrade>("등급");
    costume.abilityType = row.Enum<Item_Ability_Type>("보유 옵션 타입");
    costume.ability = row.Int("보유 옵션");
    costume.cost = row.Int("구매 가격");
    costume.slug = row.Text("식별 코드");
    costume.gender = GenderOf(row.Text("성별"));
  });
  // Must follow the load: before it, the table does not yet hold this scene's costumes.
  CostumeManager::instance().Init();
}

}  // namespace game
