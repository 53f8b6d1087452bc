#pragma once

namespace server {

class Database;

// Brings the schema up to date, inside the caller's exclusive transaction. Refuses a database that a newer
// server has changed.
void Migrate(Database& database);

// Counts the entries of every board anew, into the tree that ranks them. The migrations do it once; a test
// that fills a board by hand does it too.
inline constexpr char kRecountBoards[] = R"(
    DELETE FROM board_counts;
    WITH RECURSIVE levels(level) AS (SELECT 0 UNION ALL SELECT level + 1 FROM levels WHERE level < 7)
    INSERT INTO board_counts
    SELECT board_id, level, sort_key & -(CAST(1 AS BIGINT) << (56 - 8 * level)), 0, COUNT(*)
    FROM board_entries, levels GROUP BY 1, 2, 3;
    WITH RECURSIVE levels(level) AS (SELECT 8 UNION ALL SELECT level + 1 FROM levels WHERE level < 13)
    INSERT INTO board_counts
    SELECT board_id, level, sort_key, reached_at & -(CAST(1 AS BIGINT) << (104 - 8 * level)), COUNT(*)
    FROM board_entries, levels GROUP BY 1, 2, 3, 4;
    )";

// Keys the names stored before names had keys that ignore compatibility forms. Of old names that now share a
// key, the one that had it already, or else the oldest, takes it; the others keep their names but hold a key
// that no name has (no key, for a nickname), so that they go on working and nobody new can claim the name.
void KeyNames(Database& database);
// Counts the bytes of each account's rows anew.
void CountStoredBytes(Database& database);

}  // namespace server
