/*
 * Splits the planned events into batches, each with its own seed, data folder, device and monkey,
 * and goes on to the next seed when a Fault ends one. One tally gathers them all.
 */
#include <fmt/format.h>

#include "tools/drive/temp_dir.h"
#include "tools/stress/monkey.h"
#include "tools/stress/runs.h"

namespace tresk::stress {

bool runMonkey(const Plan& plan) {
    Tally tally;
    int faults = 0;
    std::int64_t total = 0;
    std::uint32_t seed = plan.seed;
    // 1000 events in batches of 300 take four seeds, the last with 100 events.
    for (int left = plan.count; left > 0; left -= plan.batch, ++seed) {
        // A crash leaves no other word of where it happened.
        fmt::print(stderr, "seed {}\n", seed);
        // Lives outside the try, so that a broken batch still reports and adds its events.
        int events = 0;
        try {
            const TempDir folder;
            Device device(optionsFor(seed, plan.remoteConfig, folder.path()), tally);
            Monkey monkey(device, tally, seed, plan.trace);
            for (; events < std::min(left, plan.batch); ++events) monkey.act();
            monkey.checkGold();
            monkey.checkLobby();
            device.quit();
        } catch (const Fault& fault) {
            fmt::print("FAULT with seed {} after {} events: {}\n", seed, events, fault.what());
            ++faults;
        }
        total += events;
    }
    tally.print();
    fmt::print("{} events, {} faults\n", total, faults);
    return faults == 0;
}

}  // namespace tresk::stress
