#pragma once

#include <memory>

#include "game/combat/companion/soldier_controller.h"

namespace game {

class Item;

// Which of the account's other characters fights beside this one, and the window in which it is chosen.
class SoldierManager : public engine::Manager<SoldierManager> {
 public:
  static constexpr int kNobody = -1;

  SoldierManager();
  ~SoldierManager() override;

  void Open();
  void Close();
  void CharacterSelect(int slot);
  // The selected character joins; the companion leaves.
  void Participation();
  void UnParticipation();
  // Puts the companion into the field, or takes it away.
  void SoliderSet();

 private:
  struct Screens;
  const std::unique_ptr<Screens> screens_;

 public:
  bool on = false;
  // The level from which a character can be a companion.
  int limitLevel;
  // Slots: the companion's, and the one selected in the window.
  int participationSoldier = kNobody;
  int currentSoldier = 0;
  SoldierController& soldier;
  // What the selected character wears.
  std::vector<Item*> equipItemList;

 private:
  void OnFirstFrame() override;
  bool Qualifies(int slot) const;
  void Choose(int slot);
  void RefreshMarks();
  // The window's equipment and model, and the companion's own model.
  void EquipItemSet(const std::string& records);
  void CharacterViewSet(int slot);
  void SoliderViewSet(int slot);
  void SwitchToWindow(bool open);
};

}  // namespace game
