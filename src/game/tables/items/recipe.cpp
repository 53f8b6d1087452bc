/*
 * Reads the columns that craftable records share, so that the tables treat names, codes and
 * recipes alike.
 */
#include "game/tables/items/recipe.h"

#include "game/tables/enums.h"
#include "game/tables/sheet_row.h"

namespace game {

void ReadNameAndImage(Craftable& record, const SheetRow& row, std::string_view imageDirectory) {
  record.name = row.Localized("이름");
  // The same cell as the name, kept as the sheet writes it.
  record.localizeKey = row.Text("이름");
  record.image = row.Resource(imageDirectory, "이미지 파일명");
}

void ReadCode(Craftable& record, const SheetRow& row) {
  record.code = row.Int("아이템 코드");
  if (record.code != row.index()) row.Fail("아이템 코드", "the code must be the row's place");
}

std::vector<Making_Material> ReadRecipe(const SheetRow& row) {
  std::vector<Making_Material> recipe;
  for (const Entry& entry : row.List("제작")) {
    // The material's name becomes its numeric code here, which is its row in the misc-item table.
    recipe.push_back({.itemType = Code(entry.Enum<EtcItems>(0)), .itemCount = entry.Int(1)});
  }
  return recipe;
}

}  // namespace game
