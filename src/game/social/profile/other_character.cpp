/*
 * Turns backend rows of other accounts into plain structs, one cell at a time. ReadOtherUser runs
 * ReadCharacterRow over an account's rows, and that goes through NumberOf and TextOf, with Bounded
 * and NotNegative adding range rules on top. Worn equipment is decoded, reduced to one piece per
 * slot and encoded again, so later readers get a list that fits. Skill rows are read separately
 * against the class's table. The item, pet and costume tables must be loaded before a character
 * row is read.
 */
#include "game/social/profile/other_character.h"

#include <cmath>

#include "game/combat/skills/skill_controller.h"
#include "game/inventory/equip_slot.h"
#include "game/inventory/item_record.h"
#include "game/tables/items/costume_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/pets/pet_db.h"
#include "game/tables/skills/skill_db.h"
#include "platform/backend/cell.h"
#include "platform/text/number.h"
#include "platform/text/text.h"

namespace game {
namespace {

using backend::Cell;

constexpr int kGenders = 2;
constexpr const char* kEmptyShortcut = "X";

// A number cell that fits; anything else reads as absent.
std::optional<std::int64_t> NumberOf(const Cell& row, std::string_view column) {
  // An absent cell and an unparsable one both give nullopt, so callers need a single fallback for
  // both.
  const Cell* cell = row.Find(column);
  if (cell == nullptr) return std::nullopt;
  if (cell->IsNumber()) return text::TryParseLong(cell->NumberText());
  // A row written by hand may hold a number as text.
  if (cell->IsText()) return text::TryParseLong(cell->AsText());
  return std::nullopt;
}

std::optional<std::string> TextOf(const Cell& row, std::string_view column) {
  const Cell* cell = row.Find(column);
  if (cell == nullptr || !cell->IsText()) return std::nullopt;
  return cell->AsText();
}

// A number in [low, high], else the fallback.
int Bounded(const Cell& row, std::string_view column, std::int64_t low, std::int64_t high, int fallback) {
  // A value outside the range is replaced, not clamped: a Level of 10000 with bounds 1 to 9999
  // becomes 1, not 9999. The comparison is made on 64 bits, before the cast, so a huge number
  // cannot wrap into the range.
  const std::optional<std::int64_t> value = NumberOf(row, column);
  return value && *value >= low && *value <= high ? static_cast<int>(*value) : fallback;
}

std::int64_t NotNegative(const Cell& row, std::string_view column) {
  return std::max<std::int64_t>(NumberOf(row, column).value_or(0), 0);
}

// The pieces that a character can wear at once: each in a slot of its part, the second of a pair in the next
// one. What reads badly, is no equipment, or finds its slots taken is left off.
std::string WornPieces(std::string_view stored) {
  // The record's itemCode is a row index into this table, and the part found there decides the
  // slot.
  const std::vector<Item_info>& rows = ItemDB::instance().items_info;
  std::array<bool, kMemberCount<ItemPart>> taken{};
  ItemRecordWriter worn;
  bool any = false;
  for (const ItemRecord& record : ReadItemRecords(stored)) {
    const ItemPart part = rows.at(record.itemCode).part;
    int slot = EquipSlot::FirstFor(part);
    if (slot < 0 || slot >= EquipSlot::kCount) continue;
    // For a part worn in pairs whose first slot is n, the first piece takes n, the second finds n
    // taken and moves to n + 1, and a third finds both taken and is dropped. Earlier records win.
    if (taken.at(slot) && EquipSlot::ComesInPairs(part)) ++slot;
    if (taken.at(slot)) continue;
    taken.at(slot) = true;
    worn.Add(record);
    any = true;
  }
  // With no piece kept the result is an empty string, not a finished list of zero records.
  return any ? worn.Finish() : "";
}

}  // namespace

std::optional<engine::Color> TryReadHairColor(std::string_view stored) {
  const std::vector<std::string> parts = text::Split(stored, '/');
  if (parts.size() != 3) return std::nullopt;
  std::array<float, 3> channels{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::optional<float> value = text::TryParseFloat(text::Trim(parts[i]));
    // The finite check is needed beside the range check, because NaN is neither below 0 nor above
    // 1 and would pass both comparisons.
    if (!value || !std::isfinite(*value) || *value < 0 || *value > 1) return std::nullopt;
    channels[i] = *value;
  }
  // "0.5/0.25/1" gives red 0.5, green 0.25, blue 1; alpha is not stored and is set to 1.
  return engine::Color{channels[0], channels[1], channels[2], 1};
}

Look OtherCharacter::ToLook() const {
  return {.gender = gender,
          .playerClass = _class,
          .hairCode = hairCode,
          .hairColor = hairColor,
          .headCode = headCode,
          .costumeCode = costumeCode,
          .equipItemData = s_items,
          .wingView = wingView};
}

// Only the nickname and the class can reject a row; every later cell has a default. The class is
// checked on 64 bits before it is narrowed, and since it is known to be in range here, callers
// cast it to PlayerClass without another check.
std::optional<OtherCharacter> ReadCharacterRow(const Cell& row) {
  if (!row.IsMap()) return std::nullopt;
  OtherCharacter character;
  character.name = TextOf(row, "Nickname").value_or("");
  const std::optional<std::int64_t> playerClass = NumberOf(row, "Class");
  if (character.name.empty() || !playerClass || *playerClass < 0 || *playerClass >= kMemberCount<PlayerClass>)
    return std::nullopt;
  character._class = static_cast<int>(*playerClass);

  character.familyName = TextOf(row, "FamilyName").value_or("");
  character.gender = Bounded(row, "Gender", 0, kGenders - 1, 0);
  character.classGrade = Bounded(row, "ClassGrade", 1, 99, 1);
  character.level = Bounded(row, "Level", 1, 9999, 1);
  character.combatpower = NotNegative(row, "CombatPower");
  character.mapName = TextOf(row, "CurrentMapName").value_or("");
  // The columns are numbered from 0 ("Ability_0", "Ability_1" and on) in the order of the array.
  for (std::size_t kind = 0; kind < character.abilitys.size(); ++kind)
    character.abilitys[kind] = NotNegative(row, "Ability_" + std::to_string(kind));
  character.s_items = WornPieces(TextOf(row, "EquipItemData").value_or(""));
  character.wingView = Bounded(row, "WingView", 0, 1, 0);

  // petExist tells only that the cell is there. A value outside the pet table still sets it and
  // leaves currentPet at kNoPet, so a reader has to look at both.
  if (row.Has("CurrentPet")) {
    character.petExist = true;
    const int pets = static_cast<int>(PetDB::instance().pets.size());
    character.currentPet = Bounded(row, "CurrentPet", 0, pets - 1, OtherCharacter::kNoPet);
  }
  character.hairCode = Bounded(row, "HairCode", 0, 999, 0);
  character.headCode = Bounded(row, "HeadCode", 0, 999, 0);
  if (const std::optional<std::string> color = TextOf(row, "HairColor")) {
    character.hairColor = TryReadHairColor(*color).value_or(engine::Color{});
  }
  const int costumes = static_cast<int>(CostumeDB::instance().costumes_info.size());
  // An empty table makes the upper bound -1, which no value can meet, so the fallback is taken.
  character.costumeCode = Bounded(row, "EquipCostume", 0, costumes - 1, Look::kNoCostume);

  character.indate = TextOf(row, "inDate").value_or("");
  character.ownerIndate = TextOf(row, "owner_inDate").value_or("");
  character.updatedAt = TextOf(row, "updatedAt").value_or("");
  return character;
}

OtherUser ReadOtherUser(std::string indate, const std::vector<Cell>& rows) {
  OtherUser user{.indate = std::move(indate)};
  for (const Cell& row : rows) {
    std::optional<OtherCharacter> character = ReadCharacterRow(row);
    if (!character) continue;
    // The first non-empty family name is kept; later rows do not replace it.
    if (user.familyName.empty()) user.familyName = character->familyName;
    // The timestamps are compared as text, so the latest one wins only as long as their text order
    // is their time order.
    user.lastConnection = std::max(user.lastConnection, character->updatedAt);
    user.otherCharacters.push_back(std::move(*character));
  }
  return user;
}

OtherSkills NoSkills(PlayerClass playerClass) {
  return {std::vector<int>(SkillTable::Of(playerClass).skill_info.size(), 0),
          std::vector<int>(SkillController::kSlots, -1)};
}

// Starts from NoSkills, so whatever the row does not supply stays at level 0 or an empty slot.
// Levels must be read before the shortcuts, because a shortcut is kept only for a skill with a
// level of at least 1.
OtherSkills ReadSkillRow(const Cell& row, PlayerClass playerClass) {
  const std::vector<Skill>& table = SkillTable::Of(playerClass).skill_info;
  OtherSkills skills = NoSkills(playerClass);
  if (!row.IsMap()) return skills;
  for (std::size_t id = 0; id < table.size(); ++id) {
    if (table[id].saveKey.empty()) continue;
    // A level above maxLevel counts as not learnt: with a maximum of 10, a stored 11 gives 0.
    skills.skillLevels[id] = Bounded(row, table[id].saveKey, 0, table[id].maxLevel, 0);
  }

  const std::vector<std::string> items =
      text::Split(TextOf(row, "SkillShortcuts").value_or(kEmptyShortcut), '/');
  std::vector<bool> used(table.size(), false);
  // Entries beyond kSlots are ignored, and slots beyond the stored entries stay at -1. With skills
  // 3 and 7 learnt and castable, "3/X/3/7" fills slot 0 with 3 and slot 3 with 7: "X" is no
  // number, and the second 3 is a repeat.
  for (int slot = 0; slot < std::min<int>(SkillController::kSlots, std::ssize(items)); ++slot) {
    const int id = text::TryParseInt(text::Trim(items[slot])).value_or(-1);
    if (id < 0 || id >= std::ssize(table)) continue;
    // A passive cannot be cast, nor a skill not learnt; one skill stands in one slot.
    if (table[id].property == SkillProperty::패시브 || skills.skillLevels[id] < 1 || used[id]) continue;
    used[id] = true;
    skills.shortcuts[slot] = id;
  }
  return skills;
}

// Writes an entry for each slot, empty ones too, so that a skill keeps its position when
// ReadSkillRow splits the text again.
std::string OtherSkills::ShortcutText() const {
  std::vector<std::string> items;
  for (const int id : shortcuts) items.push_back(id < 0 ? kEmptyShortcut : std::to_string(id));
  return text::Join(items, "/");
}

}  // namespace game
