/*
 * Plays the game through its buttons, found by name, whatever popups the data brings up. The
 * longer routes rest on two steps: clearWayTo closes popups until a wanted node can be touched,
 * and tapAny taps the first of its names that it finds. Both let the game run through wait, which
 * also draws. A route that finds no way returns false rather than throwing, so the caller decides
 * whether that matters.
 */
#include "tools/fuzz/tour.h"

#include "client/scene_manager.h"
#include "engine/director.h"

namespace tresk::fuzz {
namespace {

/// Long enough for a popup to open or close.
constexpr double kStep = 0.5;
// In seconds of game time, which clearWayTo spends in rounds of kStep: 20 allows 40 rounds.
constexpr double kLobbyPatience = 20;
constexpr double kMatchPatience = 60;
constexpr double kHour = 3600;

constexpr std::string_view kLobbyButtons[] = {
    "ButtonMail",     "ButtonShop",         "ButtonGameCenter",       "ButtonSetting", "PanelAvatar",
    "ButtonRating",   "ButtonHourlyBonus",  "ButtonVideoBonusReward", "ButtonHelp",    "ButtonLeaderboard",
    "ButtonFreeGold", "ButtonPromoteGame1", "PanelRoomJackpot",
};

/// These would cut a visit, or the whole tour, short.
bool isWayOut(const Node& node) {
    // Nodes without a name count too, which keeps poke to named ones.
    return node.getName() == "ButtonExit" || node.getName() == "ButtonClose" || node.getName().empty();
}

}  // namespace

bool Tour::seeEverything() {
    for (const std::string_view button : kLobbyButtons) visit(button);
    const bool played = reachTable() && finishMatch();
    if (played && dice_.oneIn(3) && tapAny({"ButtonContinue"})) finishMatch();
    stayAway();
    visit("ButtonVideoBonusReward");
    return played;
}

bool Tour::reachLobby() {
    // Leaving a table takes the back key and a confirmation; from elsewhere, clearing the popups
    // has to do.
    if (game_.getSceneId() == static_cast<int>(SceneID::Table) && clearWayTo("ButtonCloseState", kLobbyPatience)) {
        game_.press(Key::Back);
        wait(kStep);
        tapAny({"ButtonYes", "ButtonQuit"});
    }
    return clearWayTo("ButtonSetting", kLobbyPatience);
}

bool Tour::reachTable() {
    // The second round falls back on PanelRoom2 when the room drawn does not lead to a table.
    for (const char* city : {dice_.oneOf({"PanelRoom2", "PanelRoom4", "PanelRoomJackpot"}), "PanelRoom2"}) {
        if (!reachLobby() || !tapAny({city}) || !tapAny({"ButtonFlightNow"})) continue;
        wait(2);
        if (game_.getSceneId() == static_cast<int>(SceneID::Table)) return true;
    }
    return false;
}

void Tour::arrangeHand() {
    if (clearWayTo("ButtonAutoVask", kLobbyPatience)) tapAny({"ButtonAutoVask"});
}

void Tour::poke() {
    std::vector<Node*> nodes = game_.getVisibleNodes();
    std::erase_if(nodes, [](const Node* node) { return isWayOut(*node) || !Driver::isTouchable(*node); });
    if (!nodes.empty()) game_.tap(dice_.oneOf(nodes)->getWorldBounds().center());
    wait(kStep);
}

void Tour::wait(double seconds) {
    for (; seconds > 0; seconds -= kStep) {
        // Slices of at most kStep, each followed by a draw, so that states passed on the way are
        // drawn too: 2 seconds make four slices.
        game_.wait(std::min(seconds, kStep));
        director().draw();
    }
}

void Tour::visit(std::string_view button) {
    if (!reachLobby() || !tapAny({button})) return;
    // Stops once the lobby is free again, which a touchable ButtonSetting shows. A popup still
    // open after the last poke is left for the next reachLobby to close.
    for (int pokes = dice_.between(0, 4); pokes > 0 && !game_.findTouchable("ButtonSetting"); --pokes) poke();
}

bool Tour::finishMatch() {
    arrangeHand();
    if (clearWayTo("ButtonDone", 2)) tapAny({"ButtonDone"});
    return clearWayTo("ButtonContinue", kMatchPatience);
}

void Tour::stayAway() {
    game_.enterBackground();
    // From six minutes to 40 days.
    game_.moveClock(dice_.oneOf({0.1, 1.0, 24.0, 24.0 * 40}) * kHour);
    game_.enterForeground();
}

bool Tour::tapAny(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        const Node* node = game_.findTouchable(name);
        if (!node) continue;
        game_.tap(node->getWorldBounds().center());
        wait(kStep);
        return true;
    }
    return false;
}

bool Tour::clearWayTo(std::string_view name, double patience) {
    for (; patience > 0; patience -= kStep) {
        // Checked before any popup is closed, so that one holding the wanted node stays open. A
        // tap in tapAny already waits kStep, so a round takes one kStep either way.
        if (game_.findTouchable(name)) return true;
        if (!tapAny({"DemoClose", "ButtonReceive", "ButtonGetGold", "ButtonOpen", "ButtonClose", "ButtonLater",
                     "ButtonNo", "ButtonOk", "ButtonOK"})) {
            wait(kStep);
        }
    }
    return false;
}

}  // namespace tresk::fuzz
