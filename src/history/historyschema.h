#pragma once

struct sqlite3;

// The store's tables, built by numbered steps; PRAGMA user_version holds the last step applied.
namespace HistorySchema {

// Marks the file as this store's (PRAGMA application_id), so a foreign SQLite file is told apart.
inline constexpr int applicationID = 0x76786c6f;

int latestVersion();

// Applies the steps after the file's version up to `target` in one immediate transaction,
// re-reading the version inside it, so two processes opening a new file at once build it once.
// False when a statement failed (nothing of the steps is then kept) or the file is newer.
bool migrate(sqlite3* database, int target);

} // namespace HistorySchema
