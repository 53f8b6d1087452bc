/*
 * Rolls, saves and draws the two sets of option lines that a kind of pet carries. A line is a pair
 * of numbers, a row of the option table and an option grade, and its real values are looked up
 * from the table when needed. `RollLines` fills both sets in the pet's row and writes them to the
 * pet save file; totals that depend on them are left to the caller.
 */
#include "game/characters/pets/pet_lines.h"

#include <array>

#include "game/characters/pets/pet_manager.h"
#include "game/characters/totals/ability_text.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/item_db.h"
#include "game/tables/pets/pet_option_db.h"
#include "platform/engine/random.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

namespace game {
namespace {

// The lowest option grade that a line can have, by the pet's grade.
constexpr std::array<int, kMemberCount<PetGrade>> kLowestOptionGrade = {0, 0, 0, 1, 2, 4, 6};

// Walks up the weights from `lowest` until their running sum reaches the roll. With weights 60, 30
// and 10 and a lowest grade of 1, the total is 40; a roll of 35 passes the 30 of grade 1 and ends
// at grade 2.
int RollOptionGrade(int lowest, PetRoll kind) {
  const PetManager& pets = PetManager::instance();
  const int total = pets.optionTotal.at(lowest);
  const int roll =
      kind == PetRoll::First
          ? static_cast<int>(engine::RoundHalfToEven(engine::RandomFloat(0, 1) * static_cast<float>(total)))
          : engine::RandomInt(0, total);
  int sum = 0;
  for (int grade = lowest; grade < std::ssize(pets.option_Probability); ++grade) {
    sum += pets.option_Probability[grade];
    if (sum >= roll) return grade;
  }
  return lowest;
}

// A pet of grade code 2 gets three lines. Lines are drawn independently, so the same option can
// come up twice. Row 0 is left out of the draw, because the automatic reroll uses that number for
// any option.
std::vector<PetOption> RollSet(PetGrade grade, PetRoll roll) {
  const int rows = static_cast<int>(PetOptionDB::instance().petOptions.size());
  std::vector<PetOption> lines(Code(grade) + 1);
  for (PetOption& line : lines) {
    line.optionType = engine::RandomInt(1, rows);
    line.value = RollOptionGrade(kLowestOptionGrade.at(Code(grade)), roll);
  }
  return lines;
}

// Lines of option 3 at grade 1 and option 7 at grade 2 are stored as `3_1/7_2`.
void SaveSet(const std::string& key, const std::vector<PetOption>& lines) {
  std::vector<std::string> entries;
  for (const PetOption& line : lines) entries.push_back(text::Fill("{0}_{1}", line.optionType, line.value));
  storage::Save(DataManager::instance().petSaveFile, key, text::Join(entries, "/"));
}

// A table value of 25 stands for 2.5 percent.
std::string Percent(int perMille) {
  return GameSystem::FloatToString(static_cast<float>(perMille) * 0.1f) + "%";
}

// Existing rows are reused and missing ones added. `shown` counts drawn lines, not saved ones, so
// a line without a table row leaves no gap, and the final resize drops rows left from a longer
// set. A kind without lines ends with no rows.
void DrawSet(ui::List<PetAbility>& rows, const std::optional<std::vector<PetOption>>& lines,
             TierValues PetOptions::*set) {
  const ItemPalette& palette = InventoryManager::instance();
  int shown = 0;
  for (const PetOption& line : lines.value_or(std::vector<PetOption>())) {
    const PetOptions* option = OptionRowOf(line);
    if (!option) continue;
    const TierValues& values = option->*set;
    PetAbility& row = shown < rows.size() ? rows[shown] : rows.Add();
    ++shown;
    row.gradeIcon.picture = palette.grade_Images.at(line.value);
    row.t_AbilityType.text = AbilityName(Item_Ability_Type{option->abilityCode});
    row.t_AbilityType.tint = palette.grade_Colors.at(line.value);
    row.t_AbilityValue.text = ItemDB::AddOptionValueLocalization(option->abilityCode, values.at(line.value)) +
                              " <color=#ABABAB><size=20>(" + Percent(values.front()) + " ~ " +
                              Percent(values.back()) + ")</size></color>";
  }
  rows.Resize(shown);
}

}  // namespace

void RollLines(Pet& pet, PetRoll roll) {
  pet.spawnOptions = RollSet(pet.grade, roll);
  pet.haveOptions = RollSet(pet.grade, roll);
  SaveSet(pet.spawnOptionSaveKey, *pet.spawnOptions);
  SaveSet(pet.haveOptionSaveKey, *pet.haveOptions);
}

// Checks the grade as well as the row, so callers can index the tier values of a returned row
// without a check of their own.
const PetOptions* OptionRowOf(const PetOption& line) {
  const std::vector<PetOptions>& rows = PetOptionDB::instance().petOptions;
  const bool known = line.optionType >= 0 && line.optionType < std::ssize(rows) && line.value >= 0 &&
                     line.value < std::ssize(TierValues{});
  return known ? &rows[line.optionType] : nullptr;
}

void PetLines::Draw(const Pet& pet) {
  DrawSet(spawnAbilitys, pet.spawnOptions, &PetOptions::SpawnValues);
  DrawSet(haveAbilitys, pet.haveOptions, &PetOptions::HaveValues);
}

}  // namespace game
