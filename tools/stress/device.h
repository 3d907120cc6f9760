#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "client/scene_manager.h"
#include "tools/drive/driver.h"
#include "tools/stress/tally.h"

namespace engine {
class KeyValueStore;
}

namespace tresk::stress {

/// The game has done what it must never do.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game on one data folder and one clock, through any number of starts. It counts what the game reaches, and
/// throws a Fault for a missing resource or for an object that outlives the game.
class Device {
public:
    /// Where the tally has the number of matches played.
    static constexpr std::string_view kPlay = "play";
    static constexpr std::string_view kMatches = "matches";

    /// A point at which the saved state must be whole: the end of a frame, or the game's exit. `dealing` names the
    /// purchase, claim or settlement that the server has just made, if any.
    using Observer = std::function<void(const KeyValueStore& saved, std::string_view dealing)>;

    /// Starts the game.
    Device(DriverOptions options, Tally& tally, Observer observer = {});

    void quit();
    void restart();
    /// Changes the server's books behind the player's back; the screen hears of it at its next request.
    void setGold(double gold);

    Driver& game() { return *driver_; }
    bool isIn(SceneID scene) const { return driver_->getSceneId() == static_cast<int>(scene); }
    /// Counts the popups that are open.
    void notePopups();

private:
    void start();
    void afterFrame();
    /// Gives the name of the last dealing among them.
    std::string_view noteMessages();

    DriverOptions options_;
    Tally& tally_;
    Observer observer_;
    std::optional<Driver> driver_;
    std::int64_t frames_ = 0;
    int sceneId_ = 0;
    std::vector<WeakPtr<Node>> notedPopups_;
};

}  // namespace tresk::stress
