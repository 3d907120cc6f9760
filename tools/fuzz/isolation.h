#pragma once

#include <filesystem>
#include <functional>

/// Keeps a case from harming the run or the world outside.
namespace tresk::fuzz {

/// Sends every download of this process to a closed port of this machine, without looking up any name.
void cutOffNetwork();

/// Aborts the process when the work takes more processor time than `patience`, sleeps for many times as long, or fills
/// the memory.
void runWatched(const std::function<void()>& work, double patience);

/// Runs the work in a child process whose error output goes to `log`. False when that process crashed or failed.
bool runApart(const std::function<void()>& work, const std::filesystem::path& log);

}  // namespace tresk::fuzz
