#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/calls.h"

// The calls of the chat, and what the service pushes of it. A channel is known by its group ("group" for the
// world channels, "guild", "country"), its name and its number: a full channel overflows into the next
// number.
//
// A refused chat call answers with the kind of `ChatError` as its error code, in digits, and the kind's name
// as its message.
namespace backend {

namespace chat {
inline constexpr char kWorldGroup[] = "group";
inline constexpr char kGuildGroup[] = "guild";
inline constexpr char kCountryGroup[] = "country";

// Pushed events. Each body is that of a reply of the calls below.
inline constexpr char kJoinedEvent[] = "chat.joined";
inline constexpr char kMessageEvent[] = "chat.message";
inline constexpr char kWhisperEvent[] = "chat.whisper";

// A message's type: what players write, and what the service says itself.
inline constexpr int kNormalMessage = 0, kServiceNotice = 1;

// The longest text, in UTF-16 code units, and the most lines that one account may send in the spam window.
inline constexpr int kMaxTextUnits = 128;
inline constexpr int kMaxLinesPerWindow = 5;
inline constexpr std::int64_t kSpamWindowMillis = 5000;
// Reports that one account may make in a day (UTC), and how old a line may be to be reported.
inline constexpr int kMaxReportsPerDay = 10;
inline constexpr std::int64_t kReportableMillis = 7 * 24 * 3600 * 1000LL;
inline constexpr int kMaxBlocked = 100;
inline constexpr std::size_t kMaxReportDetailsBytes = 2000;
}  // namespace chat

enum class ChatError {
  WhisperTargetOffline = 1,
  ReportLimitReached = 2,
  ReportingSelf = 3,
  ChatBanned = 5,
  MessageTooLong = 7,
  MessageTooShort = 8,
  Spam = 10,
  MessageTooOld = 27,
  BlockFailed = 30,
  AlreadyBlocked = 31,
  UnblockFailed = 33,
};
// As the service names it.
std::string_view ChatErrorName(ChatError error);

// ---- Calls

// Starts the device's chat: the service joins the account into its "country" channel and pushes that join.
// Body: "blocked", the nicknames that the account has blocked.
Request ConnectChat();
// Body: a channel, {"group", "name", "number", "messages"}; "messages" holds the latest lines, oldest first,
// each {"type", "group", "sender", "text", "index", "tag"}, without those of blocked senders.
Request JoinChatChannel(std::string_view group, std::string_view name);
// The channel of the account's guild, as above; 204 when it has none.
Request JoinGuildChatChannel();
// Body: the channel that was left, without messages.
Request LeaveChatChannel(std::string_view group, std::string_view name, int number);
// 204. The line reaches every member of the channel, the sender too, as a `kMessageEvent` whose body is one
// message as above. Refused with `MessageTooLong`, `MessageTooShort`, `Spam`, and 404 outside the channel.
Request SendChat(std::string_view group, std::string_view name, int number, std::string_view text);
// 204. The line reaches the devices of `nickname` as a `kWhisperEvent` {"sender", "text", "index", "tag"},
// and the sender's with "To." and the receiver's name as its sender. `WhisperTargetOffline` when nobody of
// that name has a chat open.
Request SendWhisper(std::string_view nickname, std::string_view text);
// Body: "blocked", the list after the change. `BlockFailed` (an unknown name, one's own, a full list),
// `AlreadyBlocked`, `UnblockFailed` (a name not on the list).
Request BlockChatUser(std::string_view nickname, bool block);
// 204. `ReportLimitReached`, `ReportingSelf`, `MessageTooOld` (also a line that the tag does not match).
Request ReportChat(std::uint64_t index, std::string_view tag, std::string_view reason,
                   std::string_view details);

}  // namespace backend
