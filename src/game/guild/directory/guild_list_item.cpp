/*
 * Fills and draws one row of a guild list. Read copies the columns of a cell into plain fields,
 * GetFame then asks for the guild's fame by its id, and the successful reply runs SetUI, which
 * turns the fields into texts, a picture and a button. The level is not a column: SetUI derives it
 * from fame, so drawing a row before its fame has come gives the level of whatever fame the field
 * holds, 0 at first.
 */
#include "game/guild/directory/guild_list_item.h"

#include "game/guild/directory/guild_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/localization/localize.h"
#include "game/shell/media/sound_players.h"
#include "game/tables/progress/level_dbs.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/content/content.h"

namespace game {

// The setting is looked up on the first call and kept for the rest of the run. If it were 5, a
// guild of level 3 would hold 15.
int GuildCapacity(int level) {
  static const int membersPerLevel = content::Settings("guild")["membersPerLevel"].AsInt();
  return level * membersPerLevel;
}

std::string GuildSymbol(const backend::Cell& guild) {
  const backend::Cell* picked = guild.Find("symbol");
  return picked && picked->IsNumber() ? picked->NumberText() : "0";
}

GuildListItem::GuildListItem(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {
  // All of these are written by other players.
  for (ui::Text* line : {&t_Name, &t_Master, &t_Introduce}) line->markup = false;
}

// The fields are filled one by one, so a throw leaves the earlier ones new and the later ones as
// they were. GetGuildList drops such a row for that reason.
void GuildListItem::Read(const backend::Cell& guild) {
  indate = guild["inDate"].AsText();
  guildName = guild["guildName"].AsText();
  symbol = GuildSymbol(guild);
  guildMaster = guild["masterNickname"].AsText();
  memberCount = guild["memberCount"].AsInt();
  introduce = guild["introduce"].AsText();
  levelLimit = guild["levelLimt"].AsInt();
  combatPowerLimit = guild["combatPowerLimit"].AsLong();
  joinMethod = guild["joinMethod"].AsInt();
}

void GuildListItem::SetUI(bool ranking) {
  isRanking = ranking;
  if (indate.empty()) return Hide();
  // Kept as bare digits, because the capacity below and GuildManager::Join parse it back into a
  // number; the "Lv. " belongs to the text alone.
  level = std::to_string(MyGuildManager::LevelFromFame(GuildExpDB::instance().guildExpList, fame).level);
  t_Rank.SetActive(ranking);
  if (ranking) t_Rank.text = Localize("Illusion_23", rank);
  t_Level.text = "Lv. " + level;
  i_Symbol.picture = GuildManager::instance().SymbolPicture(symbol);
  t_Name.text = guildName;
  t_Master.text = guildMaster;
  t_MemberCount.text = std::to_string(memberCount) + "/" + std::to_string(GuildCapacity(std::stoi(level)));
  t_Introduce.text = introduce;
  // 0 joins at once, 1 asks for approval and 2 is closed. Another value leaves the buttons as they
  // stand, which on a new row means all hidden.
  switch (joinMethod) {
    case 0:
      directButton.Show();
      requestButton.Hide();
      ImpossibleButton.Hide();
      break;
    case 1:
      directButton.Hide();
      requestButton.Show();
      ImpossibleButton.Hide();
      break;
    case 2:
      directButton.Hide();
      requestButton.Hide();
      ImpossibleButton.Show();
      break;
    default:
      break;
  }
}

void GuildListItem::GetFame(bool ranking) {
  backend::Client::instance().Enqueue(backend::GetGuildGoodsById(indate), this,
                                      [this, ranking](const backend::Reply& reply) {
                                        if (!reply.IsSuccess()) {
                                          DataManager::instance().ErrorCodeCheck(reply);
                                        } else {
                                          try {
                                            // Has to be stored before SetUI, which works out the
                                            // level and the capacity from it.
                                            fame = reply.body["goods"]["totalGoods1Amount"].AsLong();
                                            SetUI(ranking);
                                          } catch (const std::exception& error) {
                                            Debug::Log(error.what());
                                          }
                                        }
                                        // The same test as in SetUI, so a row without an id is not
                                        // brought back after hiding itself.
                                        if (!indate.empty()) Show();
                                      });
}

void GuildListItem::GuildJoinRequest() {
  AudioManager::instance().AudioPlay(UIManager::buttonSound);
  GuildManager::instance().Join(*this);
}

}  // namespace game
