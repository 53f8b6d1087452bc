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
// Both kinds at once.
void RevokeSessionTokens(Database& database, AccountId account);
void DeleteExpiredTokens(Database& database, UnixMillis now);

// The account behind an access token. Refuses a dead token and a blocked account.
AccountId Authenticate(Call& call, const std::string& accessToken);
// Refuses a blocked account; empty when it has no nickname yet.
std::string NicknameUnlessBlocked(Call& call, AccountId account);

}  // namespace server
