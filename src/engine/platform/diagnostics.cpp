/*
 * Turns faults into single lines, prints each to stderr and keeps it in a list behind a mutex, so
 * that any thread may report.
 */
#include "engine/platform/diagnostics.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine::diagnostics {
namespace {

/// Names can come from remote data, which must not be able to fill the memory or the terminal.
constexpr std::size_t kMostReports = 200;
constexpr std::size_t kLongestReport = 300;

std::mutex s_mutex;
std::vector<std::string> s_reports;

void report(std::string line) {
    // Shortening and replacing come before the search for duplicates, so lines that differ only
    // beyond 300 bytes count as one.
    line.resize(std::min(line.size(), kLongestReport));
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');

    const std::lock_guard lock(s_mutex);
    // Once the list is full, new lines are neither printed nor kept until clear() makes room.
    if (s_reports.size() >= kMostReports || std::ranges::count(s_reports, line) > 0) return;
    std::fprintf(stderr, "%s\n", line.c_str());
    s_reports.push_back(std::move(line));
}

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    report(fmt::format("missing {}: {}", kind, name));
}

void reportDamaged(std::string_view file, std::string_view problem) {
    report(fmt::format("damaged file: {}: {}", file, problem));
}

std::vector<std::string> reports() {
    const std::lock_guard lock(s_mutex);
    return s_reports;
}

void clear() {
    const std::lock_guard lock(s_mutex);
    s_reports.clear();
}

}  // namespace engine::diagnostics
