/*
 * Puts the rating question to a player in the lobby and at the table, and follows each answer to
 * its end. The remote config decides where the question comes up and whether the store's own
 * review takes the popup's place, so every test calls askIn before it brings the player there. The
 * outcome is then read from the texts on screen, the messages to the server and the recorded Java
 * calls.
 */
#include "lobby/lobby_scene.h"
#include "popups/rating_popup.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Rating : public TableVisit {
protected:
    /// `place` is the condition that holds there: "sil" in the lobby, "sig" at the table.
    void askIn(std::string_view place, bool inStore = false) {
        // Doubled braces are literal ones for fmt; the two single pairs take inStore first and
        // place second, the reverse of the parameters. For "sil" the condition becomes {"always":
        // {"sil": {"enabled": 1, "min": 1}}}.
        setRemoteConfig(fmt::format(R"({{"function_rating_enable": true, "function_rating_in_app_review_enable": {},
            "function_rating_condition": {{"condition": {{"always": {{"{}": {{"enabled": 1, "min": 1}}}}}}}}}})",
                                    inStore, place));
    }

    void returnToLobby() {
        // Set by hand before the scene opens, so that the lobby is entered as if from a game
        // without a match being played.
        LobbyScene::_backFromGameScene = true;
        SceneManager::getInstance().openScene(SceneID::Lobby);
        wait(3);
    }

    // Only a fully opaque fill counts, so a star caught in the middle of a fade is not lit.
    int litStars() {
        return static_cast<int>(std::ranges::count_if(game().getVisibleNodes(), [](const Node* node) {
            return node->getName() == "SpriteFill" && node->getOpacity() == 255;
        }));
    }
};

TEST_F(Rating, LaterAsksAgainAndALowRatingIsThankedWithoutTheStore) {
    askIn("sil");
    launchToLobby();
    returnToLobby();
    // Submitting without a star, going back and tapping near the corner must neither send a rating
    // nor close the popup: ButtonLater still has to be there for the next tap.
    tap("ButtonSubmit");
    back();
    game().tap({5, 5});
    wait(1);
    EXPECT_EQ(countMessages(MessageID::RatingSubmitRequest), 0);
    doubleTap("ButtonLater");
    wait(0.6);
    EXPECT_EQ(topmost<InterfacePopupBoard>(), nullptr);
    const auto clicks = javaCalls("logClickButtonRatingPopup");
    // One entry, although the button was tapped twice.
    ASSERT_THAT(clicks, SizeIs(1));
    EXPECT_THAT(clicks[0].args, ElementsAre(JavaValue(1), JavaValue("always"), JavaValue(0), JavaValue("Later"),
                                            JavaValue("RatingPopup")));

    returnToLobby();
    tap("Star5");
    EXPECT_EQ(litStars(), 5);
    tap("Star3");
    wait(3);
    EXPECT_EQ(litStars(), 3) << "the hint must not go on after a choice";
    snapshot("rating");
    tap("ButtonSubmit");
    tap("ButtonOK");
    EXPECT_EQ(textOf("TextContent"), text(TextId::RatingThanksLow));
    // The default of 0 keeps a missing member from passing for a rating.
    EXPECT_EQ(JsonHelper::getInt(lastMessage(MessageID::RatingSubmitRequest), "rating_star", 0), 3);
    EXPECT_THAT(javaCalls("openAppInStore"), IsEmpty());

    returnToLobby();
    EXPECT_EQ(topmost<InterfacePopupBoard>(), nullptr);
}

TEST_F(Rating, FourStarsAtTheTableOpenTheStoreOnce) {
    askIn("sig");
    sitDown(CityType::TwoPlayers);
    playMatch();
    tap("Star4");
    // The second tap must not open the store again, which the count of openAppInStore calls checks
    // below.
    doubleTap("ButtonSubmit");
    tap(waitFor("ButtonLater"));
    waitFor("ButtonOK");
    wait(0.3);
    snapshot("rating_thanks");
    EXPECT_EQ(textOf("TextContent"), text(TextId::RatingThanksHigh));
    EXPECT_THAT(javaCalls("openAppInStore"), SizeIs(1));
    tap("ButtonOK");
    wait(0.3);
    EXPECT_TRUE(canTap("ButtonContinue"));
}

TEST_F(Rating, TheStoresOwnReviewEndsInThanks) {
    options.desktop.demoServices = true;
    askIn("sil", /*inStore=*/true);
    launchToLobby();
    returnToLobby();
    EXPECT_EQ(topmost<RatingPopup>(), nullptr);
    snapshot("demo_review");
    tap("DemoReview/DemoConfirm");
    waitFor("ButtonOK");
    EXPECT_EQ(textOf("TextContent"), text(TextId::RatingThanksHigh));
    back();
    wait(0.3);
    EXPECT_TRUE(canTap("ButtonSetting"));
}

}  // namespace
}  // namespace tresk
