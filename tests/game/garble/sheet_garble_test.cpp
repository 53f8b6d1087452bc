// Garbled sheets: a bad cell or row fails the load of its table with an error that names the sheet, and the
// game goes on without crashing.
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

// Found by the garbling: a rune row that was cut to nothing is dropped, and every later rune then stood one
// place before its code, which failed the rune bag without a name.
TEST_F(GarbledSheets, ALostRuneRowIsNamed) {
  std::string& sheet = ChartStore::instance().charts.at("DB/Rune_DB");
  std::vector<std::string> lines = text::Split(sheet, '\n');
  lines.at(26).clear();
  sheet = text::Join(lines, "\n");
  game.LoadMainScene();
  game.Wait(1);
  const std::vector<std::string> faults = TakeFaults();
  ASSERT_FALSE(faults.empty());
  EXPECT_THAT(faults.front(), testing::HasSubstr("Rune_DB, row 25, column \"아이템 코드\""));
}

}  // namespace
}  // namespace game
