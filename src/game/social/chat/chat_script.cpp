/*
 * Turns typed text into chat requests. The window's buttons and fields lead to PublicChat,
 * GuildChat and WhispherChat; the first two pass through Chat, which checks the length, diverts
 * texts starting with a slash to Command, and hands the rest to ChatManager. Refusals of a typed
 * text appear as toasts, while failed commands appear as system lines through CmdError. Other
 * features enter through ReinforceAlert, GuildExpulsionChat and the channel calls.
 */
#include "game/social/chat/chat_script.h"

#include <vector>

#include "game/guild/my_guild_manager.h"
#include "game/inventory/item.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/social/chat/chat_item.h"
#include "game/social/chat/chat_manager.h"
#include "game/social/chat/chat_scroll.h"
#include "game/social/chat/participants_modal.h"
#include "game/social/ranking/ranking_manager.h"
#include "platform/backend/calls.h"
#include "platform/backend/chat.h"
#include "platform/backend/client.h"
#include "platform/text/text.h"

namespace game {
namespace {

// Texts whose Korean is fixed; the text table gives them in Chinese too.
constexpr char kNoWhisperTarget[] = "Chat_NoWhisperTarget";
constexpr char kNoWhisperText[] = "Chat_NoWhisperText";

// Split on single spaces: two in a row give an empty word.
std::vector<std::string> Words(const std::string& text) {
  // The result has at least one word, even for an empty text, which is why Command may read
  // words[0] unchecked. "/b  Kim" with two spaces gives "/b", "" and "Kim".
  std::vector<std::string> words;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(' ', from)) != std::string::npos; from = at + 1) {
    words.push_back(text.substr(from, at - from));
  }
  words.push_back(text.substr(from));
  return words;
}

ChatWindow& Window() { return ChatScroll::Instance().window(); }

// {4, 6} with '_' gives "4_6", and an empty list gives an empty text.
std::string Joined(const std::vector<int>& values, char separator) {
  std::string text;
  for (std::size_t at = 0; at < values.size(); ++at) {
    if (at > 0) text += separator;
    text += std::to_string(values[at]);
  }
  return text;
}

}  // namespace

void ModalPanel::AlertShow(const std::string& text) { Toast(text); }

// These texts are looked up once, when the object is made; the other messages of this class are
// looked up at each use.
ChatScript::ChatScript()
    : CmdErrMsg(Localize("Chat_15")),
      NullMsg(Localize("Chat_16")),
      MessageNullMsg(Localize("Chat_18")),
      MessageLengthExceedMsg(Localize("Chat_19")),
      WhisperNicknameErrorMsg(Localize("Chat_20")),
      BlockFailMsg(Localize("Chat_11")) {
  // The chat view has to exist by now, since the window is reached through ChatScroll. The
  // handlers keep a bare this, so the widgets must not call them once this object is gone.
  ChatWindow& w = Window();
  w.publicSend.onClick = [this] { PublicChat(); };
  w.publicMessage.onSubmit = [this] { PublicChat(); };
  w.guildSend.onClick = [this] { GuildChat(); };
  w.guildMessage.onSubmit = [this] { GuildChat(); };
  w.whisperSend.onClick = [this] { WhispherChat(); };
  w.whispherMessage.onSubmit = [this] { WhispherChat(); };
  w.joinChannel.onClick = [this] { JoinChannel(); };
  w.leaveChannel.onClick = [this] { LeaveChannel(); };
}

void ChatScript::ReinforceAlert(const Item& piece) {
  ChatScript* script = find();
  // A game manager's pieces are not announced either.
  if (!script || DataManager::instance().IsGameManager()) return;
  std::string potentials;
  for (const ItemRecord::Option& option : piece.potencialOption) {
    // Entries are joined by "_" as code-value: options (3, 10) and (5, 2) give "3-10_5-2". An
    // entry is never empty, so an empty text reliably means the first one.
    if (!potentials.empty()) potentials += '_';
    potentials += std::to_string(option.code) + "-" + std::to_string(option.value);
  }
  // Nothing but its position tells what a number is, so a change of this order changes the meaning
  // of the alert for whoever reads it.
  const std::vector<int> fields{piece.itemCode,      piece.equip_status ? 1 : 0,
                                piece.quality,       piece.level,
                                piece.exp,           piece.property,
                                piece.reinforce,     piece.magicGrant,
                                piece.isLock ? 1 : 0};
  // For runes 4 and 6 and the two options above, the text ends in ",4_6,3-10_5-2". A piece without
  // runes leaves that field empty, and the commas keep the later field in its place.
  const std::string record = Joined(fields, ',') + "," + Joined(piece.rune, '_') + "," + potentials;
  Debug::Log(record);
  // Takes the same road as a typed world line, so the length limit applies and the rank is
  // appended. The mark starts with "[", which keeps the text from being read as a command.
  script->Chat(false, chat_text::kReinforceAlert + record);
}

void ChatScript::PublicChat() { Chat(false, Window().publicMessage.text); }

void ChatScript::GuildChat() {
  // Checked before Chat, so without a guild even a slash command typed in the guild field is
  // refused.
  if (!MyGuildManager::instance().userGuildExist) return ModalPanel::AlertShow(Localize("Chat_21"));
  Chat(true, Window().guildMessage.text);
}

void ChatScript::WhispherChat() {
  ChatWindow& w = Window();
  // A refused whisper leaves both fields as typed. After sending, only the message is cleared, so
  // the next whisper can go to the same name.
  if (w.whispherNickname.text.empty()) return ModalPanel::AlertShow(Localize(kNoWhisperTarget));
  if (w.whispherMessage.text.empty()) return ModalPanel::AlertShow(Localize(kNoWhisperText));
  if (w.whispherNickname.text == DataManager::instance().familyName) {
    return ModalPanel::AlertShow(Localize("Chat_22"));
  }
  ChatManager::instance().SendWhispherChat(w.whispherNickname.text, w.whispherMessage.text);
  w.whispherMessage.text.clear();
}

void ChatScript::WhispherChatWithCode(const std::string& name, const std::string& text) {
  ChatManager::instance().SendWhispherChat(name, text);
  Window().whispherMessage.text.clear();
}

// The text is taken by value because the callers pass the input field's own string, which is
// cleared below before the text is sent.
void ChatScript::Chat(bool guild, std::string text) {
  // Each UTF-16 unit counts as two bytes: 112 units make 224 and pass, 113 make 226 and are
  // refused. The field is cleared only after both checks, so a refused text can still be edited.
  if (text::Utf16Length(text) * 2 > maxLength) return ModalPanel::AlertShow(MessageLengthExceedMsg);
  if (text.empty()) return ModalPanel::AlertShow(MessageNullMsg);
  (guild ? Window().guildMessage : Window().publicMessage).text.clear();
  // Commands work the same from either field, and their replies go to both lists.
  if (text.starts_with('/')) return Command(text);
  if (guild) return ChatManager::instance().SendChat(true, text);
  // Only world lines carry the rank: "hi" at rank 12 goes out as "hi", the separator and "12". The
  // rank is 0 while there is no ranking manager. It is added after the length check and does not
  // count towards the limit.
  const RankingManager* ranking = RankingManager::find();
  ChatManager::instance().SendChat(
      false, text + chat_text::kRankSeparator + std::to_string(ranking ? ranking->myRank : 0));
}

void ChatScript::Command(const std::string& text) {
  const std::vector<std::string> words = Words(text);
  const std::string& command = words[0];
  // False for "/b" and also for "/b " with nothing after the space. Words after the name are
  // ignored by the block, unblock and report commands.
  const bool named = words.size() >= 2 && !words[1].empty();
  if (command == "/ㄱ" || command == "/w" || command == "/귓") {
    if (words.size() < 3) return CmdError(NullMsg);
    const std::string& target = words[1];
    if (target == DataManager::instance().familyName) return CmdError(WhisperNicknameErrorMsg);
    // Cuts the message from the original text, which keeps its spaces. In "/w Kim hello there" the
    // skipped part is 2 + 1 + 3 + 1 = 7, leaving "hello there". All sizes are in bytes, so the
    // Korean forms of the command work too.
    const std::size_t skipped = command.size() + 1 + target.size() + 1;
    // "/w Kim " splits into three words, the last one empty, so the word count alone does not
    // catch a missing message; here 7 <= 7 does.
    if (target.empty() || text.size() <= skipped) return CmdError(NullMsg);
    return ChatManager::instance().SendWhispherChat(target, text.substr(skipped));
  }
  if (command == "/ub" || command == "/차단해제") {
    return named ? ChatManager::instance().UserBlcok(false, words[1]) : CmdError(NullMsg);
  }
  if (command == "/b" || command == "/차단") {
    return named ? ChatManager::instance().UserBlcok(true, words[1]) : CmdError(NullMsg);
  }
  if (command == "/신고") return named ? ReportUser(words[1]) : CmdError(NullMsg);
  CmdError(CmdErrMsg);
}

// The report names that player's latest line in the lists, which is what the player saw, and never the line
// touched last, which may be someone else's; without one there is nothing to report.
void ChatScript::ReportUser(const std::string& name) {
  // The name is captured as a copy, because the reference points into Command's local word list,
  // which is gone when the reply arrives.
  backend::Client::instance().Enqueue(backend::FindUserByNickname(name), this,
                                      [this, name](const backend::Reply& reply) {
                                        if (!reply.IsSuccess()) {
                                          CmdError(reply.message);
                                          return DataManager::instance().ErrorCodeCheck(reply);
                                        }
                                        const json::Value* rows = reply.body.Find("rows");
                                        // A missing "rows", one that is not an array and an empty
                                        // one all count as an unknown player.
                                        const bool found = rows && rows->IsArray() && rows->size() > 0;
                                        // The report panel is tried only for a player that was
                                        // found. An unknown name and a player without a line to
                                        // report end in the same message.
                                        if (!found || !ParticipantsModal::Instance().OpenReportFor(name))
                                          CmdError(BlockFailMsg);
                                      });
}

void ChatScript::CmdError(const std::string& text) {
  // Built as neither whisper nor remote, so it can pass for a system line. Unlike
  // ChatManager::SystemLine, this leaves ChatManager's chatItem as it was.
  const ChatItem item(ChatScroll::Instance().infoText, text, false, false);
  ChatScroll::Instance().PopulateChat(false, item, true);
  ChatScroll::Instance().PopulateChat(true, item, false);
}

void ChatScript::JoinGuildChannel() { ChatManager::instance().JoinGuildChannel(); }

void ChatScript::LeaveGuildChannel() {
  // Asks nothing of the service when no guild channel was joined, but the typed text is cleared in
  // any case.
  ChatManager::instance().LeaveGuildChannel();
  Window().guildMessage.text.clear();
}

void ChatScript::GuildExpulsionChat(const std::string& familyName) {
  // The receiving game recognises this exact text in ChatManager::OnWhisperMessage and reads its
  // guild again instead of showing it, so both sides must use the same constant.
  ChatManager::instance().SendWhispherChat(familyName, chat_text::kGuildExpulsion);
}

void ChatScript::JoinChannel() {
  if (joiningChannel) return;
  joiningChannel = true;
  ChatManager::instance().JoinChannel(backend::chat::kWorldGroup,
                                      DataManager::instance().groupData.chatChannelName);
}

void ChatScript::LeaveChannel() {
  ChatManager::instance().LeaveChannel();
  Window().publicMessage.text.clear();
}

}  // namespace game
