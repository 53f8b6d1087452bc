#include "server/workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <unordered_map>
#include <unordered_set>

namespace server {
namespace {

constexpr UnixMillis kSweepInterval = 10 * backend::kMinute;
// Added to the niceness of the threads that hash passwords.
constexpr int kHasherNiceness = 10;

}  // namespace

int Workers::DefaultReaders() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 8);
}

Workers::Workers(Service& service, Post post, int readers) : service_(service), post_(std::move(post)) {
  try {
    Start(&Workers::Write);
    for (int reader = 0; reader < readers; ++reader) Start(&Workers::Read);
    for (int hasher = 0; hasher < kHashers; ++hasher) Start(&Workers::Hash);
  } catch (...) {
    Stop();
    throw;
  }
}

Workers::~Workers() { Stop(); }

void Workers::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  incomingArrived_.notify_all();
  writesArrived_.notify_all();
  hashesArrived_.notify_all();
  threads_.clear();
}

void Workers::Start(void (Workers::*loop)(std::promise<void>&)) {
  auto opened = std::make_shared<std::promise<void>>();
  std::future<void> done = opened->get_future();
  threads_.emplace_back([this, loop, opened] { (this->*loop)(*opened); });
  done.get();
}

Workers::Backlog Workers::backlog() {
  const std::lock_guard lock(mutex_);
  return {incoming_.size(), writes_.size(), committing_, hashes_.size()};
}

void Workers::Submit(const std::shared_ptr<Service::Connection>& connection, std::string frame) {
  if (!connection->serving) {
    connection->serving = true;
    return Enqueue(connection, std::move(frame));
  }
  if (connection->waiting.size() >= kMaxWaiting) {
    const Service::Peer peer{connection->address, connection->account};
    const Service::OnBehalfOf speaking(peer);
    return connection->push(service_.Refuse(frame, status::kUnavailable, "too many calls at once"));
  }
  connection->waiting.push_back(std::move(frame));
}

void Workers::Resume(const std::shared_ptr<Service::Connection>& connection) {
  if (!connection->serving) ServeNext(connection);
}

void Workers::ServeNext(const std::shared_ptr<Service::Connection>& connection) {
  if (connection->waiting.empty() || connection->paused) return;
  std::string next = std::move(connection->waiting.front());
  connection->waiting.pop_front();
  connection->serving = true;
  Enqueue(connection, std::move(next));
}

void Workers::Crowd(bool crowded) {
  {
    const std::lock_guard lock(mutex_);
    crowded_ = crowded;
    if (crowded) return;
    for (Job& job : parked_) incoming_.Push(std::move(job));
    parked_.clear();
  }
  incomingArrived_.notify_all();
}

void Workers::Enqueue(const std::shared_ptr<Service::Connection>& connection, std::string frame) {
  {
    const std::lock_guard lock(mutex_);
    incoming_.Push({.connection = connection,
                    .peer = {connection->address, connection->account},
                    .frame = std::move(frame)});
  }
  incomingArrived_.notify_one();
}

void Workers::Turns::Push(Job job) {
  std::deque<Job>& calls = byAddress_[job.peer.address];
  if (calls.empty()) order_.push_back(job.peer.address);
  calls.push_back(std::move(job));
  ++size_;
}

Workers::Job Workers::Turns::Pop() {
  std::string address = std::move(order_.front());
  order_.pop_front();
  const auto calls = byAddress_.find(address);
  Job job = std::move(calls->second.front());
  calls->second.pop_front();
  --size_;
  if (calls->second.empty()) {
    byAddress_.erase(calls);
  } else {
    order_.push_back(std::move(address));
  }
  return job;
}

bool Workers::Connect(std::optional<Database>& database, std::promise<void>& opened) const {
  try {
    database.emplace(service_.options().database, service_.options().durability);
    opened.set_value();
    return true;
  } catch (...) {
    opened.set_exception(std::current_exception());
    return false;
  }
}

void Workers::Read(std::promise<void>& opened) {
  std::optional<Database> database;
  if (!Connect(database, opened)) return;
  for (;;) {
    Job job;
    std::vector<Service::Decoded> discarded;
    {
      std::unique_lock lock(mutex_);
      incomingArrived_.wait(lock, [&] { return stopping_ || !incoming_.empty() || !discarded_.empty(); });
      if (stopping_) return;
      if (!discarded_.empty()) {
        discarded.swap(discarded_);
      } else {
        job = incoming_.Pop();
      }
    }
    // A call of a line that has gone is not served: nobody would hear its reply, and the client sends it
    // again.
    if (!discarded.empty() || job.connection.expired()) continue;
    if (crowded_ && !service_.Writes(job.frame)) {
      const std::lock_guard lock(mutex_);
      if (crowded_) {
        parked_.push_back(std::move(job));
        continue;
      }
    }
    const Service::OnBehalfOf speaking(job.peer);
    job.call = service_.Decode(job.frame, job.peer.address);
    job.frame = {};
    service_.Prepare(*database, job.call);
    if (job.call.hashes()) {
      {
        const std::lock_guard lock(mutex_);
        hashes_.push_back(std::move(job));
      }
      hashesArrived_.notify_one();
      continue;
    }
    if (job.call.writes()) {
      ToWriter(std::move(job));
      continue;
    }
    if (job.call.route == nullptr) {
      job.outcome.reply = std::move(job.call.failure);
    } else {
      const int reconnections = database->reconnections();
      job.outcome = service_.Serve(*database, job.call);
      job.outcome.reconnected = database->reconnections() != reconnections;
    }
    std::vector<Job> done;
    done.push_back(std::move(job));
    Hand(std::move(done));
  }
}

void Workers::ToWriter(Job job) {
  {
    const std::lock_guard lock(mutex_);
    writes_.push_back(std::move(job));
  }
  writesArrived_.notify_one();
}

void Workers::Hash(std::promise<void>& started) {
  // A hash may wait; the calls that it would slow down may not. On a busy machine the scheduler otherwise
  // gives these threads as much of it as the writer.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kHasherNiceness);
  started.set_value();
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      hashesArrived_.wait(lock, [&] { return stopping_ || !hashes_.empty(); });
      if (stopping_) return;
      job = std::move(hashes_.front());
      hashes_.pop_front();
    }
    const Service::OnBehalfOf speaking(job.peer);
    service_.DoSlowWork(job.call);
    // Only calls that write have slow work.
    if (job.call.writes()) {
      ToWriter(std::move(job));
      continue;
    }
    job.outcome.reply = std::move(job.call.failure);
    std::vector<Job> done;
    done.push_back(std::move(job));
    Hand(std::move(done));
  }
}

void Workers::Write(std::promise<void>& opened) {
  std::optional<Database> database;
  if (!Connect(database, opened)) return;
  UnixMillis nextSweep = 0;
  for (;;) {
    std::vector<Job> batch;
    {
      std::unique_lock lock(mutex_);
      writesArrived_.wait(lock, [&] { return stopping_ || !writes_.empty(); });
      if (stopping_) return;
      while (!writes_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(std::move(writes_.front()));
        writes_.pop_front();
      }
      committing_ = batch.size();
    }
    if (const UnixMillis now = service_.Now(); now >= nextSweep) {
      nextSweep = now + kSweepInterval;
      try {
        service_.Sweep(*database);
      } catch (const std::exception& error) {
        service_.LogFailure(std::string("sweeping failed: ") + error.what());
      }
    }
    const int reconnections = database->reconnections();
    Commit(*database, batch);
    if (database->reconnections() != reconnections) batch.front().outcome.reconnected = true;
    {
      // Letting go of the requests takes long enough to hold up the next batch, so a reader does it.
      const std::lock_guard lock(mutex_);
      committing_ = 0;
      for (Job& job : batch) discarded_.push_back(std::move(job.call));
    }
    incomingArrived_.notify_one();
    Hand(std::move(batch));
  }
}

void Workers::Commit(Database& database, std::vector<Job>& batch) const {
  // Refused calls are few, so the batch is first served without savepoints, each of which costs the database
  // a subtransaction and two statements, and its replies are kept with one statement at the end; once a call
  // refuses or fails, it is all undone and served again with savepoints, each call keeping its own reply.
  if (batch.size() == 1) {
    const Service::OnBehalfOf speaking(batch.front().peer);
    batch.front().outcome = service_.Serve(database, batch.front().call);
    return;
  }
  struct Undone {};
  bool withSavepoints = false;
  const auto orUndo = [&](const auto& work) {
    try {
      work();
    } catch (const Collision&) {
      throw;
    } catch (const std::exception&) {
      withSavepoints = true;
      throw Undone();
    }
  };
  const auto serve = [&] {
    // Which calls were answered before, asked for all at once: only those, and those sent twice in the batch,
    // look for their stored reply.
    std::vector<std::string> hashes;
    for (const Job& job : batch) hashes.push_back(job.call.replyKeys.requestHash);
    const std::unordered_set<std::string> kept = StoredReply::Kept(database, hashes);
    std::unordered_map<std::string_view, const Job*> first;
    std::vector<StoredReply::Sealed> toStore;
    for (Job& job : batch) {
      const Service::OnBehalfOf speaking(job.peer);
      const std::string& hash = job.call.replyKeys.requestHash;
      const auto [earlier, isFirst] = first.try_emplace(hash, &job);
      if (withSavepoints) {
        job.outcome = service_.ServeWithin(database, job.call, kept.contains(hash) || !isFirst);
        continue;
      }
      // Its reply is not stored yet: the same request gets the same reply.
      if (!isFirst) {
        job.outcome = {.reply = earlier->second->outcome.reply};
        continue;
      }
      orUndo([&] { job.outcome = service_.ServeOrThrow(database, job.call, kept.contains(hash), toStore); });
    }
    orUndo([&] { StoredReply::StoreAll(database, toStore); });
  };
  try {
    try {
      database.Transaction(Database::Mode::Write, serve);
    } catch (const Undone&) {
      database.Transaction(Database::Mode::Write, serve);
    }
  } catch (const std::exception& error) {
    for (Job& job : batch) {
      const Service::OnBehalfOf speaking(job.peer);
      job.outcome = {.reply = service_.FailureOf(job.call, error), .databaseFailed = true};
    }
  }
}

void Workers::Hand(std::vector<Job> jobs) {
  // A request's parts are let go of here, so that the connections' thread does not spend its time on them.
  for (Job& job : jobs) job.call = {};
  auto done = std::make_shared<std::vector<Job>>(std::move(jobs));
  post_([this, done, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) Finish(std::move(*done));
  });
}

void Workers::Finish(std::vector<Job> jobs) {
  for (Job& job : jobs) {
    // The pushes of all servers come through a connection of this thread, which a lost database took with it:
    // it listens again before the first call that succeeds after a failure or a new connection is answered.
    if (job.outcome.databaseFailed) {
      databaseFailed_ = true;
    } else if (std::exchange(databaseFailed_, false) || job.outcome.reconnected) {
      service_.RenewListening();
    }
    const std::shared_ptr<Service::Connection> connection = job.connection.lock();
    const std::string reply = service_.Settle(connection.get(), std::move(job.outcome));
    if (!connection) continue;
    connection->push(reply);
    connection->serving = false;
    ServeNext(connection);
  }
}

}  // namespace server
