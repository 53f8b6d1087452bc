/*
 * Runs SQL for the server through Qt on one SQLite or PostgreSQL connection, hiding from callers
 * where the two differ. Work enters through a transaction, which begins, commits or undoes it and
 * runs it again after a collision or a lost connection. Statements inside it go to the current
 * connection, which prepares each SQL text once, and their results are copied out before control
 * returns. A connection is opened on first need and again after a loss, with the listener, if
 * there is one, subscribed anew.
 */
#include "server/database/database.h"

#include <fcntl.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <filesystem>
#include <unordered_map>

#include "platform/backend/crypto.h"

namespace server {
namespace {

constexpr char kPushChannel[] = "hearthline_push";
constexpr int kMaxAttempts = 30;

[[noreturn]] void Throw(const QSqlError& error) {
  // PostgreSQL's serialization failure, deadlock and duplicate key.
  const QString code = error.nativeErrorCode();
  // PostgreSQL may add lines of detail after the first; only the first is kept.
  const std::string text = error.text().section('\n', 0, 0).toStdString();
  // SQLite reports plain numbers as codes, so its errors never count as collisions and are not
  // tried again.
  if (code == "40001" || code == "40P01" || code == "23505") throw Collision(text);
  throw DatabaseError(text);
}

QVariant ToVariant(const json::Value& value) {
  if (value.IsNull()) return {};
  if (value.IsInteger()) return qlonglong{value.AsLong()};
  return QString::fromStdString(value.AsText());
}

json::Value FromVariant(const QVariant& value) {
  if (value.isNull()) return {};
  if (value.typeId() == QMetaType::QString) return value.toString().toStdString();
  return value.toLongLong();
}

bool IsPostgresUrl(std::string_view url) {
  return url.starts_with("postgresql://") || url.starts_with("postgres://");
}

void ConfigurePostgres(QSqlDatabase& database, const QUrl& url) {
  // The URL may hold a password, so it stays out of the message.
  if (!url.isValid()) throw DatabaseError("the database URL is malformed");
  database.setHostName(url.host());
  // Without a port in the URL this is -1, which Qt's driver takes as the default port.
  database.setPort(url.port());
  database.setUserName(url.userName());
  database.setPassword(url.password());
  database.setDatabaseName(url.path().mid(1));
  // The URL's options follow this one: "?sslmode=require" gives
  // "connect_timeout=5;sslmode=require".
  QStringList options{"connect_timeout=5"};
  for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
    options << name + "=" + value;
  database.setConnectOptions(options.join(';'));
}

void ConfigureSqlite(QSqlDatabase& database, const std::string& path) {
  // Made absolute first, because a bare file name has an empty parent path.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  // Made here so that only its user can read it; SQLite gives its side files the same rights.
  const int descriptor = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  // Negative when the file already exists, which is then used as it is. Any other failure shows
  // when the database is opened.
  if (descriptor >= 0) close(descriptor);
  database.setDatabaseName(QString::fromStdString(path));
  // Waits up to ten seconds for another connection's lock, since a busy SQLite is not tried again
  // by `Transaction`.
  database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
}

}  // namespace

class Database::Connection {
 public:
  // Qt keeps connections in a registry of the whole process, by name, so each needs a name of its
  // own.
  explicit Connection(bool postgres)
      : postgres_(postgres),
        name_(QString::fromStdString(backend::RandomHex(8))),
        database_(QSqlDatabase::addDatabase(postgres ? "QPSQL" : "QSQLITE", name_)) {}

  ~Connection() {
    // The queries and then the handle must go before the name is removed, or Qt finds the
    // connection still in use.
    statements_.clear();
    database_ = {};
    QSqlDatabase::removeDatabase(name_);
  }

  void Open(const std::string& url, Durability durability) {
    postgres_ ? ConfigurePostgres(database_, QUrl(QString::fromStdString(url)))
              : ConfigureSqlite(database_, url);
    if (!database_.open()) Throw(database_.lastError());
    if (postgres_) {
      Run("SET client_min_messages = warning");
      // Long values, such as a slot's saved rows, are compressed with LZ4 where the database has it: several
      // times as fast as its own method, which takes a quarter of the database's time for a save. Values that
      // are stored already keep theirs.
      QSqlQuery(database_).exec("SET default_toast_compression = lz4");
      return;
    }
    Run(durability == Durability::Full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");
    // SQLite forgets this setting with the connection and ignores it inside a transaction, so it
    // is made at each opening.
    Run("PRAGMA foreign_keys = ON");
  }

  void Subscribe(const std::function<void(const std::string&)>& listener) {
    QSqlDriver* driver = database_.driver();
    if (!driver->subscribeToNotification(kPushChannel)) Throw(driver->lastError());
    QObject::connect(driver, &QSqlDriver::notification,
                     [listener](const QString&, QSqlDriver::NotificationSource, const QVariant& payload) {
                       listener(payload.toString().toStdString());
                     });
  }

  void Begin(Mode mode) {
    if (mode == Mode::OneRead) return;
    if (!postgres_) {
      // IMMEDIATE takes the write lock at once. Any waiting happens here, not halfway through the
      // work, where a reader turning writer could fail.
      Run(mode == Mode::Read ? "BEGIN" : "BEGIN IMMEDIATE");
    } else if (mode == Mode::Exclusive) {
      Run("BEGIN");
      // Held until the transaction ends, by commit or rollback. Only `Exclusive` transactions ask
      // for it, so they wait for each other alone.
      Run("SELECT pg_advisory_xact_lock(1)");
    } else {
      Run(mode == Mode::Read ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"
                             : "BEGIN ISOLATION LEVEL SERIALIZABLE");
    }
  }

  // False when the connection is lost.
  bool RollBack() { return QSqlQuery(database_).exec("ROLLBACK") || !postgres_; }

  void Run(const QString& sql) {
    QSqlQuery query(database_);
    if (!query.exec(sql)) Throw(query.lastError());
  }

  // The query stays owned by `statements_`: the caller must read it and finish it before the same
  // SQL runs again.
  QSqlQuery& Run(const char* sql, std::span<const json::Value> parameters) {
    QSqlQuery& query = Prepared(sql);
    int place = 0;
    for (const json::Value& parameter : parameters) query.bindValue(place++, ToVariant(parameter));
    if (!query.exec()) Throw(query.lastError());
    return query;
  }

 private:
  // Keyed by the text, not the pointer. Statements are kept as long as the connection, so each
  // different text adds one.
  QSqlQuery& Prepared(const char* sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    QSqlQuery query(database_);
    if (!query.prepare(sql)) Throw(query.lastError());
    return statements_.emplace(sql, std::move(query)).first->second;
  }

  bool postgres_;
  QString name_;
  QSqlDatabase database_;
  std::unordered_map<std::string, QSqlQuery> statements_;
};

Database::Database(const std::string& url, Durability durability) : url_(url), durability_(durability) {
  if (!IsPostgres() && url.find("://") != std::string::npos) {
    throw DatabaseError("a database is a postgresql:// URL or the path of a file");
  }
  // Connects at once, so that an unreachable database fails here and not at the first call.
  Connected();
}

Database::~Database() = default;

bool Database::IsPostgres() const { return IsPostgresUrl(url_); }

Database::Connection& Database::Connected() {
  if (!connection_) {
    auto fresh = std::make_unique<Connection>(IsPostgres());
    fresh->Open(url_, durability_);
    if (listener_) fresh->Subscribe(listener_);
    // Kept only once opened and subscribed; after a failure the next call starts afresh.
    connection_ = std::move(fresh);
    // Counts from -1, so the first connection makes it 0.
    ++reconnections_;
  }
  return *connection_;
}

void Database::Transaction(Mode mode, const std::function<void()>& work) {
  for (int attempt = 1;; ++attempt) {
    Connection& connection = Connected();
    // Cleared for each attempt, since ids found in an undone one may have been taken by others
    // since.
    idWindows_.clear();
    try {
      connection.Begin(mode);
      work();
      // Inside the try, because PostgreSQL may report a serialization failure only at the commit.
      if (mode != Mode::OneRead) connection.Run("COMMIT");
      return;
    } catch (const DatabaseError& error) {
      // Also tests the connection: PostgreSQL merely warns about a ROLLBACK without a transaction,
      // so this holds after `OneRead` too.
      const bool lost = !connection.RollBack();
      if (lost) connection_.reset();
      // Other database errors would only repeat themselves. The pause before the next attempt
      // grows with the count: after the third failure it is under 3 ms.
      if (attempt == kMaxAttempts || !(lost || dynamic_cast<const Collision*>(&error))) throw;
      // At random, so that the two that collided do not meet again.
      QThread::usleep(QRandomGenerator::global()->bounded(attempt * 1000));
    } catch (...) {
      // Such as a `Refusal`: undone and passed on, never run again.
      if (mode != Mode::OneRead) connection.RollBack();
      throw;
    }
  }
}

void Database::Savepoint(const std::function<void()>& work) {
  Connection& connection = Connected();
  const auto run = [&](const char* sql) {
    try {
      connection.Run(sql);
    } catch (const DatabaseError& error) {
      throw TransactionLost(error.what());
    }
  };
  run("SAVEPOINT call");
  try {
    work();
  } catch (...) {
    // This also makes a PostgreSQL transaction usable again after a failed statement. It leaves
    // the savepoint standing, hence the release after it.
    run("ROLLBACK TO SAVEPOINT call");
    run("RELEASE SAVEPOINT call");
    throw;
  }
  run("RELEASE SAVEPOINT call");
}

namespace {

std::vector<Database::Row> RowsOf(QSqlQuery& query) {
  const int columnCount = query.record().count();
  std::vector<Database::Row> rows;
  while (query.next()) {
    Database::Row& row = rows.emplace_back();
    for (int column = 0; column < columnCount; ++column) row.push_back(FromVariant(query.value(column)));
  }
  // Reading may end by failure as well as at the last row. The error is taken before `finish`,
  // which clears it.
  const QSqlError error = query.lastError();
  query.finish();
  if (error.isValid()) Throw(error);
  return rows;
}

int ChangedBy(QSqlQuery& query) {
  // Read before `finish`, after which Qt answers -1.
  const int changed = query.numRowsAffected();
  query.finish();
  return changed;
}

}  // namespace

std::vector<Database::Row> Database::Query(const char* sql, Parameters parameters) {
  return RowsOf(Connected().Run(sql, parameters));
}

std::vector<Database::Row> Database::Query(const char* sql, const ParameterList& parameters) {
  return RowsOf(Connected().Run(sql, parameters));
}

std::optional<Database::Row> Database::QueryRow(const char* sql, Parameters parameters) {
  // Reads every row the statement yields, so a statement that may match many should limit itself.
  std::vector<Row> rows = Query(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

json::Value Database::QueryValue(const char* sql, Parameters parameters) {
  std::optional<Row> row = QueryRow(sql, parameters);
  // A null column and a missing row look the same to the caller.
  return row ? std::move(row->front()) : json::Value();
}

int Database::Execute(const char* sql, Parameters parameters) {
  return ChangedBy(Connected().Run(sql, parameters));
}

int Database::Execute(const char* sql, const ParameterList& parameters) {
  return ChangedBy(Connected().Run(sql, parameters));
}

void Database::ExecuteScript(std::string_view script) {
  // Splits at every semicolon, even one within a quoted text, so a script must hold none there.
  // The blank piece after the last one is skipped.
  for (const QString& statement : QString::fromUtf8(script.data(), script.size()).split(';')) {
    if (!statement.trimmed().isEmpty()) Connected().Run(statement);
  }
}

void Database::Notify(const std::string& message) {
  Execute("SELECT pg_notify(?, ?)", {kPushChannel, message});
}

void Database::Listen(std::function<void(const std::string&)> listener) {
  Connected().Subscribe(listener);
  // Stored only after subscribing has worked; `Connected` uses it for later connections.
  listener_ = std::move(listener);
}

}  // namespace server
