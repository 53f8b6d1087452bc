/*
 * Loads three separate tables: experience per character level, abilities per stat, and fame per
 * guild level.
 */
#include "game/tables/progress/level_dbs.h"

#include "game/characters/totals/totals.h"
#include "game/tables/csv_reader.h"
#include "game/tables/table_setting.h"

namespace game {
namespace {

constexpr int kMaxAbilitiesPerStat = 5;

}  // namespace

ExpDB::ExpDB() : expDB(TableSetting("ExpDB", "expDB")) {}

void ExpDB::OnCreated() {
  // Read without LoadTable because each row fills two parallel lists, which must keep the same
  // length.
  const Sheet sheet = CSVReader::Read(expDB);
  expList.resize(sheet.size());
  skillPoints.resize(sheet.size());
  for (const SheetRow& row : sheet) {
    // Number also accepts totals beyond 32 bits, which Int would refuse.
    expList[row.index()] = engine::Saturate<std::int64_t>(row.Number("필요 경험치"));
    skillPoints[row.index()] = row.Int("지급 스킬포인트");
  }
}

StatusDB::StatusDB() : directory(TableSetting("StatusDB", "directory")) {}

void StatusDB::OnCreated() {
  LoadTable(directory, statAbilitys, kMemberCount<Status_Type>, [](StatAbilitys& stat, const SheetRow& row) {
    stat.name = row.Text("스테이터스");
    for (int number = 1; number <= kMaxAbilitiesPerStat; ++number) {
      const std::string column = "능력치_" + std::to_string(number);
      // The first "없음" ends the list, so abilities must fill the columns from "능력치_1" without
      // gaps.
      if (row.IsNone(column)) break;
      // The parts are the ability's name, the base per point and the rate per point, in that
      // order.
      const Entry parts = row.Parts(column, '_');
      stat.abilitys.push_back({parts.Enum<Item_Ability_Type>(0), parts.Int(1), parts.Int(2)});
    }
  });
}

GuildExpDB::GuildExpDB() : guildExpDB(TableSetting("GuildExpDB", "guildExpDB")) {}

void GuildExpDB::OnCreated() {
  LoadTable(guildExpDB, guildExpList, [](int& fame, const SheetRow& row) { fame = row.Int("필요 경험치"); });
}

}  // namespace game
