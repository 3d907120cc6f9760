/*
 * Checks what the lobby offers beyond the game itself: a news popup, a list of other games and a
 * suggestion to update. Each is fed through the remote config, as JSON put together by small
 * helpers, and judged by the popup on top, the visible texts and the Java calls or web addresses
 * it leads to. A version number decides what counts as new, and what has been seen is remembered
 * over launches. Pictures come from the resources or from a local server, with a default one in
 * their place when they can't be used.
 */
#include <fmt/format.h>

#include "bridge/call_to_other_language.h"
#include "client/sound_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/sprite.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "popups/news_popup.h"
#include "tests/support/journey.h"
#include "tools/drive/loopback_server.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kPicture = "samples/news_dice.jpg";
constexpr const char* kIcon = "samples/icon_dice.png";

/// News, other games and the update suggestion.
class Promotions : public Journey {
protected:
    // Both defaults name pictures that exist, so a test replaces just the path it wants to go
    // wrong.
    static std::string ad(std::string_view picture = kPicture, std::string_view icon = kIcon) {
        return fmt::format(R"({{"type": 0, "game_name": "Dice", "bundle_id": "com.example.dice",
            "firebase_log_string": "dice", "ads_image_path": "{}", "icon_image_path": "{}"}})",
                           picture, icon);
    }

    /// Each call brings a new edition, which starts the count of showings again.
    void visitWithNews(std::string_view entries) {
        // Raised before use, so the first edition is 1. Without a new number, a popup already
        // shown would stay away and a test of bad entries would prove nothing.
        setRemoteConfig(fmt::format(R"({{"function_news_popup_enable": true, "function_news_popup_version": {},
            "function_news_popup_data": {{"min_match_count": 0, "data": {}}}}})",
                                    ++newsVersion_, entries));
        visit();
    }

    /// The name is also the end of the package. `more` is further members, each after a comma.
    static std::string app(std::string_view name, std::string_view more = {}) {
        // app("paid") is listed as "paid" and has the package com.example.paid, which is also the
        // name of its button in the lobby.
        return fmt::format(R"({{"nn": {{"VIETNAMESE": "{0}", "ENGLISH": "{0}"}}, "pi": "com.example.{0}"{1}}})", name,
                           more);
    }

    void launchWithGames(int version, const std::vector<std::string>& games) {
        setRemoteConfig(fmt::format(R"({{"function_game_center_data": {{"version": {}, "games": [{}]}}}})", version,
                                    fmt::join(games, ",")));
        launchToLobby();
    }

    /// To the lobby, leaving its greeting open.
    void visit() {
        launch();
        waitForScene(SceneID::Lobby);
        wait(1);
    }

    // Collects the texts of all visible nodes of one name, in the order the game lists them. The
    // cast to a reference throws if such a node is not a Text.
    std::vector<std::string> textsOf(std::string_view name) {
        std::vector<std::string> texts;
        for (const Node* node : game().getVisibleNodes()) {
            if (node->getName() == name) texts.push_back(dynamic_cast<const Text&>(*node).getText());
        }
        return texts;
    }

    /// The first argument of each call.
    std::vector<std::string> sentTo(std::string_view method) {
        std::vector<std::string> sent;
        for (const JavaCall& call : javaCalls(method)) sent.push_back(std::get<std::string>(call.args.at(0)));
        return sent;
    }

private:
    int newsVersion_ = 0;
};

TEST_F(Promotions, NewsCannotBeDismissedForFourSecondsAndIsShownOnce) {
    launchToLobby();
    visitWithNews("[" + ad() + "]");
    EXPECT_EQ(textOf("text_price"), text(TextId::PriceFree));
    EXPECT_FALSE(isShown("panel_indicator"));
    // With the second spent in visit() the popup has been up for about three seconds, so back and
    // the tap beside it must both fail. The waits that follow carry it past four.
    wait(2);
    back();
    game().tap({5, 5});
    wait(0.3);
    ASSERT_NE(topmost<NewsPopup>(), nullptr);
    EXPECT_FALSE(isShown("ButtonClose"));
    wait(1);
    EXPECT_TRUE(canTap("ButtonClose"));
    snapshot("news");
    game().tap({5, 5});
    wait(0.3);
    EXPECT_EQ(topmost<NewsPopup>(), nullptr);

    // Same edition, second visit: the news counts as shown even after a restart.
    visit();
    EXPECT_EQ(topmost<NewsPopup>(), nullptr);
}

TEST_F(Promotions, NewsFetchesItsPicturesAndItsButtonOpensTheStoreOnce) {
    launchToLobby();
    LoopbackServer server;
    // Just the one path is registered, so the request for /gone.png fails and the icon has to fall
    // back to the default.
    server.serve("/dice.jpg", files().read(kPicture).value());
    visitWithNews("[" + ad(server.url("/dice.jpg"), server.url("/gone.png")) + "]");
    const auto spriteIn = [&](const char* panel) -> Sprite& {
        return dynamic_cast<Sprite&>(*waitFor(panel).getChildren().back());
    };
    // The downloaded picture is recognised by its size of 480 by 320, which is polled because it
    // arrives while the popup is already open.
    EXPECT_TRUE(stepUntil([&] { return spriteIn("panel_left").getContentSize() == Size{480, 320}; }));
    // One request per picture, the failed one included.
    EXPECT_TRUE(stepUntil([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(spriteIn("panel_right").getFrame()->getName(), "ui/ImageGameIcon/ic_default.png");
    snapshot("news_downloaded");

    const Vec2 button = waitFor("ButtonAction").getWorldBounds().center();
    // Empties the list of sounds played so far, so that the next reading holds those of the two
    // taps.
    game().getSpeaker().takePlayedEffects();
    game().tap(button);
    game().tap(button);
    wait(0.3);
    // Two taps but one click, one store call and one log entry: the first tap must disable the
    // button at once.
    EXPECT_THAT(game().getSpeaker().takePlayedEffects(),
                ElementsAre(SoundManager::getMaps().at(SoundEvent::ButtonClick)));
    EXPECT_THAT(sentTo("openAnotherAppInStore"), ElementsAre("com.example.dice"));
    EXPECT_THAT(sentTo("logOpenApp"), ElementsAre("dice"));
    EXPECT_EQ(topmost<NewsPopup>(), nullptr);
}

TEST_F(Promotions, NewsRefusesPathsOutsideTheResourcesAndShowsWhatIsValid) {
    launchToLobby();
    // The path leads to a picture that exists, so a refusal is due to the form of the path and not
    // to a missing file.
    const std::string absolute = std::filesystem::absolute(files().locate(kPicture).value());
    // In turn: an absolute path, a detour through ".." that would end at a real icon, a file that
    // does not exist, members of the wrong type, and an object in place of the list.
    const std::string refused[] = {
        "[" + ad(absolute) + "]",
        "[" + ad(kPicture, "samples/../samples/icon_dice.png") + "]",
        "[" + ad("samples/none.jpg") + "]",
        R"([{"type": 0, "game_name": 4, "ads_image_path": {}, "appear_ratio": 1e308}])",
        R"({"type": 0})",
    };
    for (const std::string& entries : refused) {
        visitWithNews(entries);
        EXPECT_EQ(topmost<NewsPopup>(), nullptr) << entries;
    }

    visitWithNews("[7, null, " + ad("file://" + absolute) + "]");
    EXPECT_EQ(textOf("text_name"), "Dice");
    const auto& picture = dynamic_cast<Sprite&>(*waitFor("panel_left").getChildren().back());
    EXPECT_EQ(picture.getFrame()->getName(), "ui/ImageGameIcon/ic_default.png");
}

TEST_F(Promotions, ThePackagedListHoldsTreskAloneAndOpensFromTheSettings) {
    launchToLobby();
    EXPECT_FALSE(isShown("SpriteGame"));
    EXPECT_FALSE(isShown("ButtonGameCenter/ImageNotify"));
    tap("ButtonSetting");
    tap("ButtonMoreGame");
    wait(0.3);
    snapshot("games_packaged");
    EXPECT_THAT(textsOf("LabelName"), ElementsAre("Tresk"));
    EXPECT_EQ(textOf("LabelStatus"), text(TextId::GamePlaying));
    // The entry is the running game itself, so tapping its status must do nothing, not even log an
    // action.
    tap(waitFor("BtnStatus"));
    EXPECT_THAT(javaCalls("logGameCenterAction"), IsEmpty());
    tap("ButtonClose");
    wait(0.3);
    EXPECT_TRUE(canTap("ButtonSetting"));
}

TEST_F(Promotions, OtherGamesAreMarkedUntilSeenAndTwoArePromoted) {
    // "link", "paid" and "third" carry "hl", but there are two places in the lobby, which go to
    // the first two in the list. "soon" has an "rt" far in the future.
    const std::vector games = {app("soon", R"(, "rt": 4000000000)"),
                               app("link", R"(, "hl": 1, "l": "https://example.com/l")"),
                               app("paid", R"(, "hl": 2, "p": 0.5)"), app("third", R"(, "hl": 1)")};
    launchWithGames(1, games);
    EXPECT_FALSE(isShown("com.example.third"));
    EXPECT_EQ(javaCalls("getMyPackageName").size(), 1u) << "once for the whole list";
    tap("com.example.link");
    tap("com.example.paid");
    // A game with a link opens that address and one without goes to the store by its package; both
    // are logged.
    EXPECT_THAT(game().takeOpenedUrls(), ElementsAre("https://example.com/l"));
    EXPECT_THAT(sentTo("openAnotherAppInStore"), ElementsAre("com.example.paid"));
    EXPECT_THAT(sentTo("logOpenApp"), ElementsAre("com.example.link", "com.example.paid"));

    EXPECT_TRUE(isShown("ButtonGameCenter/ImageNotify"));
    tap("ButtonGameCenter");
    wait(0.3);
    EXPECT_FALSE(isShown("ButtonGameCenter/ImageNotify"));
    // "soon" was configured first but comes last, behind the games that can be had now.
    EXPECT_THAT(textsOf("LabelName"), ElementsAre("link", "paid", "third", "soon"));
    // Index 1 is "paid", whose 0.5 is shown with two decimals.
    EXPECT_EQ(textsOf("LabelPrice").at(1), "0.50");
    // The list holds rows and the rows hold cells. All four cells are tapped, yet three actions
    // are logged, because "soon" can't be opened yet.
    for (const RefPtr<Node>& row : waitFor("ListViewContent").getChildren()) {
        for (const RefPtr<Node>& cell : row->getChildren()) tap(*cell->find("LabelName"));
    }
    EXPECT_THAT(sentTo("logGameCenterAction"),
                ElementsAre("com.example.link", "com.example.paid", "com.example.third"));

    // The mark depends on the version last seen: the same version stays unmarked after a restart,
    // while version 2 brings the mark back with an unchanged list.
    launchWithGames(1, games);
    EXPECT_FALSE(isShown("ButtonGameCenter/ImageNotify"));
    launchWithGames(2, games);
    EXPECT_TRUE(isShown("ButtonGameCenter/ImageNotify"));
}

TEST_F(Promotions, MalformedGamesShowWhatIsValidAndOnlyWebLinksOpen) {
    // The first three entries are dropped. The other two have valid names and packages and stay in
    // the list despite their bad links, prices and pictures.
    launchWithGames(1, {"7", "null", R"({"nn": "bare", "pi": 3})",
                        app("file", R"(, "hl": 1, "l": "file:///etc/passwd", "p": "1", "rt": 1e300, "nau": [])"),
                        app("page", R"(, "hl": 1, "l": "privacy.html", "p": 1e300,
                                      "nau": {"VIETNAMESE": "../resources/icon.png", "ENGLISH": "../resources/icon.png"})")});
    tap("com.example.file");
    tap("com.example.page");
    tap("ButtonGameCenter");
    tap("BtnStatus");
    EXPECT_THAT(textsOf("LabelName"), ElementsAre("file", "page"));
    EXPECT_EQ(dynamic_cast<Sprite&>(waitFor("SpriteAvatar")).getFrame()->getName(), "ui/ImageGameIcon/ic_default.png");
    EXPECT_THAT(javaCalls("openAnotherAppInStoreByLink"), SizeIs(3));
    EXPECT_THAT(game().takeOpenedUrls(), IsEmpty());

    setRemoteConfig(R"({"function_game_center_data": "{\"games\": ["})");
    launchToLobby();
    tap("ButtonGameCenter");
    tap("ButtonClose");
    EXPECT_THAT(textsOf("LabelName"), IsEmpty());
}

TEST_F(Promotions, EachNewerVersionIsOfferedOnce) {
    // Offers a version through the config, enters the lobby anew and tells whether the update
    // popup is there. A content of null stands for no text of its own, so the standard one is
    // used.
    const auto isOffered = [&](int version, std::string_view content = "null") {
        setRemoteConfig(fmt::format(R"({{"function_suggest_update_enable": true,
            "function_suggest_update_data": {{"version": {}, "content": {}}}}})",
                                    version, content));
        visit();
        return canTap("ButtonUpdate");
    };
    launchToLobby();
    const int running = CallToOtherLanguage::getVersionCode();
    // The version already running is not an update.
    EXPECT_FALSE(isOffered(running));

    ASSERT_TRUE(isOffered(running + 2));
    snapshot("update");
    EXPECT_EQ(textOf("TextContent"), text(TextId::UpdateAvailable));
    tap("ButtonLater");
    wait(0.3);
    EXPECT_TRUE(canTap("ButtonSetting"));
    EXPECT_THAT(javaCalls("openAppInStore"), IsEmpty());
    // Once +2 has been put off, neither it nor the lower +1 is offered again, though both are
    // newer than the running one.
    EXPECT_FALSE(isOffered(running + 2));
    EXPECT_FALSE(isOffered(running + 1));

    // A version above the last one offered brings the popup back, this time with the text from the
    // config.
    ASSERT_TRUE(isOffered(running + 3, R"({"VIETNAMESE": "New!", "ENGLISH": "New!"})"));
    EXPECT_EQ(textOf("TextContent"), "New!");
    const Node& update = waitFor("ButtonUpdate");
    // Both taps go to the node already held; the store must open once.
    tap(update);
    tap(update);
    wait(0.3);
    EXPECT_THAT(javaCalls("openAppInStore"), SizeIs(1));
    EXPECT_FALSE(isShown("ButtonUpdate"));
}

}  // namespace
}  // namespace tresk
