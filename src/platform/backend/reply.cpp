/*
 * Builds failed replies and turns replies into table rows or console text. The status decides the
 * form: a failure gets its short name from the code alone, and the console text shows a body only
 * for a success.
 */
#include "platform/backend/reply.h"

#include <fmt/core.h>

namespace backend {
namespace {

const char* ErrorCodeOf(int code) {
  switch (code) {
    case status::kBadRequest:
      return "BadRequest";
    case status::kUnauthorized:
      return "Unauthorized";
    case status::kForbidden:
      return "Forbidden";
    case status::kNotFound:
      return "NotFound";
    case status::kTimedOut:
      return "TimedOut";
    case status::kConflict:
      return "Conflict";
    case status::kTooLarge:
      return "TooLarge";
    case status::kTooManyRequests:
      return "TooManyRequests";
    case status::kUnavailable:
      return "Unavailable";
    // Also takes the statuses that have no case above, such as 412 and 428.
    default:
      return "ServerError";
  }
}

}  // namespace

Reply Reply::Failure(int status, std::string_view message) {
  // The body keeps its default, an empty object, so asking such a reply for rows throws.
  return {.status = status, .message = std::string(message), .errorCode = ErrorCodeOf(status)};
}

std::vector<Cell> Reply::Rows() const {
  std::vector<Cell> rows;
  for (const json::Value& row : body["rows"].items()) rows.push_back(Cell::ReadRow(row));
  return rows;
}

std::string Reply::ToString() const {
  if (!IsSuccess())
    return fmt::format("statusCode : {}\nerrorCode : {}\nmessage : {}", status, errorCode, message);
  json::Value shown = body;
  // Masked before the dump, so the value under this name does not reach the console through this
  // text.
  if (shown.Has("authorize")) shown.Set("authorize", "(hidden)");
  return fmt::format("statusCode : {}\nmessage : {}\nreturnValue : {}", status, message, shown.Dump());
}

}  // namespace backend
