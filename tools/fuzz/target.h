#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "bridge/prelude.h"
#include "tools/fuzz/dice.h"

namespace tresk::fuzz {

/// One try with bad data.
struct Case {
    Dice dice;
    /// An empty folder of its own.
    std::filesystem::path folder;

    /// Keeps a piece of the bad data, to be shown should the case fail.
    void note(std::string_view name, std::string_view data) const;
};

/// Runs a case. Whatever the data, it has to return.
using Target = std::function<void(Case&)>;

Target makeRemoteTarget();
Target makeStoreTarget();
Target makeRequestTarget();
Target makeFileTarget();

/// A file by its path from the resources. Throws when it cannot be read.
std::string readSample(const std::filesystem::path& path);

}  // namespace tresk::fuzz
