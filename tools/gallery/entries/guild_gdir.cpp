/*
 * Walks a player without a guild through the guild list and a search, then founds a guild through
 * the same window and shoots its settings and notice forms. The seeded population fills the list,
 * and the search takes its text from an entry of that list, so the list must be answered before
 * the search is typed.
 */
#include "gallery/gallery.h"
#include "game/guild/directory/guild_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/guild/settings/guild_notice.h"
#include "game/guild/settings/guild_setting.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "server/local/local_service.h"

GALLERY(guild_directory) {
  game.EnterMainScene();
  game.server().Operate().SeedPopulation();
  game::DataManager::instance().totalLevel = 40;
  game::GoodsManager::instance().Goods_Increase(game::Goods::Diamond, 3000, false);
  game.Wait(1);
  game.WaitForReplies();

  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  game.WaitForReplies();
  stage.Shoot("list");
  // Index 2 needs at least three guilds in the list, and the list is filled only by the replies
  // awaited above.
  game.Type("guild/notGuild/search", game::GuildManager::instance().guildListContent[2].guildName);
  game.Tap("guild/notGuild/searchButton");
  game.WaitForReplies();
  stage.Shoot("search");

  game.Tap("guild/notGuild/create");
  game.Type("guildCreate/name", stage.chinese() ? "火炉之家" : "화롯가");
  game.Tap("guildCreate/symbolNext");
  game.Tap("guildCreate/symbolNext");
  stage.Shoot("create");
  game.Tap("guildCreate/ok");
  game.WaitForReplies();
  // Past the toast and the rise of combat power that the guild's first level brings.
  game.Wait(5);

  game::GuildSetting::instance().Open();
  game.Slide("guildSetting/levelLimit", 150);
  game.Slide("guildSetting/cpLimit", 250000);
  game.Tap("guildSetting/joinMethodRight");
  stage.Shoot("settings");
  game.Back();
  game.Wait(0.5);

  game::GuildNotice::instance().NoticeOpen();
  game.Type("guildNotice/input",
            stage.chinese() ? "今晚九点公会战，请准时上线！" : "오늘 밤 9시 길드전, 모두 접속해 주세요!");
  stage.Shoot("notice");
}
