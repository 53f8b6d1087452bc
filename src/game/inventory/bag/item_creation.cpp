// The only place where pieces come into being.

#include "game/equipment_growth/collection/collect_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/progression/achievements/achivement_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/options/set_option_db.h"
#include "platform/engine/random.h"
#include "platform/text/text.h"

namespace game {
namespace {

using engine::RandomInt;
using Lists = ItemDB::GradeLists;

// A summoned grade below this draws from no wing list.
constexpr int kFirstWingGrade = 3;
constexpr std::string_view kLevelUpBox = "레벨업 상자";

// ---- Which code

const Lists& OneOf(std::initializer_list<const Lists*> choices) {
  // The draw is among the lists, whatever their length. The result refers to the table's own list,
  // so it outlives the braces it was chosen from.
  return *choices.begin()[RandomInt(0, static_cast<int>(choices.size()))];
}

const Lists& ClassWeapons() {
  const ItemDB& table = ItemDB::instance();
  // The order is that of the class numbers: 0 draws from katanas, 3 from bows, and a number
  // outside these four throws.
  const std::array byClass = {&table.g_Katanas, &table.g_Daggers, &table.g_Staff, &table.g_bow};
  return *byClass.at(DataManager::instance().currentCharacter()._class);
}

const Lists& AnyArmour() {
  const ItemDB& table = ItemDB::instance();
  return OneOf({&table.g_Armors, &table.g_Pants, &table.g_Gloves, &table.g_Boots});
}

const Lists& AnyAccessory(bool wings) {
  const ItemDB& table = ItemDB::instance();
  return wings ? OneOf({&table.g_Necks, &table.g_Rings, &table.g_Wings})
               : OneOf({&table.g_Necks, &table.g_Rings});
}

const Lists& AnyKind(bool wings) {
  // The kind comes first and the list within it second, so wings share the accessories' part of
  // the draw and take nothing from weapons or armour.
  switch (Item_Type{RandomInt(0, kMemberCount<Item_Type>)}) {
    case Item_Type::무기:
      return ClassWeapons();
    case Item_Type::방어구:
      return AnyArmour();
    default:
      return AnyAccessory(wings);
  }
}

int DrawCode(const Lists& lists, int grade) {
  const std::vector<Item_info*>& rows = lists.at(grade).items;
  // The grade must have at least one row, or at() throws.
  return rows.at(RandomInt(0, static_cast<int>(rows.size())))->code;
}

// The last threshold above the roll decides the grade. With thresholds of 500, 100 and 10, a roll
// of 50 passes the first two and gives grade 2; a roll of 700 passes none and gives grade 0.
int DrawSummonedCode(const std::vector<int>& thresholds) {
  const int roll = RandomInt(0, 1000);
  int grade = 0;
  for (int entry = 0; entry < std::ssize(thresholds); ++entry) {
    if (roll < thresholds[entry]) grade = entry + 1;
  }
  return DrawCode(AnyKind(grade >= kFirstWingGrade), grade);
}

int DrawBoxCode(const ErcItem_info& box, const std::vector<int>& thresholds) {
  // The box is told by words in its localizeKey, so changing a key can change what the box gives.
  const auto is = [&box](std::string_view kind) { return text::Contains(box.localizeKey, kind); };
  const int grade = Code(box.grade);
  if (is("장비 상자")) return DrawCode(AnyKind(false), grade);
  if (is("무기 상자")) return DrawCode(ClassWeapons(), grade);
  if (is("방어구 상자")) return DrawCode(AnyArmour(), grade);
  if (is("장신구 상자")) return DrawCode(AnyAccessory(false), grade);
  if (is(kLevelUpBox)) return DrawCode(ItemDB::instance().g_LevelUp, grade);
  // This box ignores its own grade and rolls one from the thresholds.
  if (is("장비 뽑기 상자")) return DrawSummonedCode(thresholds);
  return 0;
}

// ---- What the piece is like

int DrawQuality(const std::vector<int>& weights) {
  if (weights.at(0) <= 0) throw std::invalid_argument("qualityProbability must begin with a weight above 0");
  // Picks a quality evenly, then keeps it in proportion to its weight, else tries again. Weights
  // 100, 50 and 10 come to 62.5, 31.25 and 6.25 percent. The first weight has to be the largest,
  // as a higher one counts no more than it.
  while (true) {
    const int quality = RandomInt(0, static_cast<int>(weights.size()));
    if (RandomInt(0, weights[0]) < weights[quality]) return quality;
  }
}

// Rolls run from 0 to 99, so this opens 30 in 100 and the generous one 69.
bool UsualCellOpens(int percentRoll) { return percentRoll < 30; }
bool GenerousCellOpens(int percentRoll) { return percentRoll > 30; }

ItemRecord DrawPiece(int code, const std::vector<int>& qualityWeights,
                     bool (*cellOpens)(int) = UsualCellOpens) {
  ItemRecord record{.itemCode = code, .quality = DrawQuality(qualityWeights)};
  for (int& cell : record.rune) {
    // The first cell that stays shut ends the draw, so open cells stand together at the front. At
    // the usual chance a second cell opens in 9 pieces of 100.
    if (!cellOpens(RandomInt(0, 100))) break;
    cell = ItemRecord::kOpenCell;
  }
  return record;
}

// Ten times in 101 a property is drawn, which may still be none.
int DrawProperty() {
  return RandomInt(0, 101) < 10 ? RandomInt(0, SetOptionDB::instance().PropertyKinds()) : 0;
}

std::string NamesOf(const std::vector<Item*>& pieces) {
  std::vector<std::string_view> names;
  for (const Item* piece : pieces) names.push_back(piece->item_Info->localizeKey);
  return text::Join(names, ", ");
}

}  // namespace

// The functions below bring each new piece into the bag through here. It neither updates the count
// nor saves; they do both once, after their last piece.
Item& InventoryManager::Finish(ItemRecord record) {
  Item& item = Adopt(std::move(record));
  item.Item_Set();
  CollectManager::instance().HaveItemCheck(item, true);
  return item;
}

// Gives the last piece made, or null when count is 0 or the bag lacks room for the whole batch, of
// which nothing is then made. With force the room is not checked.
Item* InventoryManager::ItemAdd_Code(int code, int count, bool force) {
  if (!force && !InventoryLimitCheck(count)) {
    Toast("Inventory_9");
    return nullptr;
  }
  Item* last = nullptr;
  for (int made = 0; made < count; ++made) last = &Finish(DrawPiece(code, qualityProbability));
  InventoryCount();
  Inventory_Save();
  return last;
}

int InventoryManager::ItemDropByJob(int grade) const { return DrawCode(AnyKind(false), grade); }

std::vector<Item*> InventoryManager::ItemAddWithSpawn(int count) {
  std::vector<Item*> pieces;
  for (int made = 0; made < count; ++made) {
    ItemRecord record = DrawPiece(DrawSummonedCode(gacha_Probability), qualityProbability);
    // Rolled here because DrawPiece leaves the property alone.
    record.property = DrawProperty();
    pieces.push_back(&Finish(std::move(record)));
  }
  LogManager::InsertLog("장비 소환", {{"소환 횟수", count}, {"획득 장비", NamesOf(pieces)}});
  InventoryCount();
  Inventory_Save();
  return pieces;
}

std::vector<Item*> InventoryManager::ItemAddWithBox(const ErcItem_info& box, int count) {
  std::vector<Item*> pieces;
  for (int made = 0; made < count; ++made) {
    ItemRecord record = DrawPiece(DrawBoxCode(box, gacha_Probability), qualityProbability);
    if (!text::Contains(box.localizeKey, kLevelUpBox)) record.property = DrawProperty();
    pieces.push_back(&Finish(std::move(record)));
  }
  LogManager::InsertLog("장비 상자 사용",
                        {{"상자 이름", box.name}, {"상자 갯수", count}, {"획득 장비", NamesOf(pieces)}});
  InventoryCount();
  Inventory_Save();
  EtcItem_Decerease(box._enum, count, true);
  AchivementManager::instance().AchivementCount(AchivementCategorie::장비상자, count, true);
  return pieces;
}

void InventoryManager::ItemAdd() {
  if (!InventoryLimitCheck(1)) return Toast("Inventory_9");
  // Any row of the item table can come up, whatever its grade or class.
  const std::vector<Item_info>& rows = ItemDB::instance().items_info;
  const Item_info& row = rows.at(RandomInt(0, static_cast<int>(rows.size())));
  ItemRecord record = DrawPiece(row.code, qualityProbability, GenerousCellOpens);
  if (row.detailType != Detail_Type::보조무기) record.property = DrawProperty();
  Finish(std::move(record));
  InventoryCount();
  Inventory_Save();
}

}  // namespace game
