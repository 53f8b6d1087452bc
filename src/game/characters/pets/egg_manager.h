#pragma once

#include <memory>
#include <vector>

#include "platform/engine/object.h"

namespace game {

struct EggPage;
class EggSlot;
struct ErcItem_info;

// Eggs, and their hatching. An egg's code is its map theme, whose record holds the count.
class EggManager : public engine::Manager<EggManager> {
 public:
  EggManager();
  ~EggManager() override;

  // Takes the boxes, and reveals the eggs.
  void EggAddByBox(const ErcItem_info& box, int count);
  void EggAddWithCode(int eggCode, int count);
  // One of any theme.
  void EggAdd();

  // For the viewed theme. Each egg costs one incubator.
  void Hatching();
  void AllHatching();

  void AlertRefresh();
  void OpenDetails(int eggCode);
  void CloseDetails();
  void FirstEggSelect();
  void ViewChange(int code);
  void Refresh();
  void HachingMachineCountRefresh();

  // By theme; and those of which eggs are held.
  std::vector<EggSlot*> eggList, haveEggList;
  // The number of themes that have eggs.
  int eggCount = 0;
  int currentViewCode = 0;

 private:
  void OnCreated() override;
  void OnFirstFrame() override { AlertRefresh(); }

  void ChangeEggs(int code, int change);
  void Hatch(int count);

  const std::unique_ptr<EggPage> page_;
};

}  // namespace game
