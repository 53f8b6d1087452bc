#include <map>

#include "content_check.h"
#include "game/equipment_growth/crafting/making_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "platform/content/content.h"

// What the crafting window and its planner take for granted about the recipes.
namespace game {
namespace {

using CraftingContent = ContentTest;

TEST_F(CraftingContent, IntermediatesMakeOneAndEveryPageHasRecipes) {
  const std::vector<ErcItem_info>& misc = EtcItemDB::instance().etcItems_info;
  // The planner assumes one unit a craft for whatever it expands.
  for (const SheetRow& row : CSVReader::Read("DB/EtcItem_DB")) {
    const ErcItem_info& item = misc.at(row.index());
    if (item.making_Recipe.empty()) continue;
    Require(item.standardAmount == 1, row, "제작 기준 수량", "a craftable misc item makes one");
    Require(item.making_Link.get() != nullptr, row, "제작", "has its entry in the crafting window");
  }
  for (const SheetRow& row : CSVReader::Read("DB/Rune_DB")) {
    const Rune_info& rune = RuneDB::instance().runes_info.at(row.index());
    for (const Making_Material& material : rune.making_Recipe) {
      Require(material.rune == (rune.grade > Rune_Grade::일반), row, "제작",
              "a rune above the lowest grade is made of runes only");
    }
  }
  // Each grade tab of the exchange has something to give and something else to get.
  const int exchangeGrades = content::Settings("craft")["exchangeGrades"].AsInt();
  for (int grade = 0; grade < exchangeGrades; ++grade) {
    const auto& materials = EtcItemDB::instance().etcItembyGrade.at(grade).Etcitems;
    EXPECT_GE(std::ranges::count_if(materials, [](const ErcItem_info* row) { return row->allowExchange; }), 2)
        << "grade " << grade;
  }
  // Every rune held can be exchanged: each grade has at least one other rune to get for it.
  std::map<Rune_Grade, int> runesOfGrade;
  for (const Rune_info& rune : RuneDB::instance().runes_info) ++runesOfGrade[rune.grade];
  for (const auto& [grade, count] : runesOfGrade) EXPECT_GE(count, 2) << "rune grade " << Code(grade);
  // The farming lobby links to the recipe of its stage ticket.
  EXPECT_FALSE(EtcItemDB::instance().Row(EtcItems::수확의신전단계상승권).making_Recipe.empty());
  // The equipment page opens on the sub-weapons.
  EXPECT_TRUE(std::ranges::any_of(ItemDB::instance().items_info, [](const Item_info& row) {
    return row.detailType == Detail_Type::보조무기 && !row.making_Recipe.empty();
  }));
}

}  // namespace
}  // namespace game
