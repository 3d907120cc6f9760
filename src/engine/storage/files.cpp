/*
 * Finds resources by name in an ordered list of folders, and reads and replaces whole files.
 * Lookups go through locate(), which refuses names that lead out of the folders and takes the
 * first match. Replacing a file goes through a synced draft and a rename, so the old content stays
 * until the new is complete.
 */
#include "engine/storage/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "engine/platform/diagnostics.h"
#include "engine/storage/file_descriptor.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool writeAndSync(const fs::path& path, std::string_view content) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) return false;
    // One write may take only part of the content, so the loop drops what was written and goes on.
    // An interrupted call is tried again.
    while (!content.empty()) {
        const ssize_t written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0;
}

}  // namespace

// Until the game is installed, the resources that the build provides (the font faces) lie in the build folder.
Files::Files(fs::path resourceDir, fs::path dataDir)
    : searchPaths_{std::move(resourceDir), TRESK_BUILT_RESOURCE_DIR}, dataDir_(std::move(dataDir)) {}

void Files::addSearchPath(const std::string& folder) {
    // The folder is taken relative to the resource folder, which the constructor puts first.
    searchPaths_.push_back(searchPaths_.front() / folder);
}

std::optional<fs::path> Files::locate(std::string_view name) const {
    if (!isContainedName(name)) return std::nullopt;
    for (const fs::path& folder : searchPaths_) {
        // With an error code, a folder that cannot be looked into counts as no match instead of
        // throwing.
        std::error_code error;
        if (fs::path path = folder / name; fs::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = locate(name);
    return path ? readWholeFile(*path) : std::nullopt;
}

std::optional<std::string> Files::require(std::string_view name) const {
    auto content = read(name);
    if (!content) diagnostics::reportMissing("file", name);
    return content;
}

bool isContainedName(std::string_view name) {
    constexpr auto kNowhere = std::string_view::npos;
    // An absolute name would replace the folder it is joined to, and a NUL would cut the path
    // short in system calls. Any ".." is refused, even within a name such as "a..b".
    return !name.empty() && name.front() != '/' && name.find("..") == kNowhere && name.find('\0') == kNowhere;
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    constexpr std::size_t kLeastRoom = 4096;
    const FileDescriptor file(path, O_RDONLY);
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0) return std::nullopt;

    // The reported size is only a first guess. A file of 10,000 bytes gets room for 14,096, so one
    // read can fetch it and the next finds the end.
    std::string content(static_cast<std::size_t>(status.st_size) + kLeastRoom, '\0');
    for (std::size_t size = 0;;) {
        const ssize_t count = ::read(file.get(), content.data() + size, content.size() - size);
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count == 0) {
            content.resize(size);
            return content;
        }
        size += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        // A full buffer must grow before the next read: asking for zero bytes returns 0, which
        // would pass for the end of the file.
        if (size == content.size()) content.resize(2 * size);
    }
}

bool replaceFile(const fs::path& path, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const fs::path draft = fs::path(path) += ".new";
    if (!writeAndSync(draft, content) || ::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself durable. A failure here is not reported, as the
    // new content is already in place.
    if (const FileDescriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY); folder) ::fsync(folder.get());
    return true;
}

}  // namespace engine
