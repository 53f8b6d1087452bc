/*
 * Turns the command line into either one operator command or the running WebSocket server.
 * Program's constructor registers the subcommands and binds their options to members; parsing
 * fills those members and puts the chosen subcommand's work in `command_` without doing it. Run
 * then settles the database, builds the Service from the finished options, and calls the command
 * or, when there is none, makes sure some assets are published and listens. Subcommands can share
 * argument members because one run carries out at most one of them. Exceptions thrown on the way
 * end in main, which prints them and returns 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <charconv>

#include "platform/backend/crypto.h"
#include "platform/backend/federation.h"
#include "platform/backend/private_file.h"
#include "platform/storage/store.h"
#include "server/first_start.h"
#include "server/local/local_service.h"
#include "server/program/listener.h"

namespace {

using server::Operator;

// An Ed25519 public key is 32 bytes, and each byte takes two hexadecimal digits.
constexpr std::size_t kPublicKeyHexLength = 64;

// Reads the code up to the colon and then the count, which must reach the end of the text. "12:5"
// gives code 12 and count 5; "12:", "12:5x" and a number too large for its field all throw.
server::Coupon::Item ParseItem(const std::string& text) {
  server::Coupon::Item item{};
  const char* end = text.data() + text.size();
  const auto code = std::from_chars(text.data(), end, item.code);
  // When the text is only a number, `code.ptr` equals `end`. Reading it is still valid, since a
  // std::string ends in a null character, and that is not a colon.
  if (code.ec == std::errc() && *code.ptr == ':') {
    const auto count = std::from_chars(code.ptr + 1, end, item.count);
    if (count.ec == std::errc() && count.ptr == end) return item;
  }
  throw std::runtime_error("an item is CODE:COUNT, not " + text);
}

// Gives the first moment of the day in UTC, by completing the text to a full ISO time: 2027-01-31
// becomes 2027-01-31T00:00:00.000Z. Text that does not make a valid time throws.
backend::UnixMillis ParseDay(const std::string& text) {
  const std::optional<backend::UnixMillis> midnight = backend::FromIsoTime(text + "T00:00:00.000Z");
  if (!midnight) throw std::runtime_error("a day is written as 2027-01-31, not " + text);
  return *midnight;
}

// A file that is gone by now makes `value()` throw, even though the command line checked that it
// existed. Parsing happens when the command runs, so its errors reach main as well.
json::Value ReadJsonFile(const std::string& path) {
  return json::Parse(backend::ReadFileIfPresent(path).value());
}

// The command line. Without a subcommand it serves.
class Program {
 public:
  // The members already hold their defaults when this body runs, which lets the Describe methods
  // show them in the help.
  Program() {
    // Lets an option of the whole program follow a subcommand, as in `status --database PATH`. A
    // subcommand copies this setting from its parent when it is added, so this must come before
    // the Describe calls.
    app_.fallthrough();
    // None means serving; two in one run are refused, since `command_` and the argument members
    // hold just one command's worth.
    app_.require_subcommand(0, 1);
    DescribeDatabase();
    DescribeServing();
    DescribeSignInBounds();
    DescribeStorageBounds();
    DescribeStatus();
    DescribeCharts();
    DescribeCoupons();
    DescribeMail();
    DescribeAnnouncements();
    DescribeAccounts();
    DescribeSeasons();
    DescribeAssets();
    DescribePlayLog();
    DescribeSeed();
    DescribeChat();
  }

  // Parses, then builds the service, then acts. The order matters: the service is made from
  // `options_`, which parsing fills, and a command needs the service.
  int Run(int argc, char** argv) {
    // On a parse error, and also for `--help`, this macro prints the message and returns the exit
    // code from Run, so no service is built then.
    CLI11_PARSE(app_, argc, argv);
    // A database named by the option or the environment wins; the data folder counts only when
    // `database_` is empty.
    options_.database = database_.empty() ? server::LocalService::DatabasePath(dataFolder_) : database_;
    // Goes to stderr, which keeps stdout for what the commands print, such as the JSON lines of
    // `log`.
    options_.logFailure = [](const std::string& line) { fmt::print(stderr, "{}\n", line); };
    server::Service service(options_);
    Operator operate(service);
    if (command_) {
      command_(operate);
    } else {
      // Must come before Listen, which does not return until the server is told to stop.
      operate.PublishBuiltInAssetsIfNone();
      server::Listen(service, listen_);
    }
    return 0;
  }

 private:
  using Command = std::function<void(Operator&)>;

  // Registers a subcommand whose callback only stores `command`, because callbacks run during
  // parsing, before there is a service to work on. The lambda keeps `this`, so the Program must
  // stay where it is until Run has ended. The returned subcommand belongs to `parent`; callers add
  // its arguments through it.
  CLI::App& Add(CLI::App& parent, const std::string& name, const std::string& help, Command command) {
    return *parent.add_subcommand(name, help)->callback([this, command] { command_ = command; });
  }
  // Exactly one subcommand must follow a group's name. Without this rule, `mail` alone would leave
  // `command_` empty, and Run would start serving.
  CLI::App& AddGroup(const std::string& name, const std::string& help) {
    return *app_.add_subcommand(name, help)->require_subcommand(1);
  }
  // The account is a positional argument, and those are filled in the order they are added. A
  // command that takes more of them must call this at the right point.
  void TakeAccount(CLI::App& command) {
    command.add_option("account", name_, "A nickname or an account id")->required();
  }

  void DescribeDatabase() {
    // The environment variable is used only when the option is not given. While it is set,
    // `--data` has no effect, since `database_` is then not empty.
    app_.add_option("--database", database_, "postgresql://USER@HOST/NAME, or the path of an SQLite file")
        ->envname("HEARTHLINE_DATABASE");
    app_.add_option("--data", dataFolder_,
                    "Without --database: the game's data folder, whose database is used")
        ->capture_default_str();
  }

  void DescribeServing() {
    app_.add_option("--listen", listen_.address, "Any address but loopback needs TLS")->capture_default_str();
    app_.add_option("--port", listen_.port, "0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    auto* certificate =
        app_.add_option("--tls-certificate", listen_.certificateFile, "PEM file, with the chain");
    // Each of the two options needs the other, so a certificate without its key, or a key without
    // its certificate, is refused while parsing.
    certificate->needs(app_.add_option("--tls-key", listen_.keyFile, "PEM file")->needs(certificate));
    DescribeConnectionBounds();
    for (const auto type : {backend::FederationType::Google, backend::FederationType::Apple}) {
      const std::string provider(NameOf(type));
      // Runs during parsing, after this loop has ended, so it keeps its own copy of `provider`.
      // The error it throws is a CLI11 one, which is reported like any other bad argument. A
      // provider whose option is left out gets no key here.
      const auto trust = [this, provider](const std::string& key) {
        if (!backend::IsHex(key, kPublicKeyHexLength))
          throw CLI::ValidationError("a key is 64 hexadecimal digits");
        options_.federationKeys.emplace(provider, key);
      };
      app_.add_option_function<std::string>("--" + provider + "-key", trust,
                                            "The Ed25519 public key that signs this provider's tokens");
    }
  }

  // A setting of a bound, which is above 0.
  template <class Value>
  void AddBound(const std::string& name, Value& value, const std::string& help) {
    // Keeps a reference to `value` and writes to it during parsing, so the value must outlive
    // that; callers pass members. Its present content becomes the default in the help. Zero and
    // negative numbers are refused, while a bound held as a double may be a fraction such as 0.5.
    app_.add_option(name, value, help)->check(CLI::PositiveNumber)->capture_default_str();
  }

  void DescribeSignInBounds() {
    // These four options change only the count of a bound; the span of time named in the help is
    // not set here.
    AddBound("--sign-ins-per-address", options_.signInsPerAddress.count,
             "Sign-ins and sign-ups of one address a minute");
    AddBound("--wrong-passwords-per-account", options_.wrongPasswordsPerAccount.count,
             "Wrong passwords tried on one id an hour");
    AddBound("--wrong-passwords-per-address", options_.wrongPasswordsPerAddress.count,
             "Wrong passwords that one address tries an hour");
    AddBound("--new-guests-per-address", options_.newGuestsPerAddress.count,
             "New accounts (guests, or with an id and password) of one address an hour");
  }

  void DescribeStorageBounds() {
    // Takes MiB on the command line and stores bytes: 64 becomes 64 << 20, or 67,108,864. The
    // largest accepted value, 1 << 20 MiB, is 2^40 bytes and fits in 64 bits. The inner lambda's
    // `bound` refers to the member itself, so it remains valid after this helper returns.
    const auto mebibytes = [this](const std::string& name, std::int64_t& bound, const std::string& help) {
      app_.add_option_function<std::int64_t>(
              name, [&bound](std::int64_t mib) { bound = mib << 20; }, help)
          ->check(CLI::Range(1, 1 << 20))
          ->default_str(std::to_string(bound >> 20));
    };
    AddBound("--max-rows-per-table", options_.maxRowsPerTable, "Rows that an account may have in a table");
    mebibytes("--max-stored-mib", options_.maxStoredBytes,
              "MiB that the rows of an account may hold together");
    AddBound("--max-log-entries-per-day", options_.maxLogEntriesPerDay,
             "Entries that an account may add to the play log in a UTC day");
    mebibytes("--max-log-mib-per-day", options_.maxLogBytesPerDay,
              "MiB that an account may add to the play log in a UTC day");
  }

  // What a client may cost the server. Behind a proxy, every connection comes from the proxy's address.
  void DescribeConnectionBounds() {
    // Writes straight into the object that Run hands to Listen, so the defaults shown in the help
    // are the initial values in ListenOptions.
    server::ListenOptions& limits = listen_;
    AddBound("--max-connections", limits.maxConnections, "Held at once; more wait to be let in");
    AddBound("--max-connections-per-address", limits.maxConnectionsPerAddress,
             "Held at once from one IP address, or one IPv6 /64");
    // With the default of 10, an address may open 100 connections at once, and 10 a second after
    // that.
    AddBound("--new-connections-per-address", limits.newConnectionsPerAddress,
             "Opened by one address a second, ten seconds' worth at once");
    AddBound("--sign-in-seconds", limits.signInSeconds,
             "A connection that has shown no good token by then is closed");
    // This and the other byte bounds here take plain bytes, unlike the storage bounds in MiB: the
    // default shows as 1048576. Pausing starts well below the 8388608 at which closing is
    // considered, so a slow reader is first held back.
    AddBound("--pause-bytes", limits.pauseBytes,
             "Over this in unsent replies or waiting calls, a connection is not read");
    AddBound("--close-unsent-bytes", limits.closeUnsentBytes,
             "A connection whose unsent replies stay over this is closed");
    AddBound("--close-unsent-seconds", limits.closeUnsentSeconds, "For this long");
    AddBound("--total-unsent-bytes", limits.totalUnsentBytes,
             "Over this in unsent replies of all connections, those that hold some are not read, and those "
             "whose replies do not move, and for long those that hold the most, are closed");
    AddBound(
        "--total-incoming-bytes", limits.totalIncomingBytes,
        "Over this in requests held unserved for all connections, those that hold some are not read, and "
        "those whose requests do not move are closed");
    AddBound("--unfinished-bytes-per-address", limits.unfinishedBytesPerAddress,
             "Meanwhile, over this in requests not yet whole of one address, its connections are not read, "
             "and those whose requests do not move are closed");
    AddBound("--calls-per-connection", limits.callsPerConnection,
             "A second, ten seconds' worth at once; more are refused with 503");
    // The default of 300 equals ten connections that each use their full 30, though an address may
    // hold 64. Many busy connections of one address therefore meet this bound before their own.
    AddBound("--calls-per-address", limits.callsPerAddress, "The same, of all connections of one address");
    AddBound("--open-calls-per-connection", limits.openCallsPerConnection,
             "The same, of the calls that need no sign-in");
    AddBound("--open-calls-per-address", limits.openCallsPerAddress, "The same, of one address");
  }

  void DescribeStatus() {
    // The position in this list is the number of the status: "offline" is at 1 and becomes
    // ServerStatus 1. A change to the enum's order must be made here too, or the wrong status
    // would be set and shown.
    const std::vector<std::string> names = {"running", "offline", "maintenance"};  // By `ServerStatus`.
    Add(app_, "status", "Show or set the server's status",
        [this, names](Operator& operate) {
          // Nothing is found only when the argument was left out and `name_` is empty, since the
          // check below refuses other words. The status is then shown without being changed.
          const auto chosen = std::ranges::find(names, name_);
          if (chosen != names.end())
            operate.SetStatus(static_cast<server::ServerStatus>(chosen - names.begin()));
          // Asks the service again after any change, so the line shows the status it now reports.
          fmt::print("{}\n", names.at(static_cast<int>(operate.Status())));
        })
        .add_option("status", name_)
        ->check(CLI::IsMember(names));

    CLI::App& version = Add(app_, "version", "Set the game's latest version",
                            [this](Operator& operate) { operate.SetLatestVersion(name_, forced_); });
    version.add_option("version", name_, "Such as 1.2.0")->required();
    version.add_flag("--forced", forced_, "Older games must update");
  }

  void DescribeCharts() {
    CLI::App& chart = AddGroup("chart", "Show or replace a chart");
    Add(chart, "show", "Print it as JSON",
        [this](Operator& operate) { fmt::print("{}\n", operate.Chart(name_).Dump()); })
        .add_option("id", name_)
        ->required();
    CLI::App& set = Add(chart, "set", "Replace its rows",
                        [this](Operator& operate) { operate.SetChart(name_, ReadJsonFile(path_)); });
    set.add_option("id", name_)->required();
    // This checks only that the file exists; its content is read when the command runs.
    set.add_option("file", path_, "A JSON list of flat objects")->required()->check(CLI::ExistingFile);

    Add(AddGroup("group", "Server groups"), "add", "Add one, for the groups' chart to name",
        [this](Operator& operate) { operate.AddGroup(name_); })
        .add_option("name", name_)
        ->required();
  }

  void DescribeCoupons() {
    CLI::App& coupon = AddGroup("coupon", "Add or remove a coupon");
    CLI::App& add = Add(coupon, "add", "Each account can use it once", [this](Operator& operate) {
      // All items are parsed before AddCoupon is called, so one badly written item throws and no
      // coupon is added.
      for (const std::string& item : items_) coupon_.items.push_back(ParseItem(item));
      // The last day counts in full: 2027-01-31 gives an expiry at 2027-02-01T00:00 UTC. Without
      // `--until`, the coupon keeps the expiry it was constructed with.
      if (!lastDay_.empty()) coupon_.expiresAt = ParseDay(lastDay_) + backend::kDay;
      operate.AddCoupon(coupon_);
    });
    add.add_option("code", coupon_.code)->required();
    // Takes one or more values, so it comes after the code, which claims the first word.
    add.add_option("items", items_, "ITEM_CODE:COUNT")->required();
    add.add_option("--uses", coupon_.uses, "By all accounts together")->check(CLI::PositiveNumber);
    add.add_option("--until", lastDay_, "Its last day in UTC, such as 2027-01-31");
    Add(coupon, "remove", "Nobody can use it any more",
        [this](Operator& operate) { operate.RemoveCoupon(name_); })
        .add_option("code", name_)
        ->required();
  }

  void DescribeMail() {
    CLI::App& mail = AddGroup("mail", "Send mail to the players' mailboxes");
    // The arguments that both kinds of mail share. They fill the same members, as only one of the
    // two commands can run.
    const auto describe = [this](CLI::App& send) {
      send.add_option("title", mail_.title)->required();
      send.add_option("items", items_, "ITEM_CODE:COUNT")->required();
      send.add_option("--content", mail_.content,
                      "What the mailbox shows of an admin mail; the title when left out");
      send.add_option("--days", days_, "Until it expires")->check(CLI::Range(1, 3650))->capture_default_str();
    };
    // Makes the command for one type of mail. The inner lambda copies `this` and `type`, because
    // it is called after this method has returned.
    const auto send = [this](server::Mail::Type type) {
      return [this, type](Operator& operate) {
        mail_.type = type;
        for (const std::string& item : items_) mail_.items.push_back(ParseItem(item));
        // The days count from the moment the command runs: with the default of 30, the mail
        // expires 30 times 24 hours later, not at a midnight.
        mail_.expiresAt = backend::SystemTime() + days_ * backend::kDay;
        fmt::print("{} mails sent\n", operate.SendMail(mail_));
      };
    };
    CLI::App& admin =
        Add(mail, "admin", "To every account, or to those named", send(server::Mail::Type::Admin));
    describe(admin);
    // Left out, this leaves the list of accounts empty, which stands for every account.
    admin.add_option("--to", mail_.accounts, "A nickname or an account id; again for more");
    CLI::App& rank =
        Add(mail, "rank", "A ranking's reward, to the accounts named", send(server::Mail::Type::Rank));
    describe(rank);
    // Required here, so that a ranking's reward cannot go out with an empty list of accounts.
    rank.add_option("--to", mail_.accounts, "A nickname or an account id; again for more")->required();
    rank.add_option_function<std::string>(
        "--korean-title", [this](const std::string& title) { mail_.koreanTitle = title; },
        "Shown in place of the title, which then adds only its last part in brackets");
  }

  void DescribeAnnouncements() {
    CLI::App& announcement =
        AddGroup("announcement", "The event list that the games read, such as hot times");
    CLI::App& publish = Add(announcement, "publish", "Add one; it prints its id", [this](Operator& operate) {
      fmt::print("{}\n", operate.PublishAnnouncement(announcement_));
    });
    publish.add_option("title", announcement_.title, "What it is, such as 드랍율, 경험치 or 파밍필드재료")
        ->required();
    publish.add_option("content", announcement_.content, "What the game reads, such as a multiplier")
        ->required();
    publish.add_option("--start", announcement_.startDate, "Such as 2027-01-13T20:00:00+09:00")->required();
    publish.add_option("--end", announcement_.endDate, "The same form; it ends before this")->required();
    // The flag can only turn `isPublic` off; without it, the announcement's initial value stays.
    publish.add_flag_callback(
        "--hidden", [this] { announcement_.isPublic = false; }, "Listed, but not public");
    Add(announcement, "withdraw", "It stays listed, but no longer public",
        [this](Operator& operate) { operate.WithdrawAnnouncement(name_); })
        .add_option("id", name_, "As publish printed it")
        ->required();
  }

  void DescribeAccounts() {
    CLI::App& operators = AddGroup("operator", "Name or dismiss a game operator");
    TakeAccount(
        Add(operators, "add", "Name one", [this](Operator& operate) { operate.SetOperator(name_, true); }));
    TakeAccount(Add(operators, "remove", "Dismiss one",
                    [this](Operator& operate) { operate.SetOperator(name_, false); }));

    CLI::App& account = AddGroup("account", "Block, unblock or sign out an account");
    CLI::App& block = Add(account, "block", "Refuse all its calls",
                          [this](Operator& operate) { operate.Block(name_, reason_); });
    // Must come before the reason is added, so that the first word is the account and the second
    // the reason.
    TakeAccount(block);
    block.add_option("reason", reason_, "Shown to the player at sign-in")->required();
    TakeAccount(
        Add(account, "unblock", "Let it play again", [this](Operator& operate) { operate.Unblock(name_); }));
    TakeAccount(
        Add(account, "sign-out", "End its session", [this](Operator& operate) { operate.SignOut(name_); }));
  }

  void DescribeSeasons() {
    CLI::App& seasons = AddGroup("season", "The leaderboards' seasons");
    Add(seasons, "guilds", "End the guild season: the league points and war scores of every guild",
        [](Operator& operate) { fmt::print("{} guilds taken off the boards\n", operate.EndGuildSeason()); });
    CLI::App& end = Add(seasons, "end", "Empty a board", [this](Operator& operate) {
      fmt::print("{} entries removed\n", operate.EndSeason(name_));
    });
    end.add_option("board", name_, "Its id, such as sky-tower")->required();
  }

  void DescribeAssets() {
    CLI::App& publish = Add(AddGroup("assets", "The asset catalog"), "publish", "Replace a label's assets",
                            [this](Operator& operate) {
                              // Without a folder it publishes the built-in sheets again, replacing
                              // what the label holds. Serving does so only when there are no
                              // assets yet, so this is the way to renew them.
                              const int count = operate.PublishAssets(
                                  label_, path_.empty() ? server::BuiltInAssetFolder() : path_);
                              fmt::print("published {} assets under {}\n", count, label_);
                            });
    publish.add_option("folder", path_, "By default the sheets built with this program")
        ->check(CLI::ExistingDirectory);
    publish.add_option("--label", label_)->capture_default_str();
  }

  void DescribePlayLog() {
    CLI::App& log = Add(app_, "log", "Print the latest play-log entries, a JSON object a line",
                        [this](Operator& operate) {
                          // Uses the filter as parsing left it; a title or account that was not
                          // given keeps its initial value in `filter_`.
                          for (const server::PlayLogEntry& entry : operate.PlayLog(filter_)) {
                            fmt::print("{}\n", json::Object({{"time", backend::ToIsoTime(entry.time)},
                                                             {"account", entry.accountId},
                                                             {"nickname", entry.nickname},
                                                             {"title", entry.title},
                                                             {"values", entry.values}})
                                                   .Dump());
                          }
                        });
    log.add_option("--title", filter_.title);
    log.add_option("--account", filter_.account, "A nickname or an account id");
    log.add_option("--limit", filter_.limit)->check(CLI::PositiveNumber)->capture_default_str();
  }

  void DescribeSeed() {
    Add(app_, "seed",
        "Add about a hundred made-up players, for the arena, the boards, the hall of fame and the guilds",
        [](Operator& operate) {
          const int made = operate.SeedPopulation();
          // Zero means that an earlier run has already added them, so repeating the command is no
          // error. fmt::print returns nothing, so this `return` just ends the lambda early.
          if (made == 0) return fmt::print("the made-up accounts are there already\n");
          fmt::print("{} made-up accounts added\n", made);
        });
  }

  void DescribeChat() {
    CLI::App& reports = Add(AddGroup("chat", "What players say to each other"), "reports",
                            "Print the latest reports of chat lines, newest first, a JSON object a line",
                            [this](Operator& operate) {
                              for (const json::Value& report : operate.ChatReports(reportLimit_))
                                fmt::print("{}\n", report.Dump());
                            });
    reports.add_option("--limit", reportLimit_)->check(CLI::PositiveNumber)->capture_default_str();
  }

  CLI::App app_{"Hearthline's backend service. Without a subcommand it serves players over WebSocket."};
  // Empty until a subcommand's callback sets it; Run takes empty to mean that it should serve.
  Command command_;
  // Complete only after parsing, so no Service may be built from it earlier.
  server::Options options_;
  server::ListenOptions listen_;
  std::string database_;
  std::string dataFolder_ = storage::DefaultDataFolder();

  // The subcommands' arguments.
  std::string name_;
  // A chart's file or the assets' folder, depending on the subcommand; empty when no folder was
  // given.
  std::string path_;
  std::string reason_;
  std::string label_ = server::BuiltInAssetLabel();
  bool forced_ = false;
  server::Coupon coupon_;
  server::Mail mail_;
  server::Announcement announcement_;
  int days_ = 30;
  // Kept as typed, CODE:COUNT, and turned into items by the coupon and mail commands when they
  // run.
  std::vector<std::string> items_;
  // Empty when `--until` was not given.
  std::string lastDay_;
  server::PlayLogFilter filter_;
  // Separate from the play log's limit in `filter_`, so each of the two commands keeps its own
  // default.
  int reportLimit_ = 100;
};

}  // namespace

int main(int argc, char** argv) {
  // Qt is shown no argument, since it would take some for its own.
  int qtArgumentCount = 1;
  // Qt keeps a reference to the count, so it must be a variable that lives as long as this object.
  // The object comes first because Listen needs it, and `argc` stays untouched for the real
  // parsing.
  const QCoreApplication qt(qtArgumentCount, argv);
  try {
    // The temporary Program lives until Run has returned, which keeps the `this` held by its
    // callbacks valid.
    return Program().Run(argc, argv);
  } catch (const std::exception& error) {
    // Reached by failures after parsing, such as a badly written item or an address that cannot be
    // listened on; bad options have already been reported by Run with CLI11's own exit code.
    fmt::print(stderr, "hearthline-server: {}\n", error.what());
    return 1;
  }
}
