#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/cell.h"
#include "platform/json/value.h"

namespace backend {

namespace status {
inline constexpr int kOk = 200;
inline constexpr int kCreated = 201;
inline constexpr int kNoContent = 204;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kTimedOut = 408;
inline constexpr int kConflict = 409;
inline constexpr int kPreconditionFailed = 412;
inline constexpr int kTooLarge = 413;
inline constexpr int kPreconditionRequired = 428;
inline constexpr int kTooManyRequests = 429;
inline constexpr int kServerError = 500;
inline constexpr int kUnavailable = 503;
}  // namespace status

// The messages by which callers tell two refusals from the others of the same status.
inline constexpr std::string_view kBadRefreshToken = "bad refreshToken";
inline constexpr std::string_view kBlockedUser = "Forbidden blocked user";

// The service's answer to one call. The function that makes a call says what its reply's body holds.
struct Reply {
  int status = status::kOk;
  json::Value body = json::Object();
  std::string message = "Success";
  // A short name of the failure; for a blocked account, the reason that the operator gave.
  std::string errorCode;

  static Reply Failure(int status, std::string_view message);

  bool IsSuccess() const { return status >= 200 && status < 300; }
  // The status as text: "200", "408".
  std::string StatusCode() const { return std::to_string(status); }
  bool MessageContains(std::string_view text) const { return message.find(text) != std::string::npos; }

  // The rows of a table read, each a map cell of its columns. Throws for a body without "rows".
  std::vector<Cell> Rows() const;
  // For the console. It holds no secret.
  std::string ToString() const;
};

}  // namespace backend
