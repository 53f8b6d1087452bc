/*
 * Lists the server groups, tells an account which one it is in and moves it to another, by the
 * group_id column of its account row; AddGroup creates the groups outside these calls.
 */
#include "platform/backend/crypto.h"
#include "server/areas/areas.h"

namespace server {
namespace {

constexpr std::size_t kGroupIdBytes = 16;

json::Value Describe(const Database::Row& group) {
  return json::Object({{"groupName", group[0]}, {"groupId", group[1]}});
}

Reply GroupList(Call& call) {
  json::Value groups = json::Array();
  for (const Database::Row& group : call.database.Query("SELECT name, id FROM server_groups ORDER BY name")) {
    groups.Append(Describe(group));
  }
  return Ok(json::Object({{"groups", groups}}));
}

Reply OwnGroup(Call& call) {
  // The inner join gives no row both for an account without a group and for one whose group is not
  // in the table.
  const auto group = call.database.QueryRow(
      "SELECT name, group_id FROM accounts JOIN server_groups ON server_groups.id = group_id WHERE "
      "accounts.id = ?",
      {call.account});
  if (!group) throw Refusal(status::kNotFound, "the account has no group");
  return Ok(Describe(*group));
}

Reply JoinGroup(Call& call) {
  const std::string& id = call.args.Text("groupId");
  // Id and name must both belong to the same group; joining replaces the previous group.
  if (!call.database.QueryRow("SELECT 1 FROM server_groups WHERE id = ? AND name = ?",
                              {id, call.args.Text("groupName")})) {
    throw Refusal(status::kNotFound, "no such group");
  }
  call.database.Execute("UPDATE accounts SET group_id = ? WHERE id = ?", {id, call.account});
  return NoContent();
}

}  // namespace

void AddGroupRoutes(Routes& routes) {
  using enum Route::Access;
  using enum Route::Effect;
  routes[backend::call::kGroupList] = {SignedIn, Reads, GroupList};
  routes[backend::call::kOwnGroup] = {SignedIn, Reads, OwnGroup};
  routes[backend::call::kJoinGroup] = {SignedIn, Writes, JoinGroup};
}

void AddGroup(Database& database, const std::string& name) {
  // Each call draws a new id, and an insert that meets a conflict changes nothing.
  database.Execute("INSERT INTO server_groups VALUES (?, ?) ON CONFLICT DO NOTHING",
                   {backend::RandomHex(kGroupIdBytes), name});
}

}  // namespace server
