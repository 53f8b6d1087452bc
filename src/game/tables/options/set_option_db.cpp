/*
 * Reads two sheets into bonus tables: one for equipment sets, one for properties. Both use the
 * same reader for their piece bonuses, but only properties have growth columns.
 */
#include "game/tables/options/set_option_db.h"

#include "game/tables/csv_reader.h"

namespace game {
namespace {

constexpr int kFewestPieces = 2;

void ReadBonuses(SetOptionDB::SetOptions& set, const SheetRow& row, bool growsWithGrade) {
  int pieces = kFewestPieces;
  for (SetOptionDB::Option& option : set.options) {
    // The first pass gives "2세트 ", so its type comes from "2세트 옵션"; the last of the three options
    // reads "4세트 옵션".
    const std::string prefix = fmt::format("{}세트 ", pieces++);
    option.optionType = row.Enum<Item_Ability_Type>(prefix + "옵션");
    option.defaultValue = row.Int(prefix + "기본 값");
    // For main sets the growth column is not looked up and the value stays 0.
    if (growsWithGrade) option.growValue = row.Int(prefix + "증가 값");
  }
}

}  // namespace

void SetOptionDB::OnCreated() {
  const Sheet sets = CSVReader::Read(mainSetDB);
  const Sheet properties = CSVReader::Read(propertySetDB);
  mainSetOptions.resize(sets.size());
  // Both property tables are sized from one sheet, so one index serves both.
  propertyOptions.resize(properties.size());
  propertySetOptions.resize(properties.size());

  for (const SheetRow& row : sets) {
    SetOptions& set = mainSetOptions[row.index()];
    set.name = row.Text("이름");
    ReadBonuses(set, row, /*growsWithGrade=*/false);
  }
  for (const SheetRow& row : properties) {
    SetOptions& set = propertySetOptions[row.index()];
    set.name = row.Text("이름");
    propertyOptions[row.index()] = {row.Enum<Item_Ability_Type>("기본 옵션"), row.Int("기본 옵션 값"),
                                    row.Int("기본 옵션 증가 값")};
    ReadBonuses(set, row, /*growsWithGrade=*/true);
  }
}

}  // namespace game
