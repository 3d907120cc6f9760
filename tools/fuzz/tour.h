#pragma once

#include <initializer_list>
#include <string_view>

#include "tools/drive/driver.h"
#include "tools/fuzz/dice.h"

namespace tresk::fuzz {

/// Starts the game and walks through its screens by real touches, trying things on the way. Bad data may close any
/// road, so a step that cannot be taken is skipped.
class Tour {
public:
    Tour(const DriverOptions& options, Dice& dice) : game_(options), dice_(dice) {}

    /// The lobby's popups, a match and the way back. False when no match was played to its end.
    bool seeEverything();

    /// Answers whatever is in the way, and leaves the table.
    bool reachLobby();
    bool reachTable();
    /// Waits for the deal and arranges it, without handing it in.
    void arrangeHand();
    /// Taps something that can be touched.
    void poke();
    /// Draws now and then.
    void wait(double seconds);

    Driver& game() { return game_; }

private:
    void visit(std::string_view button);
    bool finishMatch();
    void stayAway();

    /// Taps the first of them that can be touched.
    bool tapAny(std::initializer_list<std::string_view> names);
    /// Closes popups until the node can be touched.
    bool clearWayTo(std::string_view name, double patience);

    Driver game_;
    Dice& dice_;
};

}  // namespace tresk::fuzz
