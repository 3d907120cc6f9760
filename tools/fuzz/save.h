#pragma once

#include <filesystem>
#include <vector>

#include "engine/storage/store_database.h"
#include "tools/drive/driver.h"
#include "tools/fuzz/target.h"

namespace tresk::fuzz {

/// The contents of a data folder.
struct Save {
    static constexpr const char* kDatabaseName = "store.db";

    TextMap values;
    TextMap files;
    /// Files that the store is still to replace.
    TextMap journal;

    void writeTo(const std::filesystem::path& dataDir) const;
};

/// Plays the game with good data: the saves of a rich player in the lobby and in the middle of a match. Throws when
/// the tour no longer finds its way, since the cases would then try very little.
std::vector<Save> playSaves();

/// The example configuration, with the data folder inside the case's, and a device and a day that the dice choose.
DriverOptions chooseOptions(Case& thisCase);

}  // namespace tresk::fuzz
