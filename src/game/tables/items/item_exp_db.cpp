/*
 * Works out the experience thresholds of each equipment grade from the settings, and answers from
 * them what a piece is worth as material and which level it has reached. The thresholds are
 * running totals, computed once at construction and looked up by grade code afterwards, so the
 * grades in the settings must follow the order of ItemGrade.
 */
#include "game/tables/items/item_exp_db.h"

#include <algorithm>

#include "game/inventory/etc_item.h"
#include "game/inventory/item.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "platform/content/content.h"

namespace game {

ItemExpDB::ItemExpDB() {
  const json::Value settings = content::Settings("item_exp");
  for (const json::Value& grade : settings["item_Exp_info"].items()) {
    std::vector<int> needExp(grade["levels"].AsInt());
    const int firstStep = grade["firstStep"].AsInt();
    const int stepRise = grade["stepRise"].AsInt();
    // Level 0 keeps its threshold of 0. With a first step of 100 and a rise of 50, the thresholds
    // run 0, 100, 250, 450.
    for (int level = 1; level < std::ssize(needExp); ++level) {
      needExp[level] = needExp[level - 1] + firstStep + stepRise * (level - 1);
    }
    item_Exp_info.push_back({grade["name"].AsText(), grade["value"].AsInt(), std::move(needExp)});
  }
}

int ItemExpDB::GetMaterialExp(const Item& item) const {
  return GetMaterialExpWithInfo(*item.item_Info) + item.exp / 3;
}

int ItemExpDB::GetMaterialExpWithBox(const EtcItem& box) const {
  return item_Exp_info.at(Code(box.etc_Item_Info->grade)).value;
}

int ItemExpDB::GetMaterialExpWithInfo(const Item_info& info) const {
  return item_Exp_info.at(Code(info.grade)).value;
}

int ItemExpDB::LevelOf(int grade, std::int64_t exp) const {
  const std::vector<int>& needExp = item_Exp_info.at(grade).needExp;
  // Finds the first threshold still out of reach; the level is the one before it. With 0, 100,
  // 250, 450, experience 250 stops at index 3 and gives level 2. Past the last threshold the
  // search ends at the end, which gives the highest level.
  const auto beyond = std::ranges::find_if(needExp, [exp](int threshold) { return exp < threshold; });
  // A table whose first threshold lies above 0 would give level -1 to a new piece; it stays at the first.
  return std::max(0, static_cast<int>(beyond - needExp.begin()) - 1);
}

}  // namespace game
