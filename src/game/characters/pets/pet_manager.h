#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/inventory/materials.h"
#include "platform/engine/object.h"

namespace ui {
class Panel;
}

namespace game {

class CharacterInfoManager;
class PetSlot;
class PetWindow;
class TapMenuGroup;

// The character's pets: which are owned, which one is summoned, and their option lines. The counts and lines
// live in the rows of `PetDB`, and the widgets in `PetWindow`. See docs/pets.md.
class PetManager : public engine::Manager<PetManager> {
 public:
  // The positions in `tap`.
  static constexpr int kManagementTab = 0, kSyntheticTab = 1, kEggTab = 2, kBookTab = 3;

  PetManager();
  ~PetManager() override;

  // ---- Owning (pet_manager.cpp)

  // Random kinds of that map theme, with their reveal.
  void PetAddRandom(int eggCode, int count);
  void PetAddWithCode(int petCode) { PetAddWithList({{petCode, 1}}); }
  void PetAddWithList(const std::vector<Materials>& pets);
  // The caller leaves at least one copy.
  void PetRemove(int petCode, int count);
  // Summon and dismiss the viewed kind. `init` restores the saved one, silently.
  void PetSpawn(bool init);
  void SpawnCancel();

  // ---- Rerolling the viewed kind (pet_reroll.cpp)

  void OptionReset() { _OptionReset(); }
  // Whether a scroll was spent.
  bool _OptionReset();
  void AutoOpen();
  void AutoClose();
  void AutoStart();
  void AutoCancel();
  void HaveInfoOpen();

  // ---- The window (pet_viewing.cpp)

  void Open();
  void Close();
  bool IsOpen() const;
  void SelectTab(int tab);
  void Refresh();
  void ViewChange(int code);
  void SpawnButtonRefresh(const PetSlot& slot);
  void OpenDetails(int petCode);
  void CloseDetails();
  void Alignment();
  void AutoSelect();
  void OnManagement();

  // By pet code; and the owned kinds, in the order in which they came (pet_slot.h).
  std::vector<PetSlot*> petList, havePetList;
  int petCount = 0;
  int currentViewCode = 0;

  // By option grade: its weight, and the sum of the weights from it upwards.
  std::vector<int> option_Probability, optionTotal;
  // By grade.
  std::vector<std::string> background_Images;

  const std::unique_ptr<PetWindow> window;
  ui::Panel& petPanel;
  TapMenuGroup& tap;
  ui::Panel &hatchingTutorial, &managementTutorial, &spawnTutorial, &petExitTutorial;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  // Whether the kind is new.
  bool AddCopies(PetSlot& slot, int count);
  void DismissFollower();
  engine::Routine AutoBreak(int type, int grade, int line);
  void EndAutoRun(std::string_view result);

  CharacterInfoManager& haveInfoManager;
  float followerSpeed_, followerTurnSpeed_;
  int autoBreakCount = 0;
  engine::RoutineHandle autoBreak;
  bool highToLow = false;
};

}  // namespace game
