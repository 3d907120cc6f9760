/*
 * Starts the built program as a child process and judges it from outside, by its exit code and
 * what it writes to standard error. Process gives each run its own error file and exactly the
 * environment passed in, so the results do not depend on the machine's settings. One test goes
 * through starts that must be refused; the other follows a run from a damaged store to its end by
 * signal.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "engine/storage/files.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// The pointers lead into the strings of words, so words must outlive the call and stay unchanged.
// The null at the end is how posix_spawn finds the end of a list.
std::vector<char*> toPointers(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// One run of the real program, from the root folder and with no environment but the one given.
class Process {
public:
    explicit Process(Words arguments, Words environment = {}) {
        // By convention the first argument is the program itself.
        arguments.insert(arguments.begin(), TRESK_PROGRAM);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile().c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, "/");
        // posix_spawn returns the error number rather than setting errno.
        const int error = posix_spawn(&id_, TRESK_PROGRAM, &actions, nullptr, toPointers(arguments).data(),
                                      toPointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::runtime_error("cannot start " TRESK_PROGRAM);
    }
    ~Process() {
        // A test that stops early must not leave the program running; an id of 0 means that it has
        // already been waited for.
        if (id_ != 0) stop(SIGKILL);
    }

    /// The exit code, or -1 when a signal ended it.
    int wait() {
        int status = 0;
        // Clears the id while waiting, so the destructor does not signal a process that is gone,
        // whose number may belong to another by then.
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int stop(int signal) {
        kill(id_, signal);
        return wait();
    }
    std::string errors() const { return readWholeFile(errorFile()).value_or(""); }

private:
    fs::path errorFile() const { return folder_.path() / "stderr"; }

    TempDir folder_;
    pid_t id_ = 0;
};

void expectRefusal(const Words& arguments, const Words& environment, const std::string& reason) {
    Process program(arguments, environment);
    EXPECT_EQ(program.wait(), 1) << reason;
    EXPECT_THAT(program.errors(), HasSubstr(reason));
    // Exactly one line: the reason must not be buried under further messages.
    EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
}

TEST(Program, WhatItCannotRunWithGetsOneLineAndAFailure) {
    const TempDir home;
    const auto file = [&](const char* name, const char* content) {
        replaceFile(home.path() / name, content);
        return (home.path() / name).string();
    };
    // The last case has nothing wrong with its arguments: it gets past the empty but valid object
    // and fails only because the environment names no display.
    const std::vector<std::pair<Words, std::string>> cases{
        {{"--colour"}, "--colour"},
        {{"--size", "1280"}, "--size"},
        {{"--size", "0x720"}, "--size"},
        {{"--size", "1280x720x3"}, "--size"},
        {{"--size", "99999999999x720"}, "--size"},
        {{"--remote-config", home.path() / "absent.json"}, "cannot read"},
        {{"--remote-config", home.path()}, "cannot read"},
        {{"--remote-config", file("cut.json", R"({"a": )")}, "not a JSON object"},
        {{"--remote-config", file("list.json", "[1]")}, "not a JSON object"},
        {{"--data-dir", file("plain", "") + "/data"}, "cannot write"},
        {{"--remote-config", file("empty.json", "{ }\n")}, "no display"},
    };
    for (const auto& [arguments, reason] : cases) expectRefusal(arguments, {"HOME=" + home.path().string()}, reason);
    EXPECT_EQ(Process({"--help"}).wait(), 0);
}

TEST(Program, StartsOverADamagedStoreKeepsASecondCopyOutAndEndsCleanlyOnASignal) {
    const TempDir dataHome;
    replaceFile(dataHome.path() / "tresk/store.db", "this is not a database at all");
    const Words environment{"XDG_DATA_HOME=" + dataHome.path().string(), "SDL_VIDEODRIVER=offscreen",
                            "SDL_AUDIODRIVER=none"};
    Process program({"--size", "320x240"}, environment);
    // Waits up to 30 seconds for the message about the damaged store, the sign that the first copy
    // has got as far as its data.
    for (int tries = 0; tries < 3000 && program.errors().empty(); ++tries) std::this_thread::sleep_for(10ms);

    expectRefusal({}, environment, "already running");
    // Zero means that the program handled the signal and exited by itself; death by the signal
    // would give -1.
    EXPECT_EQ(program.stop(SIGTERM), 0);
    // The pattern has to match the whole output, so the refused second copy and the shutdown must
    // have added nothing to it.
    EXPECT_THAT(program.errors(), testing::MatchesRegex("[^\n]*store.db.damaged-1\n"));
    // Opening the store once more sets nothing aside, so the program left a sound one in place of
    // the damaged file.
    EXPECT_FALSE(KeyValueStore::open(dataHome.path() / "tresk").setAside);
}

}  // namespace
}  // namespace engine
