#include "server/areas/tokens.h"

#include "platform/backend/crypto.h"

namespace server {
namespace {

constexpr std::size_t kTokenBytes = 32;

const char* NameOf(TokenKind kind) {
  constexpr const char* kNames[] = {"access", "refresh", "inquiry"};
  return kNames[static_cast<int>(kind)];
}

[[noreturn]] void RefuseBlocked(const json::Value& reason) {
  Refusal refusal(status::kForbidden, std::string(backend::kBlockedUser));
  refusal.reply.errorCode = reason.AsText();
  throw refusal;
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

SessionTokens IssueSessionTokens(Call& call, AccountId account) {
  Database::ParameterList rows;
  SessionTokens tokens = NewSessionTokens(call, account, rows);
  call.database.Execute("INSERT INTO tokens VALUES (?, ?, ?, ?), (?, ?, ?, ?)", rows);
  return tokens;
}

SessionTokens NewSessionTokens(Call& call, AccountId account, Database::ParameterList& rows) {
  SessionTokens tokens{backend::RandomHex(kTokenBytes), backend::RandomHex(kTokenBytes)};
  rows.insert(rows.end(),
              {backend::Sha256Hex(tokens.access), NameOf(TokenKind::Access), account,
               call.now + call.options.accessTokenLifetime, backend::Sha256Hex(tokens.refresh),
               NameOf(TokenKind::Refresh), account, call.now + call.options.refreshTokenLifetime});
  return tokens;
}

void RevokeSessionTokens(Database& database, AccountId account) {
  database.Execute("DELETE FROM tokens WHERE account_id = ? AND kind IN (?, ?)",
                   {account, NameOf(TokenKind::Access), NameOf(TokenKind::Refresh)});
}

AccountId Authenticate(Call& call, const std::string& accessToken) {
  const std::optional<Database::Row> found = call.database.QueryRow(
      "SELECT tokens.account_id, accounts.blocked_reason FROM tokens JOIN accounts ON accounts.id = "
      "tokens.account_id WHERE tokens.hash = ? AND tokens.kind = ? AND tokens.expires_at > ?",
      {backend::Sha256Hex(accessToken), NameOf(TokenKind::Access), call.now});
  if (!found) throw Refusal(status::kUnauthorized, "bad accessToken");
  if (!found->at(1).IsNull()) RefuseBlocked(found->at(1));
  return found->at(0).AsLong();
}

std::string NicknameUnlessBlocked(Call& call, AccountId account) {
  const std::optional<Database::Row> found =
      call.database.QueryRow("SELECT blocked_reason, nickname FROM accounts WHERE id = ?", {account});
  if (found && !found->at(0).IsNull()) RefuseBlocked(found->at(0));
  return found && !found->at(1).IsNull() ? found->at(1).AsText() : "";
}

}  // namespace server
