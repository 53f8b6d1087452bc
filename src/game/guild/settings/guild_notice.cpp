/*
 * Runs the two text editors of the player's guild, one for the notice and one for the
 * introduction. Both share the same open, close and write code, which gets an Editor naming the
 * popup, the input, the text on the guild page and the closing method. Opening copies the shown
 * text into the input; writing sends the input to the service and copies it back to the page on
 * success.
 */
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
  // If the page shows exactly the localized "Guild_12", the notice editor starts blank instead of
  // offering that text for editing.
  input.text = shown == Localize(foundingSlug) ? "" : shown;
}

// Writes one column of the guild's texts; the panel shows it once the service has it. A refusal leaves the
// editor open with what was typed.
void Write(GuildNotice& owner, const char* column, ui::Input& input, std::string& shown,
           PopupController_Blur& editor, void (GuildNotice::*close)()) {
  if (!MyGuildManager::instance().userGuildExist) return;
  LoadingManager::instance().Loading_On();
  // Copied so that the page later shows what was sent, even if the input has changed by the time
  // of the reply.
  const std::string written = input.text;
  // The callback refers to the popup and the page text themselves, not to the Editor, which is a
  // temporary that is gone by then. Both must outlive the request.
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

// One editor's opening and closing; its close is on the back stack while it is open.
void GuildNotice::OpenEditor(Editor editor) {
  Prefill(*editor.input, *editor.shown, editor.foundingSlug);
  // Opening an editor that is already open refills its input but adds no second back stack entry,
  // so one close still matches one entry.
  if (!editor.popup->on) BackStack::PushBackStack(this, editor.close);
  editor.popup->Open();
}

void GuildNotice::CloseEditor(Editor editor) {
  // An editor that is already closed has no entry left to pop.
  if (!editor.popup->on) return;
  editor.popup->Close();
  BackStack::NormalPopBackStack(this, editor.close);
}

void GuildNotice::WriteEditor(Editor editor, const char* column) {
  Write(*this, column, *editor.input, *editor.shown, *editor.popup, editor.close);
}

// Built anew for each call. Opening and closing must pass the same method, since the back stack
// entry is pushed and popped with it.
GuildNotice::Editor GuildNotice::NoticeEditor() {
  return {&noticePopup, &notice_input, &MyGuildManager::instance().t_Notice.text, "Guild_12",
          &GuildNotice::NoticeClose};
}

GuildNotice::Editor GuildNotice::IntroduceEditor() {
  return {&introducePopup, &introduce_input, &MyGuildManager::instance().t_Introduce.text, "Guild_13",
          &GuildNotice::IntroduceClose};
}

void GuildNotice::NoticeOpen() { OpenEditor(NoticeEditor()); }
void GuildNotice::NoticeClose() { CloseEditor(NoticeEditor()); }
void GuildNotice::WriteNotice() { WriteEditor(NoticeEditor(), "notice"); }
void GuildNotice::IntroduceOpen() { OpenEditor(IntroduceEditor()); }
void GuildNotice::IntroduceClose() { CloseEditor(IntroduceEditor()); }
void GuildNotice::WriteIntroduce() { WriteEditor(IntroduceEditor(), "introduce"); }

}  // namespace game
