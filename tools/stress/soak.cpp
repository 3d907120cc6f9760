/*
 * Plays match after match on one device and fails if the memory in use does not stay level. Each
 * round fills the purse, opens the lobby's panels, plays a batch at the next city and returns to
 * the lobby, where a sample is taken. The number of matches is read from the Tally that was handed
 * to the Device. When enough are played, judge() holds the later samples against an early one, and
 * its Fault ends the run like that of any other step.
 */
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <span>

#include "core/message_sender.h"
#include "server/services/svr_user_profile.h"
#include "tools/drive/temp_dir.h"
#include "tools/stress/player.h"
#include "tools/stress/runs.h"

namespace tresk::stress {
namespace {

constexpr std::array kCities{"PanelRoom2", "PanelRoom4", "PanelRoomJackpot"};
constexpr std::array kLobbyButtons{"ButtonShop", "ButtonMail", "ButtonSetting", "PanelInfoUser", "ButtonHourlyBonus"};
constexpr double kPurse = 5e9;

constexpr double kMegabyte = 1e6;
constexpr double kMostResident = 100 * kMegabyte;
/// Pictures, layouts and glyphs are kept from their first use on, and the rarest come late.
constexpr int kObjectsAllowance = 20;
constexpr double kHeapAllowance = 1 * kMegabyte;

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer brings its own allocator and overhead, so only the object count is judged under
// it.
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

/// Taken in the lobby, at rest.
struct Sample {
    std::int64_t matches;
    int objects;
    double heap;
    double peakResident;
};

Sample takeSample(std::int64_t matches) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const struct mallinfo2 heap = mallinfo2();
    // The heap is the sum of what malloc has handed out from its arenas and in separately mapped
    // blocks. Linux gives ru_maxrss in units of 1024 bytes, and as a peak it never falls.
    return {matches, Ref::liveCount(), static_cast<double>(heap.uordblks + heap.hblkhd),
            static_cast<double>(usage.ru_maxrss) * 1024};
}

void refillPurse(Device& device) {
    device.setGold(kPurse);
    // The client holds its own copy of the balance, so it has to ask for the new one.
    MessageSender::requestUserData();
}

void browseLobby(Device& device) {
    for (const char* button : kLobbyButtons) {
        player::tapFirstOf(device.game(), {button});
        device.game().wait(1);
        player::reachLobby(device);
    }
}

void visitTable(Device& device, std::string_view city, std::int64_t goal,
                const std::function<std::int64_t()>& matches) {
    Driver& game = device.game();
    player::persist(
        game, "to sit down", [&] { return device.isIn(SceneID::Table); },
        [&] {
            // The city comes last, so a button that already offers the flight or the unlocking is
            // taken first.
            player::tapFirstOf(game, {"ButtonFlightNow", "ButtonUnlock", city});
        });
    while (matches() < goal) {
        if (SvrUserProfile::getMoney() < kPurse / 2) refillPurse(device);
        // The count is captured once, when the condition is made, so every match gets a fresh
        // spell of patience.
        player::persist(
            game, "to play a match", [&, before = matches()] { return matches() > before; },
            [&] {
                player::tapFirstOf(game, {"ButtonDone", "ButtonAutoVask", "ButtonOk", "ButtonGetGold", "ButtonLater",
                                          "ButtonClose", "ButtonContinue"});
            });
    }
    // Leaving may finish a match that has just begun, so the count can end above the goal.
    player::reachLobby(device);
    player::checkGold(device);
}

// Needs at least one sample. The third is the measure, or the last if there are fewer; a lone
// sample is compared with itself.
void judge(std::span<const Sample> samples) {
    // Each city has had its first visit by then.
    const Sample& first = samples[std::min(kCities.size(), samples.size()) - 1];
    const std::span later(&first, &samples.back() + 1);
    const auto [fewest, most] = std::ranges::minmax(later, {}, &Sample::objects);
    const auto [least, greatest] = std::ranges::minmax(later, {}, &Sample::heap);
    const double resident = samples.back().peakResident;

    fmt::print("live objects: {} after {} matches, {} after {}, between {} and {}\n", first.objects, first.matches,
               later.back().objects, later.back().matches, fewest.objects, most.objects);
    if (kMeasuresMemory) {
        fmt::print("heap: {:.2f} MB, then {:.2f} MB, between {:.2f} and {:.2f}\n", first.heap / kMegabyte,
                   later.back().heap / kMegabyte, least.heap / kMegabyte, greatest.heap / kMegabyte);
        fmt::print("peak resident: {:.1f} MB, then {:.1f} MB (at most {:.0f})\n", first.peakResident / kMegabyte,
                   resident / kMegabyte, kMostResident / kMegabyte);
    }
    // Only growth counts. From 500 objects, a later sample of 520 passes and one of 521 fails.
    if (most.objects > first.objects + kObjectsAllowance) throw Fault("the live objects are not level");
    if (kMeasuresMemory && greatest.heap > first.heap + kHeapAllowance) throw Fault("the heap is not level");
    if (kMeasuresMemory && resident > kMostResident) throw Fault("too much memory is resident");
}

}  // namespace

bool runSoak(const Plan& plan) {
    Tally tally;
    const auto matches = [&] { return tally.get(Device::kPlay, Device::kMatches); };
    try {
        const TempDir folder;
        Device device({.desktop = {.dataDir = folder.path(), .remoteConfig = plan.remoteConfig}, .seed = plan.seed},
                      tally);
        player::reachLobby(device);
        std::vector<Sample> samples;
        while (matches() < plan.count) {
            refillPurse(device);
            browseLobby(device);
            // With 100 matches in batches of 30, the goals are 30, 60, 90 and 100 if no visit
            // overshoots.
            const std::int64_t goal = std::min<std::int64_t>(matches() + plan.batch, plan.count);
            visitTable(device, kCities[samples.size() % kCities.size()], goal, matches);
            const Sample& sample = samples.emplace_back(takeSample(matches()));
            if (plan.trace)
                fmt::print("{} matches: {} objects, heap {}\n", sample.matches, sample.objects, sample.heap);
        }
        // Printed before the verdict, which may throw.
        tally.print();
        judge(samples);
        device.quit();
    } catch (const Fault& fault) {
        fmt::print("FAULT after {} matches: {}\n", matches(), fault.what());
        return false;
    }
    return true;
}

}  // namespace tresk::stress
