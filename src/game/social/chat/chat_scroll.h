#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/inventory/item.h"
#include "game/shell/hub.h"
#include "game/shell/widgets/popup.h"
#include "game/shell/widgets/tap_menu.h"
#include "game/social/chat/chat_item.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

// One line of a chat list. Lines are made once and reused.
class Chat : public ui::Button {
 public:
  Chat(ui::Widget& parent, std::string name);

  // Shows the line: its marker, colour and text.
  // `markup` only for a text that the game wrote itself.
  void Set(ChatType type, const std::string& text, bool lock, bool markup = false);
  // Hides the marker and forgets the broadcast piece, before the line is written anew.
  void Reset();
  void Infomation();
  void ItemDetail();

  ui::Text t_Chat{*this, "t_Chat"};
  // One marker per `ChatType`.
  ui::List<ui::Image> typeGO{*this, "types"};
  ChatType currentType = ChatType::World;
  bool buttonLock = false;
  std::string nickname;
  std::uint64_t index = 0;
  std::string tag;
  // The record of a reinforcement broadcast; empty on every other line.
  std::string itemData;
  Item alertItem;
  // Where the finger went down on the line, in canvas pixels.
  engine::Vec2 touchedAt{};
};

// The sliding window: in from the left over a veil, and out again.
class ChatPopupController : public ui::Panel {
 public:
  ChatPopupController(ui::Widget& parent, std::string name, std::string layout);

  void OpenChat();
  void CloseChat();

  bool on = false;
  BlurController popupBlur{*this, "background"};
  ui::Panel popup{*this, "popup"};
  engine::Vec2 originalPosition{};

 private:
  engine::Tween openAnim, closeAnim;
};

// The widgets of the chat window, which the chat's managers share. `ChatScroll` owns them.
struct ChatWindow {
  struct Page {
    Page(ChatWindow& window, const std::string& name);
    ui::Panel page;
    TapMenu tab;
  };

  ChatWindow();

  ChatPopupController chat{Windows(), "chat", "social/chat/Chat.qml"};
  ui::Button close{chat.popup, "close"};
  TapMenuGroup typeTap{chat.popup, "tabs"};
  // The whisper tab comes first.
  Page whisper{*this, "whisper"};
  Page all{*this, "all"};
  Page world{*this, "world"};
  Page guild{*this, "guild"};

  ui::List<Chat> allList{all.page, "lines"};
  ui::List<Chat> publicList{world.page, "lines"};
  ui::Input publicMessage{world.page, "message"};
  ui::Button publicSend{world.page, "send"};
  ui::Panel notGuild{guild.page, "notGuild"};
  ui::Panel beGuild{guild.page, "beGuild", ui::kHidden};
  ui::List<Chat> guildList{beGuild, "lines"};
  ui::Input guildMessage{beGuild, "message"};
  ui::Button guildSend{beGuild, "send"};
  ui::List<Chat> whisperList{whisper.page, "lines"};
  ui::Input whispherNickname{whisper.page, "nickname"};
  ui::Input whispherMessage{whisper.page, "message"};
  ui::Button whisperSend{whisper.page, "send"};

  // The chat type menu: the world channel, and clearing the lists.
  ui::Button typeMenuButton{chat.popup, "typeMenu"};
  ui::Panel chatTypeMenu{chat.popup, "menu", ui::kHidden};
  ui::Button joinChannel{chatTypeMenu, "join"};
  ui::Button leaveChannel{chatTypeMenu, "leave"};
  ui::Button hideAll{chatTypeMenu, "hideAll"};
  ui::Button hideGuild{chatTypeMenu, "hideGuild"};

  // The participant panel, over the window.
  ui::Panel UserPanel{chat, "participant", ui::kHidden};
  ui::Button dismiss{UserPanel, "dismiss"};
  ui::Panel UserPanelModal{UserPanel, "box"};
  ui::Text t_Participant{UserPanelModal, "t_Name"};
  ui::Button info{UserPanelModal, "info"};
  ui::Button whisperTo{UserPanelModal, "whisper"};
  ui::Button report{UserPanelModal, "report"};
  ui::Button blockButton{UserPanelModal, "blockButton"};
  ui::Text blockLabel{blockButton, "block"};
  ui::Button closeAll{UserPanelModal, "closeAll"};

  // The way in, on the main screen: the latest line.
  ui::Panel bar{MainScreen(), "chatBar", "social/chat/ChatBar.qml"};
  ui::Button open{bar, "open"};
  ui::Text t_Latest{open, "t_Latest"};
};

// The four lists of the chat window. Each is a ring of lines: a new line takes the oldest one.
class ChatScroll : public engine::Manager<ChatScroll> {
 public:
  ChatScroll();
  ~ChatScroll() override;
  static ChatScroll& Instance() { return instance(); }

  void PopulateChat(bool guild, ChatItem item, bool all);
  void PopulatePublicChat(const ChatItem& item, bool all) { PopulateChat(false, item, all); }
  void PopulateGuildChat(const ChatItem& item, bool all) { PopulateChat(true, item, all); }
  void PopulateRecentChat(bool guild, const ChatItem& item) { PopulateChat(guild, item, true); }
  // A line for every list: world and all, then guild.
  void PopulateAll(const ChatItem& item);
  void AllChatDisable();
  void GuildChatDisable();

  ChatWindow& window() { return *window_; }
  engine::Color ColorOf(ChatType type) const { return chatColors.at(static_cast<int>(type)); }

  std::vector<engine::Color> chatColors;
  std::string infoText;
  engine::Handle<Chat> newChat, allChat;

 private:
  Chat& GetChat(ui::List<Chat>& list);

  std::unique_ptr<ChatWindow> window_;
};

// The guild tab: a note without a guild channel, the lines with one.
class ChannelListManager : public engine::Manager<ChannelListManager> {
 public:
  static ChannelListManager& Instance() { return instance(); }
  void ShowGuild(bool joined);
};

}  // namespace game
