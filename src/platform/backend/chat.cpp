/*
 * Builds the requests of the chat calls and names the chat's error kinds. Each builder only packs
 * its arguments under the member names of the call; nothing is checked or sent here, so limits
 * such as the text length show up as refusals in the reply.
 */
#include "platform/backend/chat.h"

namespace backend {

std::string_view ChatErrorName(ChatError error) {
  // Without a default case a compiler can warn when a new enumerator is left out. A number that
  // has no enumerator, such as 4, falls through to "Unknown".
  switch (error) {
    case ChatError::WhisperTargetOffline:
      return "WhisperTargetOffline";
    case ChatError::ReportLimitReached:
      return "ReportLimitReached";
    case ChatError::ReportingSelf:
      return "ReportingSelf";
    case ChatError::ChatBanned:
      return "ChatBanned";
    case ChatError::MessageTooLong:
      return "MessageTooLong";
    case ChatError::MessageTooShort:
      return "MessageTooShort";
    case ChatError::Spam:
      return "Spam";
    case ChatError::MessageTooOld:
      return "MessageTooOld";
    case ChatError::BlockFailed:
      return "BlockFailed";
    case ChatError::AlreadyBlocked:
      return "AlreadyBlocked";
    case ChatError::UnblockFailed:
      return "UnblockFailed";
  }
  return "Unknown";
}

Request ConnectChat() { return {call::kChatConnect, json::Object()}; }

// No number is sent. The channel in the reply carries the one that `LeaveChatChannel` and
// `SendChat` need later.
Request JoinChatChannel(std::string_view group, std::string_view name) {
  return {call::kChatJoin, json::Object({{"group", group}, {"name", name}})};
}

Request JoinGuildChatChannel() { return {call::kChatJoinGuild, json::Object()}; }

Request LeaveChatChannel(std::string_view group, std::string_view name, int number) {
  return {call::kChatLeave, json::Object({{"group", group}, {"name", name}, {"number", number}})};
}

Request SendChat(std::string_view group, std::string_view name, int number, std::string_view text) {
  return {call::kChatSend,
          json::Object({{"group", group}, {"name", name}, {"number", number}, {"text", text}})};
}

Request SendWhisper(std::string_view nickname, std::string_view text) {
  return {call::kChatWhisper, json::Object({{"nickname", nickname}, {"text", text}})};
}

// Blocking and unblocking are one call, told apart by the flag.
Request BlockChatUser(std::string_view nickname, bool block) {
  return {call::kChatBlock, json::Object({{"nickname", nickname}, {"block", block}})};
}

Request ReportChat(std::uint64_t index, std::string_view tag, std::string_view reason,
                   std::string_view details) {
  // The index travels as a signed number. One above the signed 64-bit maximum would turn negative,
  // but `ReadChatMessage` never yields such an index.
  return {call::kChatReport, json::Object({{"index", static_cast<std::int64_t>(index)},
                                           {"tag", tag},
                                           {"reason", reason},
                                           {"details", details}})};
}

}  // namespace backend
