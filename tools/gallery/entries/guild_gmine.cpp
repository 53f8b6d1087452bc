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
  const backend::Params columns{
      {"symbol", 2},
      {"notice", "매일 출석하고 기부에 참여해 주세요. 주말에는 길드전이 있습니다."},
      {"introduce", "함께 성장하는 길드입니다. 누구나 환영합니다!"},
      {"guildLog", "푸른별 가문이 골드 25,000을 기부했습니다.\n달토끼 가문이 다이아 50개를 기부했습니다."},
      {"rewardBreakdown", ""},
      {"levelLimt", 30},
      {"combatPowerLimit", 0},
      {"joinMethod", 1}};
  client.Call(backend::CreateGuild("새벽별", 3, columns, "KR"));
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
  game.Type("guild/beGuild/pages/ranking/search", "새벽별");
  game.Tap("guild/beGuild/pages/ranking/searchButton");
  game.WaitForReplies();
  stage.Shoot("ranking-search");
}
