#include "game/shell/power_save/save_mode_manager.h"

#include "game/shell/hub/game_system.h"

namespace game {

struct SaveModeManager::Screen {
  ui::Panel root{GameSystem::instance().saveModeCanvas, "powerSave", ui::kHidden};
  ui::Panel MainQuestAuto{root, "MainQuestAuto", ui::kHidden};
};

SaveModeManager::SaveModeManager()
    : screen_(std::make_unique<Screen>()), MainQuestAuto(screen_->MainQuestAuto) {}

SaveModeManager::~SaveModeManager() = default;

void SaveModeManager::TimeSet(float) {}  // UNBUILT

}  // namespace game
