#include "gallery/gallery.h"
#include "game/characters/level/level_system.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "server/local/local_service.h"
#include "server/operator.h"

using namespace game;

// A guild founded by the player, with some fame, its texts and a donation log.
GALLERY(guild_gmine) {
  game.EnterMainScene();
  game.server().Operate().SeedPopulation();
  game.app().MakeCurrent();
  DataManager::instance().totalLevel = 40;
  LevelSystem::instance().RefreshLimits();
  backend::Client& client = backend::Client::instance();
  // Its founder's texts, in the founder's language; the log's lines as the donations wrote them.
  const bool chinese = stage.chinese();
  const std::string name = chinese ? "晨星" : "새벽별";
  const backend::Params columns{
      {"symbol", 2},
      {"notice", chinese ? "请每天签到并参与捐献。周末有公会战。"
                         : "매일 출석하고 기부에 참여해 주세요. 주말에는 길드전이 있습니다."},
      {"introduce",
       chinese ? "一起成长的公会，欢迎所有人！" : "함께 성장하는 길드입니다. 누구나 환영합니다!"},
      {"guildLog",
       chinese ? "蓝星家族捐献了25,000金币。\n月兔家族捐献了50颗钻石。"
               : "푸른별 가문이 25,000 골드를 기부했습니다.\n달토끼 가문이 다이아 50개를 기부했습니다."},
      {"rewardBreakdown", ""},
      {"levelLimt", 30},
      {"combatPowerLimit", 0},
      {"joinMethod", 1}};
  client.Call(backend::CreateGuild(name, 3, columns, "KR"));
  client.Call(backend::UpdateGuildGoods("guild-fame", 1, true, 1200));
  MyGuildManager::instance().GetMyGuild(false);
  game.WaitForReplies();
  game.Wait(3);  // past the combat power's announcement of the benefits

  game.Tap("hud/top/menu/open");
  stage.Shoot("menu");
  game.Tap("mainMenu/entries/guild");
  game.WaitForReplies();
  stage.Shoot("my-guild");
  game.Tap("guild/beGuild/pages/myGuild/benefits");
  stage.Shoot("benefits");
  game.Back();
  game.Tap("guild/beGuild/tap/ranking");
  game.WaitForReplies();
  stage.Shoot("ranking");
  game.Type("guild/beGuild/pages/ranking/search", name);
  game.Tap("guild/beGuild/pages/ranking/searchButton");
  game.WaitForReplies();
  stage.Shoot("ranking-search");
}
