/*
 * Turns equipment records between comma-separated text and `ItemRecord`. Both ways of reading
 * start with `Parse`, which checks the form alone. `ReadItemRecord` then refuses a record that
 * fails `FitsTables`, while `ReadOwnItemRecords` has `Known` replace the values that do not fit
 * and keeps the original beside the result. `WithStoredValues` merges that original back for
 * saving, and `ItemRecordWriter` writes the fields in the order in which `Parse` reads them.
 */
#include "game/inventory/item_record.h"

#include <algorithm>
#include <charconv>

#include "game/characters/totals/ability_manager.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/item_exp_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/options/potencial_db.h"
#include "game/tables/options/set_option_db.h"
#include "game/tables/options/tier_values.h"
#include "platform/text/text.h"

namespace game {
namespace {

// A twelfth field, the appearance, is optional: without it the record keeps appearance 0.
constexpr std::size_t kRequiredFields = 11;

// Appearance 1 stands for the row `gradeCode` places before the piece's own, and each higher one
// for the next row. With item code 41, `gradeCode` 3 and appearance 2 the result is 41 - 3 - 1 + 2
// = 39. The result can lie outside the table, so callers check it.
int LookCode(const ItemRecord& record, const Item_info& row) {
  return record.appearance > 0 ? record.itemCode - row.gradeCode - 1 + record.appearance : record.itemCode;
}

// "6-2_13-0" gives the lines {6, 2} and {13, 0}. A blank part between separators still adds a
// line, {0, 0}, so that the lines after it keep their positions; a wholly blank field gives no
// lines.
std::vector<ItemRecord::Option> ParsePotential(const std::string& field) {
  std::vector<ItemRecord::Option> lines;
  if (text::Trim(field).empty()) return lines;
  for (const std::string& line : text::Split(field, '_')) {
    ItemRecord::Option& option = lines.emplace_back();
    if (text::Trim(line).empty()) continue;
    const std::vector<int> numbers = text::SplitInts(line, '-');
    if (numbers.size() != 2) throw text::FormatError("a potential line is a code and a tier");
    option = {numbers[0], numbers[1]};
  }
  return lines;
}

ItemRecord Parse(std::string_view line) {
  const std::vector<std::string> fields = text::Split(line, ',');
  if (fields.size() < kRequiredFields) throw text::FormatError("too few fields");
  ItemRecord record;
  record.itemCode = text::ParseInt(fields[0]);
  record.equip_status = text::ParseInt(fields[1]) > 0;
  record.quality = text::ParseInt(fields[2]);
  record.level = text::ParseInt(fields[3]);
  record.exp = text::ParseInt(fields[4]);
  record.property = text::ParseInt(fields[5]);
  record.reinforce = text::ParseInt(fields[6]);
  record.magicGrant = text::ParseInt(fields[7]);
  record.isLock = text::ParseInt(fields[8]) > 0;
  record.rune = text::SplitInts(fields[9], '_');
  // This has to come before the resize, which would silently cut off surplus cells. A shorter list
  // is filled up with locked cells, so a parsed record has exactly `kRuneCells` of them.
  if (record.rune.size() > ItemRecord::kRuneCells) throw text::FormatError("too many rune cells");
  record.rune.resize(ItemRecord::kRuneCells, ItemRecord::kLockedCell);
  record.potencialOption = ParsePotential(fields[10]);
  if (fields.size() > kRequiredFields) record.appearance = text::ParseInt(fields[11]);
  return record;
}

// The sign is tested first, because a negative index cast to `size_t` would become a huge number.
bool Below(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

// The kinds of potential lines and the properties that the loaded tables have; sheets of an update that
// dropped the last rows have fewer than the game names.
std::size_t PotentialKinds() {
  const PotencialDB* potential = PotencialDB::find();
  return std::min<std::size_t>(kMemberCount<Item_Ability_Type>, potential ? potential->potencialOptions.size()
                                                                          : kMemberCount<Item_Ability_Type>);
}

std::size_t PropertyKinds() {
  const SetOptionDB* sets = SetOptionDB::find();
  return sets ? sets->PropertyKinds() : kMemberCount<item_Property>;
}

// A scene that only dresses models lacks the tables of levels, steps and runes, and never indexes them.
bool FitsGrowthTables(const ItemRecord& record, const Item_info& row) {
  const ItemExpDB* experience = ItemExpDB::find();
  const AbilityManager* abilities = AbilityManager::find();
  const RuneDB* runes = RuneDB::find();
  // Cells 0 and 1 are states rather than runes, hence the offset: with 10 rune rows the cells 0 to
  // 11 pass. The lambda reads `runes` without a test, so it may run only after the null check
  // below.
  const auto knownCell = [runes](int cell) {
    return Below(cell, runes->runes_info.size() + ItemRecord::kFirstRune);
  };
  return (!experience || Below(record.level, experience->item_Exp_info.at(Code(row.grade)).needExp.size())) &&
         (!abilities || Below(record.reinforce, abilities->reinforceGrowValues.size())) &&
         (!runes || std::ranges::all_of(record.rune, knownCell));
}

bool FitsTables(const ItemRecord& record) {
  const std::vector<Item_info>& rows = ItemDB::instance().items_info;
  // The item code must pass before `rows` is indexed with it, since `operator[]` does not check.
  if (!Below(record.itemCode, rows.size()) || !Below(record.appearance, kMemberCount<Appearance>))
    return false;
  const Item_info& row = rows[record.itemCode];
  const auto knownLine = [kinds = PotentialKinds()](const ItemRecord::Option& line) {
    return Below(line.code, kinds) && Below(line.value, TierValues().size());
  };
  // `Below` excludes its upper bound, so the grant needs the + 1 for the maximum of 5 itself to
  // pass.
  return Below(LookCode(record, row), rows.size()) && Below(record.property, PropertyKinds()) &&
         Below(record.magicGrant, ItemRecord::kMaxMagicGrant + 1) &&
         record.potencialOption.size() <= ItemRecord::kMaxPotentialLines &&
         std::ranges::all_of(record.potencialOption, knownLine) && FitsGrowthTables(record, row);
}

// With a count of 30, 35 becomes 29 and -1 becomes 0. The inner `max` covers an empty table:
// without it the upper bound would be -1, below the lower one, which `std::clamp` does not allow.
int Clamped(int value, std::size_t count) {
  return std::clamp(value, 0, std::max(static_cast<int>(count) - 1, 0));
}

// What the game may use of a piece whose row the tables have.
ItemRecord Known(ItemRecord record) {
  const std::vector<Item_info>& rows = ItemDB::instance().items_info;
  // The index is unchecked, so the caller must have tested the item code.
  const Item_info& row = rows[record.itemCode];
  if (!Below(record.appearance, kMemberCount<Appearance>) || !Below(LookCode(record, row), rows.size()))
    record.appearance = 0;
  if (!Below(record.property, PropertyKinds())) record.property = 0;
  record.magicGrant = std::clamp(record.magicGrant, 0, ItemRecord::kMaxMagicGrant);
  const std::size_t kinds = PotentialKinds();
  if (record.potencialOption.size() > ItemRecord::kMaxPotentialLines)
    record.potencialOption.resize(ItemRecord::kMaxPotentialLines);
  for (ItemRecord::Option& line : record.potencialOption) {
    // An unknown line is blanked rather than erased, so the others keep their positions.
    if (!Below(line.code, kinds) || !Below(line.value, TierValues().size())) line = {};
  }
  if (const ItemExpDB* experience = ItemExpDB::find())
    record.level = Clamped(record.level, experience->item_Exp_info.at(Code(row.grade)).needExp.size());
  if (const AbilityManager* abilities = AbilityManager::find())
    record.reinforce = Clamped(record.reinforce, abilities->reinforceGrowValues.size());
  return record;
}

// Without temporary strings: a full bag is written on every change.
void Append(std::string& out, int number, char separator) {
  // The longest 32-bit number, "-2147483648", takes 11 characters, and the last place is held back
  // for the separator.
  char digits[12];
  char* end = std::to_chars(digits, digits + sizeof digits - 1, number).ptr;
  *end++ = separator;
  out.append(digits, end - digits);
}

// Replaces the separator left by the last list entry: "6-2_13-0_" becomes "6-2_13-0,". An empty
// list has left none, so the comma alone marks an empty field. `out` must not be empty.
void EndField(std::string& out) {
  if (out.back() == '_') out.pop_back();
  out += ',';
}

}  // namespace

const Item_info& ItemRecord::LookRow() const {
  const std::vector<Item_info>& rows = ItemDB::instance().items_info;
  // Both lookups throw `std::out_of_range` for a code outside the table.
  return rows.at(LookCode(*this, rows.at(itemCode)));
}

std::optional<ItemRecord> ReadItemRecord(std::string_view text) {
  try {
    ItemRecord record = Parse(text);
    if (FitsTables(record)) return record;
  } catch (const text::FormatError&) {
    // Malformed, which the caller learns from the empty result.
  }
  return std::nullopt;
}

std::vector<ItemRecord> ReadItemRecords(std::string_view list, std::vector<std::string>* rejected) {
  std::vector<ItemRecord> records;
  // A blank list means no records, and is what the writer returns for none; splitting it would
  // report a malformed record.
  if (text::Trim(list).empty()) return records;
  for (const std::string& line : text::Split(list, '/')) {
    if (std::optional<ItemRecord> record = ReadItemRecord(line)) {
      records.push_back(std::move(*record));
    } else if (rejected) {
      rejected->push_back(line);
    }
  }
  return records;
}

OwnRecords ReadOwnItemRecords(std::string_view list) {
  OwnRecords read;
  if (text::Trim(list).empty()) return read;
  for (std::string& line : text::Split(list, '/')) {
    bool readable = false;
    try {
      ItemRecord stored = Parse(line);
      // Set only once `Parse` has succeeded, so a kept record tells a piece missing from the
      // tables apart from text that does not parse.
      readable = true;
      if (Below(stored.itemCode, ItemDB::instance().items_info.size())) {
        ItemRecord known = Known(stored);
        OwnRecord& piece = read.pieces.emplace_back(OwnRecord{.record = std::move(known)});
        // The original is kept only if `Known` changed something. A level of 35 where the table
        // has 30 gives `record.level` 29 and `stored->level` 35. The comparison must precede the
        // move.
        if (!(piece.record == stored)) piece.stored = std::move(stored);
        continue;
      }
    } catch (const text::FormatError&) {
      // Kept as it stands, as is a piece that the tables lack.
    }
    read.kept.push_back({std::move(line), readable});
  }
  return read;
}

ItemRecord WithStoredValues(const ItemRecord& now, const ItemRecord& loaded, const ItemRecord& stored) {
  ItemRecord saved = now;
  // If 35 was loaded as 29 and is still 29, 35 is saved; if it is now 20, 20 is saved. Only fields
  // that `Known` can alter need this. Potential lines are compared as a whole, so a change to one
  // of them saves all the current ones.
  const auto keep = [](auto& field, const auto& atLoad, const auto& inSave) {
    if (field == atLoad) field = inSave;
  };
  keep(saved.level, loaded.level, stored.level);
  keep(saved.property, loaded.property, stored.property);
  keep(saved.reinforce, loaded.reinforce, stored.reinforce);
  keep(saved.magicGrant, loaded.magicGrant, stored.magicGrant);
  keep(saved.potencialOption, loaded.potencialOption, stored.potencialOption);
  keep(saved.appearance, loaded.appearance, stored.appearance);
  return saved;
}

std::string WriteItemRecord(const ItemRecord& record) {
  ItemRecordWriter writer;
  writer.Add(record);
  return writer.Finish();
}

void ItemRecordWriter::AddVerbatim(std::string_view record) {
  if (!text_.empty()) text_ += '/';
  text_ += record;
}

void ItemRecordWriter::Add(const ItemRecord& record) {
  if (!text_.empty()) text_ += '/';
  // The order must match the field indexes in `Parse`. The flags are written as 1 or 0.
  for (const int field : {record.itemCode, int{record.equip_status}, record.quality, record.level, record.exp,
                          record.property, record.reinforce, record.magicGrant, int{record.isLock}}) {
    Append(text_, field, ',');
  }
  for (const int cell : record.rune) Append(text_, cell, '_');
  EndField(text_);
  for (const ItemRecord::Option& line : record.potencialOption) {
    Append(text_, line.code, '-');
    Append(text_, line.value, '_');
  }
  EndField(text_);
  Append(text_, record.appearance, ',');
  // The appearance ends the record, so the comma that `Append` put after it is removed.
  text_.pop_back();
}

}  // namespace game
