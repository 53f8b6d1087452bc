/*
 * Issues, checks and revokes the tokens that stand for an account. The database keeps a token's
 * SHA-256 hash, kind, account and expiry, so the token itself leaves just once, in the return
 * value, and each check hashes what it is given. Revoking session tokens also yields a push that
 * names the revoked access tokens by a prefix of their hashes.
 */
#include "server/areas/tokens.h"

#include "platform/backend/crypto.h"

namespace server {
namespace {

constexpr std::size_t kTokenBytes = 32;
// Of the token's hash: 64 bits, which tell one account's tokens apart well enough.
constexpr std::size_t kTokenIdLength = 16;
// An account has a few live access tokens, one for each refresh of the last day. Beyond this many, the oldest
// are left out of a revocation, whose push must stay small enough for PostgreSQL's notifications.
constexpr int kMaxRevokedInOnePush = 200;

// Indexed by the enumerator's value, so the order must follow TokenKind. The names are stored in
// the kind column, and renaming one would cut off the tokens already issued.
const char* NameOf(TokenKind kind) {
  constexpr const char* kNames[] = {"access", "refresh", "inquiry"};
  return kNames[static_cast<int>(kind)];
}

// The account's blocked reason travels as the reply's error code.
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

// Unknown, expired and wrong-kind tokens all give nullopt. A token issued at 1000 with a lifetime
// of 500 works up to 1499; at 1500 it fails here and DeleteExpiredTokens may remove it.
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

// Appends eight values, four for each token in column order, and writes nothing itself: the tokens
// do not work until the caller inserts the rows.
SessionTokens NewSessionTokens(Call& call, AccountId account, Database::ParameterList& rows) {
  SessionTokens tokens{backend::RandomHex(kTokenBytes), backend::RandomHex(kTokenBytes)};
  rows.insert(rows.end(),
              {backend::Sha256Hex(tokens.access), NameOf(TokenKind::Access), account,
               call.now + call.options.accessTokenLifetime, backend::Sha256Hex(tokens.refresh),
               NameOf(TokenKind::Refresh), account, call.now + call.options.refreshTokenLifetime});
  return tokens;
}

Push RevokeSessionTokens(Database& database, AccountId account) {
  // Must come before the DELETE, which removes the rows that the push is built from.
  Push revocation = RevocationOf(database, account);
  database.Execute("DELETE FROM tokens WHERE account_id = ? AND kind IN (?, ?)",
                   {account, NameOf(TokenKind::Access), NameOf(TokenKind::Refresh)});
  return revocation;
}

// Must cut the hash just as RevocationOf does, or the ids in a push would match no token.
std::string TokenId(const std::string& accessToken) {
  return backend::Sha256Hex(accessToken).substr(0, kTokenIdLength);
}

Push RevocationOf(Database& database, AccountId account) {
  json::Value tokens = json::Array();
  for (const Database::Row& token : database.Query(
           "SELECT hash FROM tokens WHERE account_id = ? AND kind = ? ORDER BY expires_at DESC LIMIT ?",
           {account, NameOf(TokenKind::Access), kMaxRevokedInOnePush})) {
    tokens.Append(token[0].AsText().substr(0, kTokenIdLength));
  }
  return {account, kRevokedEvent, json::Object({{"tokens", std::move(tokens)}})};
}

// Shares its event with RevocationOf, but carries a close flag in place of token ids.
Push ClosingOf(AccountId account) { return {account, kRevokedEvent, json::Object({{"close", true}})}; }

AccountId Authenticate(Call& call, const std::string& accessToken) {
  const std::optional<Database::Row> found = call.database.QueryRow(
      "SELECT tokens.account_id, accounts.blocked_reason FROM tokens JOIN accounts ON accounts.id = "
      "tokens.account_id WHERE tokens.hash = ? AND tokens.kind = ? AND tokens.expires_at > ?",
      {backend::Sha256Hex(accessToken), NameOf(TokenKind::Access), call.now});
  if (!found) throw Refusal(status::kUnauthorized, "bad accessToken");
  // Checked after the token, so a caller without a valid one never learns that the account is
  // blocked.
  if (!found->at(1).IsNull()) RefuseBlocked(found->at(1));
  return found->at(0).AsLong();
}

// An account that does not exist is not refused; it gives the same result as one without a
// nickname.
std::string NicknameUnlessBlocked(Call& call, AccountId account) {
  const std::optional<Database::Row> found =
      call.database.QueryRow("SELECT blocked_reason, nickname FROM accounts WHERE id = ?", {account});
  if (found && !found->at(0).IsNull()) RefuseBlocked(found->at(0));
  return found && !found->at(1).IsNull() ? found->at(1).AsText() : "";
}

}  // namespace server
