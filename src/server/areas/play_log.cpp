#include "server/areas/areas.h"

namespace server {
namespace {

constexpr std::size_t kMaxEntryBytes = 64 << 10;

Reply InsertLog(Call& call) {
  const std::string values = call.args.Object("values").Dump();
  if (values.size() > kMaxEntryBytes) throw Refusal(status::kTooLarge, "the entry is too large");
  call.database.Execute("INSERT INTO play_log (account_id, logged_at, title, content) VALUES (?, ?, ?, ?)",
                        {call.account, call.now, call.args.Text("title"), values});
  return NoContent();
}

}  // namespace

void AddPlayLogRoutes(Routes& routes) {
  routes[backend::call::kInsertLog] = {Route::Access::SignedIn, Route::Effect::Writes, InsertLog};
}

}  // namespace server
