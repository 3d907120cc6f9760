/*
 * Times how long the lobby takes to build and how long each popup board takes to open, and reports
 * the worst run of each against one target. Both benchmarks launch the game on a fresh data folder
 * and wait out the splash; the first builds the lobby anew in each run, the second enters it once
 * and then goes round a table of boards. An entry of that table pairs the name for the report with
 * a function that opens the board by a touch, a reply, an event or direct construction. Popups are
 * closed between openings, outside the measured time.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "client/board_manager.h"
#include "client/interface_popup_board.h"
#include "client/user_data.h"
#include "core/event_bus.h"
#include "core/globals.h"
#include "core/message_handler.h"
#include "engine/director.h"
#include "figures.h"
#include "lobby/lobby_scene.h"
#include "popups/change_avatar_popup.h"
#include "popups/news_popup.h"
#include "tools/drive/driver.h"
#include "tools/drive/temp_dir.h"

namespace tresk::bench {
namespace {

constexpr double kTargetMilliseconds = 8;
constexpr int kRuns = 20;
/// By then the splash has loaded the sheets and started the server, and has not yet asked for the lobby.
constexpr double kSplashSeconds = 2;
// Given to the lobby after it is entered, so that popups it opens by itself are there to be closed
// before the first measurement.
constexpr double kUnfoldSeconds = 2;
// Added up, not averaged: a board's figure is the cost of its opener plus all fifteen frames.
constexpr int kFramesToOpen = 15;

constexpr char kRemoteConfig[] = R"({"function_suggest_update_enable": true})";
constexpr char kNews[] = R"({"data": [{"type": 0, "game_name": "Dice", "bundle_id": "com.example.dice",
    "ads_image_local_path": "samples/news_dice.jpg", "icon_image_local_path": "samples/icon_dice.png"}]})";

/// The game at its splash. It has a renderer, so that decoding and uploading pictures count, but nothing is drawn.
Driver launch(const TempDir& dataDir) {
    return Driver(
        {.desktop = {.dataDir = dataDir.path(), .remoteConfig = kRemoteConfig, .demoServices = true}, .render = true});
}

/// Builds the lobby and runs the frame in which the server's replies fill it.
void enterLobby(Driver& game) {
    director().runScene(LobbyScene::createScene());
    game.frame();
}

/// Gives how many there were.
int closePopups(Driver& game) {
    int closed = 0;
    // The driver returns a vector of its own, so what close does to the tree does not change the
    // list being walked.
    for (Node* node : game.getVisibleNodes()) {
        if (auto* popup = dynamic_cast<InterfacePopupBoard*>(node)) {
            popup->close(true);
            ++closed;
        }
    }
    game.frame();
    return closed;
}

void buildLobby(benchmark::State& state) {
    // Declared before the game so that it outlives it: the game keeps its store in this folder.
    const TempDir dataDir;
    Driver game = launch(dataDir);
    game.wait(kSplashSeconds);
    Timings timings;
    for (auto _ : state) {
        // Kept out of the measurement, so that taking down the previous lobby, or the splash in
        // the first run, is not counted.
        director().removeScenes();
        timings.measure([&] { enterLobby(game); });
    }
    report("building the lobby, worst", timings.worst(), Unit::Milliseconds, kTargetMilliseconds);
}
BENCHMARK(buildLobby)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

using Opener = std::function<void(Driver&)>;

// A name that nothing touchable bears does nothing here; openBoards notices, because it then finds
// no popup to close.
Opener byTap(std::string name) {
    return [=](Driver& game) {
        if (const Node* widget = game.findTouchable(name)) game.tap(widget->getWorldBounds().center());
    };
}

// Posts the reply straight to the message handler, with no request before it. The text is parsed
// at each call, so parsing is part of the measured time.
Opener byReply(MessageID id, std::string json) {
    return [=](Driver&) { MessageHandler::getInstance().postMessage(id, JsonHelper::parseStringToJson(json)); };
}

Opener byEvent(EventID id, EventData data) {
    return [=](Driver&) { NotificationManager::getInstance().postNotification(id, data); };
}

// Offers one more than the larger of the two codes: with 12 and 14 the reply says 15. Both are
// read at each call, so a code that an earlier run has raised is outbid again. The doubled braces
// are fmt's way to write single ones.
void suggestNextVersion(Driver& game) {
    const int offered = std::max(s_versionCode, UserData::getInstance().getSuggestUpdateVersionCode());
    byReply(MessageID::SuggestUpdateReply, fmt::format(R"({{"suggest_version": {}}})", offered + 1))(game);
}

void openNews(Driver&) {
    const RefPtr<NewsPopup> popup = BoardManager::createNewsPopup();
    if (popup->loadNews(JsonHelper::parseStringToJson(kNews))) popup->attach(director().getRunningScene());
}

void openAvatarPopup(Driver&) {
    const RefPtr<ChangeAvatarPopup> popup = BoardManager::createChangeAvatarPopup();
    popup->initValue();
    popup->attach(director().getRunningScene());
}

// Opened in this order in each run, but reported by name, since the timings sit in a sorted map.
// The name is also the key there, so two entries with one name would share their figures.
const std::pair<std::string, Opener> kBoards[] = {
    {"the ticket board", byTap("PanelRoom2")},
    {"the table shop", byTap("ButtonShop")},
    {"the profile", byTap("PanelInfoUser")},
    {"the leaderboards", byTap("ButtonLeaderboard")},
    {"the settings", byTap("ButtonSetting")},
    {"the jackpot minimum", byTap("PanelRoomJackpot")},
    {"the jackpot rules", byTap("ButtonGuide")},
    {"the video-reward ladder", byTap("ButtonVideoBonusReward")},
    {"the daily bonus", byReply(MessageID::LogInBonusReply, R"({"result": 1, "bonus_money": 50000})")},
    {"a reward", byReply(MessageID::LogInBonusReply, R"({"result": 2, "bonus_money": 50000})")},
    {"the out-of-gold offer", byReply(MessageID::SaviorPopupReply, R"({"result": 1})")},
    {"the avatar popup", openAvatarPopup},
    {"the mailbox", byTap("ButtonMail")},
    {"the other games", byTap("ButtonGameCenter")},
    {"the news", openNews},
    {"the update suggestion", suggestNextVersion},
    {"the rating prompt", byEvent(EventID::ShowRating, RatingRequest{})},
    {"the rating's thanks", byEvent(EventID::ReviewCompleted, {})},
};

/// From the touch to the end of the opening animation. The first opening, with nothing cached, is among the runs.
void openBoards(benchmark::State& state) {
    const TempDir dataDir;
    Driver game = launch(dataDir);
    game.wait(kSplashSeconds);
    director().removeScenes();
    enterLobby(game);
    game.wait(kUnfoldSeconds);
    closePopups(game);

    std::map<std::string, Timings> timings;
    for (auto _ : state) {
        for (const auto& board : kBoards) {
            timings[board.first].measure([&] {
                board.second(game);
                for (int frame = 0; frame < kFramesToOpen; ++frame) game.frame();
            });
            // Without this check a touch that missed would pass for a very fast opening. Returning
            // here also skips the reports below.
            if (closePopups(game) == 0) return state.SkipWithError((board.first + " did not open").c_str());
        }
    }
    for (const auto& [name, runs] : timings) {
        report("opening " + name + ", worst", runs.worst(), Unit::Milliseconds, kTargetMilliseconds);
    }
}
BENCHMARK(openBoards)->Iterations(kRuns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tresk::bench
