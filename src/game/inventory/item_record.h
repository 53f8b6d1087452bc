#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Item_info;

// All that is kept of a piece of equipment. Save files, other players' rows and chat carry it as a line of
// twelve fields, such as "41,1,2,29,800,0,5,1,0,3_1_0_0,6-2_13-0,0".
struct ItemRecord {
  // A potential line: an `Item_Ability_Type`, and its tier.
  struct Option {
    int code = 0;
    int value = 0;

    bool operator==(const Option&) const = default;
  };

  // A rune cell is locked, open and empty, or holds the rune of row `cell - kFirstRune`.
  static constexpr int kLockedCell = 0, kOpenCell = 1, kFirstRune = 2;
  static constexpr int kRuneCells = 4;
  static constexpr int kMaxPotentialLines = 5;
  static constexpr int kMaxMagicGrant = 5;

  // The row whose looks it has: its own, or the one of its series that `appearance` chooses.
  const Item_info& LookRow() const;

  bool operator==(const ItemRecord&) const = default;

  int itemCode = 0;
  bool equip_status = false;
  // An `Item_Quality`; no rule reads it.
  int quality = 0;
  // From 0; shown one higher.
  int level = 0;
  // In all, since level 0.
  int exp = 0;
  // An `item_Property`.
  int property = 0;
  int reinforce = 0;
  int magicGrant = 0;
  bool isLock = false;
  std::vector<int> rune = std::vector<int>(kRuneCells, kLockedCell);
  std::vector<Option> potencialOption;
  // An `Appearance`.
  int appearance = 0;
};

// Nothing for a text that is no record, or whose numbers lie outside the loaded tables. Eleven fields will
// do. The equipment table must be in the scene.
std::optional<ItemRecord> ReadItemRecord(std::string_view text);
// The sound records of a list. The others are skipped, and added to `rejected` if that is given.
std::vector<ItemRecord> ReadItemRecords(std::string_view list, std::vector<std::string>* rejected = nullptr);

std::string WriteItemRecord(const ItemRecord& record);

// A piece of the player's own save. `record` holds only what the loaded tables know: in place of any other
// value it has one that counts for nothing, and `stored`, when set, keeps the record as it was saved.
struct OwnRecord {
  ItemRecord record;
  std::optional<ItemRecord> stored;
};

// The player's own list, which keeps all it was given: the pieces whose row is in the tables, and as they
// stand the records that do not read or whose piece the tables lack, to be written back among them.
struct OwnRecords {
  struct Kept {
    std::string record;
    bool readable = false;
  };
  std::vector<OwnRecord> pieces;
  std::vector<Kept> kept;
};

// In place of a value that the tables lack, each field has its neutral one: a potential line "없음" of the
// lowest tier, no property, no appearance, and the highest level, step and grant that the tables know. A rune
// cell stays as it is: a rune that the table lacks gives nothing, and the cell takes no other.
OwnRecords ReadOwnItemRecords(std::string_view list);
// What to save of a piece that was read from `stored` as `loaded`: what has changed since, and the stored
// value of each field that has not.
ItemRecord WithStoredValues(const ItemRecord& now, const ItemRecord& loaded, const ItemRecord& stored);

// Writes a list: records joined by "/", and one blank for none.
class ItemRecordWriter {
 public:
  void Add(const ItemRecord& record);
  // A record exactly as it was read.
  void AddVerbatim(std::string_view record);
  std::string Finish() { return text_.empty() ? " " : std::move(text_); }

 private:
  std::string text_;
};

}  // namespace game
