#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/director.h"
#include "engine/platform/java.h"
#include "engine/scene/layer.h"
#include "engine/storage/key_value_store.h"
#include "tools/drive/temp_dir.h"

namespace engine {

/// A Java side that notes every call and answers what the test has put in.
class FakeJava : public JavaVm {
public:
    JavaValue callStatic(const JavaCall& call) override;
    std::vector<JavaCall> callsTo(std::string_view method) const;

    std::vector<JavaCall> calls;
    /// By method name or, taking precedence, by the call's first argument, such as a remote-configuration key.
    std::map<std::string, JavaValue> answers;
};

/// The engine without a window: an empty running scene of 1138 x 640, a store in memory and a clock that the test
/// moves. A resource reported as missing or damaged fails the test, unless the test clears the diagnostics.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    /// Reads the game's resources, unless given another folder.
    explicit EngineTest(std::filesystem::path resourceDir = {});
    ~EngineTest() override;

    /// A new director and scene over the same store and data folder.
    void restartEngine();

    Scene& scene() { return *director().getRunningScene(); }
    void frames(int count = 1);
    void wait(float seconds);
    /// Each takes one frame.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void pressBack();
    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.getWorldBounds().center()); }

    /// Seconds since the epoch; frames move it too.
    double now = 1'800'000'000;
    /// Whether pictures are decoded on threads of their own, as in the game, from the next restart.
    bool loadOnThread = false;
    TempDir dataDir;
    KeyValueStore savedState;
    FakeJava javaSide;
    SilentAudio speaker;
    std::vector<std::string> openedUrls;

private:
    std::filesystem::path resourceDir_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Director> director_;
};

}  // namespace engine
