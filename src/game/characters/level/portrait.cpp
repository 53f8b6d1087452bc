/*
 * Builds the text that names the current character's head-and-hair picture and sets it on a button
 * that opens the character info. Each frame compares the costume code with the one last drawn, so
 * that text is built anew only when the code differs.
 */
#include "game/characters/level/portrait.h"

#include <fmt/core.h>

#include "game/characters/totals/ability_manager.h"
#include "game/characters/totals/character_info_manager.h"
#include "game/characters/totals/table_lookup.h"
#include "game/save/data_manager.h"
#include "game/tables/items/costume_db.h"

namespace game {
namespace {

// Clamping keeps a channel within two hex digits: 0.5 gives 127.5, which rounds to 128 and prints
// as 80.
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

std::string PictureOf(const DataManager::Character_Info& character) {
  const Costume_info* costume = RowAt(CostumeDB::instance().costumes_info, character.costumeCode);
  const std::string body = costume ? costume->costumePrefab : fmt::format("Hero_{}", character.gender);
  const engine::Color hair = character.hairColor;
  return fmt::format("portrait/{0}@hair/{1}_{2},head/{1}_{3},hair={4:02x}{5:02x}{6:02x}", body,
                     character.gender, character.hairCode, character.headCode, Byte(hair.r), Byte(hair.g),
                     Byte(hair.b));
}

}  // namespace

Portrait::Portrait(ui::Widget& parent)
    : button_(parent, "portrait", [] { AbilityManager::instance().playerInfoManager.Open(); }) {}

// Of all that it shows, only the costume changes during play.
void Portrait::OnFrame() {
  const DataManager::Character_Info& character = DataManager::instance().currentCharacter();
  // shownCostume_ starts empty, which equals no code, so the first frame always draws.
  if (std::exchange(shownCostume_, character.costumeCode) != character.costumeCode)
    image_.picture = PictureOf(character);
}

}  // namespace game
