#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/federation.h"
#include "platform/backend/params.h"
#include "platform/backend/wire.h"

// Every call of the service, as a request to hand to `Client::Call`, `Enqueue` or `Send`. Any call can fail
// with 408 (no answer in time). Those after sign-in can also fail with 401 (dead access token) and with 403
// and `kBlockedUser`.
namespace backend {

// ---- Before sign-in

// Body: "serverStatus", a number: 0 running, 1 offline, 2 maintenance.
Request GetServerStatus();
// "serverStatus" of that reply as text: "0", "1", "2". Throws for a failed reply.
std::string ServerStatusText(const Reply& reply);
// Body: "utcTime", ISO 8601 text.
Request GetServerTime();
// Body: "version" ("1.2.0") and "type" ("1" optional, "2" forced), both text.
Request GetLatestVersion();

// ---- Sign-in. A success gives the client its tokens, `accountId()` and `nickname()`, and signs out any
// other device of the account. 403: the account is blocked, and the error code is the reason.

// With this device's guest id, which is made on first use. 200, or 201 for a new account.
Request GuestSignIn(std::string_view memo);
// 200, or 201 for a new account. 401 for a token that the service cannot verify.
Request FederatedSignIn(std::string_view token, FederationType type, std::string_view memo);
// 200. 401 for an unknown id or a wrong password.
Request CustomSignIn(std::string_view id, std::string_view password);
// 201. 409 for an id that is taken.
Request CustomSignUp(std::string_view id, std::string_view password);

// ---- The account

// Succeeds while the access token is good.
Request IsAccessTokenAlive();
// 401 with `kBadRefreshToken` when the session is over; 400 before any sign-in.
Request RefreshToken();
// 204. 400 when the account is no guest, 409 when that Google or Apple user has an account already.
Request ChangeGuestToFederation(std::string_view token, FederationType type);
// Both: 204; 409 taken; 400 not a valid name. Creating sets the client's `nickname()`.
Request CheckNicknameDuplication(std::string_view nickname);
Request CreateNickname(std::string_view nickname);
// 204. 400 for an empty token.
Request RegisterPushToken(std::string_view token);
Request RemovePushToken();
// Body: "authorize".
Request AuthorizeInquiry();

// ---- Tables. A row has the columns written to it, and the service's own: "inDate" (its id, the time at
// which it was made), "owner_inDate", "updatedAt", "client_date" and "nickname", all "S" cells. Writing those
// has no effect.

// `Reply::Rows()`: the account's `limit` (at most 10) rows that were written last, the latest at the end.
Request GetOwnRows(std::string_view table, int limit);
// The same of any account. 403 unless the table is public.
Request GetRowsOf(std::string_view table, std::string_view ownerId, int limit);
// Rows of a public table of every account whose number in `column` lies from `low` to `high`: at most `limit`
// (10), those written last first. 403 unless the table is public; 400 for a column that is not a plain name.
Request GetRowsBetween(std::string_view table, std::string_view column, int low, int high, int limit);
// Sets the given columns and keeps the others. 204; 403 for another's row; 404 when there is no such row.
Request UpdateRow(std::string_view table, std::string_view rowId, std::string_view ownerId,
                  const Params& columns);

// Up to ten writes that take effect together or not at all.
class Transaction {
 public:
  void Insert(std::string_view table, const Params& columns);
  void Update(std::string_view table, std::string_view rowId, std::string_view ownerId,
              const Params& columns);
  // Updates the rows of the table whose "owner_inDate" is `ownerId`; 404 when there is none.
  void UpdateWhereOwner(std::string_view table, std::string_view ownerId, const Params& columns);
  void Delete(std::string_view table, std::string_view rowId, std::string_view ownerId);

  int size() const { return operations_.size(); }
  bool empty() const { return size() == 0; }
  const json::Value& operations() const { return operations_; }

 private:
  json::Value operations_ = json::Array();
};

// 204 without inserts. With them 200, and the body's first member lists {"table", "inDate"} for each.
// Refusals as for `UpdateRow`.
Request WriteTransaction(const Transaction& transaction);
// Table -> id of the new row, from that reply.
std::map<std::string, std::string> InsertedRowIds(const Reply& reply);

// One row of a table, by its id and its owner's.
struct RowKey {
  std::string table, rowId, ownerId;
};
// Up to ten rows, which may be other accounts' when their table is public; 403 when one is not. Body:
// "Responses", one typed row for each key in order, an empty one where the row does not exist.
Request ReadRows(const std::vector<RowKey>& keys);

// ---- Other players

// Always 200. Body: "rows", a list of {"inDate", "nickname"} with the account of that nickname or none; and
// "row", that account, when there is one.
Request FindUserByNickname(std::string_view nickname);
// Body: "row", with "inDate", "nickname" and "guildName" (null without a guild). 404 for an unknown account.
Request GetUserInfo(std::string_view accountId);

// ---- The rest

// Body: "rows", a list of objects whose members are plain texts. 404 for an unknown chart.
Request GetChart(std::string_view chartId);
// Body: "groups", a list of {"groupName", "groupId"}.
Request GetGroupList();
// Body: "groupName", "groupId". 404 when the account has no group.
Request GetOwnGroup();
// 204. 404 when no group has this id and name.
Request JoinGroup(std::string_view groupId, std::string_view groupName);
// 204.
Request InsertLog(std::string_view title, const Params& values);
// Body: "itemObject", a list of {"item": {"ItemCode": number}, "itemCount": number}. 404 for a code that is
// unknown, expired, used up, or used by this account before.
Request UseCoupon(std::string_view code);

}  // namespace backend
