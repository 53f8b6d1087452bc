// At the start and the end of a match, a few columns of the account row are updated at once. The server then
// knows of the match even if the game is closed before the next slot save.

#include "game/guild/league/guild_pvp_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/server_checks.h"
#include "game/save/server_tables.h"
#include "game/save/sync_state.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

const std::string& AccountFile() { return DataManager::instance().familySaveFile; }

backend::Params Counters(std::initializer_list<std::string_view> keys) {
  backend::Params columns;
  for (const std::string_view key : keys) columns.Add(key, storage::Load(AccountFile(), key, 0));
  return columns;
}

backend::Params ArenaStartColumns() {
  backend::Params columns = Counters({"pvpStatus", "MatchingCount"});
  if (storage::KeyExists(AccountFile(), "MatchingInitTime")) {
    DataManager::SetParam(columns, "MatchingInitTime", AccountFile());
  }
  return columns;
}

backend::Params ArenaEndColumns() {
  backend::Params columns = Counters({"Victory_Season", "Defeat_Season", "TierRewardCount", "pvpStatus"});
  columns.Add("ArenaPoint", GoodsManager::instance().GetGoods("ArenaPoint"));
  return columns;
}

backend::Params GuildLeagueColumns() {
  backend::Params columns = Counters({"guildPVPStatus"});
  columns.Add("GuildPVPRecord", GuildPVPManager::instance().RecordText());
  return columns;
}

void UpdateAccountRow(const backend::Params& columns, const std::string& what) {
  backend::Client& client = backend::Client::instance();
  const auto rowId = storage::Load<std::string>(AccountFile(), kRowIdKey);
  client.Enqueue(backend::UpdateRow(kFamilyTable, rowId, client.accountId(), columns),
                 DataManager::instance(), [what](const backend::Reply& reply) {
                   Debug::Log(what + (reply.IsSuccess() ? " 저장 완료" : " 저장 실패"));
                   if (!reply.IsSuccess()) ReportRefusedSave(reply);
                 });
}

void SaveMatchStatus(backend::Params (*gather)(), const std::string& what) {
  const auto send = [gather, what](const backend::Reply& status) {
    if (!SyncState::instance().MaySave() || !ConfirmServerRuns(status)) return;
    try {
      RenewTokenIfDead();
      UpdateAccountRow(gather(), what);
    } catch (const std::exception& exception) {
      // The account may have no row yet. The next slot save carries these values anyway.
      Debug::Log(exception.what());
    }
  };
  backend::Client::instance().Enqueue(backend::GetServerStatus(), DataManager::instance(), send);
}

}  // namespace

void DataManager::PVPSave_Start() { SaveMatchStatus(ArenaStartColumns, "PVP 시작 정보"); }
void DataManager::PVPSave_End() { SaveMatchStatus(ArenaEndColumns, "PVP 정보"); }
void DataManager::GuildPVPSave_Start() { SaveMatchStatus(GuildLeagueColumns, "길드 PVP 시작 정보"); }
void DataManager::GuildPVPSave_End() { SaveMatchStatus(GuildLeagueColumns, "길드 PVP 정보"); }

}  // namespace game
