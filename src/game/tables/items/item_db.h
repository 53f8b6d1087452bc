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

class Item;

struct MainAbility {
  Item_Ability_Type ability_Type{};
  std::int64_t Standard_Ability = 0;
};

// One kind of equipment.
struct Item_info : Craftable {
  Item_Type type{};
  ItemPart part{};
  Detail_Type detailType{};
  ItemGrade grade{};
  std::vector<MainAbility> mainAbilitys;
  item_Set_Type set_Type{};
  Item_Ability_Type magicGrantType{};
  // Which wings the character shows.
  int detail_Code = 0;
  // The position among the rows of its detail type and grade, and so a weapon's variant.
  int gradeCode = 0;
  // Armour's mesh and its tint.
  int lookCode = 0;
  int lookDetailCode = 0;
  // The row that promotion turns it into; 0 for none.
  int upgradeCode = 0;
  Job_limit job_limit{};
  int levelLimit = 0;
  int decom_Cost = 0;
};

struct GradeWithList {
  std::string name;
  std::vector<Item_info*> items;
};

// The equipment table, and how ability values are shown.
class ItemDB : public engine::Manager<ItemDB> {
 public:
  // One list for each `ItemGrade`.
  struct GradeLists : std::array<GradeWithList, kMemberCount<ItemGrade>> {
    GradeLists();
  };

  // The long Korean label of an ability's name; any other text comes back unchanged.
  static std::string OptionLocalization(std::string_view optionType);
  // A value of that `Item_Ability_Type`: a number, or per mille shown as a percentage.
  static std::string OptionValueLocalization(int optionTypeCode, double value);
  // Whether values of that kind are per mille.
  static bool PercentCheck(int abilityCode);
  // A bonus, which is per mille for every kind, as a percentage.
  static std::string AddOptionValueLocalization(int optionTypeCode, std::int64_t value);
  // The value of the option that the piece's property carries.
  static std::int64_t GetPropertyValue(const Item& item);

  std::string itemDB = TableSetting("ItemDB", "itemDB");
  std::string image_Directory = TableSetting("ItemDB", "image_Directory");
  // By item code.
  std::vector<Item_info> items_info;
  // By detail type, in sheet order.
  std::vector<Item_info*> staff, bows, shields, daggers, katanas, pants, armors, gloves, boots, necks, rings,
      wings, orbs, levelUp;
  // Everything but secondary weapons, daggers and level-up pieces.
  GradeLists g_Items;
  // The main weapons by detail type, and all else by part.
  GradeLists g_Staff, g_bow, g_Shield, g_Katanas, g_Daggers;
  GradeLists g_Armors, g_Pants, g_Gloves, g_Boots, g_Necks, g_Rings, g_SubWeapon, g_Wings, g_Scroll,
      g_LevelUp;

 private:
  void OnCreated() override;
  void File(Item_info& item);
  GradeLists* ListsOfPart(const Item_info& item);
};

}  // namespace game
