/*
 * Checks how CSV text becomes typed rows: how lines and cells split, how the look of a cell
 * decides which accessor may read it, how list cells name enum members and what a fault reports.
 * Many cases go through RowOf, which parses one header with one line. The last test pins enum
 * numbers instead.
 */
#include "game/tables/csv_reader.h"

#include <gmock/gmock.h>

#include "game/tables/enums.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The sheet's name comes back in the fault messages. at(0) throws if the parser skipped the line.
SheetRow RowOf(const std::string& header, const std::string& line) {
  return CSVReader::Parse("DB/Test", header + "\n" + line).at(0);
}

TEST(CsvReader, EveryLineEndingSplitsAndLinesWithoutAFirstCellAreSkipped) {
  EXPECT_TRUE(CSVReader::Parse("", "").empty());
  EXPECT_TRUE(CSVReader::Parse("", "a,b\n").empty());

  // The line ",skipped" and the blank one are dropped, but a quoted empty first cell keeps its
  // line. That leaves three rows, and index() counts the rows kept, not the lines.
  const Sheet sheet = CSVReader::Parse("", "a,b\r\n1,x\n\r2,y\r,skipped\n\n\"\",z\n");
  ASSERT_EQ(sheet.size(), 3u);
  EXPECT_EQ(sheet[0].Text("b"), "x");
  EXPECT_EQ(sheet[1].Int("a"), 2);
  EXPECT_EQ(sheet[2].Text("a"), "");
  EXPECT_EQ(sheet[2].index(), 2);
}

TEST(CsvReader, QuotesProtectCommasAndNothingIsAnEscape) {
  // A quoted header keeps its quotes as part of the name, while a value loses the outer pair.
  // Doubled quotes stay doubled, and backslashes vanish, so \1\2 reads as 12.
  const SheetRow row = RowOf(R"(a,b,"c",d)", R"(x,"one, two","say ""hi"" now",\1\2)");
  EXPECT_EQ(row.Text("b"), "one, two");
  EXPECT_FALSE(row.Has("c"));
  EXPECT_EQ(row.Text("\"c\""), R"(say ""hi"" now)");
  EXPECT_EQ(row.Int("d"), 12);
}

TEST(CsvReader, CellsMeetTheHeadersFromTheLeft) {
  EXPECT_EQ(RowOf("a,b", "1,2,3").Int("b"), 2);
  EXPECT_FALSE(RowOf("a,b", "1").Has("b"));
  // With a repeated header the later cell wins, but a missing one does not erase the first.
  EXPECT_EQ(RowOf("a,a", "1,2").Int("a"), 2);
  EXPECT_EQ(RowOf("a,a", "1").Int("a"), 1);
}

TEST(CsvReader, ACellIsTypedByItsLook) {
  for (const auto& [written, value] : {std::pair{"7", 7}, {"-3", -3}, {"007", 7}, {" +5 ", 5}}) {
    EXPECT_EQ(RowOf("a", written).Int("a"), value);
  }
  // 2147483648 is one more than an int can hold, so it becomes a float.
  for (const auto& [written, value] :
       {std::pair{"7.5", 7.5f}, {"1e3", 1000}, {".5", 0.5f}, {"2147483648", 0x1p31f}}) {
    EXPECT_EQ(RowOf("a", written).Float("a"), value);
  }
  for (const char* written : {"12a", "3_2", "1.2.3", "-", "+-1", "nan", "-inf", "0x10"}) {
    EXPECT_EQ(RowOf("a", written).Text("a"), written);
  }
  EXPECT_EQ(RowOf("a", "1.1").Number("a"), 1.1);
  EXPECT_EQ(RowOf("a", "123456789").Number("a"), 123456789);
  // Too large for an int, so it is held as a float, the nearest being 12345678848; Number gives
  // that rounded to seven digits.
  EXPECT_EQ(RowOf("a", "12345678901").Number("a"), 12345680000);
}

TEST(CsvReader, ListEntriesNameMembersByNameOrNumber) {
  const SheetRow row = RowOf("list,none", "다이아_100/147_ 9000000000 ,없음");
  const std::vector<Entry> entries = row.List("list");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Enum<EtcItems>(0), EtcItems::다이아);
  EXPECT_EQ(entries[1].Enum<EtcItems>(0), EtcItems::천신레벨업상자);
  EXPECT_EQ(entries[1].Long(1), 9000000000);
  EXPECT_TRUE(row.List("none").empty());
}

TEST(CsvReader, AFaultNamesSheetRowAndColumn) {
  // 148 is one past the last EtcItems number, "x" is no number, and the entry has no third part.
  // Whole and real cells do not stand in for each other: Float on 1 faults just as Int on 1.5
  // does.
  const SheetRow row = RowOf("whole,real,word,list", "1,1.5,보스들,148_x");
  const std::pair<std::string, std::function<void()>> cases[] = {
      {"absent", [&] { row.Int("absent"); }},
      {"real", [&] { row.Int("real"); }},
      {"whole", [&] { row.Float("whole"); }},
      {"whole", [&] { row.Enum<EnemyType>("whole"); }},
      {"word", [&] { row.Number("word"); }},
      {"word", [&] { row.Enum<EnemyType>("word"); }},
      {"list", [&] { row.List("list")[0].Enum<EtcItems>(0); }},
      {"list", [&] { row.List("list")[0].Int(1); }},
      {"list", [&] { row.List("list")[0].Int(2); }},
  };
  for (const auto& [column, read] : cases) {
    EXPECT_THAT(read, ThrowsMessage<SheetError>(HasSubstr("DB/Test, row 0, column \"" + column + "\"")));
  }
}

// Saves and other players' records hold these numbers.
TEST(Enumerations, KeepTheirNumbers) {
  // A member inserted or removed earlier in the list would shift these numbers and fail here.
  EXPECT_EQ(kMemberCount<EtcItems>, 148);
  EXPECT_EQ(NameOf(EtcItems{116}), "KRW");
  EXPECT_EQ(kMemberCount<AchivementCategorie>, 80);
  EXPECT_EQ(MemberNamed<AchivementCategorie>("레벨300"), AchivementCategorie{53});
  EXPECT_EQ(MemberNamed<item_Set_Type>("rez"), item_Set_Type{30});
}

}  // namespace
}  // namespace game
