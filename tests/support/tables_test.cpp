/*
 * Prepares sheets and a character slot without entering the main scene, and edits single cells in
 * the loaded text of a sheet.
 */
#include "support/tables_test.h"

#include <algorithm>

#include "game/tables/chart_store.h"
#include "platform/text/text.h"

namespace support {

void TablesTest::SetUp() {
  game.LoadCharts();
  game.CreateCharacter(0);
  data().ChooseSlot(0);
}

void TablesTest::SetCell(const std::string& key, int row, const std::string& column,
                         const std::string& cell) {
  std::string& sheet = ::game::ChartStore::instance().charts.at(key);
  std::vector<std::string> lines = text::Split(sheet, '\n');
  const std::vector<std::string> header = text::Split(lines.at(0), ',');
  std::vector<std::string> cells = text::Split(lines.at(row + 1), ',');
  // An unknown column gives an index past the header's end, where `at` throws on a row of the same
  // width.
  cells.at(std::ranges::find(header, column) - header.begin()) = cell;
  lines[row + 1] = text::Join(cells, ",");
  sheet = text::Join(lines, "\n");
}

}  // namespace support
