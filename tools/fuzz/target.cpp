/*
 * Records the bad data of a case and reads good samples. Case::note prints a short, printable form
 * to stderr and appends the data in full to a file in the case's folder.
 */
#include "tools/fuzz/target.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/storage/files.h"
#include "hosts/desktop/os.h"

namespace tresk::fuzz {

void Case::note(std::string_view name, std::string_view data) const {
    constexpr std::size_t kShownLength = 200;
    std::string shown(data.substr(0, kShownLength));
    std::ranges::replace_if(
        shown, [](char byte) { return byte < ' ' || byte > '~'; }, '?');
    fmt::print(stderr, "{} ({} bytes): {}\n", name, data.size(), shown);
    std::filesystem::create_directories(folder / "input");
    // filename() keeps a name such as "../outside" within the input folder, and appending gathers
    // notes that share a name, such as the requests.
    std::ofstream(folder / "input" / std::filesystem::path(name).filename(), std::ios::app) << data << '\n';
}

std::string readSample(const std::filesystem::path& path) {
    const std::optional<std::string> content = readWholeFile(os::findResourceDir() / path);
    if (!content) throw std::runtime_error("cannot read " + path.string());
    return *content;
}

}  // namespace tresk::fuzz
