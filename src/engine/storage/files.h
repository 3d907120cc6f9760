#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The packaged resources and the writable folder.
class Files {
public:
    Files(std::filesystem::path resourceDir, std::filesystem::path dataDir);

    /// A folder of the resources that is searched after those added before it.
    void addSearchPath(const std::string& folder);
    /// Where a resource is. A name that is absolute or holds ".." names nothing, whatever is there.
    std::optional<std::filesystem::path> locate(std::string_view name) const;
    bool exists(std::string_view name) const { return locate(name).has_value(); }
    /// Nothing, and no report, when there is no such resource.
    std::optional<std::string> read(std::string_view name) const;
    /// read() for a resource that ought to exist: its absence is reported.
    std::optional<std::string> require(std::string_view name) const;

    const std::filesystem::path& getWritablePath() const { return dataDir_; }

private:
    std::vector<std::filesystem::path> searchPaths_;
    std::filesystem::path dataDir_;
};

Files& files();

/// Whether the name, put after a folder, stays inside that folder.
bool isContainedName(std::string_view name);
std::optional<std::string> readWholeFile(const std::filesystem::path& path);
/// Writes beside the file and renames, so that a failure leaves the earlier content. Creates missing folders.
bool replaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
