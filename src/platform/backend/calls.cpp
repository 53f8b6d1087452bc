/*
 * Turns typed parameters into requests, each a call name with a JSON object of arguments, and
 * reads a few replies back. Nothing here touches the network or checks its input; the caller sends
 * the request and handles refusal. The keys are the contract with the service, so renaming one
 * changes what is sent. Writes that belong together are collected in a Transaction and become a
 * single request through WriteTransaction.
 */
#include "platform/backend/calls.h"

namespace backend {

using json::Object;

Request GetServerStatus() { return {call::kServerStatus}; }
// The number is passed on as text, so callers compare it with strings such as "0".
std::string ServerStatusText(const Reply& reply) {
  return std::to_string(reply.body["serverStatus"].AsInt());
}
Request GetServerTime() { return {call::kServerTime}; }
Request GetLatestVersion() { return {call::kLatestVersion}; }

Request GuestSignIn(std::string_view memo) { return {call::kGuestSignIn, Object({{"memo", memo}})}; }

// The provider travels as the name that NameOf gives, not as the enum's number.
Request FederatedSignIn(std::string_view token, FederationType type, std::string_view memo) {
  return {call::kFederatedSignIn, Object({{"token", token}, {"provider", NameOf(type)}, {"memo", memo}})};
}

Request CustomSignIn(std::string_view id, std::string_view password) {
  return {call::kCustomSignIn, Object({{"id", id}, {"password", password}})};
}

Request CustomSignUp(std::string_view id, std::string_view password) {
  return {call::kCustomSignUp, Object({{"id", id}, {"password", password}})};
}

Request IsAccessTokenAlive() { return {call::kTokenAlive}; }
Request RefreshToken() { return {call::kRefreshToken}; }

// Sends the same token and provider as FederatedSignIn but no memo, under a call of its own.
Request ChangeGuestToFederation(std::string_view token, FederationType type) {
  return {call::kLinkFederation, Object({{"token", token}, {"provider", NameOf(type)}})};
}

Request CheckNicknameDuplication(std::string_view nickname) {
  return {call::kCheckNickname, Object({{"nickname", nickname}})};
}

Request CreateNickname(std::string_view nickname) {
  return {call::kCreateNickname, Object({{"nickname", nickname}})};
}
Request RegisterPushToken(std::string_view token) {
  return {call::kRegisterPushToken, Object({{"token", token}})};
}
Request RemovePushToken() { return {call::kRemovePushToken}; }
Request AuthorizeInquiry() { return {call::kAuthorizeInquiry}; }

// Names no owner, which is the only difference from the request that GetRowsOf builds.
Request GetOwnRows(std::string_view table, int limit) {
  return {call::kRows, Object({{"table", table}, {"limit", limit}})};
}

Request GetRowsOf(std::string_view table, std::string_view ownerId, int limit) {
  return {call::kRows, Object({{"table", table}, {"owner", ownerId}, {"limit", limit}})};
}

// The column and its two bounds travel together in a nested object, apart from the table and the
// limit.
Request GetRowsBetween(std::string_view table, std::string_view column, int low, int high, int limit) {
  return {call::kRows, Object({{"table", table},
                               {"between", Object({{"column", column}, {"low", low}, {"high", high}})},
                               {"limit", limit}})};
}

Request UpdateRow(std::string_view table, std::string_view rowId, std::string_view ownerId,
                  const Params& columns) {
  return {call::kUpdateRow,
          Object({{"table", table}, {"row", rowId}, {"owner", ownerId}, {"columns", columns.values()}})};
}

// Operations are kept in the order in which they were added, each marked by its "op". They stay
// local until WriteTransaction wraps them.
void Transaction::Insert(std::string_view table, const Params& columns) {
  operations_.Append(Object({{"op", "insert"}, {"table", table}, {"columns", columns.values()}}));
}

void Transaction::Update(std::string_view table, std::string_view rowId, std::string_view ownerId,
                         const Params& columns) {
  // Reuses the arguments of the single-row update and adds the mark to the element just appended,
  // so both kinds of update keep the same fields.
  operations_.Append(UpdateRow(table, rowId, ownerId, columns).args).Set("op", "update");
}

// Carries no row id: the rows are picked by table and owner alone.
void Transaction::UpdateWhereOwner(std::string_view table, std::string_view ownerId, const Params& columns) {
  operations_.Append(
      Object({{"op", "updateOwned"}, {"table", table}, {"owner", ownerId}, {"columns", columns.values()}}));
}

void Transaction::Delete(std::string_view table, std::string_view rowId, std::string_view ownerId) {
  operations_.Append(Object({{"op", "delete"}, {"table", table}, {"row", rowId}, {"owner", ownerId}}));
}

Request WriteTransaction(const Transaction& transaction) {
  return {call::kTransaction, Object({{"operations", transaction.operations()}})};
}

// Maps each table to the id of the row inserted there. When two entries name the same table, the
// later one replaces the earlier.
std::map<std::string, std::string> InsertedRowIds(const Reply& reply) {
  std::map<std::string, std::string> ids;
  // front() needs at least one member, so an empty body has to return first.
  if (reply.body.size() == 0) return ids;
  // Takes the body's first member whatever its name is, so the list must come first in the reply.
  for (const json::Value& entry : reply.body.members().front().value.items()) {
    ids[entry["table"].AsText()] = entry["inDate"].AsText();
  }
  return ids;
}

// The reads keep the order of the keys, and no keys give an empty list.
Request ReadRows(const std::vector<RowKey>& keys) {
  json::Value reads = json::Array();
  for (const RowKey& key : keys)
    reads.Append(Object({{"table", key.table}, {"row", key.rowId}, {"owner", key.ownerId}}));
  return {call::kReadRows, Object({{"reads", std::move(reads)}})};
}

Request FindUserByNickname(std::string_view nickname) {
  return {call::kFindUser, Object({{"nickname", nickname}})};
}

Request GetUserInfo(std::string_view accountId) {
  return {call::kUserInfo, Object({{"account", accountId}})};
}

Request GetChart(std::string_view chartId) { return {call::kChart, Object({{"id", chartId}})}; }
Request GetGroupList() { return {call::kGroupList}; }
Request GetOwnGroup() { return {call::kOwnGroup}; }

Request JoinGroup(std::string_view groupId, std::string_view groupName) {
  return {call::kJoinGroup, Object({{"groupId", groupId}, {"groupName", groupName}})};
}

// The caller's values stay in an object of their own, so a value named "title" cannot clash with
// the log's title.
Request InsertLog(std::string_view title, const Params& values) {
  return {call::kInsertLog, Object({{"title", title}, {"values", values.values()}})};
}

Request UseCoupon(std::string_view code) { return {call::kUseCoupon, Object({{"code", code}})}; }

}  // namespace backend
