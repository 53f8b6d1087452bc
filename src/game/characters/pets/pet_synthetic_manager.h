#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

class PetSlot;

// One of the three places for a material.
class MaterialPet : public ui::Button {
 public:
  MaterialPet(ui::Widget& parent, std::string name);

  // Holds that pet and counts the pick; and only shows a pick that has been counted.
  void Set(PetSlot& pet);
  void OnlyUISet(PetSlot& pet);
  // Puts its pick back.
  void Remove();
  void Empty();

  PetSlot* currentPet = nullptr;

 private:
  ui::Image background{*this, "background"};
  ui::Image icon{*this, "image"};
  ui::Panel plusIcon{*this, "plus"};
};

// Turns every three spare copies of one grade into a pet of that grade or the next. The last copy of a kind
// is never spare.
class PetSyntheticManager : public engine::Manager<PetSyntheticManager> {
 public:
  static constexpr int kGroup = 3;

  PetSyntheticManager();

  void SyntheticOn();
  void SyntheticOff();
  void AddPet(PetSlot& slot);
  void AllSelect();
  void Synthetic();

  bool on = false;
  // One entry for each picked copy; and how many that is of each kind, by pet code.
  std::vector<PetSlot*> materials;
  std::vector<int> materialCounts;
  // By grade: the percent chance of the next grade.
  std::vector<int> probability;

 private:
  friend class MaterialPet;

  int Spare(const PetSlot& slot) const;
  // Shows that number on its tile, and the tile only while there is any.
  void ShowSpare(PetSlot& slot) const;
  MaterialPet* FirstEmptyPlace() const;
  int Grade() const;
  int Results() const { return static_cast<int>(materials.size()) / kGroup; }
  std::int64_t Cost() const;
  void ShowCost();
  void RemoveRefresh();
  int DrawResult(int grade) const;

  ui::Widget& page_;
  ui::List<MaterialPet> materialPets{page_, "materials", kGroup};
  ui::Text t_ConsomeGold{page_, "t_ConsomeGold"};
  ui::Text t_SyntheticCount{page_, "t_SyntheticCount"};
  ui::Text t_Chance{page_, "t_Chance"};
  ui::Button allButton_{page_, "all", [this] { AllSelect(); }};
  ui::Button syntheticButton_{page_, "start", [this] { Synthetic(); }};
};

}  // namespace game
