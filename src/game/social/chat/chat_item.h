#pragma once

#include <cstdint>
#include <string>

namespace game {

// The kind of a chat line, which picks its colour and marker.
enum class ChatType { World = 0, Guild = 1, Whisper = 2, Notification = 3, Notice = 4, Operator = 5 };
inline constexpr int kChatTypeCount = 6;

// One line for the chat view: received from the service, or made by the game itself.
struct ChatItem {
  ChatItem(std::string name, std::string text, bool whisper, bool remote)
      : Nickname(std::move(name)), Contents(std::move(text)), isWhisper(whisper), IsRemote(remote) {}
  ChatItem(std::string name, std::string text, bool whisper, bool remote, std::uint64_t index,
           std::string tag)
      : ChatItem(std::move(name), std::move(text), whisper, remote) {
    Index = index;
    Tag = std::move(tag);
  }
  ChatItem(std::string name, std::string text, bool whisper, bool remote, bool notification)
      : ChatItem(std::move(name), std::move(text), whisper, remote) {
    isNotification = notification;
  }
  ChatItem(std::string name, std::string text, bool remote, std::uint64_t index, std::string tag)
      : ChatItem(std::move(name), std::move(text), false, remote, index, std::move(tag)) {}
  ChatItem(std::string name, std::string text, bool remote)
      : ChatItem(std::move(name), std::move(text), false, remote) {}
  ChatItem(std::string name, std::string text) : ChatItem(std::move(name), std::move(text), false, false) {}

  // The sender's family name, "From." and a name, or the fixed name of a system line or notice.
  std::string Nickname;
  std::string Contents;
  bool isWhisper = false;
  // It came from the service. Only a line that the game made itself can be a system line.
  bool IsRemote = false;
  bool isNotification = false;
  // The service's index and tag of the message, by which it is reported.
  std::uint64_t Index = 0;
  std::string Tag;
};

// Texts that travel in chat and that the game recognises.
namespace chat_text {
// Put between a world line's text and the sender's rank.
inline constexpr char kRankSeparator[] = "\u3000";
inline constexpr char kReinforceAlert[] = "[ReinforceAlert1129]";
inline constexpr char kGuildExpulsion[] = "Guild_Expulsion_Request_1129";
inline constexpr char kNoticeName[] = "[공지]";
inline constexpr char kOperatorMark[] = "[GM]";
inline constexpr char kOperatorInName[] = "GM";
inline constexpr char kFrom[] = "From.";
inline constexpr char kTo[] = "To.";
}  // namespace chat_text

}  // namespace game
