#include "server/areas/areas.h"
#include "server/areas/tokens.h"
#include "server/names.h"

namespace server {
namespace {

constexpr std::size_t kMaxNicknameBytes = 60;
constexpr std::size_t kMaxPushTokenBytes = 4096;
constexpr UnixMillis kInquiryLifetime = backend::kHour;

// The game's rule for a family's name, with the ideographs that it allows in Chinese, so that no name that
// others are shown hides a space, a mark or a letter of another script that looks like one of these. A name
// that differs from one taken only in case or in compatibility forms is taken.
const std::string& FreeNickname(Call& call) {
  const std::string& nickname = call.args.Text("nickname", kMaxNicknameBytes);
  if (!IsName(nickname, kShortestNickname, kLongestNickname))
    throw Refusal(status::kBadRequest, "bad nickname");
  if (IsNicknameTaken(call.database, nickname)) throw Refusal(status::kConflict, "the nickname is taken");
  return nickname;
}

Reply CheckNickname(Call& call) {
  FreeNickname(call);
  return NoContent();
}

Reply CreateNickname(Call& call) {
  const std::string& nickname = FreeNickname(call);
  if (!NicknameOf(call.database, call.account).empty()) {
    throw Refusal(status::kBadRequest, "the account has a nickname already");
  }
  call.database.Execute("UPDATE accounts SET nickname = ?, nickname_key = ? WHERE id = ?",
                        {nickname, NameKey(nickname), call.account});
  return {.status = status::kNoContent, .body = json::Object({{"nickname", nickname}})};
}

Reply RegisterPushToken(Call& call) {
  call.database.Execute("UPDATE accounts SET push_token = ? WHERE id = ?",
                        {call.args.Text("token", kMaxPushTokenBytes), call.account});
  return NoContent();
}

Reply RemovePushToken(Call& call) {
  call.database.Execute("UPDATE accounts SET push_token = NULL WHERE id = ?", {call.account});
  return NoContent();
}

Reply AuthorizeInquiry(Call& call) {
  RevokeTokens(call.database, TokenKind::Inquiry, call.account);
  return Ok(
      json::Object({{"authorize", IssueToken(call, TokenKind::Inquiry, call.account, kInquiryLifetime)}}));
}

// Another player is known by the nickname that the game shows. Nobody is an empty list, not a failure.
Reply FindUser(Call& call) {
  const std::string& nickname = call.args.Text("nickname", kMaxNicknameBytes);
  json::Value rows = json::Array();
  json::Value body = json::Object();
  if (const std::optional<AccountId> account = FindByNickname(call.database, nickname)) {
    json::Value row = json::Object({{"inDate", backend::ToIsoTime(*account)}, {"nickname", nickname}});
    rows.Append(row);
    body.Set("row", std::move(row));
  }
  body.Set("rows", std::move(rows));
  return Ok(std::move(body));
}

// What anyone may know of an account.
Reply UserInfo(Call& call) {
  const AccountId account = call.args.Id("account");
  const auto found = call.database.QueryRow("SELECT nickname FROM accounts WHERE id = ?", {account});
  if (!found) throw Refusal(status::kNotFound, "no such account");
  const std::optional<std::string> guild = GuildNameOf(call.database, account);
  return Ok(json::Object(
      {{"row", json::Object({{"inDate", call.args.Text("account")},
                             {"nickname", found->at(0).IsNull() ? json::Value("") : found->at(0)},
                             {"guildName", guild ? json::Value(*guild) : json::Value()}})}}));
}

}  // namespace

void AddAccountRoutes(Routes& routes) {
  using enum Route::Access;
  using enum Route::Effect;
  routes[backend::call::kCheckNickname] = {SignedIn, Reads, CheckNickname};
  routes[backend::call::kCreateNickname] = {SignedIn, Writes, CreateNickname};
  routes[backend::call::kRegisterPushToken] = {SignedIn, Writes, RegisterPushToken};
  routes[backend::call::kRemovePushToken] = {SignedIn, Writes, RemovePushToken};
  routes[backend::call::kAuthorizeInquiry] = {SignedIn, Writes, AuthorizeInquiry};
  routes[backend::call::kFindUser] = {SignedIn, Reads, FindUser};
  routes[backend::call::kUserInfo] = {SignedIn, Reads, UserInfo};
}

std::string NicknameOf(Database& database, AccountId account) {
  const json::Value nickname = database.QueryValue("SELECT nickname FROM accounts WHERE id = ?", {account});
  return nickname.IsNull() ? "" : nickname.AsText();
}

std::optional<AccountId> FindByNickname(Database& database, const std::string& nickname) {
  const json::Value account = database.QueryValue("SELECT id FROM accounts WHERE nickname = ?", {nickname});
  return account.IsNull() ? std::nullopt : std::optional(account.AsLong());
}

bool IsNicknameTaken(Database& database, const std::string& nickname) {
  return database
      .QueryRow("SELECT 1 FROM accounts WHERE nickname_key = ? OR nickname = ?",
                {NameKey(nickname), nickname})
      .has_value();
}

}  // namespace server
