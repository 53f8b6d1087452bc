#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/enums.h"
#include "game/tables/items/recipe.h"
#include "game/tables/table_setting.h"
#include "platform/engine/object.h"

namespace game {

class EtcItem;

// One kind of misc item, with how many the character holds.
struct ErcItem_info : Craftable {
  EtcItem_Type type{};
  std::string descript;
  // Text keys joined by "/", one for each place where it is obtained.
  std::string getWhere;
  ItemGrade grade{};
  int sell_Price = 0;
  std::string saveKey;
  EtcItems _enum{};
  Hyper_Link hyperLink{};
  // How many one craft makes.
  int standardAmount = 0;
  bool allowExchange = false;
  // Set by the inventory.
  engine::Handle<EtcItem> slot;
  // The live holding: the wallet and the inventory change it here, and save it under `saveKey`.
  std::int64_t count = 0;
};

// The misc-item table. It ends by building the tower and dungeon tables, so the enemies must be loaded before
// it.
class EtcItemDB : public engine::Manager<EtcItemDB> {
 public:
  struct EtcItembyGrade {
    std::vector<ErcItem_info*> Etcitems;
  };

  // Whether all the account's characters share the holding, which is then kept in the account file.
  static bool IsAccountWide(EtcItems item);
  ErcItem_info& Row(EtcItems item) { return etcItems_info.at(Code(item)); }

  std::string etcItemDB = TableSetting("EtcItemDB", "etcItemDB");
  std::string image_Directory = TableSetting("EtcItemDB", "image_Directory");
  // By misc-item code.
  std::vector<ErcItem_info> etcItems_info;
  // The crafting materials, by `ItemGrade`.
  std::array<EtcItembyGrade, kMemberCount<ItemGrade>> etcItembyGrade;

 private:
  void OnCreated() override;
};

}  // namespace game
