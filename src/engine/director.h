#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class AudioDevice;
class JavaVm;
class KeyValueStore;
class Renderer;
class Scene;

/// Everything that the engine takes from the outside world. The host owns it all, and it outlives the director.
struct Platform {
    Renderer& renderer;
    AudioDevice& audio;
    KeyValueStore& store;
    JavaVm& java;
    /// Seconds since the epoch.
    std::function<double()> wallClock;
    /// Shows an address that openUrl() has accepted.
    std::function<void(const std::string&)> showUrl;
    std::filesystem::path resourceDir;
    std::filesystem::path dataDir;
    /// The screen in pixels; it sets the shape of the design area.
    Size frameSize;
    std::uint32_t seed = 0;
    /// When false, background loads run on the engine thread and report one frame later, the same in every run.
    bool loadOnThread = true;
};

/// Owns the engine's services and the scenes, and runs the frames. One exists at a time.
class Director {
public:
    static constexpr float kLongestFrame = 0.1f;

    explicit Director(Platform platform);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static bool exists();
    const Platform& platform() const;

    /// The height always fits the screen; the visible width follows the screen's shape.
    void setDesignResolution(Size design);
    /// The visible area in design units.
    Size getWinSize() const;
    Size getFrameSize() const;
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const;

    /// Shows the first scene, at once.
    void runScene(RefPtr<Scene> scene);
    /// Fades through black. The fade starts, and the new scene enters, at the end of the current frame.
    void replaceScene(RefPtr<Scene> scene, float fadeSeconds);
    /// The scene that entered last, or null.
    Scene* getRunningScene() const;
    bool isChangingScene() const;
    /// The host's own layer, drawn and touched above every scene.
    Scene& getOverlay();
    /// Lets every scene exit and frees it.
    void removeScenes();

    /// One frame without its drawing: input, actions, updates, timers, handed-over functions, the store's commit.
    void step(float seconds);
    void draw();
    /// Draw calls of the last draw().
    int getDrawCalls() const;
    /// Pixels that the last draw() filled, after clipping; see Canvas::getFilledPixels().
    double getFilledPixels() const;

    /// While paused, step() does nothing. Pausing cancels a touch under way and commits the store.
    void pause();
    void resume();
    bool isPaused() const;
    /// Asks the host to quit.
    void end();
    bool hasEnded() const;

    void keepUntilEndOfFrame(RefPtr<Ref> object);

    struct State;

private:
    std::unique_ptr<State> state_;
};

Director& director();

/// Seconds since the epoch, by the host's clock.
double wallClock();
/// The same by the machine's own: the clock that a real host gives.
double readSystemClock();

}  // namespace engine
