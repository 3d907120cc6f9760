#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

using TextMap = std::map<std::string, std::string, std::less<>>;

/// The SQLite file behind the key-value store: the values, and a journal of files that are still to be replaced.
class StoreDatabase {
public:
    enum class Status { Ready, Damaged, Unusable };

    /// Opens or creates the file and reads all of it. A damaged file is left as it was found.
    Status open(const std::filesystem::path& path, TextMap& values, TextMap& journal);
    /// One transaction.
    bool write(const TextMap& values, const TextMap& journal);
    bool clearJournal();

    /// Why the last operation failed.
    const std::string& getError() const { return error_; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    bool check(int result);
    bool execute(const char* sql);
    bool select(const char* sql, TextMap& rows);
    bool insert(const char* sql, const TextMap& rows);
    bool isIntact();

    std::unique_ptr<sqlite3, Closer> connection_;
    std::string error_;
    int errorCode_ = 0;
};

}  // namespace engine
