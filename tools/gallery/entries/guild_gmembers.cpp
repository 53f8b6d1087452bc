#include "gallery/gallery.h"
#include "game/characters/totals/ability_manager.h"
#include "game/guild/members/guild_member_manager.h"
#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/iso_time.h"
#include "platform/engine/app.h"
#include "platform/storage/storage.h"

using namespace game;

namespace {

bool InChinese() { return storage::Load(storage::kPreferences, "LanguageSetting", 0) == 1; }

backend::Reply Ask(driver::Game& player, backend::Request request) {
  player.app();
  return backend::Client::instance().Call(std::move(request));
}

// Gives the account its public character rows, with the totals and combat power that a first change of the
// character's stats writes to its files.
void Save(driver::Game& player) {
  player.app();
  AbilityManager::instance().SetAll();
  DataManager::instance().ServerDataSave();
  player.WaitForReplies();
}

// Another player of the same service, in the same language.
void Enter(driver::Game& player, bool chinese, int playerClass) {
  player.app();
  storage::Save(storage::kPreferences, "LanguageSetting", chinese ? 1 : 0);
  player.EnterMainScene(playerClass);
  Save(player);
}

}  // namespace

// A guild of three, with one more account asking to join: the member list, a member's profile as the
// master sees it, the appointment, the applicants and the leave question.
GALLERY(guild_gmembers) {
  const bool chinese = InChinese();
  driver::Game jun({.sameServerAs = &game}), mina({.sameServerAs = &game}), hana({.sameServerAs = &game});
  Enter(jun, chinese, 1);
  Enter(mina, chinese, 2);
  Enter(hana, chinese, 3);
  game.EnterMainScene();
  Save(game);

  const backend::Params columns{{"symbol", 0},           {"notice", ""},          {"introduce", ""},
                                {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                                {"combatPowerLimit", 0}, {"joinMethod", 1}};
  Ask(game, backend::CreateGuild(chinese ? "炉火" : "화롯불", 3, columns, "KR"));
  game.app();
  MyGuildManager::instance().GetMyGuild(false);
  game.WaitForReplies();
  const std::string guild = MyGuildManager::instance().myGuildIndate;
  for (driver::Game* player : {&jun, &mina, &hana}) Ask(*player, backend::ApplyToGuild(guild));
  for (driver::Game* player : {&jun, &mina}) {
    player->app();
    const std::string id = backend::Client::instance().accountId();
    Ask(game, backend::ApproveApplicant(id));
  }
  jun.app();
  const std::string junId = backend::Client::instance().accountId();
  Ask(game, backend::NominateViceMaster(junId));
  Ask(mina, backend::UpdateGuildGoods("guild-fame", 1, true, 120));
  Ask(jun, backend::UpdateGuildGoods("guild-fame", 1, true, 45));
  game.app();
  MyGuildManager::instance().GetMyGuild(false);
  game.WaitForReplies();

  // The guild's windows open from this family level on. The combat power's notice of the start has gone by.
  DataManager::instance().totalLevel = 20;
  game.Wait(3);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  game.WaitForReplies();
  game.Tap("guild/beGuild/tap/members");
  game.WaitForReplies();
  // Everybody saved a moment ago; two of them are shown as away for a while, in grey.
  game.app();
  const std::int64_t now = engine::UtcMilliseconds();
  for (const auto& [player, minutes] : {std::pair{&jun, 45}, std::pair{&mina, 5 * 60}}) {
    player->app();
    const std::string id = backend::Client::instance().accountId();
    game.app();
    if (GuildMemberItem* row = GuildMemberManager::instance().RowOf(id)) {
      row->user.lastConnection = backend::ToIsoTime(now - std::int64_t{minutes} * 60'000);
      row->SetUI();
    }
  }
  stage.Shoot("members");
  game.Tap("guild/beGuild/pages/members/members/2");
  game.WaitForReplies();
  stage.Shoot("profile");
  game.Tap("profile/appoint");
  stage.Shoot("appoint");
  game.Back();
  game.Back();
  game.Wait(0.5);

  game.Tap("guild/beGuild/tap/applicants");
  game.WaitForReplies();
  stage.Shoot("applicants");
  game.Tap("guild/beGuild/tap/myGuild");
  game.Wait(0.5);

  game.Tap("guild/beGuild/pages/myGuild/quit");
  stage.Shoot("leave");
}
