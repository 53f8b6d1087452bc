/*
 * Lets two games on one server talk to each other and photographs the first one's chat window. The
 * managers and the storage belong to whichever game's app is current, and calling `app()` makes
 * that game current, so it comes before direct use of them. Taps and typing go through the `Game`
 * object instead. Short waits let a line travel from one game to the other.
 */
#include "gallery/gallery.h"
#include "game/inventory/item.h"
#include "game/save/data_manager.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_script.h"
#include "game/tables/items/item_db.h"
#include "platform/storage/storage.h"

using namespace game;

namespace {

bool InChinese() { return storage::Load(storage::kPreferences, "LanguageSetting", 0) == 1; }
std::string Say(const char* korean, const char* chinese) { return InChinese() ? chinese : korean; }

// A weapon of a high grade, as a broadcast shows it.
Item ShinyPiece() {
  const std::vector<Item_info>& rows = ItemDB::instance().items_info;
  int code = 0;
  // The loop doesn't stop at a match, so the last fitting row wins; with none, the code stays 0.
  for (const Item_info& row : rows) {
    if (static_cast<int>(row.grade) >= 5 && row.type == Item_Type{}) code = row.code;
  }
  return Item::DisplayCopy(
      ItemRecord{.itemCode = code, .level = 20, .reinforce = 15, .potencialOption = {{6, 2}}});
}

// The tab's name is also part of the paths: "world" leads to "chat/popup/world/message" and its
// send button.
void Type(driver::Game& player, const std::string& tab, const std::string& text) {
  player.Tap("chat/popup/tabs/" + tab);
  player.Type("chat/popup/" + tab + "/message", text);
  player.Tap("chat/popup/" + tab + "/send");
  player.Wait(0.2);
}

}  // namespace

GALLERY(chat) {
  // Read while the first game is current, before the second one exists and has preferences of its
  // own.
  const bool chinese = InChinese();
  driver::Game jun({.sameServerAs = &game});
  // The other player reads the same language, and so has a name in it.
  jun.app();
  storage::Save(storage::kPreferences, "LanguageSetting", chinese ? 1 : 0);
  jun.EnterMainScene(1);
  game.EnterMainScene();
  jun.Wait(0.5);
  jun.Tap("hud/chatBar/open");
  Type(jun, "world", Say("오늘 보스 레이드 같이 가실 분?", "今天有人一起打首领突袭吗？"));
  game.Wait(0.3);
  game.Tap("hud/chatBar/open");
  Type(game, "world", Say("저요! 10분 뒤에 출발해요", "我！十分钟后出发"));
  jun.Wait(0.3);
  // The broadcast is sent through the current game, so without this switch it might come from the
  // wrong player.
  jun.app();
  ChatScript::ReinforceAlert(ShinyPiece());
  jun.Wait(0.3);
  game.app();
  // Copied into a string, because after the next switch the same call gives the other player's
  // name.
  const std::string me = DataManager::instance().familyName;
  jun.app();
  const std::string junName = DataManager::instance().familyName;
  game.app();
  jun.Tap("chat/popup/tabs/whisper");
  jun.Type("chat/popup/whisper/nickname", me);
  jun.Type("chat/popup/whisper/message", Say("파티 초대 보냈어요", "已发送组队邀请"));
  jun.Tap("chat/popup/whisper/send");
  jun.Wait(0.3);
  game.Wait(0.5);
  stage.Shoot("world");

  game.Tap("chat/popup/tabs/all");
  stage.Shoot("all");
  game.Tap("chat/popup/tabs/guild");
  stage.Shoot("guild");
  // As the service answers the join of a guild's channel, with its latest lines.
  game.app();
  // Handed to the manager directly, so the guild tab can be shown as joined without founding a
  // guild.
  ChatManager::instance().OnJoinChannel(
      {.group = "guild",
       .name = "g-1",
       .number = 1,
       .messages = {
           {.group = "guild",
            .sender = junName,
            .text = Say("오늘 출석 잊지 마세요", "今天别忘了签到"),
            .index = 1},
           {.group = "guild", .sender = me, .text = Say("기부도 했어요!", "我也捐献了！"), .index = 2}}});
  game.Wait(0.2);
  stage.Shoot("guild-joined");
  game.Tap("chat/popup/tabs/whisper");
  game.Type("chat/popup/whisper/nickname", junName);
  stage.Shoot("whisper");
  game.Tap("chat/popup/tabs/world");
  game.Tap("chat/popup/typeMenu");
  stage.Shoot("menu");
  // The same button again, to close the menu before a line is tapped.
  game.Tap("chat/popup/typeMenu");
  const int newest = 29;
  game.Tap("chat/popup/world/lines/" + std::to_string(newest - 2));
  stage.Shoot("participant");
  game.Tap("chat/participant/box/report");
  stage.Shoot("report");
  game.Tap("chatReport/popup/cancel");
  game.Tap("chat/popup/world/lines/" + std::to_string(newest));
  stage.Shoot("item", 0.8);
}
