#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/call.h"

// The service's areas, one file each: the function that adds its calls, and what the others need of it.
namespace server {

// status.cpp
void AddStatusRoutes(Routes& routes);
namespace setting {
inline constexpr char kAppId[] = "app_id";
inline constexpr char kSignatureKeyHash[] = "signature_key_hash";
inline constexpr char kStatus[] = "status";
inline constexpr char kVersion[] = "version";
inline constexpr char kVersionType[] = "version_type";
}  // namespace setting
// Empty when it was never written.
std::string ReadSetting(Database& database, const char* name);
void WriteSetting(Database& database, const char* name, const std::string& value);

// sign_in.cpp
void AddSignInRoutes(Routes& routes);

// accounts.cpp
void AddAccountRoutes(Routes& routes);
// Empty until the account has made one.
std::string NicknameOf(Database& database, AccountId account);
std::optional<AccountId> FindByNickname(Database& database, const std::string& nickname);
// Whether an account has that name, or one that looks the same.
bool IsNicknameTaken(Database& database, const std::string& nickname);

// tables.cpp
void AddTableRoutes(Routes& routes);
// Merges the call's "columns" into the row that it names, which must be the caller's.
void UpdateOwnRow(Call& call);

// boards.cpp
void AddBoardRoutes(Routes& routes);
// Does nothing when the board exists.
void DefineBoard(Database& database, const std::string& id, const json::Value& definition);
// Enters the account on every board of that table whose score is a member of `columns`, as an update of its
// row would. Says whether there was one.
bool EnterOnBoards(Database& database, AccountId account, const std::string& table,
                   const json::Value& columns, UnixMillis reachedAt);
// Returns the number of entries that it held.
int EmptyBoard(Database& database, const std::string& id);

// charts.cpp
void AddChartRoutes(Routes& routes);
std::optional<json::Value> ReadChart(Database& database, const std::string& id);
// `rows` is a list of flat objects. Numbers are stored as text.
void WriteChart(Database& database, const std::string& id, const json::Value& rows);

// groups.cpp
void AddGroupRoutes(Routes& routes);
// Does nothing when the group exists.
void AddGroup(Database& database, const std::string& name);

// play_log.cpp
void AddPlayLogRoutes(Routes& routes);
// Forgets what accounts logged before yesterday, which no longer bounds anything.
void DeleteOldLogDays(Database& database, UnixMillis now);

// coupons.cpp
void AddCouponRoutes(Routes& routes);
// Players may type a code in either case.
std::string CanonicalCouponCode(std::string code);

// mail.cpp
void AddMailRoutes(Routes& routes);

// announcements.cpp
void AddAnnouncementRoutes(Routes& routes);

// chat.cpp
void AddChatRoutes(Routes& routes);
void DeleteOldChatLines(Database& database, UnixMillis now);
// The latest reports, newest first, each a flat object.
std::vector<json::Value> ChatReports(Database& database, int limit);

// guilds.cpp
void AddGuildRoutes(Routes& routes);
// The id of the account's guild; nothing for an account without one.
std::optional<std::string> GuildOf(Database& database, AccountId account);
// The name of the account's guild; nothing for an account without one.
std::optional<std::string> GuildNameOf(Database& database, AccountId account);
// Takes every guild off the league and war boards. Returns how many guilds were on either.
int EndGuildSeason(Database& database, UnixMillis now);

// assets.cpp
void AddAssetRoutes(Routes& routes);
bool HasAssets(Database& database, const std::string& label);
// Makes the files of `folder` the label's assets, each named as its file without the extension. Returns their
// number.
int PublishAssets(Database& database, const std::string& label, const std::string& folder);

}  // namespace server
