#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The saved state. Reads come from memory; the writes of a frame reach the disk together or not at all.
/// Every value is kept as text: "true" or "false", a number in decimal, or the string itself.
class KeyValueStore {
public:
    struct Opened {
        /// Null when the folder cannot be written or another process has it; `error` is then one line on why.
        std::unique_ptr<KeyValueStore> store;
        std::string error;
        /// Where a damaged store was put before a fresh one was begun.
        std::optional<std::filesystem::path> setAside;
    };

    /// Opens the store of a data folder, creating both when needed, and keeps other processes out of it.
    static Opened open(const std::filesystem::path& dataDir);
    /// A store in memory alone, files included.
    KeyValueStore();
    /// Commits.
    ~KeyValueStore();

    std::optional<std::string> find(std::string_view key) const;
    const std::map<std::string, std::string, std::less<>>& getAll() const;
    bool getBool(std::string_view key, bool fallback) const;
    int getInt(std::string_view key, int fallback) const;
    double getDouble(std::string_view key, double fallback) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);

    /// A file of the data folder that belongs to the saved state. Its new content commits with the frame's other
    /// writes and then replaces the file, so a reward and the note that it was claimed cannot come apart.
    void writeFile(std::string_view name, std::string_view content);
    std::optional<std::string> readFile(std::string_view name) const;

    /// Touches no disk when nothing changed. After a failure the changes stay pending for a later commit.
    bool commit();
    /// Told once for each spell of failing commits.
    void setErrorHandler(std::function<void(const std::string&)> handler);

private:
    struct State;
    std::unique_ptr<State> state_;
};

KeyValueStore& store();

}  // namespace engine
