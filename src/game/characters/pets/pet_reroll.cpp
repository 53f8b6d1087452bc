// Rerolling the option lines of the viewed pet, by hand and automatically.

#include <algorithm>

#include "game/characters/pets/pet_manager.h"
#include "game/characters/pets/pet_stage.h"
#include "game/characters/pets/pet_window.h"
#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/characters/totals/character_info_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/pets/pet_option_db.h"
#include "platform/device/device.h"

namespace game {
namespace {

// The pause between two automatic rerolls, so at most four are made in a second.
constexpr double kAutoSeconds = 0.25;
// A run of so many rerolls ends with a save to the server.
constexpr int kRerollsWorthSaving = 30;
// The position of the owned lines in the type toggles; another choice means the summon lines.
constexpr int kOwnedLines = 0;
// Both the first entry of the option filter and row 0 of the option table, which is never rolled.
constexpr int kAnyOption = 0;

// Compares ability codes rather than row numbers, so different rows with the same ability count
// alike. For any option and a lowest grade of 2, lines of grades 1, 2 and 4 give 2.
int CountMatches(const std::vector<PetOption>& lines, int option, int lowestGrade) {
  const int wanted = PetOptionDB::instance().petOptions.at(option).abilityCode;
  return static_cast<int>(std::ranges::count_if(lines, [&](const PetOption& line) {
    return line.value >= lowestGrade && (option == kAnyOption || OptionRowOf(line)->abilityCode == wanted);
  }));
}

}  // namespace

// Ownership is checked before the scroll is taken, so a refusal costs nothing. The new lines must
// be in place before the totals and the window are refreshed. The result also tells the automatic
// run whether it can go on.
bool PetManager::_OptionReset() {
  Pet& pet = *petList.at(currentViewCode)->pet_Info;
  if (pet.count <= 0) {
    Toast("Pet_8");
    return false;
  }
  if (!InventoryManager::instance().EtcItem_Decerease(EtcItems::소환수의서, 1, true)) {
    Toast("Pet_10");
    return false;
  }

  RollLines(pet, PetRoll::Reroll);
  AbilityManager::instance().SetAll();
  Refresh();
  window->stage.Celebrate("pet_reroll");
  SoundManager::instance().Play("skill_buff");
  return true;
}

void PetManager::AutoOpen() {
  // Filled on the first opening. The entry for any option takes the place of row 0, so an entry's
  // position equals its row number and `CountMatches` can use the chosen value directly.
  if (ui::PictureDropdown& filter = window->autoOptionDropdown; filter.options.empty()) {
    for (const PetOptions& row : PetOptionDB::instance().petOptions) {
      const bool any = std::ssize(filter.options) == kAnyOption;
      filter.options.push_back(Localize(any ? "Additional_324" : row.name));
      filter.pictures.push_back(any ? "" : AbilityIcon(Item_Ability_Type{row.abilityCode}));
    }
  }
  // The grades in the colours of the pets' own lines, as on the potential's automatic reroll.
  const ItemPalette& palette = InventoryManager::instance();
  for (int grade = 0; grade < window->autoGradeToggles.size(); ++grade)
    window->autoGradeToggles[grade].label.tint = palette.grade_Colors.at(grade);
  window->autoPopup.Open();
  BackStack::PushBackStack(this, &PetManager::AutoClose);
}

void PetManager::AutoClose() {
  window->autoPopup.Close();
  BackStack::NormalPopBackStack(this, &PetManager::AutoClose);
}

void PetManager::AutoStart() {
  if (!device::InternetReachable()) return Toast("Artifact_1");
  AutoClose();
  // Ending the earlier run first settles its counter and its save, so two runs never overlap.
  if (autoBreak) AutoCancel();
  // The toggles count from 0, so the first line choice asks for one matching line.
  autoBreak = Start(AutoBreak(window->autoTypeToggles.chosen(), window->autoGradeToggles.chosen(),
                              window->autoLineToggles.chosen() + 1));
}

// Rerolls before it compares, so lines that already match are replaced too. Type, grade and number
// of lines are fixed at the start, while the viewed kind and the option filter are read again in
// each round. The run ends on a match or when `_OptionReset` refuses, for example without a
// scroll.
engine::Routine PetManager::AutoBreak(int type, int grade, int line) {
  Toast("Potencial_8");
  window->autoMark.Show();
  while (_OptionReset()) {
    ++autoBreakCount;
    const Pet& pet = *petList.at(currentViewCode)->pet_Info;
    const std::vector<PetOption>& lines = type == kOwnedLines ? *pet.haveOptions : *pet.spawnOptions;
    if (CountMatches(lines, window->autoOptionDropdown.value, grade) >= line) {
      window->stage.Celebrate("pet_summon");
      SoundManager::instance().Play("great_success");
      EndAutoRun("Potencial_9");
      co_return;
    }
    co_await engine::Seconds(kAutoSeconds);
  }
  EndAutoRun("Potencial_10");
}

// A stopped routine does not reach its own ending, so the ending is done here.
void PetManager::AutoCancel() {
  autoBreak.Stop();
  EndAutoRun("Potencial_7");
}

// Shared by success, failure and cancelling. A run of 30 rerolls is saved here and one of 29 is
// not; the counter then starts again from zero.
void PetManager::EndAutoRun(std::string_view result) {
  Toast(result);
  window->autoMark.Hide();
  if (autoBreakCount >= kRerollsWorthSaving) DataManager::instance().CurrentCharacterSave(false);
  autoBreakCount = 0;
}

// Adds up the owned lines by ability, once for each kind however many copies are held. Two lines
// of the same ability worth 25 and 40 give 65.
void PetManager::HaveInfoOpen() {
  Totals sums{};
  for (const PetSlot* slot : havePetList) {
    for (const PetOption& line : slot->pet_Info->haveOptions.value_or(std::vector<PetOption>())) {
      if (const PetOptions* row = OptionRowOf(line))
        sums.at(row->abilityCode) += row->HaveValues.at(line.value);
    }
  }
  haveInfoManager.OpenAllPercent(sums);
}

}  // namespace game
