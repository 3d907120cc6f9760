/*
 * Runs the engine without a window, on a renderer that draws nothing and on a store, speaker and
 * Java side that belong to the fixture and so survive a restart. Time moves only through frames(),
 * which advances the clock and the director together. Input is posted first and handled by the
 * frame stepped right after it.
 */
#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/input/input_dispatcher.h"
#include "engine/platform/diagnostics.h"
#include "engine/render/null_renderer.h"
#include "engine/storage/files.h"

namespace engine {

JavaValue FakeJava::callStatic(const JavaCall& call) {
    calls.push_back(call);
    // A first argument that is not a string gives null here, and the method name decides. With no
    // answer for either, the call's own fallback is returned.
    const std::string* firstArgument = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args.front());
    if (firstArgument && answers.contains(*firstArgument)) return answers.at(*firstArgument);
    return answers.contains(call.method) ? answers.at(call.method) : call.fallback;
}

std::vector<JavaCall> FakeJava::callsTo(std::string_view method) const {
    std::vector<JavaCall> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [=](const JavaCall& call) { return call.method == method; });
    return found;
}

EngineTest::EngineTest(std::filesystem::path resourceDir)
    : resourceDir_(resourceDir.empty() ? TRESK_RESOURCE_DIR : std::move(resourceDir)),
      renderer_(std::make_unique<NullRenderer>()) {
    restartEngine();
}

EngineTest::~EngineTest() {
    EXPECT_THAT(diagnostics::reports(), testing::IsEmpty());
}

void EngineTest::restartEngine() {
    // The old director must be gone first; otherwise make_unique would build the new one while the
    // old still lived.
    director_.reset();
    director_ = std::make_unique<Director>(Platform{
        .renderer = *renderer_,
        .audio = speaker,
        .store = savedState,
        .java = javaSide,
        .wallClock = [this] { return now; },
        .showUrl = [this](const std::string& url) { openedUrls.push_back(url); },
        .resourceDir = resourceDir_,
        .dataDir = dataDir.path(),
        .frameSize = {1280, 720},
        .seed = 1,
        .loadOnThread = loadOnThread,
    });
    files().addSearchPath("data");
    // The frame of 1280 x 720 keeps the height of 640, so the scene is 640 * 1280 / 720, about
    // 1138, wide.
    director_->setDesignResolution({960, 640});
    director_->runScene(create<Scene>());
}

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the step already sees the new time.
        now += kFrame;
        director_->step(kFrame);
    }
}

void EngineTest::wait(float seconds) {
    // Rounds to the nearest frame: 0.5 s are 30 frames, and less than half a frame is none.
    frames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::touchDown(Vec2 point) {
    input().postTouch(TouchPhase::Began, point);
    frames();
}

void EngineTest::touchMove(Vec2 point) {
    input().postTouch(TouchPhase::Moved, point);
    frames();
}

void EngineTest::touchUp(Vec2 point) {
    input().postTouch(TouchPhase::Ended, point);
    frames();
}

void EngineTest::pressBack() {
    input().postKey(Key::Back);
    frames();
}

// Press and release fall in separate frames, so a tap takes two.
void EngineTest::tap(Vec2 point) {
    touchDown(point);
    touchUp(point);
}

}  // namespace engine
