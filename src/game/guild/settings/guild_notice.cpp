#include "game/guild/settings/guild_notice.h"

#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/content/content.h"

namespace game {
namespace {

using backend::Reply;

// A guild's text as it was founded opens the editor empty; any other the editor starts from.
void Prefill(ui::Input& input, const std::string& shown, std::string_view foundingSlug) {
  input.text = shown == Localize(foundingSlug) ? "" : shown;
}

// Writes one column of the guild's texts; the panel shows it once the service has it. A refusal leaves the
// editor open with what was typed.
void Write(GuildNotice& owner, const char* column, ui::Input& input, std::string& shown,
           PopupController_Blur& editor, void (GuildNotice::*close)()) {
  if (!MyGuildManager::instance().userGuildExist) return;
  LoadingManager::instance().Loading_On();
  const std::string written = input.text;
  backend::Client::instance().Enqueue(backend::ModifyGuild({{column, written}}), &owner,
                                      [&owner, &shown, &editor, close, written](const Reply& reply) {
                                        if (reply.IsSuccess()) {
                                          shown = written;
                                          if (editor.on) (owner.*close)();
                                        } else {
                                          Debug::Log("Error : " + reply.ToString());
                                          DataManager::instance().ErrorCodeCheck(reply);
                                        }
                                        LoadingManager::instance().Loading_Off();
                                      });
}

}  // namespace

GuildNotice::GuildNotice()
    : noticePopup(Windows(), "guildNotice", "guild/GuildNoticeEditor.qml"),
      introducePopup(Windows(), "guildIntroduce", "guild/GuildIntroduceEditor.qml") {
  const json::Value settings = content::Settings("guild_gdir");
  notice_input.limit = settings["noticeLength"].AsInt();
  introduce_input.limit = settings["introduceLength"].AsInt();
}

void GuildNotice::NoticeOpen() {
  Prefill(notice_input, MyGuildManager::instance().t_Notice.text, "Guild_12");
  if (!noticePopup.on) BackStack::PushBackStack(this, &GuildNotice::NoticeClose);
  noticePopup.Open();
}

void GuildNotice::NoticeClose() {
  if (!noticePopup.on) return;
  noticePopup.Close();
  BackStack::NormalPopBackStack(this, &GuildNotice::NoticeClose);
}

void GuildNotice::WriteNotice() {
  Write(*this, "notice", notice_input, MyGuildManager::instance().t_Notice.text, noticePopup,
        &GuildNotice::NoticeClose);
}

void GuildNotice::IntroduceOpen() {
  Prefill(introduce_input, MyGuildManager::instance().t_Introduce.text, "Guild_13");
  if (!introducePopup.on) BackStack::PushBackStack(this, &GuildNotice::IntroduceClose);
  introducePopup.Open();
}

void GuildNotice::IntroduceClose() {
  if (!introducePopup.on) return;
  introducePopup.Close();
  BackStack::NormalPopBackStack(this, &GuildNotice::IntroduceClose);
}

void GuildNotice::WriteIntroduce() {
  Write(*this, "introduce", introduce_input, MyGuildManager::instance().t_Introduce.text, introducePopup,
        &GuildNotice::IntroduceClose);
}

}  // namespace game
