/*
 * Gives several DataManager methods empty bodies; TokenCheck, the one with a result, returns true.
 */
#include "game/save/data_manager.h"

namespace game {

// UNBUILT
void DataManager::CurrentCharacterSave(bool) {}
void DataManager::CurrentCharacterSaveSync(bool) {}
void DataManager::ErrorCodeCheck(const backend::Reply&) {}
bool DataManager::TokenCheck() { return true; }
void DataManager::TokenRefresh() {}

}  // namespace game
