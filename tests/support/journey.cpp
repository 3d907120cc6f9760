/*
 * Plays the game through a Driver that launch() builds from the options and quit() takes down.
 * Each wait looks at a condition, steps one frame and looks again, until the game's clock passes a
 * deadline; giveUp() then reports the screen and throws. Messages and Java calls gather in the
 * driver, and catchUp() moves them into the journey's own history before that is read or cleared.
 * The data folder and the time in the options carry a game over from one launch to the next.
 */
#include "tests/support/journey.h"

#include <fmt/core.h>

#include <cstdio>
#include <ranges>

#include "core/message_sender.h"
#include "engine/platform/diagnostics.h"
#include "engine/ui/text.h"
#include "server/services/svr_user_profile.h"

namespace tresk {
namespace {

MessageID idOf(const JsonValue& message) {
    return static_cast<MessageID>(JsonHelper::getInt(message, "message_id", 0));
}

void warnOfSmallText(const std::vector<Node*>& nodes, std::string_view shot) {
    // Type is at least 18 units, and narrow screens show it at 0.86 of that.
    constexpr float kSmallest = 15;
    for (const Node* node : nodes) {
        const auto* label = dynamic_cast<const Text*>(node);
        if (!label || label->getText().empty()) continue;
        // The font size is multiplied by the vertical scale of the node and its parents: 18 at
        // 0.86 is 15.48 and passes, 18 at 0.8 is 14.4 and is reported. The report is only printed
        // and fails nothing.
        const float size = label->getFittedFontSize() * std::abs(label->getTransformToWorld().d);
        if (size < kSmallest) fmt::print("{}: {} is {:.1f} units high\n", shot, Driver::pathOf(*label), size);
    }
}

// The variable's presence decides, whatever its value.
bool checksFrames() {
    return std::getenv("TRESK_CHECK_FRAMES") != nullptr;
}

/// Adds up the frames that the journeys of the run compared, and tells of them at the end.
class FrameCheckTotal : public testing::Environment {
public:
    void add(const FrameCheck& check) {
        total_.compared += check.compared;
        total_.drawnInPart += check.drawnInPart;
        total_.differing += check.differing;
    }

    void TearDown() override {
        if (!checksFrames()) return;
        fmt::print("Frames compared with the whole: {}, of which drawn in part {}, differing {}\n", total_.compared,
                   total_.drawnInPart, total_.differing);
    }

private:
    FrameCheck total_;
};

// Registered while globals are set up, before the tests run. GoogleTest owns the object and hands
// it back as a plain Environment, hence the cast.
auto* const frameCheckTotal = dynamic_cast<FrameCheckTotal*>(testing::AddGlobalTestEnvironment(new FrameCheckTotal));

}  // namespace

Journey::Journey() {
    options.desktop.dataDir = folder_.path() / "data";
    options.checksFrames = checksFrames();
    // Comparing frames and taking pictures both need real drawing; other runs go without it.
    options.render = options.checksFrames || std::getenv("TRESK_SHOTS") != nullptr;
    if (const char* size = std::getenv("TRESK_SIZE")) {
        std::sscanf(size, "%fx%f", &options.desktop.size.width, &options.desktop.size.height);
    }
    if (std::getenv("TRESK_ENGLISH")) {
        editSavedState([](KeyValueStore& saved) { saved.setInt("language", static_cast<int>(Language::English)); });
    }
}

// Closes a game that the test left running, also after a step has thrown, so that the checks in
// quit() are made.
Journey::~Journey() {
    quit();
}

void Journey::setRemoteConfig(std::string json) {
    options.desktop.remoteConfig = std::move(json);
}

void Journey::editSavedState(const std::function<void(KeyValueStore&)>& edit) {
    // The store is open for this edit only and is let go on return, before a launch opens the same
    // folder.
    const KeyValueStore::Opened opened = KeyValueStore::open(options.desktop.dataDir);
    if (!opened.store) throw std::runtime_error(opened.error);
    edit(*opened.store);
}

void Journey::launch() {
    // Has to come before the new driver, since it leaves the old game's clock in options.time for
    // the next one.
    quit();
    messages_.clear();
    javaCalls_.clear();
    driver_.emplace(options);
}

void Journey::quit() {
    // Makes a second call harmless, such as the destructor's after a test has quit by itself.
    if (!driver_) return;
    // The clock and the frame check belong to the running game, so both are read before the driver
    // goes.
    options.time = wallClock();
    if (options.checksFrames) {
        const FrameCheck& check = driver_->getFrameCheck();
        EXPECT_EQ(check.differing, 0) << "frames drawn in part do not look as if drawn whole, of " << check.compared;
        frameCheckTotal->add(check);
    }
    // The game is taken down first, so that reports made while closing and objects left behind are
    // counted too.
    driver_.reset();
    EXPECT_THAT(diagnostics::reports(), testing::IsEmpty());
    EXPECT_EQ(Ref::liveCount(), 0) << "objects outlived the game";
}

void Journey::launchToLobby() {
    launch();
    waitForScene(SceneID::Lobby);
    // The longest pause between one greeting and the next is the second before the avatar popup.
    for (int quietSteps = 0; quietSteps < 3;) {
        wait(0.5);
        quietSteps = canTap("ButtonSetting") ? quietSteps + 1 : 0;
        for (const char* button : {"ButtonReceive", "ButtonGetGold", "ButtonClose", "ButtonLater"}) {
            if (!canTap(button)) continue;
            tap(button);
            // One tap a step, because it changes what else can be touched.
            break;
        }
        // Allows 40 s of game time, twice the patience of a single step.
        if (wallClock() > options.time + 2 * kPatience) giveUp("the lobby never came to rest");
    }
}

void Journey::flyTo(std::string_view city) {
    tap(city);
    tap("ButtonFlightNow");
    waitForScene(SceneID::Table);
}

void Journey::setGold(double gold) {
    // setMoney() is given the difference: with 300 in the books and 1000 wanted, it gets 700.
    SvrUserProfile::setMoney("test", gold - storedGold());
    MessageSender::requestUserData();
    game().frame();
}

void Journey::waitUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    const double deadline = wallClock() + patience;
    // A condition that already holds costs no frame.
    while (!condition()) {
        if (wallClock() > deadline) giveUp(fmt::format("waited {} s in vain for {}", patience, what));
        game().frame();
    }
}

void Journey::waitForScene(SceneID scene, double patience) {
    const int sceneId = static_cast<int>(scene);
    // The scene's id alone is not enough; the change to it must have ended as well.
    waitUntil([&] { return game().getSceneId() == sceneId && !director().isChangingScene(); },
              fmt::format("scene {}", sceneId), patience);
}

Node& Journey::waitFor(std::string_view name, double patience) {
    waitUntil([&] { return isShown(name); }, name, patience);
    // No frame has passed since the wait ended, so the node is still there.
    return *game().findVisible(name);
}

void Journey::tap(std::string_view name, double patience) {
    // A player does not aim at something that is still growing or sliding in.
    std::optional<Rect> before;
    // Needs two looks in a row, one frame apart, with the origin moved by less than one unit. A
    // node that vanishes in between starts over, and the width rules out one that stands still
    // because it has not begun to grow.
    const auto isSteady = [&] {
        const Node* node = game().findTouchable(name);
        const std::optional<Rect> now = node ? std::optional(node->getWorldBounds()) : std::nullopt;
        const std::optional<Rect> then = std::exchange(before, now);
        return now && then && now->size.width > 1 && (now->origin - then->origin).length() < 1;
    };
    waitUntil(isSteady, fmt::format("a touchable {}", name), patience);
    // The last look left the present bounds in before, so the tap lands where the node is now.
    game().tap(before->center());
}

void Journey::drag(Vec2 from, Vec2 to, int steps) {
    game().touch(TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        // The last step lands exactly on the target, so the finger is lifted where it already is.
        game().touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    game().touch(TouchPhase::Ended, to);
}

void Journey::playHandWithAuto() {
    // Counted before the wait, so that only a hand sent from here on ends it.
    const int handsBefore = countMessages(MessageID::SendCardsRequest);
    const auto handedIn = [&] { return countMessages(MessageID::SendCardsRequest) > handsBefore; };
    waitUntil([&] { return handedIn() || canTap("ButtonAutoVask"); }, "the deal");
    // A special hand has gone in by itself, and waiting for the button would be in vain.
    if (handedIn()) return;
    tap("ButtonAutoVask");
    tap("ButtonDone");
}

std::string Journey::textOf(std::string_view name) {
    const auto* label = dynamic_cast<const Text*>(game().findVisible(name));
    if (!label) giveUp(fmt::format("no label {} is visible", name));
    return label->getText();
}

bool Journey::showsText(std::string_view wanted) {
    return std::ranges::any_of(game().getVisibleNodes(), [=](const Node* node) {
        const auto* label = dynamic_cast<const Text*>(node);
        return label && label->getText() == wanted;
    });
}

double Journey::storedGold() {
    return SvrUserProfile::getMoney();
}

void Journey::snapshot(std::string_view name) {
    const char* folder = std::getenv("TRESK_SHOTS");
    const char* only = std::getenv("TRESK_ONLY");
    // The expression must match the whole name. It also filters the picture that giveUp() takes.
    if (!folder || (only && !testing::Value(std::string(name), testing::MatchesRegex(only)))) return;
    EXPECT_TRUE(game().saveScreenshot(std::filesystem::path(folder) / fmt::format("{}.png", name)));
    warnOfSmallText(game().getVisibleNodes(), name);
}

int Journey::countMessages(MessageID id) {
    catchUp();
    return static_cast<int>(std::ranges::count(messages_, id, idOf));
}

JsonValue Journey::lastMessage(MessageID id) {
    catchUp();
    for (const JsonValue& message : std::views::reverse(messages_)) {
        if (idOf(message) == id) return JsonHelper::copyDocument(message);
    }
    giveUp(fmt::format("there was no message {}", static_cast<int>(id)));
}

std::vector<JavaCall> Journey::javaCalls(std::string_view method) {
    catchUp();
    // Works on a copy, so asking for one method leaves the other calls in the history.
    std::vector<JavaCall> calls = javaCalls_;
    std::erase_if(calls, [=](const JavaCall& call) { return call.method != method; });
    return calls;
}

void Journey::forgetHistory() {
    // Fetches what still waits in the driver, or old messages would turn up later as new ones.
    catchUp();
    messages_.clear();
    javaCalls_.clear();
}

void Journey::catchUp() {
    for (const std::string& text : game().takeMessages()) messages_.push_back(JsonHelper::parseStringToJson(text));
    std::ranges::move(game().takeJavaCalls(), std::back_inserter(javaCalls_));
}

void Journey::giveUp(const std::string& problem) {
    // No frame is stepped here, so the picture and the list below show the same moment.
    snapshot("stuck");
    std::string report = fmt::format("{}. In scene {} these can be touched:", problem, game().getSceneId());
    for (const Node* node : game().getVisibleNodes()) {
        if (Driver::isTouchable(*node)) report += "\n  " + Driver::pathOf(*node);
    }
    throw std::runtime_error(report);
}

}  // namespace tresk
