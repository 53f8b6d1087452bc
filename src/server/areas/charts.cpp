/*
 * Stores charts as JSON text, one database row per id, and serves them to signed-in callers:
 * WriteChart saves or replaces a chart, ReadChart parses it back, and the route turns a missing
 * one into a not-found refusal.
 */
#include "server/areas/areas.h"

namespace server {
namespace {

Reply Chart(Call& call) {
  std::optional<json::Value> rows = ReadChart(call.database, call.args.Text("id"));
  if (!rows) throw Refusal(status::kNotFound, "no such chart");
  return Ok(json::Object({{"rows", std::move(*rows)}}));
}

}  // namespace

void AddChartRoutes(Routes& routes) {
  routes[backend::call::kChart] = {Route::Access::SignedIn, Route::Effect::Reads, Chart};
}

std::optional<json::Value> ReadChart(Database& database, const std::string& id) {
  const json::Value content = database.QueryValue("SELECT content FROM charts WHERE id = ?", {id});
  return content.IsNull() ? std::nullopt : std::optional(json::Parse(content.AsText()));
}

void WriteChart(Database& database, const std::string& id, const json::Value& rows) {
  json::Value chart = json::Array();
  for (const json::Value& row : rows.items()) {
    json::Value& texts = chart.Append(json::Object());
    // Numbers are saved as their JSON text, so 5 becomes "5" and a reader finds text in each cell.
    for (const auto& [name, value] : row.members())
      texts.AddNew(name, value.IsNumber() ? value.Dump() : value.AsText());
  }
  database.Execute(
      "INSERT INTO charts VALUES (?, ?) ON CONFLICT (id) DO UPDATE SET content = excluded.content",
      {id, chart.Dump()});
}

}  // namespace server
