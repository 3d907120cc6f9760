// A script is played once to its end, noting the saved state after every frame. Then it is played again and again in
// child processes, each killed somewhere. What a child leaves must be the state after the last frame that it finished,
// or after the one that it was in.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <set>

#include "engine/storage/key_value_store.h"
#include "tools/drive/temp_dir.h"
#include "tools/stress/monkey.h"
#include "tools/stress/player.h"
#include "tools/stress/runs.h"

namespace tresk::stress {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScriptEvents = 500;
constexpr std::array kPurses{500.0, 5e7, 3e9};

constexpr std::string_view kGoldKey = "user_money";
constexpr std::string_view kAnyWrite = "other writes";
constexpr std::string_view kAnyFrame = "any frame";

/// What must be written in the same frame as the gold, or a kill in between would leave the dealing half done.
const std::map<std::string_view, std::string_view> kReceipts = {
    {"cities bought", "list_purchased_cities"}, {"tables bought", "list_purchased_tables"},
    {"log-in bonuses", "last_login"},           {"hourly bonuses", "hourly_next_time"},
    {"video gold", "list_watched_videos"},      {"ladder steps", "video_reward_user_data"},
    {Device::kMatches, "has_saved_match"},      {"letters claimed", "mailbox_checked"},
};

/// The values by their keys, and the files as "file NAME".
using SavedState = std::map<std::string, std::string, std::less<>>;

SavedState readState(const KeyValueStore& saved, const fs::path& dataDir) {
    SavedState state = saved.getAll();
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename();
        // The database's own files, and drafts that the game never reads.
        if (name.starts_with("store.") || name.ends_with(".new")) continue;
        state["file " + name] = saved.readFile(name).value_or("");
    }
    return state;
}

std::set<std::string, std::less<>> differences(const SavedState& one, const SavedState& other) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::set_symmetric_difference(one.begin(), one.end(), other.begin(), other.end(), std::back_inserter(entries));
    std::set<std::string, std::less<>> names;
    for (const auto& [name, value] : entries) names.insert(name);
    return names;
}

/// The same seed gives the same frames.
void playScript(const DriverOptions& options, Device::Observer observer) {
    Tally tally;
    Device device(options, tally, std::move(observer));
    player::reachLobby(device);
    device.setGold(kPurses[options.seed % kPurses.size()]);
    device.restart();
    Monkey monkey(device, tally, options.seed);
    for (int event = 0; event < kScriptEvents; ++event) monkey.act();
    device.quit();
}

/// What the script does when nobody kills it. Frame 0 stands for the empty folder.
struct Record {
    struct Frame {
        std::shared_ptr<const SavedState> state = std::make_shared<SavedState>();
        Clock::duration length{};
    };

    void add(SavedState state, std::string_view dealing, Clock::duration length) {
        Frame frame{frames.back().state, length};
        if (state != *frame.state) {
            targets[dealing.empty() ? kAnyWrite : dealing].push_back(frames.size());
            frame.state = std::make_shared<SavedState>(std::move(state));
        }
        requireWhole(dealing, *frames.back().state, *frame.state);
        targets[kAnyFrame].push_back(frames.size());
        frames.push_back(std::move(frame));
    }

    static void requireWhole(std::string_view dealing, const SavedState& before, const SavedState& after) {
        const auto receipt = kReceipts.find(dealing);
        if (receipt == kReceipts.end()) return;
        const auto changed = differences(before, after);
        if (changed.contains(kGoldKey) && !changed.contains(receipt->second)) {
            throw Fault(fmt::format("{}: the gold changed in a frame without {}", dealing, receipt->second));
        }
    }

    std::vector<Frame> frames{1};
    /// The frames worth a kill, by what happens in them.
    std::map<std::string_view, std::vector<std::size_t>> targets;
};

Record recordScript(DriverOptions options) {
    const TempDir folder;
    options.desktop.dataDir = folder.path();
    Record record;
    Clock::time_point start = Clock::now();
    playScript(options, [&](const KeyValueStore& saved, std::string_view dealing) {
        const Clock::duration length = Clock::now() - start;
        record.add(readState(saved, folder.path()), dealing, length);
        start = Clock::now();
    });
    return record;
}

/// The kernel sends the signal, so it lands on whatever instruction is running then.
void killSelfAfter(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(delay);
    const itimerspec when{.it_value = {seconds.count(), std::max<long>((delay - seconds).count(), 1)}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
        _exit(EXIT_FAILURE);
    }
}

/// Plays the script in a child that dies `delay` after it has begun the frame. Gives the frames that it finished.
std::size_t playUntilKilled(const DriverOptions& options, std::size_t frame, std::chrono::nanoseconds delay) {
    using Counter = std::atomic<std::size_t>;
    void* page = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) throw std::runtime_error("cannot share memory with a child process");
    const std::shared_ptr<Counter> finished(std::construct_at(static_cast<Counter*>(page), 0),
                                            [](Counter* counter) { munmap(counter, sizeof(Counter)); });
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a child process");
    if (child == 0) {
        // Nothing may unwind into the parent's code.
        [&]() noexcept {
            if (frame == 1) killSelfAfter(delay);
            playScript(options, [&](const KeyValueStore&, std::string_view) {
                if (++*finished + 1 == frame) killSelfAfter(delay);
            });
            raise(SIGKILL);
        }();
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Fault("the game died before it was killed");
    return *finished;
}

/// Tells which side of the interrupted frame the saved state is on.
std::string_view judgeRemains(const Record& record, std::size_t finished, const fs::path& dataDir) {
    const KeyValueStore::Opened opened = KeyValueStore::open(dataDir);
    if (!opened.store) throw Fault(opened.error);
    if (opened.setAside) throw Fault("the store was damaged");
    if (finished >= record.frames.size()) throw Fault("the script ran differently the second time");

    const SavedState left = readState(*opened.store, dataDir);
    const SavedState& before = *record.frames[finished].state;
    const SavedState& after = *record.frames[std::min(finished + 1, record.frames.size() - 1)].state;
    if (left == before) return before == after ? "a frame without writes" : "before the commit";
    if (left == after) return "after the commit began";
    throw Fault(fmt::format("the saved state differs from frame {} in [{}] and from the next in [{}]", finished,
                            fmt::join(differences(left, before), ", "), fmt::join(differences(left, after), ", ")));
}

void killOnce(DriverOptions options, const Record& record, Dice& dice, Tally& tally, bool trace) {
    const auto& [kind, frames] = dice.oneOf(record.targets);
    const std::size_t frame = dice.oneOf(frames);
    const auto delay = std::chrono::duration_cast<Clock::duration>(record.frames[frame].length * dice.upTo(1));

    const TempDir folder;
    options.desktop.dataDir = folder.path();
    const std::size_t finished = playUntilKilled(options, frame, delay);
    if (trace) fmt::print("seed {}: aimed at frame {} ({}), killed in {}\n", options.seed, frame, kind, finished + 1);
    tally.add("aimed at", kind);
    tally.add("landed", judgeRemains(record, finished, folder.path()));

    Tally unread;
    Device next(options, unread);
    player::reachLobby(next);
    player::checkGold(next);
    next.quit();
}

}  // namespace

bool runKills(const Plan& plan) {
    Tally tally;
    int kills = 0;
    int faults = 0;
    std::uint32_t seed = plan.seed;
    for (int left = plan.count; left > 0; left -= plan.batch, ++seed) {
        try {
            const DriverOptions options = optionsFor(seed, plan.remoteConfig, {});
            const Record record = recordScript(options);
            Dice dice(seed);
            for (int round = std::min(left, plan.batch); round > 0; --round, ++kills) {
                killOnce(options, record, dice, tally, plan.trace);
            }
        } catch (const Fault& fault) {
            fmt::print("FAULT with seed {}: {}\n", seed, fault.what());
            ++faults;
        }
    }
    tally.print();
    fmt::print("{} kills survived, {} faults\n", kills, faults);
    return faults == 0;
}

}  // namespace tresk::stress
