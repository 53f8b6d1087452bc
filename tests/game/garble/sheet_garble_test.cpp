// Garbled sheets: a bad cell or row fails the load of its table with an error that names the sheet, and the
// game goes on without crashing.
#include <fmt/core.h>

#include "game/tables/chart_store.h"
#include "game/tables/csv_reader.h"
#include "game/tables/sheet_row.h"
#include "platform/text/text.h"
#include "support/garble.h"
#include "support/tables_test.h"

namespace game {
namespace {

using support::GarbleCases;
using support::Garbler;
using GarbledSheets = support::TablesTest;

// "DB/Item_DB" is named in errors as "Item_DB".
std::string SheetName(const std::string& key) { return key.substr(key.find('/') + 1); }

// The reader alone, on every sheet: a garbled row reads or is a `SheetError` that names the sheet.
TEST_F(GarbledSheets, TheReaderNamesTheSheetOfEveryFault) {
  const auto charts = ChartStore::instance().charts;
  std::vector<std::string> keys;
  for (const auto& [key, sheet] : charts) keys.push_back(key);
  const int cases = GarbleCases(3000);
  int refused = 0;
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    const std::string& key = garbler.Pick(keys);
    std::vector<std::string> lines = text::Split(charts.at(key), '\n');
    std::string& line = lines[garbler.Below(static_cast<int>(lines.size()))];
    line = garbler.Garble(line);
    try {
      CSVReader::Parse(key, text::Join(lines, "\n"));
    } catch (const SheetError& error) {
      ++refused;
      EXPECT_THAT(error.what(), testing::HasSubstr(SheetName(key))) << "seed " << seed;
    }
    if (HasFailure()) FAIL() << "seed " << seed << ", " << key << ": " << line;
  }
  std::printf("%d of %d garbled sheets refused by the reader\n", refused, cases);
}

// The whole load, as the main scene does it: the first fault names the garbled sheet and its row. What a
// table left empty after it may fail more (an NPC without a model, a map that never loads), but nothing
// crashes.
TEST_F(GarbledSheets, EveryTableNamesTheSheetAndRowOfItsFault) {
  std::map<std::string, std::string, std::less<>>& charts = ChartStore::instance().charts;
  const auto pristine = charts;
  std::vector<std::string> keys;
  for (const auto& [key, sheet] : charts) keys.push_back(key);
  const int cases = GarbleCases(100);
  int faulted = 0;
  for (int seed = 0; seed < cases; ++seed) {
    Garbler garbler(seed);
    charts = pristine;
    const std::string& key = garbler.Pick(keys);
    std::vector<std::string> lines = text::Split(charts.at(key), '\n');
    // The header stays whole: a garbled header is one missing column in every row.
    const int row = 1 + garbler.Below(static_cast<int>(lines.size()) - 1);
    lines[row] = garbler.Garble(lines[row]);
    charts[key] = text::Join(lines, "\n");
    game.LoadMainScene();
    game.Wait(1);
    const std::vector<std::string> faults = TakeFaults();
    if (!faults.empty()) {
      ++faulted;
      EXPECT_THAT(faults.front(),
                  testing::AllOf(testing::HasSubstr(SheetName(key)), testing::HasSubstr("row")));
    }
    if (HasFailure()) FAIL() << "seed " << seed << ", " << key << " row " << row - 1 << ": " << lines[row];
  }
  charts = pristine;
  std::printf("%d of %d garbled sheets failed a table\n", faulted, cases);
}

// Found by the garbling: a row cut to nothing is dropped, and in a table that is found by place every later
// row then stood one place before its code. That failed a reader of the table without a name, or, among
// equipment and misc items, quietly turned a saved piece or a price into another item.
TEST_F(GarbledSheets, ALostRowOfATableFoundByPlaceIsNamed) {
  const auto pristine = ChartStore::instance().charts;
  for (const auto& [key, row, column] :
       {std::tuple{"DB/Rune_DB", 25, "아이템 코드"}, std::tuple{"DB/StandardCP_DB", 17, "능력치 타입"},
        std::tuple{"DB/Item_DB", 25, "아이템 코드"}, std::tuple{"DB/EtcItem_DB", 25, "아이템 코드"}}) {
    ChartStore::instance().charts = pristine;
    std::string& sheet = ChartStore::instance().charts.at(key);
    std::vector<std::string> lines = text::Split(sheet, '\n');
    lines.at(row + 1).clear();
    sheet = text::Join(lines, "\n");
    game.LoadMainScene();
    game.Wait(1);
    const std::vector<std::string> faults = TakeFaults();
    ASSERT_FALSE(faults.empty()) << key;
    EXPECT_THAT(faults.front(),
                testing::HasSubstr(fmt::format("{}, row {}, column \"{}\"", key, row, column)));
  }
  ChartStore::instance().charts = pristine;
}

}  // namespace
}  // namespace game
