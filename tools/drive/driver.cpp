/*
 * Runs the game without a visible window and lets the caller move it on frame by frame. State owns
 * the parts of the game, and the wall clock it gives the engine is counted in frames, so that
 * clock moves only with frame() and moveClock(). Input is posted and then followed by a frame,
 * while waits and taps are built from those same calls. What the game sends out, such as messages,
 * Java calls and failures to save, gathers in State until a take method hands it over. Nodes are
 * looked up among the visible ones by the end of their path.
 */
#include "tools/drive/driver.h"

#include <ranges>
#include <stdexcept>

#include "app/game_application.h"
#include "client/scene_manager.h"
#include "core/text_manager.h"
#include "core/transport.h"
#include "engine/audio/audio_device.h"
#include "engine/director.h"
#include "engine/input/input_dispatcher.h"
#include "engine/platform/window.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/traversal.h"
#include "engine/storage/key_value_store.h"
#include "hosts/desktop/desktop_java.h"
#include "hosts/desktop/desktop_program.h"
#include "hosts/desktop/os.h"
#include "server/server_offline.h"

namespace tresk {
namespace {

// Notes each call and then passes it on, so the game gets the same answers as from DesktopJava.
class RecordingJava : public DesktopJava {
public:
    using DesktopJava::DesktopJava;

    JavaValue callStatic(const JavaCall& call) override {
        calls.push_back(call);
        return DesktopJava::callStatic(call);
    }

    std::vector<JavaCall> calls;
};

// The first scene when only the server is wanted: it resets the server's user data, loads the
// texts and stays empty.
RefPtr<Scene> makeServerScene() {
    ServerOffline::getInstance().resetUserData();
    TextManager::getInstance().loadData("localize.json");
    return create<Scene>();
}

// Throws on failure, so a Driver never exists without a store. The move is spelled out because a
// member of a local is not moved by a plain return.
std::unique_ptr<KeyValueStore> openStore(const std::filesystem::path& dataDir) {
    KeyValueStore::Opened opened = KeyValueStore::open(dataDir);
    if (!opened.store) throw std::runtime_error(opened.error);
    return std::move(opened.store);
}

std::unique_ptr<Window> openSurface(Size size) {
    Window::Opened opened = Window::open({.size = size, .offscreen = true});
    if (!opened.window) throw std::runtime_error(opened.error);
    return std::move(opened.window);
}

/// Whole names only: "Label" does not match "Button/TextLabel".
bool pathEndsIn(const Node& node, std::string_view name) {
    // An unnamed node has the same path as its parent and would match the parent's name, so it is
    // refused first. The second test spares most nodes the walk up to the root.
    if (node.getName().empty() || !name.ends_with(node.getName())) return false;
    return ("/" + Driver::pathOf(node)).ends_with("/" + std::string(name));
}

}  // namespace

/// In the order of construction; the game closes in the reverse.
struct Driver::State {
    // Members are initialised in the order of their declaration, whatever the order here, and the
    // engine's options use the store, surface, renderer, speaker and Java built before it. The
    // clock reads startTime plus one second for every kFramesPerSecond frames. The options are
    // only borrowed, so the closure for isOnline copies its flag.
    explicit State(const DriverOptions& options)
        : startTime(options.time),
          checksFrames(options.render && options.checksFrames),
          store(openStore(options.desktop.dataDir)),
          surface(options.render ? openSurface(options.desktop.size) : nullptr),
          java({.isOnline = [online = !options.offline] { return online; },
                .remoteConfig = options.desktop.remoteConfig,
                .demoServices = options.desktop.demoServices}),
          engine({
              .renderer = surface ? surface->getRenderer() : nullRenderer,
              .audio = speaker,
              .store = *store,
              .java = java,
              .wallClock = [this] { return startTime + static_cast<double>(frames) / kFramesPerSecond; },
              .showUrl = [this](const std::string& url) { openedUrls.push_back(url); },
              .resourceDir = options.resourceDir.empty() ? os::findResourceDir() : options.resourceDir,
              .dataDir = options.desktop.dataDir,
              .frameSize = fitFrame(options.desktop.size),
              .seed = options.seed,
              .loadOnThread = false,
          }),
          application(options.serverOnly ? makeServerScene : GameApplication::SceneMaker()) {}

    /// Draws each frame as a window shows it and again whole.
    void checkFrame();

    // Not fixed: moveClock shifts it, and with it all later readings of the clock.
    double startTime;
    // Never true without rendering, because checkFrame uses the surface unconditionally.
    bool checksFrames;
    FrameCheck frameCheck;
    std::int64_t frames = 0;
    bool inBackground = false;
    std::function<void()> frameObserver;
    /// The latest, and whether it is still to be told.
    std::optional<std::string> saveProblem;
    // Cleared once the problem is told, while the problem itself stays for close() to return.
    bool saveProblemUntold = false;
    std::vector<std::string> messages;
    std::vector<std::string> openedUrls;

    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Window> surface;
    NullRenderer nullRenderer;
    SilentAudio speaker;
    RecordingJava java;
    Director engine;
    GameApplication application;
};

// Both hooks are set before the launch, so that messages and failed saves during it are recorded
// too.
Driver::Driver(const DriverOptions& options) : state_(std::make_unique<State>(options)) {
    AdapterClientServer::getInstance().setObserver(
        [this](const std::string& message) { state_->messages.push_back(message); });
    state_->store->setErrorHandler([state = state_.get()](const std::string& problem) {
        state->saveProblem = problem;
        state->saveProblemUntold = true;
    });
    state_->application.applicationDidFinishLaunching();
}

// The scenes go while the hooks still work, so what they send or fail to save on leaving is
// recorded. The observer must then be cleared, since the adapter is shared and would go on calling
// into a Driver that is gone.
Driver::~Driver() {
    state_->engine.removeScenes();
    AdapterClientServer::getInstance().setObserver(nullptr);
    state_->store->setErrorHandler(nullptr);
}

// Removes the scenes first, so that the commit includes what they store on leaving. Returns the
// latest problem of the whole run, even one that takeSaveProblem has already told.
std::optional<std::string> Driver::close() {
    state_->engine.removeScenes();
    state_->store->commit();
    return state_->saveProblem;
}

void Driver::State::checkFrame() {
    auto& renderer = dynamic_cast<GlRenderer&>(surface->getRenderer());
    engine.draw();
    // Captured before the whole redraw, so that there are two pictures to compare.
    const Image drawn = surface->capture();
    const std::optional<Image> whole = renderer.drawWholeAgain();
    if (!whole) return;
    ++frameCheck.compared;
    // Adds one if fewer pixels were redrawn than the picture has: at 800 by 600, anything below
    // 480,000. The cast makes the product a double, which cannot overflow as an int might.
    frameCheck.drawnInPart += renderer.getRedrawnPixels() < static_cast<double>(drawn.width) * drawn.height;
    frameCheck.differing += whole->pixels != drawn.pixels;
}

void Driver::frame() {
    // Counted before the step, so that the game sees the new time, and counted even after the
    // engine has ended.
    ++state_->frames;
    if (!state_->engine.hasEnded()) state_->engine.step(1.f / kFramesPerSecond);
    if (state_->checksFrames) state_->checkFrame();
    if (state_->frameObserver) state_->frameObserver();
}

void Driver::wait(double seconds) {
    // Rounds to whole frames: 2.4 frames' worth of time runs two, 2.5 runs three. Zero or less
    // runs none.
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) frame();
}

void Driver::moveClock(double seconds) {
    state_->startTime += seconds;
}

void Driver::setFrameObserver(std::function<void()> observer) {
    state_->frameObserver = std::move(observer);
}

// In the background the touch is dropped but the frame still runs; keys and text are treated
// alike.
void Driver::touch(TouchPhase phase, Vec2 point) {
    if (!state_->inBackground) input().postTouch(phase, point);
    frame();
}

void Driver::press(Key key) {
    if (!state_->inBackground) input().postKey(key);
    frame();
}

void Driver::type(std::string text) {
    if (!state_->inBackground) input().postText(std::move(text));
    frame();
}

// Takes two frames, one for each phase.
void Driver::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

// Repeated calls do not reach the application twice, and coming to the foreground counts only
// after having left it.
void Driver::enterBackground() {
    if (!std::exchange(state_->inBackground, true)) state_->application.applicationDidEnterBackground();
}

void Driver::enterForeground() {
    if (std::exchange(state_->inBackground, false)) state_->application.applicationWillEnterForeground();
}

int Driver::getSceneId() const {
    return static_cast<int>(SceneManager::getInstance().getCurrentSceneID());
}

// The pointers are borrowed: look the nodes up again after a frame, which may have removed some.
std::vector<Node*> Driver::getVisibleNodes() const {
    std::vector<Node*> nodes;
    // Everything on the stage: during a fade that is one scene or the other.
    forEachVisible(*director().getOverlay().getParent(), [&](Node& node) { nodes.push_back(&node); });
    return nodes;
}

// Unnamed nodes leave no trace: an unnamed root, "Panel", an unnamed node and "Button" give
// "Panel/Button".
std::string Driver::pathOf(const Node& node) {
    const std::string above = node.getParent() ? pathOf(*node.getParent()) : std::string();
    return above.empty() || node.getName().empty() ? above + node.getName() : above + "/" + node.getName();
}

// Only the centre counts, which is where a tap by name lands. A node whose centre is off the
// screen is not touchable, even if a part of it shows.
bool Driver::isTouchable(const Node& node) {
    if (!node.isTouchEnabled()) return false;
    const Vec2 centre = node.getWorldBounds().center();
    return Rect{{}, director().getWinSize()}.contains(centre) && input().wouldReach(node, centre);
}

// Searches from the end of the walk, so the last visited of several matches wins.
Node* Driver::findVisible(std::string_view name) const {
    const std::vector<Node*> nodes = getVisibleNodes();
    for (Node* node : std::views::reverse(nodes)) {
        if (pathEndsIn(*node, name)) return node;
    }
    return nullptr;
}

// A match that cannot be touched is passed over, and the search goes on to earlier ones.
Node* Driver::findTouchable(std::string_view name) const {
    const std::vector<Node*> nodes = getVisibleNodes();
    for (Node* node : std::views::reverse(nodes)) {
        if (pathEndsIn(*node, name) && isTouchable(*node)) return node;
    }
    return nullptr;
}

bool Driver::saveScreenshot(const std::filesystem::path& file) {
    if (!state_->surface) return false;
    // Draws afresh, because frame() draws only when frames are being checked.
    state_->engine.draw();
    return state_->surface->capture().savePng(file);
}

std::vector<std::string> Driver::takeMessages() {
    return std::exchange(state_->messages, {});
}

std::vector<JavaCall> Driver::takeJavaCalls() {
    return std::exchange(state_->java.calls, {});
}

std::vector<std::string> Driver::takeOpenedUrls() {
    return std::exchange(state_->openedUrls, {});
}

SilentAudio& Driver::getSpeaker() {
    return state_->speaker;
}

const FrameCheck& Driver::getFrameCheck() const {
    return state_->frameCheck;
}

// Several failures between two calls are told as one, the latest.
std::optional<std::string> Driver::takeSaveProblem() {
    if (!std::exchange(state_->saveProblemUntold, false)) return std::nullopt;
    return state_->saveProblem;
}

}  // namespace tresk
