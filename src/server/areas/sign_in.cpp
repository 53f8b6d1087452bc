#include <fmt/core.h>
#include <sodium.h>

#include <algorithm>

#include "platform/backend/crypto.h"
#include "platform/backend/federation.h"
#include "server/areas/areas.h"
#include "server/areas/tokens.h"
#include "server/rate_limits.h"

namespace server {
namespace {

constexpr char kGuest[] = "guest";
constexpr char kCustom[] = "custom";
constexpr std::size_t kGuestSecretLength = 64;
constexpr std::size_t kMaxFederatedTokenBytes = 8192;
// In characters. The only password of the game itself is its development account's, one of its settings.
constexpr std::size_t kMinPasswordLength = 8;

// A way into an account: a guest id, a custom id, or a user of a federation provider.
struct Identity {
  std::string provider;
  std::string subject;
};

struct Credentials {
  AccountId account;
  std::string secretHash;
};

std::optional<Credentials> Find(Call& call, const Identity& identity) {
  const auto row = call.database.QueryRow(
      "SELECT account_id, secret_hash FROM identities WHERE provider = ? AND subject = ?",
      {identity.provider, identity.subject});
  if (!row) return std::nullopt;
  return Credentials{row->at(0).AsLong(), row->at(1).AsText()};
}

void Attach(Call& call, const Identity& identity, const std::string& secretHash, AccountId account) {
  call.database.Execute("INSERT INTO identities VALUES (?, ?, ?, ?)",
                        {identity.provider, identity.subject, secretHash, account});
}

[[noreturn]] void RefuseTooMany() {
  throw Refusal(status::kTooManyRequests, "too many tries: try again later");
}

// Counts one try of the caller's address under `rate`. A client in the same process has no address to count.
void CountOfAddress(Call& call, std::string_view name, const Rate& rate) {
  if (call.address.empty()) return;
  if (!call.rates->Take(fmt::format("{} {}", name, call.address), rate, call.now)) RefuseTooMany();
}

void CountSignIn(Call& call) { CountOfAddress(call, "sign-in", call.options.signInsPerAddress); }

Reply TokensReply(AccountId account, const SessionTokens& tokens, const std::string& nickname) {
  return Ok(json::Object({{"accessToken", tokens.access},
                          {"refreshToken", tokens.refresh},
                          {"inDate", backend::ToIsoTime(account)},
                          {"nickname", nickname}}));
}

Reply GrantTokens(Call& call, AccountId account) {
  const std::string nickname = NicknameUnlessBlocked(call, account);
  RevokeTokens(call.database, TokenKind::Refresh, account);
  return TokensReply(account, IssueSessionTokens(call, account), nickname);
}

// One device at a time: two would overwrite each other's saves.
Reply StartSession(Call& call, AccountId account) {
  const std::string nickname = NicknameUnlessBlocked(call, account);
  call.pushes.push_back(RevokeSessionTokens(call.database, account));
  return TokensReply(account, IssueSessionTokens(call, account), nickname);
}

// A new account has no tokens to revoke, no block and no nickname.
Reply CreateAccount(Call& call, const Identity& identity, const std::string& secretHash) {
  const std::string memo = call.args.Has("memo") ? call.args.TextOrEmpty("memo") : "";
  const AccountId account = NewId(call, "SELECT MAX(id) FROM accounts WHERE id BETWEEN ? AND ?");
  SessionTokens tokens;
  if (call.database.IsPostgres()) {
    // In one statement, where SQLite takes three: new accounts are most of the sign-ins when many players
    // arrive at once, and each statement is a round trip to the database.
    Database::ParameterList values{account, memo, identity.provider, identity.subject, secretHash, account};
    tokens = NewSessionTokens(call, account, values);
    call.database.Execute(
        "WITH account AS (INSERT INTO accounts (id, memo) VALUES (?, ?)), "
        "identity AS (INSERT INTO identities VALUES (?, ?, ?, ?)) "
        "INSERT INTO tokens VALUES (?, ?, ?, ?), (?, ?, ?, ?)",
        values);
  } else {
    call.database.Execute("INSERT INTO accounts (id, memo) VALUES (?, ?)", {account, memo});
    Attach(call, identity, secretHash, account);
    tokens = IssueSessionTokens(call, account);
  }
  Reply reply = TokensReply(account, tokens, "");
  reply.status = status::kCreated;
  return reply;
}

// A new guest, or an account with an id and password, costs nothing to make and may draw on what is shared
// (a coupon's uses), so an address makes only so many.
void CountNewAccount(Call& call) { CountOfAddress(call, "new account", call.options.newGuestsPerAddress); }

// Before the writer sees it.
void PrepareGuestSignIn(Call& call) {
  CountSignIn(call);
  if (!Find(call, {kGuest, call.args.Text("id")})) CountNewAccount(call);
}

Reply GuestSignIn(Call& call) {
  const Identity identity{kGuest, call.args.Text("id")};
  const std::string& secret = call.args.Text("secret");
  if (!backend::IsHex(secret, kGuestSecretLength)) throw Refusal(status::kBadRequest, "bad secret");
  // The secret is 256 random bits, which no guessing reaches, so a fast hash is enough.
  const std::string secretHash = backend::Sha256Hex(secret);

  const std::optional<Credentials> known = Find(call, identity);
  if (!known) return CreateAccount(call, identity, secretHash);
  if (known->secretHash != secretHash) throw Refusal(status::kUnauthorized, "bad guest credentials");
  return StartSession(call, known->account);
}

Identity VerifyFederation(Call& call) {
  const std::string& provider = call.args.Text("provider");
  const std::string& token = call.args.Text("token", kMaxFederatedTokenBytes);
  const auto [first, last] = call.options.federationKeys.equal_range(provider);
  if (first == last) throw Refusal(status::kUnauthorized, "this server has no key for that provider");
  for (auto key = first; key != last; ++key) {
    if (auto subject = backend::VerifyFederatedToken(token, provider, key->second, call.now)) {
      return {provider, std::move(*subject)};
    }
  }
  throw Refusal(status::kUnauthorized, "bad federated token");
}

void PrepareFederatedSignIn(Call& call) { CountSignIn(call); }

Reply FederatedSignIn(Call& call) {
  const Identity identity = VerifyFederation(call);
  const std::optional<Credentials> known = Find(call, identity);
  return known ? StartSession(call, known->account) : CreateAccount(call, identity, "");
}

// The guest credentials go on working, so that a device that never hears the reply keeps its account.
Reply LinkFederation(Call& call) {
  if (call.database.QueryRow("SELECT 1 FROM identities WHERE account_id = ? AND provider <> ?",
                             {call.account, kGuest})) {
    throw Refusal(status::kBadRequest, "the account is not a guest");
  }
  const Identity identity = VerifyFederation(call);
  if (Find(call, identity)) throw Refusal(status::kConflict, "that user has an account already");
  Attach(call, identity, "", call.account);
  return NoContent();
}

std::string HashPassword(const std::string& password, bool cheaply) {
  char hash[crypto_pwhash_argon2id_STRBYTES];
  if (crypto_pwhash_argon2id_str(
          hash, password.data(), password.size(),
          cheaply ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
          cheaply ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("no memory for hashing a password");
  }
  return hash;
}

std::size_t CharactersOf(std::string_view text) {
  return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; });
}

// The password is hashed before the writer sees the call, so that no other call waits for it.
void PrepareSignUp(Call& call) {
  CountSignIn(call);
  const Identity identity{kCustom, call.args.Text("id")};
  const std::string& password = call.args.Text("password");
  if (CharactersOf(password) < kMinPasswordLength)
    throw Refusal(status::kBadRequest, "the password is too short");
  if (Find(call, identity)) throw Refusal(status::kConflict, "the id is taken");
  CountNewAccount(call);
  call.prepared.slowWork = [password, cheaply = call.options.cheapPasswordHashes](Preparation& prepared) {
    prepared.passwordHash = HashPassword(password, cheaply);
  };
}

Reply CustomSignUp(Call& call) {
  const Identity identity{kCustom, call.args.Text("id")};
  if (Find(call, identity)) throw Refusal(status::kConflict, "the id is taken");
  if (call.prepared.passwordHash.empty()) throw std::logic_error("the password was not hashed");
  return CreateAccount(call, identity, call.prepared.passwordHash);
}

// The password is checked before the writer sees the call. Each try is counted as wrong before it is hashed,
// by the id that it was tried on and by the address that tried it, so that however many come at once no more
// than the bounds are hashed; a right one is given back.
void PrepareSignIn(Call& call) {
  CountSignIn(call);
  const std::string& id = call.args.Text("id");
  const std::string& password = call.args.Text("password");
  RateLimits& rates = *call.rates;
  const Options& options = call.options;
  const std::string ofId = "wrong password of " + id;
  const std::string ofAddress = "wrong password from " + std::string(call.address);
  if (!rates.Take(ofId, options.wrongPasswordsPerAccount, call.now)) RefuseTooMany();
  if (!call.address.empty() && !rates.Take(ofAddress, options.wrongPasswordsPerAddress, call.now)) {
    rates.GiveBack(ofId, options.wrongPasswordsPerAccount, call.now);
    RefuseTooMany();
  }
  const std::optional<Credentials> known = Find(call, {kCustom, id});
  call.prepared.slowWork = [kept = known ? known->secretHash : "", password, ofId, ofAddress,
                            hasAddress = !call.address.empty(), &rates, &options,
                            now = call.now](Preparation& prepared) {
    if (kept.empty() ||
        crypto_pwhash_argon2id_str_verify(kept.c_str(), password.data(), password.size()) != 0) {
      throw Refusal(status::kUnauthorized, "bad id or password");
    }
    prepared.passwordHash = kept;
    rates.GiveBack(ofId, options.wrongPasswordsPerAccount, now);
    if (hasAddress) rates.GiveBack(ofAddress, options.wrongPasswordsPerAddress, now);
  };
}

// Only with the hash that the password was found to match, and only while the account still has it.
Reply CustomSignIn(Call& call) {
  const std::optional<Credentials> known = Find(call, {kCustom, call.args.Text("id")});
  if (!known || call.prepared.passwordHash.empty() || known->secretHash != call.prepared.passwordHash) {
    throw Refusal(status::kUnauthorized, "bad id or password");
  }
  return StartSession(call, known->account);
}

Reply TokenAlive(Call&) { return NoContent(); }

// The old access token lives out its time, since requests that carry it may still be on their way.
Reply RefreshToken(Call& call) {
  const std::optional<AccountId> account =
      OwnerOfToken(call, TokenKind::Refresh, call.args.Text("refreshToken"));
  if (!account) throw Refusal(status::kUnauthorized, std::string(backend::kBadRefreshToken));
  return GrantTokens(call, *account);
}

}  // namespace

void AddSignInRoutes(Routes& routes) {
  using enum Route::Access;
  using enum Route::Effect;
  routes[backend::call::kGuestSignIn] = {Anyone, Writes, GuestSignIn, PrepareGuestSignIn};
  routes[backend::call::kFederatedSignIn] = {Anyone, Writes, FederatedSignIn, PrepareFederatedSignIn};
  routes[backend::call::kCustomSignUp] = {Anyone, Writes, CustomSignUp, PrepareSignUp};
  routes[backend::call::kCustomSignIn] = {Anyone, Writes, CustomSignIn, PrepareSignIn};
  routes[backend::call::kRefreshToken] = {Anyone, Writes, RefreshToken};
  routes[backend::call::kTokenAlive] = {SignedIn, Reads, TokenAlive};
  routes[backend::call::kLinkFederation] = {SignedIn, Writes, LinkFederation};
}

}  // namespace server
