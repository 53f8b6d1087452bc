/*
 * Builds the misc-item table by joining each sheet row with the holding stored in the save files.
 * The number of rows is fixed by EtcItems, whose members double as indices. Once all rows are in
 * place, the tower and dungeon tables are initialised in turn.
 */
#include "game/tables/items/etc_item_db.h"

#include "game/save/data_manager.h"
#include "game/tables/csv_reader.h"
#include "game/tables/world/floor_dbs.h"
#include "platform/storage/storage.h"

namespace game {

bool EtcItemDB::IsAccountWide(EtcItems item) {
  // The range relies on the order of EtcItems: it spans codes 4 to 8, so a reordering there would
  // move holdings to the other save file.
  return item == EtcItems::다이아 || (item >= EtcItems::길드포인트 && item <= EtcItems::마일리지);
}

void EtcItemDB::OnCreated() {
  const DataManager& data = DataManager::instance();
  LoadTable(etcItemDB, etcItems_info, kMemberCount<EtcItems>, [&](ErcItem_info& item, const SheetRow& row) {
    ReadCode(item, row);
    ReadNameAndImage(item, row, image_Directory);
    item.type = row.Enum<EtcItem_Type>("아이템 타입");
    item.grade = row.Enum<ItemGrade>("등급");
    item.descript = row.Localized("설명");
    item.getWhere = row.Text("획득처");
    item.sell_Price = row.Int("판매 가격");
    item.saveKey = row.Text("저장 키");
    // Set before the file is chosen, since the choice depends on it.
    item._enum = EtcItems{item.code};
    const std::string& file = IsAccountWide(item._enum) ? data.familySaveFile : data.itemSaveFile;
    item.count = storage::Load<std::int64_t>(file, item.saveKey, 0);
    item.making_Recipe = ReadRecipe(row);
    item.standardAmount = row.Int("제작 기준 수량");
    item.making_Cost = row.Int("제작 가격");
    item.allowExchange = row.Flag("교환 가능 여부");
    item.hyperLink = row.Enum<Hyper_Link>("이동");
    // The pointer stays valid because LoadTable creates all records before it fills the first.
    if (item.type == EtcItem_Type::재료) etcItembyGrade.at(Code(item.grade)).Etcitems.push_back(&item);
  });
  LimitTowerDB::instance().initialize();
  DungeonDB::instance().initialize();
  ChoiceTowerDB::instance().initialize();
}

}  // namespace game
