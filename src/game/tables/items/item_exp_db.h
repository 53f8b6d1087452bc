#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace game {

class EtcItem;
class Item;
struct Item_info;

struct Item_Exp {
  std::string name;
  // The experience that a piece of this grade gives as material.
  int value = 0;
  // The experience, in all, at which each level begins. Its last index is the grade's highest level.
  std::vector<int> needExp;
};

// The experience of equipment, from content/settings/item_exp.json. There a grade's first level takes
// `firstStep`, and each further one `stepRise` more than the one before.
class ItemExpDB : public engine::Manager<ItemExpDB> {
 public:
  ItemExpDB();

  // What an owned piece gives: its grade's value, and a third of what it has been fed.
  int GetMaterialExp(const Item& item) const;
  int GetMaterialExpWithBox(const EtcItem& box) const;
  int GetMaterialExpWithInfo(const Item_info& info) const;

  // The level of a piece of that grade with so much experience in all: the last level whose threshold it has
  // reached. Every way of feeding a piece sets its level by this, from its new experience.
  int LevelOf(int grade, std::int64_t exp) const;
  // The experience at which the grade's highest level begins, beyond which a piece keeps none.
  int LastExp(int grade) const { return item_Exp_info.at(grade).needExp.back(); }

  // By `ItemGrade`.
  std::vector<Item_Exp> item_Exp_info;
};

}  // namespace game
