#pragma once

#include <optional>
#include <string>

#include "server/call.h"

// Tokens are random, expire, and are stored as hashes only.
namespace server {

enum class TokenKind { Access, Refresh, Inquiry };

std::string IssueToken(Call& call, TokenKind kind, AccountId account, UnixMillis lifetime);
// Empty for a token that is unknown, of another kind, or expired.
std::optional<AccountId> OwnerOfToken(Call& call, TokenKind kind, const std::string& token);
void RevokeTokens(Database& database, TokenKind kind, AccountId account);

// A session's pair, issued together in one statement.
struct SessionTokens {
  std::string access, refresh;
};
SessionTokens IssueSessionTokens(Call& call, AccountId account);
// The same, but the two rows of `tokens` are left to the caller to write: their values are added to `rows`.
SessionTokens NewSessionTokens(Call& call, AccountId account, Database::ParameterList& rows);
// Both kinds at once. The push stops the pushes to the lines that showed the access tokens.
Push RevokeSessionTokens(Database& database, AccountId account);

// An internal event, which reaches the service of every server rather than a client: the account's lines that
// showed one of the "tokens" stop receiving pushes, and with "close", all its lines are closed.
inline constexpr char kRevokedEvent[] = "service.revoked";
// What a line keeps of the access token it showed: enough to tell it from the account's others.
std::string TokenId(const std::string& accessToken);
// For the account's access tokens, before they are revoked.
Push RevocationOf(Database& database, AccountId account);
// For a blocked account.
Push ClosingOf(AccountId account);
void DeleteExpiredTokens(Database& database, UnixMillis now);

// The account behind an access token. Refuses a dead token and a blocked account.
AccountId Authenticate(Call& call, const std::string& accessToken);
// Refuses a blocked account; empty when it has no nickname yet.
std::string NicknameUnlessBlocked(Call& call, AccountId account);

}  // namespace server
