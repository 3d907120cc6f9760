/*
 * Keeps all values in memory and writes changes to a database on commit(). Setters change the map
 * at once and note the change; files wait in `pendingFiles` and are readable from there. A commit
 * writes changed values and files to the database, then the files to the data folder, then clears
 * the journal. open() holds a lock on the folder, loads what was stored and finishes files left in
 * the journal. A store made without open() has no database and lives in memory only.
 */
#include "engine/storage/key_value_store.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "engine/storage/file_descriptor.h"
#include "engine/storage/files.h"
#include "engine/storage/store_database.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDatabaseName = "store.db";
constexpr std::string_view kLockName = "store.lock";

template <class Number>
Number parseOr(const std::optional<std::string>& text, Number fallback) {
    if (text) std::from_chars(text->data(), text->data() + text->size(), fallback);
    return fallback;
}

/// Renames the database and its side files to the first free name.
std::optional<fs::path> setAside(const fs::path& database) {
    std::error_code error;
    std::string target;
    for (int number = 1; target.empty() || fs::exists(target, error); ++number) {
        target = fmt::format("{}.damaged-{}", database.string(), number);
    }
    // The side files move along under matching names, so that none of them is left beside the new
    // database. The database itself goes last: if a side file cannot be moved, it still stands
    // under its own name.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const std::string source = database.string() + suffix;
        if (fs::exists(source, error)) fs::rename(source, target + suffix, error);
        if (error) return std::nullopt;
    }
    return target;
}

}  // namespace

struct KeyValueStore::State {
    /// What went wrong, if anything did.
    std::optional<std::string> writeOut();

    TextMap values;
    // What was set since the last successful write to the database.
    TextMap changedValues;
    /// Files whose content is not yet in the data folder, and those among them that are not yet in the journal.
    TextMap pendingFiles;
    TextMap changedFiles;

    fs::path dataDir;
    // Declared before the database, so it is destroyed after it: the folder stays locked until the
    // database is gone.
    std::optional<FileDescriptor> lock;
    std::optional<StoreDatabase> database;
    std::function<void(const std::string&)> errorHandler;
    // Whether the last commit failed, so that commit() reports only the first of a row of
    // failures.
    bool failing = false;
};

// Needs an open database. Returns nothing on success. After a failure, whatever was not written
// stays in its map, so the next commit tries it again.
std::optional<std::string> KeyValueStore::State::writeOut() {
    if (!changedValues.empty() || !changedFiles.empty()) {
        // The files go into the journal before any of them is replaced, so a run that is killed in
        // between can be completed by open().
        if (!database->write(changedValues, changedFiles)) return database->getError();
        changedValues.clear();
        changedFiles.clear();
    }
    if (pendingFiles.empty()) return std::nullopt;

    // Each file that is written leaves the map; one failure does not hold up the others.
    std::erase_if(pendingFiles, [&](const auto& file) { return replaceFile(dataDir / file.first, file.second); });
    if (!pendingFiles.empty()) return fmt::format("cannot write {}", pendingFiles.begin()->first);
    // A journal that stays is harmless: it holds what the files hold.
    database->clearJournal();
    return std::nullopt;
}

KeyValueStore::Opened KeyValueStore::open(const fs::path& dataDir) {
    const auto unwritable = [&](std::string_view reason) {
        return Opened{.error = fmt::format("cannot write to the data folder {}: {}", dataDir.string(), reason)};
    };
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) return unwritable(error.message());
    if (::access(dataDir.c_str(), W_OK) != 0) return unwritable(std::strerror(errno));

    auto state = std::make_unique<State>();
    state->dataDir = dataDir;
    if (!state->lock.emplace(dataDir / kLockName, O_RDWR | O_CREAT)) return unwritable(std::strerror(errno));
    // The system drops this lock when the descriptor closes, even if the process is killed, so a
    // lock file that is left over does not block the next start.
    if (::flock(state->lock->get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) return unwritable(std::strerror(errno));
        return {.error = fmt::format("another copy is already running on the data folder {}", dataDir.string())};
    }

    Opened opened;
    const fs::path path = dataDir / kDatabaseName;
    StoreDatabase& database = state->database.emplace();
    auto status = database.open(path, state->values, state->pendingFiles);
    if (status == StoreDatabase::Status::Damaged) opened.setAside = setAside(path);
    // Tries once more, with a fresh database, only if the damaged one could be moved away.
    // Otherwise the status stays and opening fails.
    if (opened.setAside) status = database.open(path, state->values, state->pendingFiles);
    if (status != StoreDatabase::Status::Ready) return unwritable(database.getError());

    // Names from the journal follow the same rule as those given to writeFile(), since they too
    // are joined to the data folder.
    std::erase_if(state->pendingFiles, [](const auto& file) { return !isContainedName(file.first); });
    // Finishes what a killed run left in the journal; a failure here comes up again at the first commit.
    state->writeOut();
    opened.store = std::make_unique<KeyValueStore>();
    // Replaces the empty state that the constructor made.
    opened.store->state_ = std::move(state);
    return opened;
}

KeyValueStore::KeyValueStore() : state_(std::make_unique<State>()) {}

KeyValueStore::~KeyValueStore() {
    // The last commit must not call the handler, since what it refers to may already be gone.
    state_->errorHandler = nullptr;
    commit();
}

std::optional<std::string> KeyValueStore::find(std::string_view key) const {
    const auto found = state_->values.find(key);
    if (found == state_->values.end()) return std::nullopt;
    return found->second;
}

const TextMap& KeyValueStore::getAll() const {
    return state_->values;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    const auto text = find(key);
    // Missing text and anything other than "true" or "false" give the fallback.
    return text == "true" || (text != "false" && fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return parseOr(find(key), fallback);
}

double KeyValueStore::getDouble(std::string_view key, double fallback) const {
    return parseOr(find(key), fallback);
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    return find(key).value_or(std::string(fallback));
}

void KeyValueStore::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void KeyValueStore::setInt(std::string_view key, int value) {
    setString(key, fmt::to_string(value));
}

void KeyValueStore::setDouble(std::string_view key, double value) {
    setString(key, fmt::to_string(value));
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    // An unchanged value causes no write. A missing key never equals a value, so a new empty
    // string is still stored.
    if (find(key) == value) return;
    state_->values[std::string(key)] = value;
    if (state_->database) state_->changedValues[std::string(key)] = value;
}

void KeyValueStore::writeFile(std::string_view name, std::string_view content) {
    // The comparison covers pending content and, with a database, the file on disk, so equal
    // content costs a read but no write. A name that leads out of the folder is ignored without a
    // report.
    if (!isContainedName(name) || readFile(name) == content) return;
    state_->pendingFiles[std::string(name)] = content;
    if (state_->database) state_->changedFiles[std::string(name)] = content;
}

std::optional<std::string> KeyValueStore::readFile(std::string_view name) const {
    // Pending content comes first because the file on disk is still the older one.
    if (const auto found = state_->pendingFiles.find(name); found != state_->pendingFiles.end()) return found->second;
    if (!state_->database || !isContainedName(name)) return std::nullopt;
    return readWholeFile(state_->dataDir / name);
}

bool KeyValueStore::commit() {
    if (!state_->database) return true;
    const auto problem = state_->writeOut();
    const bool wasFailing = std::exchange(state_->failing, problem.has_value());
    // Called when commits start to fail, not for each failure: after fail, fail, success, fail it
    // has run twice.
    if (problem && !wasFailing && state_->errorHandler) state_->errorHandler(*problem);
    return !problem;
}

void KeyValueStore::setErrorHandler(std::function<void(const std::string&)> handler) {
    state_->errorHandler = std::move(handler);
}

}  // namespace engine
