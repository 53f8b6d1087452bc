#include "server/areas/tokens.h"

#include "platform/backend/crypto.h"

namespace server {
namespace {

constexpr std::size_t kTokenBytes = 32;

const char* NameOf(TokenKind kind) {
  constexpr const char* kNames[] = {"access", "refresh", "inquiry"};
  return kNames[static_cast<int>(kind)];
}

}  // namespace

std::string IssueToken(Call& call, TokenKind kind, AccountId account, UnixMillis lifetime) {
  std::string token = backend::RandomHex(kTokenBytes);
  call.database.Execute("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                        {backend::Sha256Hex(token), NameOf(kind), account, call.now + lifetime});
  return token;
}

std::optional<AccountId> OwnerOfToken(Call& call, TokenKind kind, const std::string& token) {
  const json::Value owner =
      call.database.QueryValue("SELECT account_id FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?",
                               {backend::Sha256Hex(token), NameOf(kind), call.now});
  return owner.IsNull() ? std::nullopt : std::optional(owner.AsLong());
}

void RevokeTokens(Database& database, TokenKind kind, AccountId account) {
  database.Execute("DELETE FROM tokens WHERE account_id = ? AND kind = ?", {account, NameOf(kind)});
}

void DeleteExpiredTokens(Database& database, UnixMillis now) {
  database.Execute("DELETE FROM tokens WHERE expires_at <= ?", {now});
}

AccountId Authenticate(Call& call, const std::string& accessToken) {
  const std::optional<AccountId> account = OwnerOfToken(call, TokenKind::Access, accessToken);
  if (!account) throw Refusal(status::kUnauthorized, "bad accessToken");
  RefuseIfBlocked(call, *account);
  return *account;
}

void RefuseIfBlocked(Call& call, AccountId account) {
  const json::Value reason =
      call.database.QueryValue("SELECT blocked_reason FROM accounts WHERE id = ?", {account});
  if (reason.IsNull()) return;
  Refusal refusal(status::kForbidden, std::string(backend::kBlockedUser));
  refusal.reply.errorCode = reason.AsText();
  throw refusal;
}

}  // namespace server
