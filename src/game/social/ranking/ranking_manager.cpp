/*
 * Runs the account leaderboard window: choosing a tab requests the player's own entry and a page
 * of ten, and the replies fill the upper panel and the list. `page` and `currentType` are shared
 * between the tabs and the arrow buttons, so a tab has to reset the page before it requests the
 * rows. A row is built hidden and shows itself after a second request, for its guild, has been
 * answered. The own rank on the family combat power board is also read at the first frame, so it
 * can be known before the window is opened.
 */
#include "game/social/ranking/ranking_manager.h"

#include "game/characters/level/level_system.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/whole_screen.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/profile/other_player_manager.h"
#include "platform/backend/boards.h"
#include "platform/backend/calls.h"
#include "platform/backend/client.h"
#include "platform/content/content.h"
#include "platform/engine/camera.h"
#include "platform/text/number.h"

namespace game {
namespace {

using backend::BoardEntry;
using backend::Reply;
using enum RankingType;

constexpr float kFadeSeconds = 0.2f;
const engine::Color kGuildColor{1, 0.7f, 0, 1};
const engine::Color kNoGuildColor{0.5f, 0.5f, 0.5f, 1};
// The tab of each board, by `RankingType`.
constexpr std::array<const char*, RankingManager::kBoards> kTabNames = {
    "familyLevel", "familyPower", "characterLevel", "characterPower", "attack", "defence", "health"};

bool IsLevelBoard(RankingType board) { return board == 가문레벨 || board == 캐릭터레벨; }
// The two family boards rank the account as a whole, so their entries carry no character's name.
bool NamesCharacter(RankingType board) { return board != 가문레벨 && board != 가문전투력; }

}  // namespace

std::string RankingName(RankingType board, const std::string& familyName, const std::string& characterName) {
  return NamesCharacter(board) ? familyName + " " + characterName : familyName;
}

const char* RankingCaption(RankingType board) {
  // The order follows `RankingType`, not the numbers in the keys: 캐릭터레벨 has the value 2 and gets
  // "Ranking_6".
  constexpr std::array<const char*, RankingManager::kBoards> kCaptions = {
      "Ranking_4", "Ranking_3", "Ranking_6", "Ranking_5", "Ranking_7", "Ranking_8", "Ranking_9"};
  return kCaptions.at(static_cast<int>(board));
}

std::string RankingScore(RankingType board, std::int64_t score) {
  return IsLevelBoard(board) ? std::to_string(score)
                             : GameSystem::TranslateNumber(static_cast<double>(score));
}

void ShowGuild(ui::Text& line, const std::string& guildName) {
  line.markup = false;
  line.text = guildName.empty() ? Localize("Ranking_10") : guildName;
  line.tint = guildName.empty() ? kNoGuildColor : kGuildColor;
}

RankingItem::RankingItem(ui::Widget& parent, std::string name)
    : Button(parent, std::move(name), [this] { Infomation(); }) {
  t_Nickname.markup = false;
  // Stays hidden until `GetGuild` has its answer, so a half-filled row is not seen.
  Hide();
}

// Whatever the answer, the row is refreshed and shown: a failed request or an unreadable reply
// only leaves `guildName` empty, which `ShowGuild` draws as having no guild.
void RankingItem::GetGuild() {
  backend::Client::instance().Enqueue(backend::GetUserInfo(indate), this, [this](const Reply& reply) {
    try {
      if (!reply.IsSuccess()) {
        DataManager::instance().ErrorCodeCheck(reply);
      } else if (const json::Value* row = reply.body.Find("row"); row && row->IsObject()) {
        const json::Value* guild = row->Find("guildName");
        if (guild && guild->IsText()) guildName = guild->AsText();
      }
    } catch (const std::exception& error) {
      Debug::Log(error.what());
    }
    Refresh();
    Show();
  });
}

void RankingItem::Refresh() {
  t_rank.text = Localize("Illusion_23", rank);
  t_Nickname.text = RankingName(rankType, familyname, nickname);
  t_scoreTitle.text = Localize(RankingCaption(rankType));
  t_score.text = RankingScore(rankType, score);
  ShowGuild(t_GuildName, guildName);
}

void RankingItem::Infomation() {
  if (familyname == DataManager::instance().familyName) return Toast("Ranking_0");
  // `nickname` holds the character's name here and `familyname` the account's, as `ShowPage` fills
  // them.
  OtherPlayerManager::instance().DetailOpenByIndate(Localize("Guild_27", familyname), indate, nickname);
}

RankingManager::RankingManager()
    : rankingUUID(content::Settings("ranking")["accountBoards"].AsTexts()),
      popup(Windows(), "ranking", "social/Ranking.qml", ui::kHidden) {
  popup.blocking = true;
  for (int board = 0; board < kBoards; ++board) {
    tabs_[board] = std::make_unique<TapMenu>(tap, kTabNames[board], nullptr, [this, board] {
      // The order matters: `GetMyRank` sets `page` to 0, and `GetRanking` computes its offset from
      // `page`. Swapped, a new tab would open at the page the last one was left on.
      GetMyRank(board);
      GetRanking(board);
    });
    // The boards are closed while the server counts them.
    tabs_[board]->rankingCheckTime = true;
  }
}

RankingManager::~RankingManager() = default;

void RankingManager::OnFirstFrame() {
  backend::Client::instance().Enqueue(backend::GetOwnBoardEntry(rankingUUID.at(Code(가문전투력))), this,
                                      [this](const Reply& reply) {
                                        // A failure passes silently here and leaves `myRank` at 0,
                                        // its value for unknown.
                                        if (!reply.IsSuccess()) return;
                                        const std::vector<BoardEntry> entries = backend::BoardEntries(reply);
                                        if (!entries.empty()) myRank = entries.back().rank;
                                      });
}

void RankingManager::Open() {
  CloseMainMenu();
  GameSystem& hub = GameSystem::instance();
  for (ui::Canvas* canvas : {&hub.mainCanvas, &hub.healthBarCanvas, &hub.menuCanvas_B})
    canvas->enabled = false;
  hub.mainCamera.SetEnabled(false);
  hub.uiCamera.SetEnabled(true);
  // Opening an open window again must not push a second entry, since `Close` pops just one.
  if (!on_) BackStack::PushBackStack(this, &RankingManager::Close);
  on_ = true;
  // A closing fade may still be running, and its end hides the popup, so it is finished before
  // `Show`.
  fade_.Complete();
  popup.inert = false;
  popup.Show();
  // Choosing the first tab starts its requests, so each opening begins on the family level board
  // with fresh data.
  tabs_[0]->Select(TapMenu::kAtOnce);
  material.alpha = 0;
  fade_ = popup.To(material.alpha, 1, kFadeSeconds).RealTime();
}

void RankingManager::Close() {
  if (!on_) return;
  on_ = false;
  ShowMainScreen(true);
  // Takes no more input while it fades out; `Open` lifts this again.
  popup.inert = true;
  fade_.Complete();
  fade_ = popup.To(material.alpha, 0, kFadeSeconds).RealTime().OnComplete([this] {
    // The alpha is put back to 1 once the fade has ended, and the popup is then hidden as a whole.
    material.alpha = 1;
    popup.Hide();
  });
  BackStack::NormalPopBackStack(this, &RankingManager::Close);
}

void RankingManager::GetMyRank(int board) {
  page = 0;
  backend::Client::instance().Enqueue(backend::GetOwnBoardEntry(rankingUUID.at(board)), this,
                                      [this, board](const Reply& reply) { ShowOwnEntry(board, reply); });
}

void RankingManager::ShowOwnEntry(int board, const Reply& reply) {
  const RankingType type{board};
  // A failed reply gives an empty list, so failure and a missing entry take the same branch below.
  const std::vector<BoardEntry> entries =
      reply.IsSuccess() ? backend::BoardEntries(reply) : std::vector<BoardEntry>{};
  if (!entries.empty()) {
    const BoardEntry& entry = entries.back();
    t_Rank.text = Localize("Illusion_23", entry.rank);
    t_Nickname.text = RankingName(type, entry.nickname, entry.extraData);
    t_MainScoreType.text =
        Localize(type == 가문레벨 || type == 캐릭터레벨 ? "Ranking_6" : RankingCaption(type));
    // 가문전투력 would get its own caption, "Ranking_3", from the line above. It takes that of 캐릭터전투력
    // instead, just as both level boards take "Ranking_6".
    if (type == 가문전투력) t_MainScoreType.text = Localize("Ranking_5");
    t_ScoreType.text = Localize(RankingCaption(type));
    // A level is shown as the text that came. Other scores are parsed to be contracted, and count
    // as 0 if they do not parse.
    t_Score.text =
        IsLevelBoard(type) ? entry.score : RankingScore(type, text::TryParseLong(entry.score).value_or(0));
    if (type == 가문전투력) myRank = entry.rank;
  } else {
    // No entry yet, or none to be had: the player's own values stand in.
    const DataManager& data = DataManager::instance();
    // The family boards rank sums over all characters: levels 30 and 45 make a family level of 75.
    std::int64_t levels = 0, power = 0;
    for (const DataManager::Character_Info& character : data.characters) {
      levels += character.level;
      power += character.combatpower;
    }
    const auto& totals = DataManager::instance().characters.at(data.currentSlotNumber).abilitys;
    // Indexed by the board's number, so the order has to follow `RankingType`. The first two
    // values are the family's sums, the next two come from the level and combat power managers,
    // and the last three are the totals of the character in the current slot.
    const std::array<std::int64_t, kBoards> values = {levels,
                                                      power,
                                                      LevelSystem::instance().level,
                                                      CombatPowerManager::instance().combatPower,
                                                      totals[Code(Item_Ability_Type::공격력)],
                                                      totals[Code(Item_Ability_Type::방어력)],
                                                      totals[Code(Item_Ability_Type::체력)]};
    t_Rank.text = Localize("Illusion_22");
    t_Nickname.text = RankingName(type, data.familyName, data.nickname);
    t_ScoreType.text = Localize(RankingCaption(type));
    t_Score.text = RankingScore(type, values.at(board));
    DataManager::instance().ErrorCodeCheck(reply);
  }
  // The guild comes from the game's own state, not from the reply, so it is drawn in both
  // branches.
  ShowGuild(t_GuildName, MyGuildManager::instance().myGuildName);
}

void RankingManager::GetRanking(int board) {
  // Remembered for the arrow buttons, which request another page of the same board. The offset
  // counts entries: page 3 starts after the first 30.
  currentType = board;
  LoadingManager::instance().Loading_On();
  backend::Client::instance().Enqueue(
      backend::GetBoardPage(rankingUUID.at(board), kEntriesPerPage, page * kEntriesPerPage), this,
      [this, board](const Reply& reply) { ShowPage(board, reply); });
}

void RankingManager::ShowPage(int board, const Reply& reply) {
  // Cleared before the reply is looked at, so a failure leaves an empty list and not rows of
  // another board.
  rankingList.Clear();
  if (!reply.IsSuccess()) {
    DataManager::instance().ErrorCodeCheck(reply);
  } else {
    try {
      const std::vector<BoardEntry> entries = backend::BoardEntries(reply);
      if (entries.empty()) {
        // Next may step past the last entry. With 23 entries, page 3 comes back empty and `page`
        // returns to 2, the last with rows.
        --page;
        Toast("Ranking_11");
      }
      for (const BoardEntry& entry : entries) {
        RankingItem& row = rankingList.Add();
        row.indate = entry.gamerInDate;
        row.familyname = entry.nickname;
        row.rankType = RankingType{board};
        row.rank = entry.rank;
        row.score = text::TryParseLong(entry.score).value_or(0);
        row.nickname = entry.extraData;
        // Comes after the fields are set: the request needs `indate`, and its answer draws the
        // others. Each row sends a request of its own, so a full page makes ten.
        row.GetGuild();
      }
    } catch (const std::exception& error) {
      Debug::Log(error.what());
    }
  }
  // Reached on every path, as exceptions from reading the entries are caught above; it pairs with
  // `Loading_On` in `GetRanking`.
  LoadingManager::instance().Loading_Off();
}

void RankingManager::PrevButton() {
  // On page 0 the step gives -1, which is set back to 0 with a toast and no request.
  if (--page >= 0) return GetRanking(currentType);
  page = 0;
  Toast("Ranking_12");
}

void RankingManager::NextButton() {
  // The comparison uses the page before the step: from 8 it requests page 9, while from 9 it steps
  // to 10, is set back and only toasts. Ten pages of ten reach rank 100.
  if (page++ < kLastPage) return GetRanking(currentType);
  page = kLastPage;
  Toast("Ranking_11");
}

}  // namespace game
