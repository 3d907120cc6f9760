#pragma once

#include "tools/stress/device.h"
#include "tools/stress/dice.h"

namespace tresk::stress {

/// A seed's device: the four pairings of demo services and remote configuration take turns, and the screen's shape,
/// the time of day and the network vary. Every third seed also throws some rarely used remote switches.
DriverOptions optionsFor(std::uint32_t seed, const std::string& remoteConfig, const std::filesystem::path& dataDir);

/// Does anything at any moment, with just enough sense to get deep into the game. Now and then it stops to check
/// that the gold shown is the gold stored, and that the lobby can be reached.
class Monkey {
public:
    /// With `trace`, each event is printed as it happens.
    Monkey(Device& device, Tally& tally, std::uint32_t seed, bool trace = false);

    /// One event and the pause after it.
    void act();
    void checkGold();
    void checkLobby();

private:
    /// How the monkey behaves for a while.
    struct Mood {
        /// The share of events that move the game along.
        unsigned purposePercent = 50;
        double longestPause = 1;
        /// Keeps off whatever leads away from a table.
        bool staysSeated = true;
    };

    void doAnything();
    void playOn();
    void tapNode();
    void tapAnywhere();
    void tapTwice();
    void tapTwoInOneFrame();
    void drag();
    void holdAndInterrupt();
    void pressBack();
    void type();
    void leaveAndReturn();
    void jumpClock();
    void restart();

    Driver& game() { return device_.game(); }
    bool mustStay() const { return mood_.staysSeated && device_.isIn(SceneID::Table); }
    Vec2 anyPoint();
    /// On something that can be touched, if there is any such thing.
    Vec2 anyTarget();
    void note(const std::string& what) const;

    Device& device_;
    Tally& tally_;
    Dice dice_;
    bool trace_;
    Mood mood_;
};

}  // namespace tresk::stress
