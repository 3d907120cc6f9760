/*
 * Contains a misbehaving case in three independent ways. Environment variables lead downloads to a
 * dead end, a second thread aborts work that uses too much time or memory, and a forked child
 * keeps a crash away from the caller. They fit together: the watchdog's abort kills the child, and
 * the parent sees that as a failure.
 */
#include "tools/fuzz/isolation.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <future>
#include <system_error>
#include <thread>

// The sanitizers' runtimes look for these names, reserved as they are.
// NOLINTBEGIN(bugprone-reserved-identifier)

/// An abort, the watchdog's included, then shows where the program was.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "handle_abort=1";
}

// By default this sanitizer names only the faulty line; the option adds the calls that led there.
extern "C" [[gnu::visibility("default")]] const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// NOLINTEND(bugprone-reserved-identifier)

namespace tresk::fuzz {
namespace {

constexpr std::chrono::duration<double> kWatchInterval(0.1);
/// A busy machine makes a case late without any fault of its own.
constexpr double kWallTimeFactor = 20;
constexpr long kMostKilobytes = 1'500'000;

// Returns words that complete "the case ...", or null while the work is within its limits.
const char* findExcess(double processorSeconds, double wallSeconds, double patience) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // This is the peak of the whole process and never falls, so cases that share a process share
    // it. Linux counts it in kilobytes, which puts the limit near 1.5 GB.
    if (usage.ru_maxrss > kMostKilobytes) return "fills the memory";
    // With a patience of 60, the work may use 60 seconds of processor time or last 1200 seconds by
    // the clock.
    return processorSeconds > patience || wallSeconds > patience * kWallTimeFactor ? "hangs" : nullptr;
}

}  // namespace

void cutOffNetwork() {
    for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:1", true);
    // Either variable could exempt some hosts from the proxy set above.
    for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
}

void runWatched(const std::function<void()>& work, double patience) {
    // Declared before the promise, so destroyed after it. When the work returns or throws, the
    // dying promise makes the future ready, the loop ends and the join succeeds. In the other
    // order the join would wait for a signal that never comes.
    std::jthread watchdog;
    std::promise<void> finished;
    // The captures are evaluated on the calling thread, so the abort hits the thread doing the
    // work and a stack trace shows where it was. Starting from the current clock leaves out
    // earlier cases in the same process.
    watchdog = std::jthread([patience, worker = pthread_self(), done = finished.get_future(), start = std::clock()] {
        for (int round = 1; done.wait_for(kWatchInterval) == std::future_status::timeout; ++round) {
            const double used = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
            if (const char* excess = findExcess(used, round * kWatchInterval.count(), patience)) {
                std::fprintf(stderr, "watchdog: the case %s\n", excess);
                pthread_kill(worker, SIGABRT);
                return;
            }
        }
    });
    work();
}

bool runApart(const std::function<void()>& work, const std::filesystem::path& log) {
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (child == 0) {
        // An exception must not unwind into the parent's part of the stack.
        [&]() noexcept {
            if (!std::freopen(log.c_str(), "w", stderr)) std::abort();
            // Without a buffer, whatever was written just before a crash is already in the log.
            std::setbuf(stderr, nullptr);
            work();
            // Leaves here so that the child never returns into the caller's code.
            std::exit(EXIT_SUCCESS);
        }();
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A killed child cannot name its signal itself, so the parent appends it to the log.
    if (WIFSIGNALED(status)) std::ofstream(log, std::ios::app) << strsignal(WTERMSIG(status)) << '\n';
    return status == 0;
}

}  // namespace tresk::fuzz
