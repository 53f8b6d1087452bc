/*
 * Sums the levels and combat power of the account's characters and lets the player spread the
 * points earned by those levels over the family stats. FamilyRefresh recomputes everything from
 * the loaded characters and the stored points. The buttons of a line lead to Spend, which moves
 * points between the line and the free pool in memory, and Close writes them to storage.
 */
#include "game/characters/select/family_manager.h"

#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr int kLevelsPerPoint = 10;
constexpr float kPercentPerLevel = 0.1f;
constexpr float kSlideDistance = 750, kSlideSeconds = 0.2f;

DataManager::FamilyStatus& Line(int code) { return DataManager::instance().familyStatus.at(code); }

std::string Percent(float value) { return text::Fixed(value, 2) + "%"; }

}  // namespace

// The lambdas read `code` when tapped, not when built, so they follow whatever line Set has
// assigned since.
FamilyStatusUI::FamilyStatusUI(ui::Widget& parent, std::string name, FamilyManager* family)
    : Panel(parent, std::move(name)),
      minus(*this, "minus", [this, family] { family->MinusButton(code); }),
      plus(*this, "plus", [this, family] { family->PlusButton(code); }),
      all(*this, "all", [this, family] { family->AllButton(code); }) {}

void FamilyStatusUI::Set(int newCode) {
  code = newCode;
  icon.picture = Line(code).abilityIcon;
  t_AbilityType.text = Localize(Line(code).s_abilityType);
  Refresh();
}

// The value shown is the growth per point times the points: 0.5 with 3 points gives "1.50%".
void FamilyStatusUI::Refresh() {
  t_AbilityValue.text = Percent(Line(code).growValue * static_cast<float>(Line(code).status));
  t_Status.text = std::to_string(Line(code).status);
}

FamilyManager::FamilyManager(ui::Widget& canvas, ui::Widget& selectPanel)
    : openButton(selectPanel, "family", [this] { Open(); }),
      popup(canvas, "family", "select/Family.qml", ui::kHidden) {
  popup.blocking = true;
  // Both show the family name, which is free text and must not be read as formatting.
  t_ButtonName.markup = t_FamilyName.markup = false;
  while (familyStatusUI.size() < std::ssize(DataManager::instance().familyStatus)) familyStatusUI.Add(this);
}

// Starts both sums from zero, so it can be called again after the characters have changed.
void FamilyManager::FamilyRefresh() {
  const DataManager& data = DataManager::instance();
  familyLevel = 0;
  familyCombatPower = 0;
  for (const DataManager::Character_Info& character : data.characters) {
    familyLevel += character.level;
    familyCombatPower += character.combatpower;
  }
  // Integer division drops the remainder: 57 levels earn 5 points, and with 3 of them placed 2 are
  // free. StatusSet also reloads the placed points, replacing those in memory, so it must run
  // before the lines are drawn below.
  statusPoint = familyLevel / kLevelsPerPoint - StatusSet();

  t_ButtonName.text = t_FamilyName.text = storage::Load(data.familySaveFile, "FamilyName", "");
  t_FamilyLevel.text = GameSystem::Comma_Set(familyLevel);
  t_ButtonLevel.text = Localize("Family_ButtonLevel", t_FamilyLevel.text);
  t_FamilyCP.text = GameSystem::Comma_Set(static_cast<double>(familyCombatPower));
  // 57 levels show as "5.70%".
  t_FamilyAbility.text = Percent(static_cast<float>(familyLevel) * kPercentPerLevel);
  for (int code = 0; code < familyStatusUI.size(); ++code) familyStatusUI[code].Set(code);
  AlertRefresh();
}

int FamilyManager::StatusSet() { return DataManager::instance().LoadFamilyStatus(); }

void FamilyManager::FamilyStatusSave() { DataManager::instance().SaveFamilyStatus(); }

void FamilyManager::AlertRefresh() {
  t_StatPoint.text = std::to_string(statusPoint);
  alert.SetActive(statusPoint > 0);
}

void FamilyManager::Open() {
  // Finishes a closing slide that is still running, so that its last step, which hides the popup,
  // cannot come after Show.
  slide_.Complete();
  popup.inert = false;
  popup.Show();
  // Slides in from the side to the current offset, which is why Close puts the offset back to zero
  // once the popup is out of view.
  slide_ = From(popupTransform.offset, {kSlideDistance, 0}, kSlideSeconds).RealTime();
  BackStack::PushBackStack(this, &FamilyManager::Close);
}

void FamilyManager::Close() {
  FamilyStatusSave();
  slide_.Complete();
  // Stops input while the window is still visible on its way out; Open lifts this again.
  popup.inert = true;
  slide_ = To(popupTransform.offset, {kSlideDistance, 0}, kSlideSeconds).RealTime().OnComplete([this] {
    popupTransform.offset = {};
    popup.Hide();
  });
  BackStack::NormalPopBackStack(this, &FamilyManager::Close);
}

// A negative `points` gives points back. Line and pool change by the same amount, so their sum is
// kept: 3 placed and 2 free become 2 and 3 after spending -1.
void FamilyManager::Spend(int code, int points) {
  Line(code).status += points;
  statusPoint -= points;
  familyStatusUI[code].Refresh();
  AlertRefresh();
}

void FamilyManager::PlusButton(int code) {
  if (statusPoint > 0) Spend(code, 1);
}

void FamilyManager::MinusButton(int code) {
  if (Line(code).status > 0) Spend(code, -1);
}

void FamilyManager::AllButton(int code) {
  // `statusPoint` is passed by value, so Spend can lower the member while it still adds the full
  // amount.
  if (statusPoint > 0) Spend(code, statusPoint);
}

void FamilyManager::StatInitialize() {
  // Empties the lines one by one into the pool. A pool of -2 with 5 points placed ends at 3.
  // Storage keeps the old points until FamilyStatusSave runs.
  for (int code = 0; code < familyStatusUI.size(); ++code) Spend(code, -Line(code).status);
}

}  // namespace game
