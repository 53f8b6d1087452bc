/*
 * Shoots the donation window before and after a donation, and the attendance window before and
 * after attending. The guild is founded by a direct backend call, so GetMyGuild has to fetch it
 * before the guild window opens as a member's. Gold, tokens and a saved donation count are put in
 * place beforehand, so the window opens on a day already begun.
 */
#include "gallery/gallery.h"
#include "game/guild/my_guild_manager.h"
#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/storage/storage.h"

using namespace game;

// A member of a young guild with some of the day's donations made: the donation window, then the attendance.
GALLERY(guild_donation) {
  game.EnterMainScene();
  const backend::Params columns{{"symbol", 0},           {"notice", ""},          {"introduce", ""},
                                {"guildLog", ""},        {"rewardBreakdown", ""}, {"levelLimt", 0},
                                {"combatPowerLimit", 0}, {"joinMethod", 0}};
  backend::Client::instance().Call(
      backend::CreateGuild(stage.chinese() ? "炉火" : "화롯불", 3, columns, "KR"));
  MyGuildManager::instance().GetMyGuild(false);
  game.WaitForReplies();
  GoodsManager& wallet = GoodsManager::instance();
  wallet.Goods_Increase(Goods::Gold, 40'000, true);
  wallet.Goods_Increase(Goods::GuildToken, 3, true);
  storage::Save(DataManager::instance().familySaveFile, "DonationCount_2", 7);

  DataManager::instance().totalLevel = 20;
  game.Wait(3);
  game.Tap("hud/top/menu/open");
  game.Tap("mainMenu/entries/guild");
  game.WaitForReplies();
  game.Tap("guild/beGuild/pages/myGuild/donation");
  // Both sliders are moved for the picture, but only kind 1 is donated below, so kind 0's amount
  // is not sent.
  game.Slide("guildDonation/kinds/0/slider", 4);
  game.Slide("guildDonation/kinds/1/slider", 3);
  stage.Shoot("donation");
  game.Tap("guildDonation/kinds/1/donate");
  game.WaitForReplies();
  stage.Shoot("guild-log", 3);
  game.Tap("guild/beGuild/pages/myGuild/donation");
  stage.Shoot("donation-after", 3);
  game.Back();
  game.Wait(0.5);

  game.Tap("guild/beGuild/pages/myGuild/attend");
  stage.Shoot("attendance");
  game.Tap("guildAttend/attend");
  game.Wait(3);
  // The window is opened a second time to show its state once the attendance has been made.
  game.Tap("guild/beGuild/pages/myGuild/attend");
  stage.Shoot("attended");
}
