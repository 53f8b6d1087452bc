#pragma once

#include <string>

#include "platform/engine/object.h"

namespace game {

class Item;

// Toasts of the chat window.
struct ModalPanel {
  static void AlertShow(const std::string& text);
};

// The chat's input: the typed texts and commands of the window, and what other features ask of the chat.
class ChatScript : public engine::Manager<ChatScript> {
 public:
  // The longest text, in bytes of UTF-16.
  static constexpr int maxLength = 225;

  ChatScript();
  static ChatScript& Instance() { return instance(); }

  // Tells the world channel of a piece that has reached a high reinforcement. Nothing without a chat.
  static void ReinforceAlert(const Item& piece);

  // The send buttons.
  void PublicChat();
  void GuildChat();
  void WhispherChat();
  // Sends a typed text, or runs it as a command.
  void Chat(bool guild, std::string text);
  // A system line in the world, all and guild lists.
  void CmdError(const std::string& text);
  void ShowModal(const std::string& text) { ModalPanel::AlertShow(text); }
  void WhispherChatWithCode(const std::string& name, const std::string& text);

  void JoinGuildChannel();
  void LeaveGuildChannel();
  // Whispers the notice of expulsion to the member who was expelled.
  void GuildExpulsionChat(const std::string& familyName);
  void JoinChannel();
  void LeaveChannel();

  bool joiningChannel = false;

 private:
  void Command(const std::string& text);
  void ReportUser(const std::string& name);

  std::string CmdErrMsg, NullMsg, MessageNullMsg, MessageLengthExceedMsg, WhisperNicknameErrorMsg,
      BlockFailMsg;
};

}  // namespace game
