#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "client/scene_manager.h"
#include "core/json.h"
#include "core/message_id.h"
#include "core/text_manager.h"
#include "tests/support/engine_test.h"
#include "tools/drive/driver.h"

namespace tresk {

inline bool overlap(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

/// Plays the whole game by real touches. A step that cannot be taken ends the test and says what was on the screen,
/// and a missing widget, frame, file or text fails it.
///
/// To look at a journey, run it with TRESK_SHOTS=folder: each snapshot() then writes a picture there, and warns of
/// text that has shrunk too far. TRESK_SIZE=1024x768 and TRESK_ENGLISH=1 change the screen and the language, and
/// TRESK_ONLY takes a regular expression for the names of the snapshots wanted. TRESK_CHECK_FRAMES=1 draws every
/// frame as a window shows it and again whole, and fails a journey in which the two differ.
class Journey : public testing::Test {
protected:
    /// Seconds of game time that a step waits before it gives up.
    static constexpr double kPatience = 20;

    Journey();
    ~Journey() override;

    // Before a launch

    /// The text of a JSON object.
    void setRemoteConfig(std::string json);
    void editSavedState(const std::function<void(KeyValueStore&)>& edit);
    DriverOptions options;

    // Starting and stopping

    /// Starts the game, at the splash. A game that is running is closed first; its saved state and its clock stay.
    void launch();
    void quit();
    /// launch(), then on to the lobby, taking the gifts on the way and declining to change the avatar.
    void launchToLobby();
    /// From the lobby, through the ticket board with its default bet, to the table. The city is "PanelRoom2",
    /// "PanelRoom4" or "PanelRoomJackpot".
    void flyTo(std::string_view city);
    /// Puts this much gold in the server's books and lets the running scene hear of it.
    void setGold(double gold);

    // Playing. A name is the end of a path, such as "ButtonYes" or "ButtonGetGold/Label".

    Driver& game() { return *driver_; }
    void wait(double seconds) { game().wait(seconds); }
    void waitUntil(const std::function<bool()>& condition, std::string_view what, double patience = kPatience);
    void waitForScene(SceneID scene, double patience = kPatience);
    /// Waits until the node is visible.
    Node& waitFor(std::string_view name, double patience = kPatience);
    /// Waits until the node can be touched, then taps it.
    void tap(std::string_view name, double patience = kPatience);
    void tap(const Node& node) { game().tap(node.getWorldBounds().center()); }
    void drag(Vec2 from, Vec2 to, int steps = 8);
    /// Waits for the deal and hands it in with Auto and Done. A special hand goes in by itself.
    void playHandWithAuto();
    void back() { game().press(Key::Back); }

    // Looking

    bool isShown(std::string_view name) { return game().findVisible(name) != nullptr; }
    bool canTap(std::string_view name) { return game().findTouchable(name) != nullptr; }
    /// The text of the topmost visible label of that name.
    std::string textOf(std::string_view name);
    /// Whether any visible label reads exactly so.
    bool showsText(std::string_view wanted);
    /// The topmost visible node of a class, or null.
    template <class T>
    T* topmost() {
        T* found = nullptr;
        for (Node* node : game().getVisibleNodes()) {
            if (T* match = dynamic_cast<T*>(node)) found = match;
        }
        return found;
    }
    /// The gold in the server's books.
    static double storedGold();
    void snapshot(std::string_view name);

    // What has happened since the launch or the last forgetHistory()

    int countMessages(MessageID id);
    /// The latest message of that id; there must be one.
    JsonValue lastMessage(MessageID id);
    std::vector<JavaCall> javaCalls(std::string_view method);
    void forgetHistory();

private:
    [[noreturn]] void giveUp(const std::string& problem);
    void catchUp();

    TempDir folder_;
    std::optional<Driver> driver_;
    std::vector<JsonValue> messages_;
    std::vector<JavaCall> javaCalls_;
};

}  // namespace tresk
