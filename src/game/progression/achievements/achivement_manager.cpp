/*
 * Routes the game's counts to the achievement rows and opens and closes their window. The rows are
 * made on creation, and on the first frame each reports whether it has a tier to claim, which
 * lights the red dots. Counts find their row by category, with the category's code as the index,
 * so the rows must stand in category order.
 */
#include "game/progression/achievements/achivement_manager.h"

#include "game/progression/achievements/achivement_window.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/progress/achivement_db.h"

namespace game {
namespace {

// Switches the field's canvases and its camera together, so that `Close` brings back all that
// `Open` took away.
void ShowField(bool shown) {
  GameSystem& hub = GameSystem::instance();
  hub.mainCanvas.enabled = hub.healthBarCanvas.enabled = hub.menuCanvas_B.enabled = shown;
  ShowFieldCamera(shown);
  hub.controllerUICanvas.enabled = hub.joyStickCanvas.enabled = shown;
}

}  // namespace

AchivementManager::AchivementManager() : window_(std::make_unique<AchivementWindow>()) {}

AchivementManager::~AchivementManager() = default;

void AchivementManager::OnCreated() { window_->Fill(); }

void AchivementManager::OnFirstFrame() {
  for (Achivement_Item* row : window_->achivements) row->AlertRefresh();
}

void AchivementManager::AchivementCount(AchivementCategorie category, std::int64_t count, bool sync) {
  if (Achivement_Item* row = RowOf(category)) row->Count(count, sync);
}

void AchivementManager::AchivementDirectValue(AchivementCategorie category, std::int64_t value) {
  if (Achivement_Item* row = RowOf(category)) row->SetValue(value, true);
}

Achivement_Item* AchivementManager::RowOf(AchivementCategorie category) const {
  // Sheets without the category's row count nothing for it.
  const std::vector<Achivement_Item*>& rows = window_->achivements;
  return Code(category) < std::ssize(rows) ? rows[Code(category)] : nullptr;
}

void AchivementManager::SetLevel(int level) {
  for (Achivement& achivement : AchivementDB::instance().Achivements) {
    // Writes to the table's record and not through the row's `SetValue`, which would save the
    // value.
    if (achivement.valueSaveKey == Achivement::kLevelKey) achivement.value = level;
  }
}

void AchivementManager::Open() {
  if (window_->on) return;
  CloseMainMenu();
  ShowField(false);
  window_->TokenRefresh();
  window_->BonusAbilityRefresh();
  // Selecting a tab is what redraws its rows; counts that came in while the window was closed left
  // their bars alone.
  window_->SelectFirstTab();
  window_->Open();
  BackStack::PushBackStack(this, &AchivementManager::Close);
}

void AchivementManager::Close() {
  ShowField(true);
  window_->Close();
  BackStack::NormalPopBackStack(this, &AchivementManager::Close);
}

}  // namespace game
