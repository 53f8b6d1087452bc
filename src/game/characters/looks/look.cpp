/*
 * Gathers a character's look from its summary and two of its slot's save files, and converts hair
 * colours to and from text.
 */
#include "game/characters/looks/look.h"

#include "game/save/data_manager.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

namespace game {

Look Look::Of(int slot) {
  const DataManager& data = DataManager::instance();
  const DataManager::Character_Info& summary = data.characters.at(slot);
  return {
      .gender = summary.gender,
      .playerClass = summary._class,
      .hairCode = summary.hairCode,
      .hairColor = summary.hairColor,
      .headCode = summary.headCode,
      .costumeCode = summary.costumeCode,
      .equipItemData = storage::Load(data.SlotPath(slot, SlotFile::Inventory), "EquipItemData", ""),
      .wingView = storage::Load(data.SlotPath(slot, SlotFile::CharacterSub), "WingView", 0),
  };
}

std::string WriteHairColor(engine::Color color) {
  return text::Join(std::array{color.r, color.g, color.b}, "/");
}

// "1/0.5/0" gives red 1, green 0.5 and blue 0. Alpha is not part of the text, so it is set to 1.
// With fewer than three parts, at() throws.
engine::Color ReadHairColor(const std::string& stored) {
  const std::vector<std::string> parts = text::Split(stored, '/');
  return {text::ParseFloat(parts.at(0)), text::ParseFloat(parts.at(1)), text::ParseFloat(parts.at(2)), 1};
}

}  // namespace game
