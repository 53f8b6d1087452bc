/*
 * Turns each sheet row into a rune: its stats, its bonus filled into the description, its saved
 * count and its recipe. The steps in the row reader depend on their order, because later ones use
 * fields that earlier ones set.
 */
#include "game/tables/items/rune_db.h"

#include "game/save/data_manager.h"
#include "game/shell/localization/localize.h"
#include "game/tables/csv_reader.h"
#include "game/tables/items/item_db.h"
#include "platform/storage/storage.h"

namespace game {

void RuneDB::OnCreated() {
  LoadTable(runeDB, runes_info, [this](Rune_info& rune, const SheetRow& row) {
    ReadNameAndImage(rune, row, image_Directory);
    rune.descript = row.Localized("설명");
    rune.grade = row.Enum<Rune_Grade>("등급");
    rune.saveKey = row.Text("저장 키");
    rune.ability_Type = row.Enum<Item_Ability_Type>("능력치 타입");
    rune.ability = row.Int("능력치");
    // Needs the type and value read just above, since both go into the text.
    rune.descript = FillPlaceholders(
        rune.descript, {ItemDB::AddOptionValueLocalization(Code(rune.ability_Type), rune.ability)});
    rune.sell_Price = row.Int("판매 가격");
    ReadCode(rune, row);
    rune.count = storage::Load<std::int64_t>(DataManager::instance().itemSaveFile, rune.saveKey, 0);
    // Decides what the first part of a recipe entry means: a rune's code as a number, or a misc
    // item's name. The flag is stored with each ingredient.
    const bool ofRunes = rune.grade > Rune_Grade::일반;
    for (const Entry& entry : row.List("제작")) {
      const int code = ofRunes ? entry.Int(0) : Code(entry.Enum<EtcItems>(0));
      rune.making_Recipe.push_back({std::string(entry.Text(0)), code, entry.Int(1), ofRunes});
    }
    rune.making_Cost = row.Int("제작 가격");
  });
}

}  // namespace game
