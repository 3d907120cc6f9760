/*
 * Keeps two text maps in one SQLite file. open() checks the file, creates the tables and loads
 * them into the caller's maps; write() then stores rows of both in one transaction, and
 * clearJournal() empties the second table. Results pass through check(), which records the code
 * and message of a failure, and open() tells damage from other trouble by that code. The other
 * calls need a connection, so open() has to return Ready first.
 */
#include "engine/storage/store_database.h"

#include <sqlite3.h>

namespace engine {
namespace {

// IF NOT EXISTS lets the same script serve a new file and an existing one.
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS journal (name TEXT PRIMARY KEY, content TEXT NOT NULL) WITHOUT ROWID;
)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// On bad SQL the statement stays null; the callers test for that and fetch the error code from the
// connection.
Statement prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

// SQLite gives a null pointer for an empty blob, hence the test. Taking the byte count keeps zero
// bytes inside the text.
std::string readColumn(const Statement& statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

// SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so the text must outlive the
// step. The map strings in insert() do.
int bindText(const Statement& statement, int parameter, const std::string& text) {
    return sqlite3_bind_text64(statement.get(), parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void StoreDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

StoreDatabase::Status StoreDatabase::open(const std::filesystem::path& path, TextMap& values, TextMap& journal) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(path.c_str(), &connection);
    // SQLite hands back a connection even when opening fails, so it is owned before the result is
    // looked at.
    connection_.reset(connection);
    // SQLite may fall back to opening a write-protected file read-only without an error, so that
    // case is turned into one.
    if (!check(opened) || !check(sqlite3_db_readonly(connection, "main") ? SQLITE_READONLY : SQLITE_OK)) {
        return Status::Unusable;
    }

    // Closing would normally move the write-ahead log into the main file. That stays off until
    // everything has loaded, so a file that fails is not altered by the close.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (isIntact() && execute(kSetUp) && select("SELECT key, value FROM entries", values) &&
        select("SELECT name, content FROM journal", journal)) {
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return Status::Ready;
    }
    // The maps may be partly filled when a later row or table fails, so both are emptied.
    connection_.reset();
    values.clear();
    journal.clear();
    // SQLITE_ERROR is what our fixed statements get from a file with other tables in it.
    const bool damaged = errorCode_ == SQLITE_CORRUPT || errorCode_ == SQLITE_NOTADB || errorCode_ == SQLITE_ERROR;
    // Other codes, such as SQLITE_BUSY for a locked file, say nothing against the content and give
    // Unusable.
    return damaged ? Status::Damaged : Status::Unusable;
}

bool StoreDatabase::write(const TextMap& values, const TextMap& journal) {
    // Waiting for the disk is needed only where a file is about to be replaced: after a power cut, the file must not
    // be ahead of the values.
    if (execute(journal.empty() ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL") &&
        execute("BEGIN IMMEDIATE") && insert("REPLACE INTO entries VALUES (?, ?)", values) &&
        insert("REPLACE INTO journal VALUES (?, ?)", journal) && execute("COMMIT")) {
        return true;
    }
    // This bypasses check() so that error_ keeps the cause of the failure.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// With NORMAL in WAL mode a power cut may undo the delete; the rows then turn up again at the next
// open().
bool StoreDatabase::clearJournal() {
    return execute("PRAGMA synchronous = NORMAL; DELETE FROM journal");
}

bool StoreDatabase::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_DONE) return true;
    errorCode_ = result;
    error_ = sqlite3_errstr(result);
    return false;
}

bool StoreDatabase::execute(const char* sql) {
    return check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

bool StoreDatabase::select(const char* sql, TextMap& rows) {
    const Statement statement = prepare(connection_.get(), sql);
    if (!statement) return check(sqlite3_errcode(connection_.get()));
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        rows[readColumn(statement, 0)] = readColumn(statement, 1);
    }
    return check(result);
}

// One prepared statement serves all rows, and it must be reset before it can be bound again. An
// empty map succeeds without a step.
bool StoreDatabase::insert(const char* sql, const TextMap& rows) {
    const Statement statement = prepare(connection_.get(), sql);
    if (!statement) return check(sqlite3_errcode(connection_.get()));
    for (const auto& [key, value] : rows) {
        sqlite3_reset(statement.get());
        if (!check(bindText(statement, 1, key)) || !check(bindText(statement, 2, value))) return false;
        if (!check(sqlite3_step(statement.get()))) return false;
    }
    return true;
}

bool StoreDatabase::isIntact() {
    TextMap findings;
    if (!select("SELECT integrity_check, '' FROM pragma_integrity_check", findings)) return false;
    // A wrong version in the header passes that check, but makes the file read-only once it has been read.
    return check(findings.contains("ok") && !sqlite3_db_readonly(connection_.get(), "main") ? SQLITE_OK
                                                                                            : SQLITE_CORRUPT);
}

}  // namespace engine
