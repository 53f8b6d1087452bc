#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/service.h"

namespace server {

// Serves the calls of many connections at once, on threads that each hold a database connection of their own.
//
// One thread, the writer, takes every call that writes. The calls that wait for it when it is free go into
// one transaction, each as though alone (a refusal undoes only that call, through savepoints), and share its
// commit: one sync to the disk for all of them. Each is answered only after that commit; should the commit
// fail, every call that it held fails. The other threads read each request and check it, and serve the calls
// that only read, beside the writer. Hashing a password takes long, so it is done before the writer sees the
// call, on a thread of its own: the readers go on serving the calls behind it, and the writer never waits for
// it.
//
// The calls of one connection are served in the order in which they came, each once the one before it has
// been answered, as the service served them alone.
class Workers {
 public:
  // `post` runs a function on the thread that owns the connections, which is the one that calls `Submit`.
  using Post = std::function<void(std::function<void()>)>;

  // The most calls that one transaction holds.
  static constexpr std::size_t kMaxBatch = 64;
  // The threads that hash passwords. Each hash maps and unmaps tens of megabytes, which holds up every other
  // thread of the process for a moment: two at once made other players' saves wait ten times as long as one.
  static constexpr int kHashers = 1;
  // A client sends its next call once the last is answered; one that piles up more than this is answered at
  // once that the service is busy, so that what it sends costs no more memory than this.
  static constexpr std::size_t kMaxWaiting = 64;

  // Opens the threads' database connections, and throws if one cannot be opened.
  Workers(Service& service, Post post, int readers = DefaultReaders());
  // Finishes the calls under way; those still waiting are dropped unanswered, as by a lost connection.
  ~Workers();

  // The reply goes out through the connection's `push`.
  void Submit(const std::shared_ptr<Service::Connection>& connection, std::string frame);
  // Serves the connection's next waiting call, now that it is no longer `paused`.
  void Resume(const std::shared_ptr<Service::Connection>& connection);

  // While the server holds more unsent replies than it may, the calls that only read, whose replies may be
  // large, wait before they are served; those that write, whose replies are small, go on.
  void Crowd(bool crowded);

  static int DefaultReaders();

  // The calls that wait to be read, that wait for the writer, and that its transaction holds; and those that
  // wait for a password's hash.
  struct Backlog {
    std::size_t reading = 0, writing = 0, committing = 0, hashing = 0;
  };
  Backlog backlog();

 private:
  struct Job {
    std::weak_ptr<Service::Connection> connection;
    // As the connection was when the call came, for the failure lines.
    Service::Peer peer;
    std::string frame;
    Service::Decoded call;
    Service::Outcome outcome;
  };

  // The calls that wait to be read, taken by turns of their connections' addresses, so that the many
  // connections of one address, or of a few, get no more of the readers than any other address does.
  class Turns {
   public:
    void Push(Job job);
    Job Pop();
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }

   private:
    std::unordered_map<std::string, std::deque<Job>> byAddress_;
    std::deque<std::string> order_;
    std::size_t size_ = 0;
  };

  void Enqueue(const std::shared_ptr<Service::Connection>& connection, std::string frame);
  // Hands the connection's next waiting call to the threads, if it has one and may go on.
  void ServeNext(const std::shared_ptr<Service::Connection>& connection);
  // The threads' loops. Each says through `opened` whether its database connection could be made.
  void Read(std::promise<void>& opened);
  void Write(std::promise<void>& opened);
  void Hash(std::promise<void>& started);
  // Hands a call that was read on to the writer.
  void ToWriter(Job job);
  // Opens a thread's own connection, and tells `opened` how that went.
  bool Connect(std::optional<Database>& database, std::promise<void>& opened) const;
  void Start(void (Workers::*loop)(std::promise<void>&));
  void Stop();
  // Runs the batch in one transaction, and fills in each call's outcome.
  void Commit(Database& database, std::vector<Job>& batch) const;
  // Hands what is done to the connections' thread, and there answers it.
  void Hand(std::vector<Job> jobs);
  void Finish(std::vector<Job> jobs);

  Service& service_;
  Post post_;
  std::mutex mutex_;
  std::condition_variable incomingArrived_;
  std::condition_variable writesArrived_;
  std::condition_variable hashesArrived_;
  Turns incoming_;
  std::deque<Job> writes_;
  std::deque<Job> hashes_;
  // The calls that only read, set aside while crowded.
  std::deque<Job> parked_;
  // Set under `mutex_`; looked at without it first.
  std::atomic<bool> crowded_ = false;
  // The requests of a batch that the writer is done with, for a reader to let go of.
  std::vector<Service::Decoded> discarded_;
  bool stopping_ = false;
  std::size_t committing_ = 0;
  // On the connections' thread: whether the last call answered was failed by the database.
  bool databaseFailed_ = false;
  // What `post` was given finds out through this whether its workers are still there.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<std::jthread> threads_;
};

}  // namespace server
