/*
 * Turns a dialogue cell into its lines; the two readers differ in whether the text is translated
 * before or after the split.
 */
#include "game/tables/talk_cell.h"

#include "game/shell/localization/localize.h"

namespace game {

std::vector<std::string> ReadLinesOfOneKey(const SheetRow& row, std::string_view column) {
  if (row.IsNone(column)) return {};
  const std::string talk = row.Localized(column);
  // The pieces are views into `talk`, so they are copied into strings before it goes out of scope.
  const std::vector<std::string_view> lines = SplitAt(talk, '_');
  return {lines.begin(), lines.end()};
}

std::vector<std::string> ReadLinesOfManyKeys(const SheetRow& row, std::string_view column) {
  if (row.IsNone(column)) return {};
  std::vector<std::string> lines;
  // Splitting comes first, so a "_" inside a translated text stays part of its line.
  for (const std::string_view key : SplitAt(row.Text(column), '_')) lines.push_back(Localize(key));
  return lines;
}

}  // namespace game
