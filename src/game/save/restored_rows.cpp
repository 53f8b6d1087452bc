/*
 * Turns rows of the server's tables back into local save files. A row is either flat, with one
 * column for each key, or holds a map whose entries name their own types. The character table must
 * be restored first: it settles which row wins each slot, notes where an older character was
 * replaced, and supplies the nickname that other rows may lack. `SlotRowRestorer` keeps those
 * notes between calls, and the rows of the other tables are checked against them.
 */
#include "game/save/restored_rows.h"

#include "game/save/data_manager.h"
#include "platform/backend/client.h"
#include "platform/storage/store.h"
#include "platform/text/text.h"

namespace game {
namespace {

using backend::Cell;

// A file of the new save. It goes to the store itself, since the running game's paths lead to the backup.
class NewFile {
 public:
  explicit NewFile(std::string path) : path_(std::move(path)) {}
  NewFile(int slot, SlotFile file) : NewFile(DataManager::instance().SlotPath(slot, file)) {}

  void Save(std::string_view key, storage::Value value) const { Files().Set(path_, key, std::move(value)); }

  // Only texts and numbers are flat values.
  void SaveFlat(std::string_view key, const Cell& cell, bool isLong = false) const {
    if (cell.IsText()) Save(key, cell.AsText());
    if (cell.IsNumber()) Save(key, isLong ? storage::Value(cell.AsLong()) : storage::Value(cell.AsInt()));
  }

  std::string LoadText(std::string_view key) const {
    const storage::Value* value = Files().Read(path_).Find(key);
    if (value == nullptr) throw storage::Error(text::Fill("{0} has no key \"{1}\"", path_, key));
    return value->As<std::string>();
  }

 private:
  static storage::Store& Files() { return engine::Use<storage::Store>(); }

  std::string path_;
};

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// These columns are not copied as they stand. The row id is saved separately under `kRowIdKey`.
// The match is case-sensitive, so "Nickname" is not caught by "nickname".
bool IsBookkeeping(std::string_view column) {
  return IsOneOf(column, {"client_date", "inDate", "nickname", "SlotNumber", "updatedAt", "owner_inDate"});
}

const std::string& IdOf(const Cell& row) { return row["inDate"].AsText(); }

std::string FamilyNameOf(const Cell& row) {
  return row.Has("FamilyName") ? row["FamilyName"].AsText() : backend::Client::instance().nickname();
}

// An entry holds its type name in "__type" and its content in "value". Types without a case of
// their own are read as text.
storage::Value ValueOfMapEntry(const Cell& entry) {
  const Cell& value = entry["value"];
  switch (storage::TypeNamed(entry["__type"].AsText())) {
    case storage::Value::Type::Int:
      return value.AsInt();
    case storage::Value::Type::Long:
      return value.AsLong();
    case storage::Value::Type::Bool:
      return value.AsBool();
    case storage::Value::Type::Float:
      return static_cast<float>(value.AsDouble());
    case storage::Value::Type::Double:
      return value.AsDouble();
    default:
      return value.AsText();
  }
}

void RestoreMap(const Cell& map, const NewFile& file) {
  for (const auto& [key, entry] : map.columns()) file.Save(key, ValueOfMapEntry(entry));
}

struct Home {
  SlotFile file;
  bool isLong;
};

// Which of the four files of a character row a column came from.
Home HomeOfCharacterColumn(std::string_view name) {
  if (IsOneOf(name, {"Nickname", "Gender", "Class", "HairCode", "HairColor", "HeadCode", "CombatPower",
                     "CurrentMapName", "CurrentMap", "Level", "FamilyName", "ClassGrade"})) {
    return {SlotFile::Character, name == "CombatPower"};
  }
  if (text::Contains(name, "Ability_")) return {SlotFile::Ability, true};
  if (IsOneOf(name, {"Exp", "questStatus", "questCount", "currentMainQuest"}) ||
      text::Contains(name, "subQuest_") || text::Contains(name, "subQuestCount_")) {
    return {SlotFile::Frequent, name == "Exp"};
  }
  return {SlotFile::CharacterSub, text::Contains(name, "_Exp")};
}

void RestoreCharacter(const Cell& row, int slot) {
  // The loop over the columns sends both names to the Character file alone, so the other three
  // files get them here.
  for (const SlotFile name : {SlotFile::Ability, SlotFile::Frequent, SlotFile::CharacterSub}) {
    const NewFile file(slot, name);
    file.Save("FamilyName", FamilyNameOf(row));
    file.Save("Nickname", row["Nickname"].AsText());
  }
  const NewFile character(slot, SlotFile::Character);
  character.Save(kRowIdKey, IdOf(row));
  character.Save("SlotNumber", slot);

  for (const auto& [name, cell] : row.columns()) {
    // These two are copies, and come back with their own tables.
    if (IsBookkeeping(name) || IsOneOf(name, {"EquipItemData", "CurrentPet"})) continue;
    const Home home = HomeOfCharacterColumn(name);
    NewFile(slot, home.file).SaveFlat(name, cell, home.isLong);
  }
}

void RestoreFlatRow(const Cell& row, int slot, SlotFile slotFile) {
  const NewFile file(slot, slotFile);
  file.Save("FamilyName", FamilyNameOf(row));
  // The fallback reads the Character file written earlier in the same restore, and throws if that
  // file has no nickname.
  file.Save("Nickname", row.Has("Nickname") ? row["Nickname"].AsText()
                                            : NewFile(slot, SlotFile::Character).LoadText("Nickname"));
  file.Save(kRowIdKey, IdOf(row));

  // The inventory row is copied by a list of wanted columns, other rows by leaving out the
  // bookkeeping. The items map in the inventory row goes to a file of its own.
  const bool isInventory = slotFile == SlotFile::Inventory;
  for (const auto& [name, cell] : row.columns()) {
    const bool restored =
        isInventory ? IsOneOf(name, {"InventoryData", "EquipItemData", "InventoryLimit", "InventoryExtend"})
                    : !IsBookkeeping(name);
    if (restored) file.SaveFlat(name, cell);
  }
  if (isInventory && row.Has(kItemsColumn)) RestoreMap(row[kItemsColumn], NewFile(slot, SlotFile::Items));
}

void RestoreMapRow(const Cell& row, int slot, const SlotTable& table) {
  const NewFile file(slot, table.file);
  RestoreMap(row[table.mapColumn], file);
  file.Save(kRowIdKey, IdOf(row));  // After the map, which may hold the id of an earlier row.
}

// A table with a map keeps the slot number inside that map, as an entry with a "value"; a flat
// table has it as a plain column.
int SlotOf(const Cell& row, const SlotTable& table) {
  return (table.mapColumn.empty() ? row["SlotNumber"] : row[table.mapColumn]["SlotNumber"]["value"]).AsInt();
}

}  // namespace

void SlotRowRestorer::Restore(const SlotTable& table, const std::vector<Cell>& rows) {
  if (table.file == SlotFile::Character) return RestoreCharacters(rows);
  for (const Cell& row : rows) {
    const int slot = SlotOf(row, table);
    // Ids are compared as text, and a smaller one counts as older. If slot 2 had the character
    // rows "A1" and then "B1", a row "A5" belonged to the replaced character and is skipped, while
    // "B3" is restored.
    if (replacedAt_.contains(slot) && IdOf(row) < replacedAt_[slot]) continue;
    table.mapColumn.empty() ? RestoreFlatRow(row, slot, table.file) : RestoreMapRow(row, slot, table);
  }
}

void SlotRowRestorer::RestoreCharacters(const std::vector<Cell>& rows) {
  // Notes from an earlier restore would make `Restore` drop rows that are valid now.
  replacedAt_.clear();
  std::map<int, const Cell*> latest;
  for (const Cell& row : rows) {
    const int slot = row["SlotNumber"].AsInt();
    // Only a slot met more than once gets a note, and it ends up with the id of its last row. The
    // last row in the list wins, so the rows must come oldest first.
    if (latest.contains(slot)) replacedAt_[slot] = IdOf(row);
    // The pointers lead into `rows`, which outlives this map.
    latest[slot] = &row;
  }
  for (const auto& [slot, row] : latest) RestoreCharacter(*row, slot);
}

void RestoreRankingRow(const Cell& row) {
  // The row id is the only thing taken from the ranking row.
  NewFile(DataManager::instance().rankingSaveFile).Save(kRowIdKey, IdOf(row));
}

void RestoreFamilyRow(const Cell& row) {
  const NewFile file(DataManager::instance().familySaveFile);
  file.Save("FamilyName", FamilyNameOf(row));
  file.Save(kRowIdKey, IdOf(row));
  for (const auto& [name, cell] : row.columns()) {
    // Currencies are stored as longs, other numbers of the account row as ints.
    const bool isCurrency =
        IsOneOf(name, {"Diamond", "GuildPoint", "GuildToken", "GuildOrders", "ArenaPoint", "Mileage"});
    if (!IsBookkeeping(name)) file.SaveFlat(name, cell, isCurrency);
  }
}

}  // namespace game
