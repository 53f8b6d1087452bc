#include "game/guild/notifications/notification_manager.h"

#include "game/guild/my_guild_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/social/chat/chat_script.h"
#include "platform/backend/notifications.h"
#include "platform/engine/dispatcher.h"

namespace game {

void NotificationManager::OnFirstFrame() {
  NotificationHandler();
  backend::NotificationClient::instance().Connect();
}

void NotificationManager::NotificationHandler() {
  // Found here, on the game's thread; the handlers only post to it. What they post finds the game's state
  // itself, in the frame, and does nothing once the main scene is gone.
  engine::MainThreadDispatcher& frame = engine::MainThreadDispatcher::instance();
  backend::NotificationHandlers handlers;
  handlers.authorized = [&frame](bool success, const std::string&) {
    frame.Post([success] {
      Debug::Log(std::string("실시간 알림 서버 성공 여부 : ") + (success ? "True" : "False"));
    });
  };
  handlers.disconnected = [&frame](const std::string& reason) {
    frame.Post([reason] { Debug::Log("해제 이유 : " + reason); });
  };
  handlers.guildApplied = [&frame] {
    frame.Post([] {
      Debug::Log("새 길드 가입 신청이 도착했습니다!");
      OnApplied();
    });
  };
  handlers.guildApproved = [&frame] {
    frame.Post([] {
      Debug::Log("길드 가입 신청이 수락되었습니다!");
      OnApproved();
    });
  };
  handlers.guildRejected = [&frame] {
    frame.Post([] {
      Debug::Log("길드 가입 신청이 거절당했습니다.");
      OnRejected();
    });
  };
  backend::NotificationClient::instance().SetHandlers(std::move(handlers));
}

void NotificationManager::OnApplied() {
  MyGuildManager* guild = MyGuildManager::find();
  if (!guild) return;
  guild->requsetAlert.Show();
  guild->NotifyCheck();
}

void NotificationManager::OnApproved() {
  MyGuildManager* guild = MyGuildManager::find();
  if (!guild) return;
  // The notice names the new guild, so it waits for the refresh that reads it. A refresh that fails still
  // lets the player know, without the name; only a guild that was read has a chat to join.
  guild->GetMyGuild(false, [] {
    const MyGuildManager* joined = MyGuildManager::find();
    if (!joined) return;
    if (joined->userGuildExist) ChatScript::Instance().JoinGuildChannel();
    Toast("GuildMine_Approved", joined->myGuildName);
  });
}

void NotificationManager::OnRejected() {
  // The notification names no guild: a player without one sees the notice without a name.
  if (const MyGuildManager* guild = MyGuildManager::find()) Toast("GuildMine_Rejected", guild->myGuildName);
}

}  // namespace game
