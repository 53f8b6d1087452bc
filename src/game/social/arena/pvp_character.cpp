/*
 * Copies another account's character out of backend rows into a snapshot that the fight can keep.
 * A "Character" row gives everything but the skills; those start as none and are filled from a
 * "Skill" row afterwards. That order matters, because reading skills needs the class, and finding
 * the right row needs the name.
 */
#include "game/social/arena/pvp_character.h"

#include <fmt/format.h>

#include "game/social/profile/other_character.h"
#include "platform/backend/cell.h"

namespace game {

std::optional<PVPCharacter> PVPCharacter::FromRow(const backend::Cell& row) {
  const std::optional<OtherCharacter> read = ReadCharacterRow(row);
  if (!read) return std::nullopt;
  PVPCharacter snapshot;
  snapshot.name = read->name;
  snapshot.familyName = read->familyName;
  snapshot.gender = read->gender;
  snapshot._class = read->_class;
  snapshot.classGrade = read->classGrade;
  snapshot.level = read->level;
  snapshot.combatpower = read->combatpower;
  snapshot.abilitys = read->abilitys;
  snapshot.s_items = read->s_items;
  snapshot.wingView = read->wingView;
  snapshot.petExist = read->petExist;
  // A code stored without a pet is dropped, so `currentPet` is 0 whenever `petExist` is false.
  snapshot.currentPet = read->petExist ? read->currentPet : 0;
  snapshot.hairCode = read->hairCode;
  // The shared reader's white is the profile's default; a fighter whose colour is missing or does not read
  // has black hair.
  const backend::Cell* stored = row.Find("HairColor");
  if (stored && stored->IsText() && TryReadHairColor(stored->AsText())) {
    const engine::Color& hair = read->hairColor;
    // A colour of 0.5, 0.25 and 0.75 becomes "0.5/0.25/0.75", the form in which the default
    // "0/0/0" is written.
    snapshot.hairColor = fmt::format("{}/{}/{}", hair.r, hair.g, hair.b);
  }
  snapshot.headCode = read->headCode;
  snapshot.costumeCode = read->costumeCode;
  snapshot.ownerIndate = read->ownerIndate;
  // Until its "Skill" row is read, it knows no skill.
  const OtherSkills none = NoSkills(static_cast<PlayerClass>(snapshot._class));
  snapshot.skillLevels = none.skillLevels;
  snapshot.shortcutSkills = none.ShortcutText();
  return snapshot;
}

void PVPCharacter::SetSkills(const backend::Cell& row) {
  // `_class` picks the skill table that the row is read against, so it has to be set before this
  // call.
  const OtherSkills skills = ReadSkillRow(row, static_cast<PlayerClass>(_class));
  skillLevels = skills.skillLevels;
  shortcutSkills = skills.ShortcutText();
}

std::optional<PVPCharacter> PVPCharacter::Strongest(const std::vector<backend::Cell>& rows) {
  std::optional<PVPCharacter> best;
  for (const backend::Cell& row : rows) {
    std::optional<PVPCharacter> read = FromRow(row);
    // Starting from 0 and asking for strictly more keeps out characters without combat power. Of
    // 500, 900 and 900 the second row is kept.
    if (read && read->combatpower > (best ? best->combatpower : 0)) best = std::move(read);
  }
  return best;
}

void PVPCharacter::SetSkillsFrom(const std::vector<backend::Cell>& rows) {
  for (const backend::Cell& row : rows) {
    const backend::Cell* nickname = row.Find("Nickname");
    // An account's rows cover several characters, so the nickname picks this one's. If none
    // matches, the skills stay as they were.
    if (!nickname || !nickname->IsText() || nickname->AsText() != name) continue;
    return SetSkills(row);
  }
}

}  // namespace game
