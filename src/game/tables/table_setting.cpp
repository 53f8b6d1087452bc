/*
 * Looks up one field of one table in the "tables" settings, which are read when the TableSettings
 * object is constructed.
 */
#include "game/tables/table_setting.h"

#include "platform/content/content.h"
#include "platform/engine/app.h"

namespace game {
namespace {

struct TableSettings {
  json::Value tables = content::Settings("tables");
};

}  // namespace

std::string TableSetting(std::string_view table, std::string_view field) {
  return engine::Use<TableSettings>().tables[table][field].AsText();
}

}  // namespace game
