/*
 * Takes a request frame through decoding, preparation in a read-only transaction, slow work
 * outside any transaction, serving in a transaction, and settling its connection. The stages hand
 * on their results in `Decoded` and `Outcome`; a null route means that the call already has its
 * failure reply. The tables of connections and revoked tokens have no lock, so what touches them
 * belongs on one thread. Pushes leave only when the transaction commits, through the database on
 * PostgreSQL and straight to the account's lines on SQLite.
 */
#include "server/service.h"

#include <fmt/core.h>

#include <unordered_set>

#include "platform/backend/crypto.h"
#include "server/areas/areas.h"
#include "server/areas/tokens.h"
#include "server/database/migrations.h"
#include "server/first_start.h"
#include "server/seed/population.h"
#include "server/stored_reply.h"

namespace server {
namespace {

constexpr UnixMillis kSweepInterval = 10 * backend::kMinute;
// Longer than a call takes, from the check of its token to its reply.
constexpr UnixMillis kRevokedMemory = backend::kMinute;
// Spares a busy line a query for each push. The price is that a token revoked by another process
// may still get pushes for up to a second.
constexpr auto kTokenCheckInterval = std::chrono::seconds(1);
// Stands in the log for a call name that is not the service's own, and so is not fit to print.
constexpr std::string_view kUnknownCall = "?";

// One per thread, so that threads serving different peers do not mix them up. It points at the
// caller's `Peer`, which must outlive the guard that set it.
thread_local const Service::Peer* speakingFor = nullptr;

bool IsDatabaseError(const std::exception& error) {
  return dynamic_cast<const DatabaseError*>(&error) != nullptr;
}

// The table is filled once and not changed afterwards, so the route pointers and call names that
// `Decode` takes from it stay valid as long as the service.
Routes AllRoutes() {
  Routes routes;
  for (const auto add : {AddStatusRoutes, AddSignInRoutes, AddAccountRoutes, AddTableRoutes, AddChartRoutes,
                         AddGroupRoutes, AddPlayLogRoutes, AddCouponRoutes, AddAssetRoutes, AddBoardRoutes,
                         AddMailRoutes, AddAnnouncementRoutes, AddChatRoutes, AddGuildRoutes}) {
    add(routes);
  }
  return routes;
}

}  // namespace

// Remembers whom the thread spoke for before, so that guards can nest. They must end on the same
// thread, in the reverse order of their making.
Service::OnBehalfOf::OnBehalfOf(const Peer& peer) : previous_(std::exchange(speakingFor, &peer)) {}

Service::OnBehalfOf::~OnBehalfOf() { speakingFor = previous_; }

// `options_` is declared before the members that are built from it, so it is already filled when
// they read it. Keep that order in the class.
Service::Service(Options options)
    : options_(std::move(options)),
      database_(options_.database, options_.durability),
      routes_(AllRoutes()),
      refusals_(options_.logFailure, options_.clock, options_.refusalLogInterval) {
  backend::StartSodium();
  database_.Transaction(Database::Mode::Exclusive, [this] {
    Migrate(database_);
    // An empty status marks a new database. It is read after the migration, which provides the
    // schema, and before the first-start data goes in, so that this data cannot change the answer.
    const bool isNew = ReadSetting(database_, setting::kStatus).empty();
    AddFirstStartData(database_);
    if (isNew && options_.seedNewDatabase) Population::Seed(database_, Now());
  });
}

// The service keeps only weak pointers, so the line lives as long as the caller holds the returned
// one.
std::shared_ptr<Service::Connection> Service::Connect(std::function<void(const std::string&)> push) {
  // Dropping gone lines only when the table has doubled keeps the cost per connection small. The
  // first call sweeps an empty table and sets the mark to 16, so the next sweep comes at 32
  // entries; if 20 are left then, the one after comes at 40.
  if (connections_.size() >= 2 * connectionsAtLastSweep_) {
    std::erase_if(connections_, [](const auto& known) { return known.second.expired(); });
    std::erase_if(byAccount_, [](const auto& known) { return known.second.expired(); });
    connectionsAtLastSweep_ = std::max<std::size_t>(connections_.size(), 16);
  }
  auto connection = std::make_shared<Connection>(Connection{std::move(push)});
  connections_[connection.get()] = connection;
  return connection;
}

Service::Decoded Service::Decode(std::string_view frame, std::string address) const {
  Decoded call{.frame = std::string(frame), .callName = kUnknownCall, .address = std::move(address)};
  // For frames that are not taken as read: `Refuse` peeks at the raw text for the id, and the
  // route stays null.
  const auto failUnread = [&](int code, std::string_view message) {
    call.failure = Refuse(frame, code, message);
    return std::move(call);
  };
  if (frame.size() > backend::kMaxRequestBytes)
    return failUnread(status::kTooLarge, "the request is too large");
  std::optional<backend::RequestFrame> request = backend::DecodeRequest(frame);
  if (!request) return failUnread(status::kBadRequest, "malformed request");
  call.request = std::move(*request);
  const auto route = routes_.find(call.request.request.call);
  if (route == routes_.end()) {
    call.failure = Fail(call.request.id, kUnknownCall, Reply::Failure(status::kBadRequest, "unknown call"));
    return call;
  }
  // What the listener took the call for is what is served.
  if (const std::string_view peeked = backend::PeekCall(frame); !peeked.empty() && peeked != route->first)
    return failUnread(status::kBadRequest, "malformed request");
  // Set only after the last check, since a route tells the later stages that there is a call to
  // serve. `writes()` below depends on it too.
  call.route = &route->second;
  call.callName = route->first;
  if (call.writes()) call.replyKeys = StoredReply::Keys::Of(frame);
  return call;
}

std::string Service::Handle(Connection& connection, std::string_view frame) {
  // A copy, so that failure lines name whoever the line stood for when the call came in, even if
  // the call changes its account.
  const Peer peer{connection.address, connection.account};
  const OnBehalfOf speaking(peer);
  Decoded call = Decode(frame, connection.address);
  if (call.route == nullptr) return call.failure;
  try {
    SweepIfDue();
  } catch (const std::exception& error) {
    return FailureOf(call, error);
  }
  Prepare(database_, call);
  DoSlowWork(call);
  // One check covers both steps: each clears the route when it refuses, and `DoSlowWork` skips a
  // call that has none.
  if (call.route == nullptr) return call.failure;
  return Settle(&connection, Serve(database_, call));
}

void Service::Prepare(Database& database, Decoded& call) const {
  if (call.route == nullptr || call.route->prepare == nullptr) return;
  try {
    database.Transaction(Database::Mode::OneRead, [&] {
      Call preparing{database, options_, Arguments(call.request.request.args), Now(), "", call.address};
      preparing.rates = &rates_;
      call.route->prepare(preparing);
      call.prepared = std::move(preparing.prepared);
    });
  } catch (const std::exception& error) {
    // The route stays and the refusal is dropped. `Run` then finds the stored reply before it
    // would reach the handler.
    if (WasAnswered(database, call)) return;
    call.failure = FailureOf(call, error);
    call.route = nullptr;
  }
}

bool Service::WasAnswered(Database& database, const Decoded& call) const {
  if (!call.writes()) return false;
  bool kept = false;
  try {
    database.Transaction(Database::Mode::OneRead,
                         [&] { kept = !StoredReply::Kept(database, {call.replyKeys.requestHash}).empty(); });
  } catch (const DatabaseError&) {
    // Then the refusal stands: the same request sent again is looked up again.
  }
  return kept;
}

void Service::DoSlowWork(Decoded& call) const {
  if (!call.hashes()) return;
  try {
    // Taking the work out first makes `hashes()` false, so it cannot run twice. No transaction is
    // opened here, so slow hashing does not hold one up.
    std::exchange(call.prepared.slowWork, {})(call.prepared);
  } catch (const std::exception& error) {
    call.failure = FailureOf(call, error);
    call.route = nullptr;
  }
}

void Service::Run(Database& database, const Decoded& call, Outcome& outcome, bool mayBeKept,
                  std::vector<StoredReply::Sealed>* toStore) const {
  // Starts afresh, so that nothing from an earlier run into the same outcome, such as its pushes,
  // is left over.
  outcome = {};
  const backend::RequestFrame& request = call.request;
  std::optional<StoredReply> stored;
  if (call.writes()) {
    stored.emplace(database, call.replyKeys);
    // Before the token is checked: what was done must be reported as done, even if the token has died since.
    if (std::optional<std::string> replay = mayBeKept ? stored->Load() : std::nullopt) {
      // A replay leaves the account unset and the pushes empty, so `Settle` neither files the line
      // anew nor sends the events a second time.
      outcome.reply = std::move(*replay);
      return;
    }
  }
  // A client date that cannot be read is passed on as empty; the call is not refused for it.
  const std::string clientDate = backend::FromIsoTime(request.clientDate) ? request.clientDate : "";
  Call served{database, options_, Arguments(request.request.args), Now(), clientDate, call.address};
  served.prepared.passwordHash = call.prepared.passwordHash;
  served.rates = &rates_;
  if (call.route->access == Route::Access::SignedIn) {
    // Zero comes first in case `Authenticate` throws: `Failed` passes it on, and `Settle` then
    // signs the line off. If only the handler throws, the account is already known and the line is
    // still filed under it.
    outcome.account = 0;
    outcome.account = served.account = Authenticate(served, request.accessToken);
    outcome.token = TokenId(request.accessToken);
  }
  outcome.reply = Encode(backend::ServiceFrame{request.id, call.route->handler(served)});
  if (stored && toStore) {
    toStore->push_back(stored->Seal(outcome.reply, served.now));
  } else if (stored) {
    // Stored in the transaction of the call's own writes, so the reply is kept exactly when the
    // work is.
    stored->Store(outcome.reply, served.now);
  }
  outcome.pushes = std::move(served.pushes);
  if (!database.IsPostgres()) return;
  // PostgreSQL sends notifications on commit and drops those of a transaction that is undone.
  // Emptying the list keeps `Settle` from delivering the same pushes again.
  for (const Push& push : std::exchange(outcome.pushes, {})) {
    database.Notify(json::Array({push.account, push.event, push.body}).Dump());
  }
}

Service::Outcome Service::Serve(Database& database, const Decoded& call) const {
  Outcome outcome;
  try {
    database.Transaction(call.writes() ? Database::Mode::Write : Database::Mode::Read,
                         [&] { Run(database, call, outcome, true); });
  } catch (const std::exception& error) {
    // Replaces the whole outcome, so pushes gathered before the failure are dropped along with the
    // work.
    outcome = Failed(call, error, outcome.account);
  }
  return outcome;
}

Service::Outcome Service::ServeWithin(Database& database, const Decoded& call, bool mayBeKept) const {
  Outcome outcome;
  try {
    database.Savepoint([&] { Run(database, call, outcome, mayBeKept); });
  } catch (const Collision&) {
    // Passed on because it concerns the whole transaction, not just this call. It must be caught
    // before the general handler, which answers with a reply and lets the caller carry on.
    throw;
  } catch (const TransactionLost&) {
    throw;
  } catch (const std::exception& error) {
    outcome = Failed(call, error, outcome.account);
  }
  return outcome;
}

Service::Outcome Service::ServeOrThrow(Database& database, const Decoded& call, bool mayBeKept,
                                       std::vector<StoredReply::Sealed>& toStore) const {
  Outcome outcome;
  // When this throws, `toStore` still holds the replies of earlier calls. Their work is undone
  // with the transaction, so those replies must not be stored.
  Run(database, call, outcome, mayBeKept, &toStore);
  return outcome;
}

std::string Service::Refuse(std::string_view frame, int code, std::string_view message) const {
  const auto route = routes_.find(backend::PeekCall(frame));
  // The name comes from the route table and not from the frame, so the log shows only names that
  // the service knows.
  return Fail(backend::PeekRequestId(frame), route != routes_.end() ? route->first : kUnknownCall,
              Reply::Failure(code, message));
}

bool Service::NeedsSignIn(std::string_view frame) const {
  const auto route = routes_.find(backend::PeekCall(frame));
  return route != routes_.end() && route->second.access == Route::Access::SignedIn;
}

// False for an unknown or unreadable call too, so false does not prove that the call only reads.
bool Service::Writes(std::string_view frame) const {
  const auto route = routes_.find(backend::PeekCall(frame));
  return route != routes_.end() && route->second.effect == Route::Effect::Writes;
}

void Service::LogFailure(const std::string& line) const {
  if (options_.logFailure) options_.logFailure(line);
}

void Service::LogRefusal(const Peer& peer, std::string_view kind, std::string_view line) const {
  if (!options_.logFailure) return;
  std::string who = peer.address;
  // With an address, account 7 is added as " account 7"; without one, the line says just "account
  // 7".
  if (peer.account != 0) who += fmt::format("{}account {}", who.empty() ? "" : " ", peer.account);
  refusals_.Write(peer.address, kind,
                  fmt::format("{} {}{}{}", backend::ToIsoTime(Now()), who, who.empty() ? "" : " ", line));
}

Service::Outcome Service::Failed(const Decoded& call, const std::exception& error,
                                 std::optional<AccountId> account) const {
  return {.reply = FailureOf(call, error), .account = account, .databaseFailed = IsDatabaseError(error)};
}

std::string Service::FailureOf(const Decoded& call, const std::exception& error) const {
  const std::string& id = call.request.id;
  // A refusal carries its own reply. Other errors give the client a general message, while their
  // text goes only to the log.
  if (const auto* refusal = dynamic_cast<const Refusal*>(&error))
    return Fail(id, call.callName, refusal->reply);
  if (IsDatabaseError(error)) {
    return Fail(id, call.callName, Reply::Failure(status::kUnavailable, "database failure"), error.what());
  }
  return Fail(id, call.callName, Reply::Failure(status::kServerError, "internal error"), error.what());
}

std::string Service::Settle(Connection* connection, Outcome outcome) {
  // Without an account, as for a call that needs no sign-in or a replayed reply, the line stays
  // filed as it was. Zero is different: it signs the line off.
  if (connection != nullptr && outcome.account) {
    connection->account = *outcome.account;
    connection->token = std::move(outcome.token);
    connection->tokenCheckedAt = std::chrono::steady_clock::now();
    // Signing off sets the account to 0, so the next test then skips the filing.
    if (connection->account != 0 && revoked_.contains(connection->token)) SignOff(*connection);
    if (connection->account != 0) Index(*connection);
  }
  // Comes after the filing, so that a line which has just signed in also gets the pushes to its
  // account.
  for (const Push& push : outcome.pushes) Deliver(push);
  return std::move(outcome.reply);
}

std::string Service::Fail(const std::string& id, std::string_view callName, const Reply& reply,
                          std::string_view detail) const {
  if (options_.logFailure) {
    // The kind leaves out the call name and the detail, so failures that differ only in those can
    // be summed up together.
    LogRefusal(speakingFor != nullptr ? *speakingFor : Peer(),
               fmt::format("{} {}", reply.status, reply.message),
               fmt::format("{} failed: {} {}{}{}", callName, reply.status, reply.message,
                           detail.empty() ? "" : ": ", detail));
  }
  return Encode(backend::ServiceFrame{id, reply});
}

void Service::Publish(const Push& push) {
  CommitAndPush(Database::Mode::Write, [&] { return std::vector{push}; });
}

void Service::CommitAndPush(Database::Mode mode, const std::function<std::vector<Push>()>& work) {
  std::vector<Push> pushes;
  database_.Transaction(mode, [&] {
    pushes = work();
    if (!database_.IsPostgres()) return;
    for (const Push& push : std::exchange(pushes, {})) {
      database_.Notify(json::Array({push.account, push.event, push.body}).Dump());
    }
  });
  // Not reached when the transaction throws, and the list is empty here on PostgreSQL. The
  // exception goes on to the caller.
  for (const Push& push : pushes) Deliver(push);
}

void Service::ListenForPushes() {
  if (!database_.IsPostgres()) return;
  database_.Listen([this](const std::string& message) {
    try {
      const json::Value push = json::Parse(message);
      // Reads the array in the order in which `Run` and `CommitAndPush` write it: account, event,
      // body. All three places must change together.
      Deliver({push[0].AsLong(), push[1].AsText(), push[2]});
    } catch (const json::Error&) {
      // Somebody else's use of the channel.
    }
  });
}

void Service::RenewListening() {
  if (!database_.IsPostgres()) return;
  try {
    // The value is not used. The query is there to make this connection notice a loss.
    database_.Transaction(Database::Mode::Read, [this] { database_.QueryValue("SELECT 1"); });
  } catch (const DatabaseError&) {
    // Still away: the next call that fails says so again.
  }
}

void Service::Deliver(const Push& push) {
  // Revocations travel like other pushes but end here; clients are not sent them as events.
  if (push.event == kRevokedEvent) return Revoke(push);
  const std::string frame = Encode(backend::ServiceFrame{.reply = Ok(push.body), .event = push.event});
  const auto [first, last] = byAccount_.equal_range(push.account);
  std::vector<std::shared_ptr<Connection>> receivers;
  for (auto known = first; known != last;) {
    std::shared_ptr<Connection> connection = known->second.lock();
    // Lines stay filed under an old account after they sign off or change accounts. Such entries
    // are dropped here, when a push comes across them.
    if (!connection || connection->account != push.account) {
      known = byAccount_.erase(known);
      continue;
    }
    receivers.push_back(std::move(connection));
    ++known;
  }
  // Checked outside the loop: a check may unfile the line.
  for (const std::shared_ptr<Connection>& connection : receivers) {
    if (StillSignedIn(*connection)) connection->push(frame);
  }
}

void Service::Revoke(const Push& revocation) {
  // Only the presence of the key counts, not its value.
  const bool close = revocation.body.Has("close");
  std::unordered_set<std::string> tokens;
  if (revocation.body.Has("tokens")) {
    const UnixMillis now = Now();
    std::erase_if(revoked_, [now](const auto& token) { return token.second <= now; });
    for (const json::Value& token : revocation.body["tokens"].items()) {
      tokens.insert(token.AsText());
      // Remembered even if no line shows the token yet, since a call that passed its check may
      // still be waiting to be settled.
      revoked_[token.AsText()] = now + kRevokedMemory;
    }
  }
  std::vector<std::shared_ptr<Connection>> closing;
  const auto [first, last] = byAccount_.equal_range(revocation.account);
  for (auto known = first; known != last;) {
    std::shared_ptr<Connection> connection = known->second.lock();
    // If two lines of an account show tokens A and B, a revocation naming A unfiles the first and
    // leaves the second. With `close`, both go.
    if (connection && connection->account == revocation.account && !close &&
        !tokens.contains(connection->token)) {
      ++known;
      continue;
    }
    known = byAccount_.erase(known);
    if (!connection || connection->account != revocation.account) continue;
    SignOff(*connection);
    if (close) closing.push_back(std::move(connection));
  }
  // Closed after the loop, because a callback that changes `byAccount_` could invalidate the
  // iterators in use there.
  for (const std::shared_ptr<Connection>& connection : closing) {
    if (connection->close) connection->close();
  }
}

bool Service::StillSignedIn(Connection& connection) {
  const auto now = std::chrono::steady_clock::now();
  // On PostgreSQL, revocations reach each listening server as notifications, so no query is
  // needed.
  if (database_.IsPostgres() || now - connection.tokenCheckedAt < kTokenCheckInterval) return true;
  std::optional<Database::Row> found;
  try {
    database_.Transaction(Database::Mode::Read, [&] {
      // The line keeps only the start of the token's hash, so just that many characters are
      // compared. No row means that the token is gone or expired; a row with a reason means that
      // the account is blocked.
      found = database_.QueryRow(
          "SELECT accounts.blocked_reason FROM tokens JOIN accounts ON accounts.id = tokens.account_id "
          "WHERE tokens.account_id = ? AND tokens.kind = 'access' AND tokens.expires_at > ? AND "
          "SUBSTR(tokens.hash, 1, ?) = ?",
          {connection.account, Now(), static_cast<int>(connection.token.size()), connection.token});
    });
  } catch (const DatabaseError&) {
    return true;  // Unknown: the next call of the line tells.
  }
  // Set only when the query worked, so that after a database failure the next push asks again.
  connection.tokenCheckedAt = now;
  if (found && found->at(0).IsNull()) return true;
  SignOff(connection);
  // Only a blocked account has its line closed. After a lost token the line stays open, so the
  // client can sign in again on it.
  if (found && connection.close) connection.close();
  return false;
}

// Leaves the entry in `byAccount_`; `Deliver` and `Revoke` drop it once they see that the account
// no longer matches.
void Service::SignOff(Connection& connection) {
  connection.account = 0;
  connection.token.clear();
}

void Service::Index(Connection& connection) {
  const auto made = connections_.find(&connection);
  if (made == connections_.end()) return;
  const auto [first, last] = byAccount_.equal_range(connection.account);
  for (auto known = first; known != last; ++known) {
    // A second entry for the same line would deliver each push to it twice.
    if (known->second.lock().get() == &connection) return;
  }
  byAccount_.emplace(connection.account, made->second);
}

void Service::SweepIfDue() {
  const UnixMillis now = Now();
  if (now < nextSweep_) return;
  // Moved on before the sweep, so that a sweep that throws fails one call and is tried again ten
  // minutes later, not on each call. Starting from 0, the first call sweeps.
  nextSweep_ = now + kSweepInterval;
  Sweep(database_);
}

void Service::Sweep(Database& database) const {
  const UnixMillis now = Now();
  database.Transaction(Database::Mode::Write, [&] {
    StoredReply::DeleteExpired(database, now);
    DeleteExpiredTokens(database, now);
    DeleteOldChatLines(database, now);
    DeleteOldLogDays(database, now);
  });
}

}  // namespace server
