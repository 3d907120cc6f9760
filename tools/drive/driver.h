#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/prelude.h"
#include "engine/input/events.h"
#include "engine/platform/java.h"
#include "engine/scene/node.h"
#include "hosts/desktop/options.h"

namespace engine {
class SilentAudio;
}

namespace tresk {

struct DriverOptions {
    Options desktop;
    std::uint32_t seed = 1;
    /// Seconds since the epoch.
    double time = 1'800'000'000;
    bool offline = false;
    /// Draws off screen, which screenshots need.
    bool render = false;
    /// With `render`, draws every frame as a window shows it, then again whole, and compares the two.
    bool checksFrames = false;
    /// An empty scene with a set-up server in place of the splash.
    bool serverOnly = false;
    /// In place of the packaged resources, unless empty.
    std::filesystem::path resourceDir;
};

/// What the frames drawn with DriverOptions::checksFrames came to.
struct FrameCheck {
    /// Those that could be drawn again; one in the middle of which a texture changed cannot.
    int compared = 0;
    /// Of those, the ones that redrew only part of the surface, or none of it.
    int drawnInPart = 0;
    /// Those that did not look as if drawn whole.
    int differing = 0;
};

/// The real game on a virtual clock. One exists at a time; destroying it closes the game as a player would.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Launches the game. Throws std::runtime_error when the data folder or the renderer cannot be had.
    explicit Driver(const DriverOptions& options);
    ~Driver();
    /// Closes the game as the destructor does, and commits the last of it. Returns what kept the game from being
    /// saved at any time since the launch. Nothing may be asked of the driver afterwards.
    std::optional<std::string> close();

    // Time

    void frame();
    void wait(double seconds);
    /// Moves the wall clock alone.
    void moveClock(double seconds);
    /// Called at the end of every frame.
    void setFrameObserver(std::function<void()> observer);

    // Input: one frame each

    void touch(TouchPhase phase, Vec2 point);
    void press(Key key);
    void type(std::string text);
    /// Down, and up a frame later.
    void tap(Vec2 point);

    void enterBackground();
    void enterForeground();

    // What is on the screen. A node's path is the names of its named ancestors and its own, joined by slashes.

    int getSceneId() const;
    /// In drawing order.
    std::vector<Node*> getVisibleNodes() const;
    static std::string pathOf(const Node& node);
    /// Whether a touch at the node's centre would reach it.
    static bool isTouchable(const Node& node);
    /// The topmost node whose path ends in `name`, or null.
    Node* findVisible(std::string_view name) const;
    Node* findTouchable(std::string_view name) const;
    /// False without a renderer, or when the file cannot be written.
    bool saveScreenshot(const std::filesystem::path& file);

    // What has happened since the last call

    /// The JSON text of every message, either way.
    std::vector<std::string> takeMessages();
    std::vector<JavaCall> takeJavaCalls();
    std::vector<std::string> takeOpenedUrls();
    SilentAudio& getSpeaker();
    /// Why the store could not commit, once for each spell of failed commits.
    std::optional<std::string> takeSaveProblem();
    const FrameCheck& getFrameCheck() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tresk
