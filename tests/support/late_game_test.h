#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/inventory/item_record.h"
#include "platform/storage/record.h"
#include "support/bag_test.h"
#include "support/temp_folder.h"

namespace support {

// A character far into the game, made through the game's own code, that a test starts again on sheets that
// lack the last rows of each table, as after an update that dropped them, and then on the full sheets.
//
// What it holds is in the members below, so that each test finds it as it was given. A test that adds a
// kind of holding gives it in `SetUp` of its own, before `SaveAll`, or here for all of them.
class LateGameTest : public BagTest {
 protected:
  // So many data rows are cut from the end of each sheet.
  static constexpr int kCutRows = 2;

  // The content of the slot's files and of the account's file, by path.
  using Files = std::map<std::string, storage::Record>;

  void SetUp() override;

  // Writes what the managers hold back: the cache, the bag, the safe box.
  static void SaveAll();
  // Every file of the current slot, and the account's, as they stand after `SaveAll`.
  static Files SavedFiles();
  // Every key of `before` is in `after` with the same value, but for those of `changed` (file and key) and
  // the totals that follow from the rest: the abilities and the combat power.
  static void ExpectKept(const Files& before, const Files& after,
                         const std::set<std::pair<std::string, std::string>>& changed);
  // The record of each piece, in the bag's order.
  static std::vector<std::string> Records(std::string_view list);

  // Saves, and enters the main scene again on the built sheets with the last `kCutRows` rows of each table
  // cut; the texts stay whole.
  void StartOnCutSheets();
  // Saves, and enters the main scene again on the built sheets as they are.
  void StartOnFullSheets();

  // The codes of the last rows of tables, which the cut sheets lack.
  int lastItemCode = 0, lastRune = 0, lastPet = 0, lastCostume = 0;
  // A skill of the class that the cut sheets lack and that a shortcut can hold.
  int lastSkill = 0;
  // The pieces as given, in the bag, worn and in the safe box.
  std::vector<game::ItemRecord> bagged, worn, safeBoxed;

 private:
  // Skills and shortcuts, the story, the sky tower and talents, theme growth, achievements, the monster book,
  // side quests, daily missions, shop limits, events and the boss raid, each with something of the last rows.
  void GiveProgress();
  void Publish(const std::string& folder);
  void StartAgain();

  TempFolder cutSheets_;
};

}  // namespace support
