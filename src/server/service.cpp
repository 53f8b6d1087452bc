#include "server/service.h"

#include <fmt/core.h>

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
// Stands in the log for a call name that is not the service's own, and so is not fit to print.
constexpr std::string_view kUnknownCall = "?";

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

Service::Service(Options options)
    : options_(std::move(options)), database_(options_.database, options_.durability), routes_(AllRoutes()) {
  backend::StartSodium();
  database_.Transaction(Database::Mode::Exclusive, [this] {
    Migrate(database_);
    const bool isNew = ReadSetting(database_, setting::kStatus).empty();
    AddFirstStartData(database_);
    if (isNew && options_.seedNewDatabase) Population::Seed(database_, Now());
  });
}

std::shared_ptr<Service::Connection> Service::Connect(std::function<void(const std::string&)> push) {
  if (connections_.size() >= 2 * connectionsAtLastSweep_) {
    std::erase_if(connections_, [](const auto& known) { return known.second.expired(); });
    std::erase_if(byAccount_, [](const auto& known) { return known.second.expired(); });
    connectionsAtLastSweep_ = std::max<std::size_t>(connections_.size(), 16);
  }
  auto connection = std::make_shared<Connection>(Connection{std::move(push)});
  connections_[connection.get()] = connection;
  return connection;
}

std::string Service::Handle(Connection& connection, std::string_view frame) {
  const auto failUnread = [&](int code, std::string_view message) {
    return Fail(backend::PeekRequestId(frame), kUnknownCall, Reply::Failure(code, message));
  };
  if (frame.size() > backend::kMaxRequestBytes)
    return failUnread(status::kTooLarge, "the request is too large");
  const std::optional<backend::RequestFrame> request = backend::DecodeRequest(frame);
  if (!request) return failUnread(status::kBadRequest, "malformed request");
  const auto route = routes_.find(request->request.call);
  if (route == routes_.end()) {
    return Fail(request->id, kUnknownCall, Reply::Failure(status::kBadRequest, "unknown call"));
  }

  try {
    SweepIfDue();
    return Serve(connection, route->second, *request, frame);
  } catch (const Refusal& refusal) {
    return Fail(request->id, route->first, refusal.reply);
  } catch (const DatabaseError& error) {
    return Fail(request->id, route->first, Reply::Failure(status::kUnavailable, "database failure"),
                error.what());
  } catch (const std::exception& error) {
    return Fail(request->id, route->first, Reply::Failure(status::kServerError, "internal error"),
                error.what());
  }
}

std::string Service::Serve(Connection& connection, const Route& route, const backend::RequestFrame& request,
                           std::string_view frame) {
  const bool writes = route.effect == Route::Effect::Writes;
  std::optional<StoredReply> stored;
  if (writes) stored.emplace(database_, frame);

  std::string answer;
  CommitAndPush(writes ? Database::Mode::Write : Database::Mode::Read, [&]() -> std::vector<Push> {
    // Before the token is checked: what was done must be reported as done, even if the token has died since.
    if (std::optional<std::string> replay = writes ? stored->Load() : std::nullopt) {
      answer = std::move(*replay);
      return {};
    }
    const std::string clientDate = backend::FromIsoTime(request.clientDate) ? request.clientDate : "";
    Call call{database_, options_, Arguments(request.request.args), Now(), clientDate};
    if (route.access == Route::Access::SignedIn) {
      connection.account = 0;
      connection.account = call.account = Authenticate(call, request.accessToken);
      Index(connection);
    }
    answer = Encode(backend::ServiceFrame{request.id, route.handler(call)});
    if (writes) stored->Store(answer, call.now);
    return std::move(call.pushes);
  });
  return answer;
}

std::string Service::Fail(const std::string& id, std::string_view callName, const Reply& reply,
                          std::string_view detail) const {
  if (options_.logFailure) {
    options_.logFailure(fmt::format("{} {} failed: {} {}{}{}", backend::ToIsoTime(Now()), callName,
                                    reply.status, reply.message, detail.empty() ? "" : ": ", detail));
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
  for (const Push& push : pushes) Deliver(push);
}

void Service::ListenForPushes() {
  if (!database_.IsPostgres()) return;
  database_.Listen([this](const std::string& message) {
    try {
      const json::Value push = json::Parse(message);
      Deliver({push[0].AsLong(), push[1].AsText(), push[2]});
    } catch (const json::Error&) {
      // Somebody else's use of the channel.
    }
  });
}

void Service::Deliver(const Push& push) {
  const std::string frame = Encode(backend::ServiceFrame{.reply = Ok(push.body), .event = push.event});
  const auto [first, last] = byAccount_.equal_range(push.account);
  for (auto known = first; known != last;) {
    const std::shared_ptr<Connection> connection = known->second.lock();
    if (!connection || connection->account != push.account) {
      known = byAccount_.erase(known);
      continue;
    }
    connection->push(frame);
    ++known;
  }
}

void Service::Index(Connection& connection) {
  const auto made = connections_.find(&connection);
  if (made == connections_.end()) return;
  const auto [first, last] = byAccount_.equal_range(connection.account);
  for (auto known = first; known != last; ++known) {
    if (known->second.lock().get() == &connection) return;
  }
  byAccount_.emplace(connection.account, made->second);
}

void Service::SweepIfDue() {
  const UnixMillis now = Now();
  if (now < nextSweep_) return;
  nextSweep_ = now + kSweepInterval;
  database_.Transaction(Database::Mode::Write, [&] {
    StoredReply::DeleteExpired(database_, now);
    DeleteExpiredTokens(database_, now);
    DeleteOldChatLines(database_, now);
  });
}

}  // namespace server
