/*
 * Answers the calls about the application and the server from rows of the settings table and the
 * call's own clock. The routes are open to anyone and only read. ReadSetting and WriteSetting are
 * shared outside this code, while the handlers are reached through the routes.
 */
#include "platform/backend/crypto.h"
#include "server/areas/areas.h"

namespace server {
namespace {

Reply Initialize(Call& call) {
  // The settings hold a hash of the signature key, so the key that is sent is hashed before it is
  // compared.
  const bool known = call.args.Text("appId") == ReadSetting(call.database, setting::kAppId) &&
                     backend::Sha256Hex(call.args.Text("signatureKey")) ==
                         ReadSetting(call.database, setting::kSignatureKeyHash);
  if (!known) throw Refusal(status::kUnauthorized, "unknown application");
  return NoContent();
}

Reply ServerStatus(Call& call) {
  return Ok(json::Object({{"serverStatus", std::stoi(ReadSetting(call.database, setting::kStatus))}}));
}

Reply ServerTime(Call& call) { return Ok(json::Object({{"utcTime", backend::ToIsoTime(call.now)}})); }

Reply LatestVersion(Call& call) {
  return Ok(json::Object({{"version", ReadSetting(call.database, setting::kVersion)},
                          {"type", ReadSetting(call.database, setting::kVersionType)}}));
}

}  // namespace

void AddStatusRoutes(Routes& routes) {
  using enum Route::Access;
  using enum Route::Effect;
  routes[backend::call::kInitialize] = {Anyone, Reads, Initialize};
  routes[backend::call::kServerStatus] = {Anyone, Reads, ServerStatus};
  routes[backend::call::kServerTime] = {Anyone, Reads, ServerTime};
  routes[backend::call::kLatestVersion] = {Anyone, Reads, LatestVersion};
}

// A missing row and a stored NULL give the same result, so a caller cannot tell them apart.
std::string ReadSetting(Database& database, const char* name) {
  const json::Value value = database.QueryValue("SELECT value FROM settings WHERE name = ?", {name});
  return value.IsNull() ? "" : value.AsText();
}

void WriteSetting(Database& database, const char* name, const std::string& value) {
  // Writing a name again replaces its value; ON CONFLICT needs name to be unique in the table.
  database.Execute(
      "INSERT INTO settings VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value",
      {name, value});
}

}  // namespace server
