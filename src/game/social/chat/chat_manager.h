#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/social/chat/chat_item.h"
#include "platform/backend/chat_client.h"
#include "platform/engine/object.h"

namespace game {

class ChatScroll;

// The chat's line to the service for the whole stay in the main scene: it joins and leaves channels, sends,
// blocks and reports, and turns what the service tells it into lines of the chat view.
class ChatManager : public engine::Manager<ChatManager>, public backend::ChatHandler {
 public:
  static constexpr char openChannelName[] = "group";

  ChatManager();
  ~ChatManager() override;

  void JoinChannel(const std::string& group, const std::string& name);
  void LeaveChannel();
  void JoinGuildChannel();
  void LeaveGuildChannel();
  void SendChat(bool guild, const std::string& text);
  void SendWhispherChat(const std::string& familyName, const std::string& text);
  void UserBlcok(bool block, const std::string& familyName);
  void UserReport(std::uint64_t index, const std::string& tag, const std::string& reason,
                  const std::string& details);
  void GetBlockedPlayers();
  // The guild, read again after a notice of expulsion, says that the player is no longer a member: leaves its
  // channel and tells the player, with the guild's former name.
  void GuildLost(const std::string& formerName);
  void TypeMenu();

  // The handler of the chat client, in the order in which it declares them.
  void OnJoinChannel(const backend::ChatChannel& channel) override;
  void OnLeaveChannel(const backend::ChatChannel& channel) override;
  void OnJoinChannelPlayer(const std::string& group, const std::string& name, int number,
                           const backend::ChatPlayer& player) override;
  void OnLeaveChannelPlayer(const std::string& group, const std::string& name, int number,
                            const backend::ChatPlayer& player) override;
  void OnUpdatePlayerInfo(const std::string& group, const std::string& name, int number,
                          const backend::ChatPlayer& player) override;
  void OnChangeGamerName(const std::string& oldName, const std::string& newName) override;
  void OnChatMessage(const backend::ChatMessage& message) override;
  void OnWhisperMessage(const backend::ChatMessage& whisper) override;
  void OnTranslateMessage(const std::vector<backend::ChatMessage>& messages) override;
  void OnHideMessage(const backend::ChatMessage& message) override;
  void OnDeleteMessage(const backend::ChatMessage& message) override;
  void OnSuccess(backend::ChatSuccess success, const std::string& parameter) override;
  void OnError(const backend::ChatFailure& failure, const std::string& parameter) override;

  // These take a name and an avatar, and do nothing.
  void OnJoinChannelPlayer(const std::string& /*nickname*/, const std::string& /*avatar*/) {}
  void OnLeaveChannelPlayer(const std::string& /*nickname*/, const std::string& /*avatar*/) {}

  std::optional<backend::ChatChannel> curChannel, curGuildChannel, countryChannel;
  std::vector<std::string> blockedPlayers;
  std::optional<ChatItem> chatItem;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void SystemLine(const std::string& text);
  void Hand(bool guild, const ChatItem& item);

  std::unique_ptr<backend::ChatClient> ChatClient;
};

}  // namespace game
