#pragma once

namespace server {

class Database;

// Brings the schema up to date, inside the caller's exclusive transaction. Refuses a database that a newer
// server has changed.
void Migrate(Database& database);

}  // namespace server
