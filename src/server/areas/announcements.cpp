#include "platform/backend/cell.h"
#include "server/areas/areas.h"

namespace server {
namespace {

constexpr int kMaxListed = 100;

// The newest, oldest first among them, so that a game that reads them in turn ends with the latest word on
// each title. Typed cells: the game reads every column as text.
Reply ListAnnouncements(Call& call) {
  const int limit = call.args.Int("limit", 1, kMaxListed);
  json::Value rows = json::Array();
  for (const Database::Row& announcement : call.database.Query(
           "SELECT * FROM (SELECT id, title, content, start_date, end_date, is_public FROM announcements "
           "ORDER BY id DESC LIMIT ?) AS newest ORDER BY id",
           {limit})) {
    rows.Append(
        backend::Cell::WriteRow(json::Object({{"inDate", backend::ToIsoTime(announcement.at(0).AsLong())},
                                              {"title", announcement.at(1).AsText()},
                                              {"content", announcement.at(2).AsText()},
                                              {"startDate", announcement.at(3).AsText()},
                                              {"endDate", announcement.at(4).AsText()},
                                              {"isPublic", announcement.at(5).AsLong() ? "y" : "n"}})));
  }
  return Ok(json::Object({{"rows", std::move(rows)}}));
}

}  // namespace

void AddAnnouncementRoutes(Routes& routes) {
  routes[backend::call::kAnnouncementList] = {Route::Access::SignedIn, Route::Effect::Reads,
                                              ListAnnouncements};
}

}  // namespace server
