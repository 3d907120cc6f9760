/*
 * Feeds a running game random touches, keys, pauses, clock jumps and restarts, and stops now and
 * then to check it. One turn of act() may redraw the mood, picks an event by weight and runs it,
 * may let time pass, restarts a game that has ended, and may then run a check. The events judge
 * nothing themselves; a check that fails leaves as a Fault thrown by the player functions. The
 * monkey's choices all come from its one Dice, so adding, dropping or reordering a draw changes
 * what a seed does from there on.
 */
#include "tools/stress/monkey.h"

#include <fmt/format.h>

#include <array>

#include "core/json_builder.h"
#include "core/money.h"
#include "core/time.h"
#include "engine/director.h"
#include "engine/input/input_dispatcher.h"
#include "tools/stress/player.h"

namespace tresk::stress {
namespace {

// On average, once in so many events
constexpr std::size_t kEventsPerMood = 150;
constexpr std::size_t kEventsPerGoldCheck = 100;
constexpr std::size_t kEventsPerLobbyCheck = 700;

/// From the tap to the reward.
constexpr double kVideoSeconds = 4.5;

constexpr std::array<Size, 3> kScreens{{{1280, 720}, {1024, 768}, {2400, 1080}}};
// A sum that stands twice has two chances in an even draw; 999 and 1000 lie on either side of a
// thousand.
constexpr std::array kPurses{0.0, 999.0, 1000.0, 30'000.0, 2e6, 5e7, 5e7, 3e9, 3e9, 1e12, kMaxMoney};
constexpr std::array<double, 8> kClockJumps{30,
                                            600,
                                            kSecondsPerHour,
                                            kSecondsPerHour,
                                            kSecondsPerDay,
                                            40 * kSecondsPerDay,
                                            -kSecondsPerHour,
                                            -2 * kSecondsPerDay};
// Format braces, a percent sign, a quote and a backslash, control characters, letters beyond
// ASCII, a wide run, and two bytes that are not valid UTF-8.
constexpr std::array kTexts{"a",    " ",  "Nguyễn Thị Ánh", "{0}%s\"\\",
                            "\n\t", "🂡★", "\xff\xc3",       "WWWWWWWWWWWWWWWWWWWWWWWW"};

/// Remote switches that open roads which the defaults and the example configuration keep shut.
constexpr std::pair<std::string_view, bool> kRareSwitches[] = {
    {"function_unlock_all_room", false},          {"function_time_bonus_enable", false},
    {"function_ads_show_exit_game_enable", true}, {"function_rating_in_app_review_enable", true},
    {"function_auto_sign_in_game_service", true},
};

// Each switch has a draw of its own, so seeds differ in which of them they throw.
std::string withRareSwitches(const std::string& remoteConfig, Dice& dice) {
    JsonObject values(JsonHelper::parseStringToJson(remoteConfig));
    for (const auto& [key, value] : kRareSwitches) {
        if (dice.chance(70)) values.add(key, value);
    }
    return values.toString();
}

}  // namespace

DriverOptions optionsFor(std::uint32_t seed, const std::string& remoteConfig, const std::filesystem::path& dataDir) {
    // The monkey's own Dice starts from the plain seed. The inverted one keeps the device's traits
    // from being drawn from the same numbers as the first events.
    Dice dice(~seed);
    // The two lowest bits choose the pairing: seed 5 (binary 101) has demo services without the
    // remote configuration, seed 6 (110) the reverse. Initialisers in braces run in order, so the
    // screen is drawn before the network.
    DriverOptions options{.desktop = {.size = dice.oneOf(kScreens),
                                      .dataDir = dataDir,
                                      .remoteConfig = seed & 2 ? remoteConfig : "",
                                      .demoServices = (seed & 1) != 0},
                          .seed = seed,
                          .offline = dice.chance(10)};
    options.time += std::floor(dice.upTo(kSecondsPerDay));
    // Three shares no factor with the four pairings, so the switches meet each of them in turn:
    // seeds 3, 6, 9 and 12 end in the bits 11, 10, 01 and 00.
    if (seed % 3 == 0) options.desktop.remoteConfig = withRareSwitches(options.desktop.remoteConfig, dice);
    return options;
}

Monkey::Monkey(Device& device, Tally& tally, std::uint32_t seed, bool trace)
    : device_(device), tally_(tally), dice_(seed), trace_(trace) {}

void Monkey::act() {
    if (dice_.below(kEventsPerMood) == 0) {
        mood_ = {dice_.oneOf(std::array{0u, 20u, 60u}), dice_.oneOf(std::array{0.2, 1.0, 4.0}), dice_.chance(70)};
    }
    doAnything();
    // The inner draw is the limit of the outer one, which makes short pauses more common than long
    // ones.
    if (dice_.chance(40)) game().wait(dice_.upTo(dice_.upTo(mood_.longestPause)));
    device_.notePopups();

    // Comes before the checks, since they need a game that is running.
    if (director().hasEnded()) {
        tally_.add(Device::kPlay, "exits");
        device_.restart();
    }
    if (dice_.below(kEventsPerGoldCheck) == 0) checkGold();
    if (dice_.below(kEventsPerLobbyCheck) == 0) checkLobby();
}

void Monkey::checkGold() {
    note("checking the gold");
    player::checkGold(device_);
    tally_.add("checks", "gold");
}

void Monkey::checkLobby() {
    note("making for the lobby");
    player::reachLobby(device_);
    // Counted only once the lobby is reached, as a Fault skips this line. The way there may have
    // finished a match, so the gold is checked again.
    tally_.add("checks", "lobby");
    checkGold();
}

void Monkey::doAnything() {
    struct Event {
        std::string_view name;
        void (Monkey::*run)();
        std::size_t perThousand = 0;
    };
    static constexpr Event kPlayOn{"sensible taps", &Monkey::playOn};
    static constexpr Event kTap{"taps", &Monkey::tapNode};
    // The weights may total 1000 at most. They now make 462, and the other 538 rolls in 1000 fall
    // through to plain taps.
    static constexpr Event kOthers[] = {
        {"blind taps", &Monkey::tapAnywhere, 70},
        {"double taps", &Monkey::tapTwice, 100},
        {"two taps in a frame", &Monkey::tapTwoInOneFrame, 40},
        {"drags", &Monkey::drag, 120},
        {"interrupted touches", &Monkey::holdAndInterrupt, 20},
        {"back keys", &Monkey::pressBack, 40},
        {"typing", &Monkey::type, 30},
        {"backgrounds", &Monkey::leaveAndReturn, 20},
        {"clock jumps", &Monkey::jumpClock, 20},
        {"restarts", &Monkey::restart, 2},
    };
    const auto choose = [this]() -> const Event& {
        if (dice_.chance(mood_.purposePercent)) return kPlayOn;
        // Each weight that the roll passes is taken off it: a roll of 100 is not below 70, becomes
        // 30, and is then below 100, which gives double taps.
        std::size_t roll = dice_.below(1000);
        for (const Event& event : kOthers) {
            if (roll < event.perThousand) return event;
            roll -= event.perThousand;
        }
        return kTap;
    };
    const Event& event = choose();
    // Told before the event runs, so that the trace names the one that a crash cut short.
    note(std::string(event.name));
    tally_.add("events", event.name);
    (this->*event.run)();
}

void Monkey::playOn() {
    if (dice_.chance(30) && player::tapFirstOf(game(), {"ButtonVideo", "ButtonViewAds", "ButtonFreeGold"})) {
        game().wait(0.2);
        player::tapFirstOf(game(), {"ButtonYes"});
        // Up to 9 s, so the next event may come before the reward as well as after it.
        return game().wait(dice_.upTo(2 * kVideoSeconds));
    }
    // The order is a ranking: a later name is tried only when no node of an earlier one can be
    // touched.
    const bool tapped = player::tapFirstOf(game(), {"ButtonDone", "ButtonAutoVask", "ButtonReceive", "ButtonGetGold",
                                                    "ButtonOpen", "ButtonGet", "ButtonClaim", "ButtonBuy", "ButtonSave",
                                                    "ButtonOk", "ButtonUnlock", "ButtonFlightNow", "ButtonContinue"});
    if (!tapped) tapNode();
}

void Monkey::tapNode() {
    game().tap(anyTarget());
}

void Monkey::tapAnywhere() {
    game().tap(anyPoint());
}

void Monkey::tapTwice() {
    // Chosen once, so the second tap strikes the same place even if the first has moved or removed
    // what was there.
    const Vec2 spot = anyTarget();
    game().tap(spot);
    game().wait(dice_.upTo(dice_.upTo(0.3)));
    game().tap(spot);
}

// After a stall, one frame gets all the input that has piled up.
void Monkey::tapTwoInOneFrame() {
    const Vec2 first = anyTarget();
    // Both spots are settled before any touch is posted, so the first tap cannot influence where
    // the second goes.
    for (const Vec2 spot : {first, dice_.chance(50) ? first : anyTarget()}) {
        input().postTouch(TouchPhase::Began, spot);
        input().postTouch(TouchPhase::Ended, spot);
    }
    game().frame();
}

void Monkey::drag() {
    const Vec2 from = anyTarget();
    const Vec2 to = dice_.chance(50) ? anyTarget() : anyPoint();
    // One to six moves, so the division below is never by zero. With four, they land at a quarter,
    // a half, three quarters and the end.
    const std::size_t steps = 1 + dice_.below(6);
    game().touch(TouchPhase::Began, from);
    for (std::size_t step = 1; step <= steps; ++step) {
        game().touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    game().touch(TouchPhase::Ended, to);
}

// The touch stays down while something else happens to the game. If that is pressBack() at a table
// to be kept, a whole tap may fall inside the held touch.
void Monkey::holdAndInterrupt() {
    const Vec2 spot = anyTarget();
    game().touch(TouchPhase::Began, spot);
    if (dice_.chance(30)) game().touch(TouchPhase::Moved, anyPoint());
    (this->*dice_.oneOf(std::array{&Monkey::pressBack, &Monkey::leaveAndReturn, &Monkey::jumpClock}))();
    game().wait(dice_.upTo(mood_.longestPause));
    game().touch(dice_.chance(80) ? TouchPhase::Ended : TouchPhase::Cancelled, spot);
}

void Monkey::pressBack() {
    // Back could lead away from the table, so a tap takes its place unless there is a popup to
    // receive the key.
    if (mustStay() && !player::showsPopup(game())) return tapNode();
    game().press(Key::Back);
}

void Monkey::type() {
    // The result is ignored on purpose: keys and text also arrive when no field is open.
    player::tapFirstOf(game(), {"TextFieldName", "ButtonEdit"});
    if (dice_.chance(30)) return game().press(dice_.chance(80) ? Key::Backspace : Key::Enter);
    game().type(dice_.oneOf(kTexts));
}

void Monkey::leaveAndReturn() {
    game().enterBackground();
    game().frame();
    // The clock then moves while the game is in the background, so it finds the new time on its
    // return.
    if (dice_.chance(50)) jumpClock();
    game().enterForeground();
}

void Monkey::jumpClock() {
    const double seconds = dice_.oneOf(kClockJumps);
    note(fmt::format("  by {} s", seconds));
    game().moveClock(seconds);
}

void Monkey::restart() {
    if (!device_.isIn(SceneID::Splash) && dice_.chance(70)) device_.setGold(dice_.oneOf(kPurses));
    device_.restart();
    // The splash has nothing to touch, so most of it is sat out.
    game().wait(2 + dice_.upTo(2));
}

Vec2 Monkey::anyPoint() {
    const Size screen = director().getWinSize();
    // Braces fix the order of the two draws, across and then down; as function arguments they
    // could come in either order.
    return {static_cast<float>(dice_.upTo(screen.width)), static_cast<float>(dice_.upTo(screen.height))};
}

Vec2 Monkey::anyTarget() {
    std::vector<Node*> nodes = game().getVisibleNodes();
    // This cheap test thins the list before isTouchable() is asked. The button is dropped only
    // while the mood keeps the monkey at its table.
    std::erase_if(nodes, [this](const Node* node) {
        return !node->isTouchEnabled() || (node->getName() == "ButtonCloseState" && mustStay());
    });
    while (!nodes.empty()) {
        // Moves a random node to the back, where it can be dropped cheaply if it fails. No node is
        // tried twice, so the loop ends, at the latest with an empty list and a blind point.
        std::swap(nodes[dice_.below(nodes.size())], nodes.back());
        if (const Node& node = *nodes.back(); Driver::isTouchable(node)) {
            if (trace_) note("  on " + Driver::pathOf(node));
            return node.getWorldBounds().center();
        }
        nodes.pop_back();
    }
    return anyPoint();
}

void Monkey::note(const std::string& what) const {
    if (!trace_) return;
    fmt::print("{:.2f} {}\n", wallClock(), what);
    // Without the flush, the last lines before a crash could be lost in the buffer.
    std::fflush(stdout);
}

}  // namespace tresk::stress
