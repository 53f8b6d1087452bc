/*
 * Carries chat between the service and the chat view. Requests from ChatScript go out through
 * ChatClient, and answers come back through the On... handlers, which turn them into ChatItem
 * lines for ChatScroll. OnJoinChannel stores the joined channels, and sending and leaving read
 * group, name and number from those copies, so both do nothing before a join. The world channel is
 * asked for only once the country channel has been joined.
 */
#include "game/social/chat/chat_manager.h"

#include <map>

#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/social/chat/chat_script.h"
#include "game/social/chat/chat_scroll.h"
#include "game/social/chat/participants_modal.h"
#include "platform/backend/client.h"

namespace game {
namespace {

namespace chat = backend::chat;
using backend::ChatError;

// Texts whose Korean is fixed; the text table gives them in Chinese too.
constexpr char kReconnected[] = "Chat_Reconnected";
constexpr char kReconnecting[] = "Chat_Reconnecting";
constexpr char kBlocked[] = "Chat_Blocked";
constexpr char kUnblocked[] = "Chat_Unblocked";

// Message keys by failure kind. OnError looks a kind up here and shows the failure's own name for
// a kind that has no row, so a new ChatError needs a row to get a translated text.
const std::map<int, const char*> kErrorTexts{
    {static_cast<int>(ChatError::WhisperTargetOffline), "Chat_Error_WhisperTargetOffline"},
    {static_cast<int>(ChatError::ReportLimitReached), "Chat_Error_ReportLimitReached"},
    {static_cast<int>(ChatError::ReportingSelf), "Chat_Error_ReportingSelf"},
    {static_cast<int>(ChatError::ChatBanned), "Chat_Error_ChatBanned"},
    {static_cast<int>(ChatError::MessageTooLong), "Chat_Error_MessageTooLong"},
    {static_cast<int>(ChatError::MessageTooShort), "Chat_Error_MessageTooShort"},
    {static_cast<int>(ChatError::Spam), "Chat_Error_Spam"},
    {static_cast<int>(ChatError::MessageTooOld), "Chat_Error_MessageTooOld"},
    {static_cast<int>(ChatError::BlockFailed), "Chat_Error_BlockFailed"},
    {static_cast<int>(ChatError::AlreadyBlocked), "Chat_Error_AlreadyBlocked"},
    {static_cast<int>(ChatError::UnblockFailed), "Chat_Error_UnblockFailed"},
};

// Ends the overlay that UserBlcok raises. Success and failure must both reach it, or the overlay
// would stay up after the answer.
void OverlayOff() { LoadingManager::instance().Loading_Off(); }

}  // namespace

ChatManager::ChatManager() = default;
ChatManager::~ChatManager() = default;

// The client has to be made first, because the two calls after it use ChatClient without a null
// check. The world channel is not joined here; that waits for the country join in OnJoinChannel.
void ChatManager::OnFirstFrame() {
  ChatClient = std::make_unique<backend::ChatClient>(backend::Client::instance(), *this, *this, "default");
  GetBlockedPlayers();
  JoinGuildChannel();
  ChatScroll::Instance().window().typeMenuButton.onClick = [this] { TypeMenu(); };
}

void ChatManager::OnFrame() {
  // ChatClient is null until OnFirstFrame has run.
  if (ChatClient) ChatClient->Pump();
}

void ChatManager::SystemLine(const std::string& text) {
  // The two flags are whisper and remote. Both are false because the game made this line itself,
  // which is what lets it count as a system line.
  chatItem.emplace(ChatScroll::Instance().infoText, text, false, false);
  ChatScroll::Instance().PopulateAll(*chatItem);
}

// Keeps a copy in chatItem, so that member holds the latest line shown through this class,
// whichever list it went to.
void ChatManager::Hand(bool guild, const ChatItem& item) {
  chatItem = item;
  ChatScroll::Instance().PopulateChat(guild, item, true);
}

// ---- Asking the service

void ChatManager::JoinChannel(const std::string& group, const std::string& name) {
  ChatClient->JoinOpenChannel(group, name);
}

void ChatManager::LeaveChannel() {
  // curChannel stays set after leaving. The next world join therefore counts as a reconnection in
  // OnJoinChannel.
  if (!curChannel) return;
  ChatClient->LeaveOpenChannel(curChannel->group, curChannel->name, curChannel->number);
}

void ChatManager::JoinGuildChannel() { ChatClient->JoinGuildChannel(); }

void ChatManager::LeaveGuildChannel() {
  if (!curGuildChannel) return;
  ChatClient->LeaveGuildChannel(curGuildChannel->name, curGuildChannel->number);
}

void ChatManager::SendChat(bool guild, const std::string& text) {
  const std::optional<backend::ChatChannel>& channel = guild ? curGuildChannel : curChannel;
  // A text for a channel that has not been joined is dropped without a message.
  if (!channel) return;
  ChatClient->SendChatMessage(channel->group, channel->name, channel->number, text);
}

void ChatManager::SendWhispherChat(const std::string& familyName, const std::string& text) {
  ChatClient->SendWhisper(familyName, text);
}

void ChatManager::UserBlcok(bool block, const std::string& familyName) {
  // Raised before the request goes out, so that the answer, however soon it comes, finds the
  // overlay up and closes it in OnSuccess or OnError.
  LoadingManager::instance().Loading_On();
  ChatClient->Block(familyName, block);
}

void ChatManager::UserReport(std::uint64_t index, const std::string& tag, const std::string& reason,
                             const std::string& details) {
  ChatClient->Report(index, tag, reason, details);
}

void ChatManager::GuildLost(const std::string& formerName) {
  // Goes through ChatScript and not straight to this class's LeaveGuildChannel, because ChatScript
  // also clears the half-typed guild message.
  ChatScript::Instance().LeaveGuildChannel();
  ModalPanel::AlertShow(Localize("Chat_10", formerName));
}

// Replaces the whole list with the client's. Nothing else here updates blockedPlayers, so this has
// to run after every change of the blocks.
void ChatManager::GetBlockedPlayers() { blockedPlayers = ChatClient->BlockedPlayers(); }

void ChatManager::TypeMenu() {
  ui::Panel& menu = ChatScroll::Instance().window().chatTypeMenu;
  menu.SetActive(!menu.active());
}

// ---- What the service tells

void ChatManager::OnJoinChannel(const backend::ChatChannel& channel) {
  if (channel.group == openChannelName) {
    // An earlier channel means a reconnection: one system line, and the channel's stored messages
    // are not shown again. Only the first join shows the greeting and then those messages.
    if (curChannel) {
      SystemLine(Localize(kReconnected));
    } else {
      SystemLine(Localize("Chat_3"));
      for (const backend::ChatMessage& message : channel.messages) {
        // With an index and a tag after it, the single flag selects the constructor in which it
        // means remote; whisper is then false.
        Hand(false, ChatItem(message.sender, message.text, true, message.index, message.tag));
      }
    }
    // Set after the test above, which needs the former value. A reconnection overwrites it too,
    // since later sends and leaves use the number kept here.
    curChannel = channel;
  } else if (channel.group == chat::kGuildGroup) {
    curGuildChannel = channel;
    ChannelListManager::Instance().ShowGuild(true);
    for (const backend::ChatMessage& message : channel.messages) {
      Hand(true, ChatItem(message.sender, message.text, true, message.index, message.tag));
    }
  } else if (channel.group == chat::kCountryGroup) {
    // Only remembered: messages of the country group are shown neither here nor in OnChatMessage.
    countryChannel = channel;
    // The service pushes this join when the chat opens, right after the block list that the client holds.
    GetBlockedPlayers();
    const std::string& name = DataManager::instance().groupData.chatChannelName;
    // Without a server group there is no world channel to join.
    if (!curChannel && !name.empty()) JoinChannel(openChannelName, name);
  }
}

void ChatManager::OnLeaveChannel(const backend::ChatChannel& channel) {
  // Only the world channel's loss is announced. The kept curChannel makes the join that follows
  // print the matching reconnected line.
  if (channel.group == openChannelName) SystemLine(Localize(kReconnecting));
}

void ChatManager::OnJoinChannelPlayer(const std::string&, const std::string&, int,
                                      const backend::ChatPlayer&) {}
void ChatManager::OnLeaveChannelPlayer(const std::string&, const std::string&, int,
                                       const backend::ChatPlayer&) {}

void ChatManager::OnUpdatePlayerInfo(const std::string&, const std::string&, int,
                                     const backend::ChatPlayer&) {
  Debug::Log("OnUpdatePlayerInfo");
}

void ChatManager::OnChangeGamerName(const std::string&, const std::string&) {
  Debug::Log("OnChangeGamerName");
}

void ChatManager::OnChatMessage(const backend::ChatMessage& message) {
  // An exception while a line is built or shown is logged and stops here, so one bad message does
  // not break the caller's handling of the next.
  try {
    // Any type but the normal one becomes a notice in all lists, whatever its group, and the fixed
    // notice name stands in for the sender.
    if (message.type != chat::kNormalMessage) {
      chatItem.emplace(chat_text::kNoticeName, message.text, false, false, true);
      return ChatScroll::Instance().PopulateAll(*chatItem);
    }
    // A normal message of any other group is ignored.
    if (message.group == openChannelName) {
      Hand(false, ChatItem(message.sender, message.text, true, message.index, message.tag));
    } else if (message.group == chat::kGuildGroup) {
      Hand(true, ChatItem(message.sender, message.text, true, message.index, message.tag));
    }
  } catch (const std::exception& error) {
    Debug::LogException(error);
  }
}

void ChatManager::OnWhisperMessage(const backend::ChatMessage& whisper) {
  // The counterpart of ChatScript::GuildExpulsionChat. The whole text has to match; it is then
  // handled without being shown, while a whisper with even one more character appears as an
  // ordinary line.
  if (whisper.text == chat_text::kGuildExpulsion) {
    // Anyone can whisper these words, so they only make the guild be read again; the guild itself decides
    // whether the player is still a member.
    MyGuildManager::instance().GetMyGuild(false);
    return;
  }
  // The prefix marks a received whisper, so one from Kim is named "From.Kim". The false sends it
  // the way of world lines, as whispers have no guild side.
  Hand(false,
       ChatItem(chat_text::kFrom + whisper.sender, whisper.text, true, true, whisper.index, whisper.tag));
}

// Translations, hidings and deletions change nothing in lines already shown.
void ChatManager::OnTranslateMessage(const std::vector<backend::ChatMessage>&) {}
void ChatManager::OnHideMessage(const backend::ChatMessage&) {}
void ChatManager::OnDeleteMessage(const backend::ChatMessage&) {}

void ChatManager::OnSuccess(backend::ChatSuccess success, const std::string&) {
  switch (success) {
    case backend::ChatSuccess::Block:
    case backend::ChatSuccess::Unblock:
      // Block and unblock share every step but the text. The list is read again only now, once the
      // service has confirmed the change.
      SystemLine(Localize(success == backend::ChatSuccess::Block ? kBlocked : kUnblocked));
      ParticipantsModal::Instance().CloseReportPanel();
      GetBlockedPlayers();
      OverlayOff();
      break;
    case backend::ChatSuccess::Report:
      SystemLine(Localize("Chat_28"));
      ParticipantsModal::Instance().CloseReportPanel();
      OverlayOff();
      break;
  }
}

void ChatManager::OnError(const backend::ChatFailure& failure, const std::string&) {
  // Spam, for example, gives the text of "Chat_Error_Spam"; a kind without a row shows
  // failure.name as it came. The overlay is closed whichever request failed.
  const auto known = kErrorTexts.find(failure.kind);
  ModalPanel::AlertShow(known != kErrorTexts.end() ? Localize(known->second) : failure.name);
  OverlayOff();
}

}  // namespace game
