/*
 * Drives the engine frame by frame and owns the services that other code reaches through free
 * functions such as scheduler(). Those functions go through s_state, so they may be called only
 * while a Director exists. step() runs input, actions, timers and scene changes in that order,
 * then frees what the frame has dropped and commits the store. draw() is separate and ignores the
 * pause, so a paused scene can still be drawn.
 */
#include "engine/director.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/actions/action_runner.h"
#include "engine/audio/audio_device.h"
#include "engine/input/input_dispatcher.h"
#include "engine/net/http_client.h"
#include "engine/platform/diagnostics.h"
#include "engine/platform/java.h"
#include "engine/platform/random.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/text_block.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/layout_source.h"

namespace engine {

/// The services, each after those that it needs: the two with threads come after the scheduler that they report to.
struct Director::State {
    explicit State(Platform given) : platform(std::move(given)) {}

    Platform platform;
    // The frame's own size serves until setDesignResolution() is called.
    Size winSize = platform.frameSize;
    float animationInterval = 1.f / 60;
    bool paused = false;
    bool ended = false;

    Files files{platform.resourceDir, platform.dataDir};
    Scheduler scheduler;
    ActionRunner actions;
    InputDispatcher input;
    TextureCache textures{platform.renderer, platform.loadOnThread};
    SpriteFrameCache spriteFrames;
    FontCache fonts{platform.renderer};
    LayoutCache layouts;
    Canvas canvas{platform.renderer};
    HttpClient http;
    RefPtr<Stage> stage;
    std::vector<RefPtr<Ref>> keptForFrame;

    // Sweeps first, because freed callbacks can let go of objects that end up in keptForFrame. The
    // list is moved out before it is cleared, so whatever a destructor adds lands in a new list
    // and is freed on the next round.
    void releaseSpent() {
        actions.sweep();
        // A destructor may remove further nodes.
        while (!keptForFrame.empty()) std::exchange(keptForFrame, {}).clear();
    }
};

namespace {

Director* s_director = nullptr;
Director::State* s_state = nullptr;

}  // namespace

Director::Director(Platform platform) {
    assert(!s_director);
    diagnostics::clear();
    random::generator().seed(platform.seed);
    // s_state is still null while the State is built, so its members must not use the free
    // functions in their constructors. It is set before the stage is created, whose code may need
    // them.
    state_ = std::make_unique<State>(std::move(platform));
    s_director = this;
    s_state = state_.get();
    state_->stage = create<Stage>();
    state_->stage->setContentSize(state_->winSize);
}

Director::~Director() {
    // Scenes and stage go while every service is alive; the commit follows, to include what their
    // destructors stored.
    removeScenes();
    state_->stage = nullptr;
    state_->platform.store.commit();
    s_director = nullptr;
    // s_state is cleared only after this, so a service being destroyed can still reach those
    // declared before it. exists() already answers false by then.
    state_.reset();
    s_state = nullptr;
}

bool Director::exists() {
    return s_director != nullptr;
}

const Platform& Director::platform() const {
    return state_->platform;
}

void Director::setDesignResolution(Size design) {
    const Size frame = getFrameSize();
    // Keeps the design height and fits the width to the frame's shape: a height of 640 on a 1920 x
    // 1080 frame gives 1138 x 640.
    state_->winSize = {std::round(design.height * frame.width / frame.height), design.height};
    state_->stage->setContentSize(state_->winSize);
}

Size Director::getWinSize() const {
    return state_->winSize;
}

Size Director::getFrameSize() const {
    return state_->platform.frameSize;
}

void Director::setAnimationInterval(float seconds) {
    state_->animationInterval = seconds;
}

float Director::getAnimationInterval() const {
    return state_->animationInterval;
}

void Director::runScene(RefPtr<Scene> scene) {
    state_->stage->runScene(scene);
}

void Director::replaceScene(RefPtr<Scene> scene, float fadeSeconds) {
    state_->stage->replaceScene(std::move(scene), fadeSeconds);
}

Scene* Director::getRunningScene() const {
    return state_->stage->getRunningScene();
}

bool Director::isChangingScene() const {
    return state_->stage->isChangingScene();
}

Scene& Director::getOverlay() {
    return state_->stage->getOverlay();
}

void Director::removeScenes() {
    state_->stage->removeScenes();
    // Comes after the scenes have left, so that actions started on their way out are stopped too.
    state_->actions.stopAll();
    state_->releaseSpent();
}

void Director::step(float seconds) {
    if (state_->paused) return;
    // A long stall counts as kLongestFrame at most, which keeps actions from leaping ahead.
    // Negative and NaN times count as 0, and the frame still runs.
    seconds = seconds > 0 ? std::min(seconds, kLongestFrame) : 0;
    state_->scheduler.beginFrame();
    // Comes before the actions, so one started by a touch advances in this same frame, while one
    // started by a timer waits for the next.
    state_->input.dispatch();
    state_->actions.step(seconds);
    state_->scheduler.tick(seconds);
    state_->stage->startSceneChange();
    state_->releaseSpent();
    // Comes last, so that values stored by destructors are committed with the frame.
    state_->platform.store.commit();
}

void Director::draw() {
    state_->canvas.beginFrame(state_->winSize);
    state_->stage->visit(state_->canvas, {});
    state_->canvas.endFrame();
}

int Director::getDrawCalls() const {
    return state_->canvas.getDrawCalls();
}

double Director::getFilledPixels() const {
    return state_->canvas.getFilledPixels();
}

void Director::pause() {
    state_->input.cancelTouch();
    state_->paused = true;
    // step() returns early while paused and would not commit.
    state_->platform.store.commit();
}

void Director::resume() {
    state_->paused = false;
}

bool Director::isPaused() const {
    return state_->paused;
}

// Only sets a flag for hasEnded(); step() and draw() go on working.
void Director::end() {
    state_->ended = true;
}

bool Director::hasEnded() const {
    return state_->ended;
}

// Lets code drop an object whose method may still be running. It is freed at the end of the next
// step() that is not paused, or by removeScenes().
void Director::keepUntilEndOfFrame(RefPtr<Ref> object) {
    state_->keptForFrame.push_back(std::move(object));
}

double readSystemClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// clang-format off
Director& director() { return *s_director; }
// Reads the clock that the platform supplies, which need not be readSystemClock().
double wallClock() { return s_state->platform.wallClock(); }
ActionRunner& actionRunner() { return s_state->actions; }
AudioDevice& audio() { return s_state->platform.audio; }
Files& files() { return s_state->files; }
FontCache& fonts() { return s_state->fonts; }
HttpClient& http() { return s_state->http; }
InputDispatcher& input() { return s_state->input; }
JavaVm& java() { return s_state->platform.java; }
LayoutCache& layouts() { return s_state->layouts; }
KeyValueStore& store() { return s_state->platform.store; }
Scheduler& scheduler() { return s_state->scheduler; }
SpriteFrameCache& spriteFrames() { return s_state->spriteFrames; }
TextureCache& textures() { return s_state->textures; }
// clang-format on

}  // namespace engine
