#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/reply.h"
#include "platform/json/value.h"

// What travels between client and service: frames, each one JSON object. docs/server.md shows them.
namespace backend {

inline constexpr std::size_t kMaxRequestBytes = 2 << 20;
inline constexpr std::size_t kRequestIdLength = 32;
inline constexpr int kMaxTransactionOperations = 10;
// An asset is downloaded in pieces of this size.
inline constexpr std::size_t kAssetChunkBytes = 192 << 10;

// A call and its arguments, as the functions of calls.h and the other call headers here make them.
struct Request {
  std::string call;
  json::Value args = json::Object();
};

struct RequestFrame {
  // Random, and the same each time the request is sent again.
  std::string id;
  Request request;
  // Empty before sign-in.
  std::string accessToken;
  // The device's clock, as ISO 8601 text.
  std::string clientDate;
};

// The reply to the request `id`, or, when `event` is not empty, a pushed event whose content is the reply's
// body.
struct ServiceFrame {
  std::string id;
  Reply reply;
  std::string event;
};

std::string Encode(const RequestFrame& frame);
std::string Encode(const ServiceFrame& frame);
// Empty for a malformed frame.
std::optional<RequestFrame> DecodeRequest(std::string_view text);
std::optional<ServiceFrame> DecodeServiceFrame(std::string_view text);
// The id that a request starts with, read without parsing the rest, so that even a broken one gets its
// answer.
std::string PeekRequestId(std::string_view text);
// The call that a request names right after its id, as `Encode` writes it, read the same way; empty for a
// frame of another form.
std::string_view PeekCall(std::string_view text);

namespace call {
inline constexpr char kInitialize[] = "server.initialize";
inline constexpr char kServerStatus[] = "server.status";
inline constexpr char kServerTime[] = "server.time";
inline constexpr char kLatestVersion[] = "server.version";
inline constexpr char kGuestSignIn[] = "account.guest";
inline constexpr char kFederatedSignIn[] = "account.federated";
inline constexpr char kCustomSignIn[] = "account.signIn";
inline constexpr char kCustomSignUp[] = "account.signUp";
inline constexpr char kLinkFederation[] = "account.link";
inline constexpr char kTokenAlive[] = "token.alive";
inline constexpr char kRefreshToken[] = "token.refresh";
inline constexpr char kCheckNickname[] = "nickname.check";
inline constexpr char kCreateNickname[] = "nickname.create";
inline constexpr char kRows[] = "table.rows";
inline constexpr char kUpdateRow[] = "table.update";
inline constexpr char kTransaction[] = "table.transaction";
inline constexpr char kUpdateBoard[] = "board.update";
inline constexpr char kOwnBoardEntry[] = "board.own";
inline constexpr char kBoardPage[] = "board.page";
inline constexpr char kChart[] = "chart.get";
inline constexpr char kGroupList[] = "group.list";
inline constexpr char kOwnGroup[] = "group.own";
inline constexpr char kJoinGroup[] = "group.join";
inline constexpr char kInsertLog[] = "log.insert";
inline constexpr char kRegisterPushToken[] = "push.register";
inline constexpr char kRemovePushToken[] = "push.remove";
inline constexpr char kAuthorizeInquiry[] = "inquiry.authorize";
inline constexpr char kUseCoupon[] = "coupon.use";
inline constexpr char kAssetCatalog[] = "asset.catalog";
inline constexpr char kAssetChunk[] = "asset.chunk";
inline constexpr char kMailList[] = "mail.list";
inline constexpr char kReceiveMail[] = "mail.receive";
inline constexpr char kReceiveAllMail[] = "mail.receiveAll";
inline constexpr char kAnnouncementList[] = "announcement.list";
inline constexpr char kReadRows[] = "table.read";
inline constexpr char kFindUser[] = "user.find";
inline constexpr char kUserInfo[] = "user.info";
inline constexpr char kChatConnect[] = "chat.connect";
inline constexpr char kChatJoin[] = "chat.join";
inline constexpr char kChatJoinGuild[] = "chat.joinGuild";
inline constexpr char kChatLeave[] = "chat.leave";
inline constexpr char kChatSend[] = "chat.send";
inline constexpr char kChatWhisper[] = "chat.whisper";
inline constexpr char kChatBlock[] = "chat.block";
inline constexpr char kChatReport[] = "chat.report";
inline constexpr char kOwnGuild[] = "guild.own";
inline constexpr char kOwnGuildGoods[] = "guild.ownGoods";
inline constexpr char kGuildGoods[] = "guild.goods";
inline constexpr char kGuildList[] = "guild.list";
inline constexpr char kGuildInfo[] = "guild.info";
inline constexpr char kGuildIdByName[] = "guild.idByName";
inline constexpr char kCreateGuild[] = "guild.create";
inline constexpr char kGuildImmediateAcceptance[] = "guild.immediate";
inline constexpr char kModifyGuild[] = "guild.modify";
inline constexpr char kApplyToGuild[] = "guild.apply";
inline constexpr char kUpdateGuildGoods[] = "guild.updateGoods";
inline constexpr char kGuildPlace[] = "guild.place";
inline constexpr char kGuildPage[] = "guild.page";
inline constexpr char kConnectNotifications[] = "notify.connect";
inline constexpr char kGuildApplicants[] = "guild.applicants";
inline constexpr char kApproveApplicant[] = "guild.approve";
inline constexpr char kRejectApplicant[] = "guild.reject";
inline constexpr char kNominateMaster[] = "guild.nominateMaster";
inline constexpr char kNominateViceMaster[] = "guild.nominateVice";
inline constexpr char kReleaseViceMaster[] = "guild.releaseVice";
inline constexpr char kExpelMember[] = "guild.expel";
inline constexpr char kWithdrawGuild[] = "guild.withdraw";
inline constexpr char kGuildMembers[] = "guild.members";
inline constexpr char kGuildsAround[] = "guild.around";
}  // namespace call

}  // namespace backend
