/*
 * Fills the rows of the guild boards. A ranking row needs two replies, one after the other: Set
 * asks for the guild's info and, once that has come, GetLevel asks for its goods and shows the row
 * at the end. The caller fills in indate, rank, guildName and score beforehand. A member's row has
 * its values already and is written at once.
 */
#include "game/guild/war/guild_war_rows.h"

#include "game/guild/directory/guild_list_item.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/progress/level_dbs.h"
#include "platform/backend/cell.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/text/number.h"

namespace game {

GuildWarRanking::GuildWarRanking(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {
  // Guild names are shown as typed, with no markup read in them.
  t_GuildName.markup = false;
}

void GuildWarRanking::Set() {
  // The row's own replies go with it, so that a list loaded again takes nothing from the one before.
  backend::Client::instance().Enqueue(backend::GetGuildInfoById(indate), this,
                                      [this](const backend::Reply& reply) {
                                        // An error ends the chain here, so GetLevel is not called
                                        // and this Set does not show the row.
                                        if (!reply.IsSuccess())
                                          return DataManager::instance().ErrorCodeCheck(reply);
                                        // Stands when the guild's row cannot be read, and leads to
                                        // symbol 0.
                                        std::string picked = "0";
                                        try {
                                          picked = GuildSymbol(backend::Cell::ReadRow(reply.body["guild"]));
                                        } catch (const std::exception& error) {
                                          Debug::Log(error.what());
                                        }
                                        symbol = text::TryParseInt(picked).value_or(0);
                                        symbol_Image.picture = GuildManager::instance().SymbolPicture(picked);
                                        t_rank.text = Localize("GuildWar_3", rank);
                                        t_GuildName.text = guildName;
                                        t_score.text = GameSystem::Comma_Set(static_cast<double>(score));
                                        GetLevel();
                                      });
}

void GuildWarRanking::GetLevel() {
  backend::Client::instance().Enqueue(
      backend::GetGuildGoodsById(indate), this, [this](const backend::Reply& reply) {
        // Fame that cannot be had leaves level as it was, 0 in a new row, and the row still
        // appears, then as "Lv. 0".
        if (reply.IsSuccess()) {
          try {
            const std::int64_t fame = reply.body["goods"]["totalGoods1Amount"].AsLong();
            level = MyGuildManager::LevelFromFame(GuildExpDB::instance().guildExpList, fame).level;
          } catch (const std::exception& error) {
            Debug::Log(error.what());
          }
        } else {
          DataManager::instance().ErrorCodeCheck(reply);
        }
        t_Level.text = "Lv. " + std::to_string(level);
        Show();
      });
}

void GuildWarListBase::Set() {
  t_Nickname.markup = false;
  t_Nickname.text = nickname;
  t_TIme.text = time;
  // The cast to double keeps whole numbers exact up to 2 to the power of 53.
  t_Score.text = GameSystem::Comma_Set(static_cast<double>(score));
}

}  // namespace game
