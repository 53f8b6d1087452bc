#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/json/value.h"

namespace server {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Another transaction got there first: the whole transaction is to be run again.
struct Collision : DatabaseError {
  using DatabaseError::DatabaseError;
};

// What a savepoint did could not be undone, so nothing of its transaction may be kept.
struct TransactionLost : DatabaseError {
  using DatabaseError::DatabaseError;
};

// Whether a commit to SQLite waits for the disk. Either way it survives the death of the process.
enum class Durability {
  // For throwaway databases: a power cut may ruin the file.
  None,
  Full,
};

// One connection to SQLite or PostgreSQL, used from one thread. SQL is written once for both, with `?` for
// each parameter. Parameters and columns are whole numbers, texts or null.
class Database {
 public:
  using Row = std::vector<json::Value>;
  using Parameters = std::initializer_list<json::Value>;
  // For a statement whose number of parameters is known only when it runs.
  using ParameterList = std::vector<json::Value>;

  enum class Mode {
    Read,
    // For work that reads with one statement at most: it runs as its own transaction, which spares
    // PostgreSQL the two round trips that begin and end one.
    OneRead,
    // As if no other transaction ran at the same time, also across servers.
    Write,
    // For changing the schema: waits until no other server does.
    Exclusive,
  };

  // `url` is "postgresql://user@host:port/name?option=value", or the path of an SQLite file.
  Database(const std::string& url, Durability durability);
  ~Database();

  bool IsPostgres() const;
  // How often a lost connection has been made again.
  int reconnections() const { return reconnections_; }

  // All of `work` or none: an exception undoes it. After a collision with another server or a lost connection
  // it is run again from the start, so it must change nothing outside the database.
  void Transaction(Mode mode, const std::function<void()>& work);

  // Inside a transaction: all of `work` or none of it, while what the transaction did before stays. The
  // exception that undoes it goes on to the caller; when undoing fails, `TransactionLost` does.
  void Savepoint(const std::function<void()>& work);

  // The SQL is a literal: values reach the database as parameters only.
  std::vector<Row> Query(const char* sql, Parameters parameters = {});
  std::vector<Row> Query(const char* sql, const ParameterList& parameters);
  std::optional<Row> QueryRow(const char* sql, Parameters parameters = {});
  // The first column of the first row; null when there is no row.
  json::Value QueryValue(const char* sql, Parameters parameters = {});
  // Returns the number of rows changed.
  int Execute(const char* sql, Parameters parameters = {});
  int Execute(const char* sql, const ParameterList& parameters);
  // Statements without parameters, separated by semicolons.
  void ExecuteScript(std::string_view script);

  // For `NewId`, by the statement that finds the newest id of a window: the window's start, and the newest id
  // that this transaction found or gave out in it. Forgotten when a transaction begins.
  struct IdWindow {
    std::int64_t from, newest;
  };
  std::unordered_map<std::string, IdWindow>& idWindows() { return idWindows_; }

  // PostgreSQL only. When the transaction commits, `message` (under 8000 bytes) reaches the listener of every
  // server on this database, this one included, through its event loop.
  void Notify(const std::string& message);
  void Listen(std::function<void(const std::string&)> listener);

 private:
  class Connection;

  Connection& Connected();

  std::string url_;
  Durability durability_;
  std::function<void(const std::string&)> listener_;
  std::unique_ptr<Connection> connection_;
  std::unordered_map<std::string, IdWindow> idWindows_;
  int reconnections_ = -1;
};

}  // namespace server
