#include <exception>

#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/server_checks.h"
#include "game/save/server_tables.h"
#include "game/save/sync_state.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/korea_time.h"
#include "game/shell/server/server_time_manager.h"
#include "game/social/ranking/dungeon_ranking_manager.h"
#include "platform/backend/boards.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

// How DataManager fills the account's row of the table "Ranking", and the boards that rank by its columns.
namespace game {
namespace {

using backend::Reply;
using Summary = DataManager::Character_Info;

// The hour of the night in which the boards are maintained, and take no scores.
constexpr int kMaintenanceHour = 4;

enum class Sending { Blocking, InBackground };

backend::Client& Client() { return backend::Client::instance(); }
DataManager& Data() { return DataManager::instance(); }

// What the console says of an update's answer.
struct Report {
  std::string_view success, failure;
};

struct AccountScore {
  Report report;
  backend::Params columns;
  bool worthSending = true;
};

// In the order of the account boards.
std::vector<AccountScore> AccountScores() {
  const auto& characters = Data().characters;
  const auto best = [&](Report report, const char* column, const char* nameColumn, auto valueOf) {
    const Summary& first = *std::ranges::max_element(characters, {}, valueOf);
    const std::int64_t value = std::max<std::int64_t>(std::invoke(valueOf, first), 0);
    return AccountScore{report, {{nameColumn, value > 0 ? first.name : ""}, {column, value}}, value > 0};
  };
  const auto total = [](Item_Ability_Type kind) {
    return [kind](const Summary& character) { return character.abilitys[Code(kind)]; };
  };
  std::int64_t level = 0, combatPower = 0;
  for (const Summary& character : characters) {
    level += character.level;
    combatPower += character.combatpower;
  }

  AccountScore bestLevel = best({"캐릭터 레벨 랭킹 업데이트 성공", "캐릭터 레벨 랭킹 업데이트 실패"},
                                "CharacterLevel", "LevelNickname", &Summary::level);
  bestLevel.worthSending = true;
  return {{{"레벨 랭킹 업데이트 성공", "레벨 랭킹 업데이트 실패"}, {{"Level", level}}},
          {{"전투력 랭킹 업데이트 성공", "전투력 랭킹 업데이트 실패"}, {{"CombatPower", combatPower}}},
          bestLevel,
          best({"캐릭터 전투력 랭킹 업데이트 성공", "캐릭터 전투력 랭킹 업데이트 실패"},
               "CharacterCombatPower", "CombatPowerNickname", &Summary::combatpower),
          best({"캐릭터 공격력 랭킹 업데이트 성공", "캐릭터 공격력 랭킹 업데이트 실패"}, "CharacterATK",
               "ATKNickname", total(Item_Ability_Type::공격력)),
          best({"캐릭터 방어력 랭킹 업데이트 성공", "캐릭터 방어력 랭킹 업데이트 실패"}, "CharacterDEF",
               "DEFNickname", total(Item_Ability_Type::방어력)),
          best({"캐릭터 체력 랭킹 업데이트 성공", "캐릭터 체력 랭킹 업데이트 실패"}, "CharacterHP",
               "HPNickname", total(Item_Ability_Type::체력))};
}

void Send(Sending sending, backend::Request request, backend::ReplyCallback onReply) {
  if (sending == Sending::Blocking) return onReply(Client().Call(std::move(request)));
  Client().Send(std::move(request), Data(), std::move(onReply));
}

bool ReportUpdate(Report report, const Reply& reply) {
  if (reply.IsSuccess()) {
    Debug::Log(report.success);
    return true;
  }
  Debug::Log(reply.ToString());
  Debug::Log(report.failure);
  Data().ErrorCodeCheck(reply);
  return false;
}

// The uploads that wait for the row's insert, which is thereby sent only once.
struct RowInsert {
  std::vector<std::function<void(bool inserted)>> waiting;
};

// Runs `then` once the account has its row, or has failed to get one.
void WithRow(Sending sending, std::function<void(bool exists)> then) {
  if (storage::KeyExists(Data().rankingSaveFile, kRowIdKey)) return then(true);
  auto& waiting = engine::Use<RowInsert>().waiting;
  waiting.push_back(std::move(then));
  if (waiting.size() > 1) return;

  backend::Params columns;
  for (const AccountScore& score : AccountScores()) {
    for (const auto& [name, value] : score.columns.values().members()) columns.Add(name, value);
  }
  const auto onReply = [&waiting](const Reply& reply) {
    const auto uploads = std::exchange(waiting, {});
    Debug::Log(reply.IsSuccess() ? "랭킹 테이블 인서트 성공" : "랭킹 테이블 인서트 실패");
    // A reply without the row's id is reported as any fault, but only after what waits has run as after a
    // failed insert, so that no busy overlay stays.
    std::exception_ptr fault;
    bool inserted = false;
    if (reply.IsSuccess()) {
      try {
        storage::Save(Data().rankingSaveFile, kRowIdKey,
                      backend::InsertedRowIds(reply).at(std::string(kRankingTable)));
        inserted = true;
      } catch (...) {
        fault = std::current_exception();
      }
    } else {
      Data().ErrorCodeCheck(reply);
    }
    for (const auto& upload : uploads) upload(inserted);
    if (fault) std::rethrow_exception(fault);
  };
  backend::Transaction insert;
  insert.Insert(kRankingTable, columns);
  if (sending == Sending::Blocking) return onReply(Client().Call(backend::WriteTransaction(insert)));
  Client().Enqueue(backend::WriteTransaction(insert), Data(), onReply);
}

backend::Request BoardUpdate(const std::string& board, const backend::Params& columns) {
  const auto rowId = storage::Load<std::string>(Data().rankingSaveFile, kRowIdKey);
  return backend::UpdateBoard(board, kRankingTable, rowId, Client().accountId(), columns);
}

void UpdateAccountBoards(Sending sending) {
  WithRow(sending, [sending](bool exists) {
    if (!exists) return;
    const std::vector<std::string> boards = content::Settings("ranking")["accountBoards"].AsTexts();
    const std::vector<AccountScore> scores = AccountScores();
    for (std::size_t i = 0; i < scores.size(); ++i) {
      if (!scores[i].worthSending) continue;
      Send(sending, BoardUpdate(boards.at(i), scores[i].columns),
           [report = scores[i].report](const Reply& reply) { ReportUpdate(report, reply); });
    }
  });
}

// Asks for the time, and then runs `upload` unless the boards are closed; `otherwise` follows when it did not
// run through.
void WhenBoardsAreOpen(bool toastFailure, engine::Action upload, engine::Action otherwise) {
  Client().Enqueue(backend::GetServerTime(), Data(), [=](const Reply& time) {
    int hour = 0;
    if (!time.IsSuccess() && toastFailure) {
      ConfirmServerTime(time);
    } else if (!time.IsSuccess()) {
      Debug::Log("서버 시간 불러오기 실패");
      Data().ErrorCodeCheck(time);
    } else if (!IfServerTime([&] { hour = KoreaTimeOf(time).Hour(); })) {
      // A time that does not read: a console line.
    } else if (hour == kMaintenanceHour) {
      Debug::Log("랭킹 점검 시간으로 랭킹 업데이트 실패");
    } else if (SyncState::instance().MaySave()) {
      // A fault on the way is reported as any other, and what follows an upload that gave up still runs.
      try {
        return upload();
      } catch (...) {
        otherwise();
        throw;
      }
    }
    otherwise();
  });
}

void HideOverlay() { LoadingManager::instance().Loading_Off(); }

}  // namespace

void DataManager::RankingUpdate() {
  const auto upload = [] {
    // The overlay goes off however the upload ends.
    struct OverlayOff {
      ~OverlayOff() { HideOverlay(); }
    } overlayOff;
    UpdateAccountBoards(Sending::Blocking);
  };
  WhenBoardsAreOpen(true, upload, HideOverlay);
}

void DataManager::RankingUpdateAsync() {
  WhenBoardsAreOpen(
      false, [] { UpdateAccountBoards(Sending::InBackground); }, [] {});
}

void DataManager::DungeonRankingUpdate(int type, bool loading, std::function<void()> done) {
  if (loading) LoadingManager::instance().Loading_On();
  const engine::Action finish = [loading, done] {
    if (loading) HideOverlay();
    if (done) done();
  };
  const auto upload = [type, finish](bool rowExists) {
    if (!rowExists) return finish();
    DungeonRankingManager& ranking = DungeonRankingManager::instance();
    const engine::Handle<ModeBoard> board = ranking.Board(DungeonRankingType{type});
    Send(Sending::InBackground, BoardUpdate(ranking.rankingUUID.at(type), board->columns()),
         [board, finish](const Reply& reply) {
           finish();
           const Report report{"던전 랭킹 업데이트 성공", "던전 랭킹 업데이트 실패"};
           if (ReportUpdate(report, reply) && board) DungeonRankingManager::instance().Uploaded();
         });
  };
  WhenBoardsAreOpen(
      false, [upload] { WithRow(Sending::InBackground, upload); }, finish);
}

void DataManager::DungeonRankingWrite(int type, backend::Params columns,
                                      std::function<void(const backend::Reply&)> onReply) {
  const std::string board = DungeonRankingManager::instance().rankingUUID.at(type);
  WithRow(Sending::InBackground, [board, columns = std::move(columns), onReply](bool rowExists) {
    if (!rowExists)
      return onReply(Reply::Failure(backend::status::kNotFound, "the account has no Ranking row"));
    Send(Sending::InBackground, BoardUpdate(board, columns), onReply);
  });
}

}  // namespace game
