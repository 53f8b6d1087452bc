#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/chat.h"
#include "platform/backend/pending_reply.h"

namespace backend {

class Client;

struct ChatMessage {
  int type = chat::kNormalMessage;
  std::string group;
  std::string sender;
  std::string text;
  std::uint64_t index = 0;
  std::string tag;
};

// A channel as the service reports it; on a join with its latest lines, oldest first.
struct ChatChannel {
  std::string group;
  std::string name;
  int number = 0;
  std::vector<ChatMessage> messages;
};

struct ChatPlayer {
  std::string nickname;
  std::string avatar;
};

enum class ChatSuccess { Block, Unblock, Report };

// The kind of a failure: a `ChatError`, or 0 for one that the chat does not name (such as a lost connection),
// and the name by which the service calls it.
struct ChatFailure {
  int kind = 0;
  std::string name;
};

// What the chat tells the game. Every handler runs inside `ChatClient::Pump`, in the game's frame.
class ChatHandler {
 public:
  virtual ~ChatHandler() = default;

  virtual void OnJoinChannel(const ChatChannel& channel) = 0;
  virtual void OnLeaveChannel(const ChatChannel& channel) = 0;
  virtual void OnJoinChannelPlayer(const std::string& group, const std::string& name, int number,
                                   const ChatPlayer& player) = 0;
  virtual void OnLeaveChannelPlayer(const std::string& group, const std::string& name, int number,
                                    const ChatPlayer& player) = 0;
  virtual void OnUpdatePlayerInfo(const std::string& group, const std::string& name, int number,
                                  const ChatPlayer& player) = 0;
  virtual void OnChangeGamerName(const std::string& oldName, const std::string& newName) = 0;
  virtual void OnChatMessage(const ChatMessage& message) = 0;
  virtual void OnWhisperMessage(const ChatMessage& whisper) = 0;
  virtual void OnTranslateMessage(const std::vector<ChatMessage>& messages) = 0;
  virtual void OnHideMessage(const ChatMessage& message) = 0;
  virtual void OnDeleteMessage(const ChatMessage& message) = 0;
  virtual void OnSuccess(ChatSuccess success, const std::string& parameter) = 0;
  virtual void OnError(const ChatFailure& failure, const std::string& parameter) = 0;
};

// The game's side of the chat. It opens the chat when it is made and keeps it open; what the service answers
// or pushes waits until the next `Pump`, which hands it to the handler in the order in which it came.
class ChatClient {
 public:
  // Seconds between two calls that tell the service the chat is still open.
  static constexpr double kKeepAliveSeconds = 4 * 60;

  ChatClient(Client& client, ChatHandler& handler, CallbackOwner owner, std::string avatar);

  void JoinOpenChannel(const std::string& group, const std::string& name);
  void LeaveOpenChannel(const std::string& group, const std::string& name, int number);
  void JoinGuildChannel();
  void LeaveGuildChannel(const std::string& name, int number);
  void SendChatMessage(const std::string& group, const std::string& name, int number,
                       const std::string& text);
  void SendWhisper(const std::string& nickname, const std::string& text);
  void Block(const std::string& nickname, bool block);
  void Report(std::uint64_t index, const std::string& tag, const std::string& reason,
              const std::string& details);
  // As the service last reported it.
  const std::vector<std::string>& BlockedPlayers() const { return blocked_; }
  const std::string& avatar() const { return avatar_; }

  // Once a frame.
  void Pump();

 private:
  void Connect();
  // Runs `work` at the next pump.
  void Later(std::function<void()> work);
  void Call(Request request, std::function<void(const Reply&)> onReply);
  void Fail(const Reply& reply, const std::string& parameter);
  void TakeBlockList(const Reply& reply);

  Client& client_;
  ChatHandler& handler_;
  CallbackOwner owner_;
  std::string avatar_;
  std::vector<std::string> blocked_;
  std::deque<std::function<void()>> waiting_;
  double sinceKeepAlive_ = 0;
};

// Reads what the service sent; anything malformed throws, but for a line of a channel's history, which is
// left out.
ChatChannel ReadChatChannel(const json::Value& body);
ChatMessage ReadChatMessage(const json::Value& body);

}  // namespace backend
