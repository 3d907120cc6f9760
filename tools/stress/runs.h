#pragma once

#include <cstdint>
#include <string>

/// The subcommands of tresk-stress. Each prints its figures and its faults, and tells whether the game held.
namespace tresk::stress {

struct Plan {
    std::uint32_t seed = 1;
    /// Of events, kills or matches.
    int count = 0;
    /// How many of them come in a row: with one seed on one data folder, or in one visit to a table.
    int batch = 0;
    std::string remoteConfig;
    bool trace = false;
};

bool runMonkey(const Plan& plan);
bool runKills(const Plan& plan);
bool runSoak(const Plan& plan);

}  // namespace tresk::stress
