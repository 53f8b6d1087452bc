#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/iso_time.h"
#include "platform/json/value.h"

namespace server {

class Database;
class Service;

enum class ServerStatus { Running = 0, Offline = 1, Maintenance = 2 };

struct Coupon {
  struct Item {
    int code;
    int count;
  };

  std::string code;
  std::vector<Item> items;
  // By all accounts together; each can use it once.
  std::optional<int> uses;
  std::optional<backend::UnixMillis> expiresAt;
};

// Mail that players receive in their mailbox, once each, until it expires.
struct Mail {
  enum class Type { Admin = 0, Rank = 2 };

  Type type = Type::Admin;
  // Nicknames or account ids. None sends an admin mail to every account, also to those made later.
  std::vector<std::string> accounts;
  std::string title;
  // Rank mail shows it in place of the title, with the title's last part in brackets.
  std::optional<std::string> koreanTitle;
  // The line that the mailbox shows of an admin mail; its title when left empty.
  std::string content;
  std::vector<Coupon::Item> items;
  backend::UnixMillis expiresAt = 0;
};

// What the game's event list shows, such as a hot time: its title names it, and the game reads `content`.
struct Announcement {
  std::string title;
  std::string content;
  // ISO 8601 with the offset of their time zone, such as "2027-01-13T20:00:00+09:00".
  std::string startDate;
  std::string endDate;
  bool isPublic = true;
};

struct PlayLogEntry {
  backend::UnixMillis time;
  std::string accountId;
  std::string nickname;
  std::string title;
  json::Value values;
};

struct PlayLogFilter {
  // Empty matches all.
  std::string title;
  std::string account;
  int limit = 1000;
};

// What whoever runs the service can do to it: the subcommands of hearthline-server, and the means by which a
// test sets a scene. An `account` is a nickname or an account id. Each operation is one transaction, and
// throws when refused.
class Operator {
 public:
  explicit Operator(Service& service);

  ServerStatus Status();
  void SetStatus(ServerStatus status);
  void SetLatestVersion(const std::string& version, bool forced);

  // Rows are a list of flat objects.
  json::Value Chart(const std::string& id);
  void SetChart(const std::string& id, const json::Value& rows);
  void AddGroup(const std::string& name);
  // Enters the account in the chart of operators, or takes it out.
  void SetOperator(const std::string& account, bool isOperator);

  void AddCoupon(const Coupon& coupon);
  void RemoveCoupon(const std::string& code);

  // Returns the number of mails, one per account named.
  int SendMail(const Mail& mail);

  // Returns its id, which is also the "inDate" of its row.
  std::string PublishAnnouncement(const Announcement& announcement);
  // It stays in the list, no longer public, so that the games switch off what it announced.
  void WithdrawAnnouncement(const std::string& id);

  // Empties the board, which the game takes for the start of a new season. Returns how many entries it held.
  int EndSeason(const std::string& board);
  // Ends the guild season: the league points and the war score of every guild, and each member's share of
  // them, are gone, so that no guild has an entry on those boards. Returns how many guilds had one.
  int EndGuildSeason();

  void Block(const std::string& account, const std::string& reason);
  void Unblock(const std::string& account);
  // The device can renew its access token after the first, and not after the second.
  void RevokeAccessTokens(const std::string& account);
  void SignOut(const std::string& account);

  // Returns the number of assets.
  int PublishAssets(const std::string& label, const std::string& folder);
  // Publishes the sheets that were built with this program, unless their label has assets already.
  void PublishBuiltInAssetsIfNone();

  // Adds the made-up players of `Population`, unless they are there. Returns how many accounts it made.
  int SeedPopulation();

  // The latest entries, oldest first.
  std::vector<PlayLogEntry> PlayLog(const PlayLogFilter& filter = {});

  // What players reported of the chat, newest first: each a flat object with the reporter, the line's sender
  // and text, the reason and the details.
  std::vector<json::Value> ChatReports(int limit);

 private:
  void Read(const std::function<void()>& work);
  void Write(const std::function<void()>& work);
  backend::UnixMillis Resolve(const std::string& account);

  Database& database_;
  Service& service_;
};

}  // namespace server
