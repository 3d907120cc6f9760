/*
 * Enters the lobby with no server behind it, records the ids of the requests it sends and posts
 * handwritten replies to see how it reacts. The constructor of the fixture enters once, so a test
 * starts with a lobby already open; calling enter() again replaces that lobby and starts a new
 * list of requests. Answers of the Java side must be set before the entry that is to read them.
 * Much of the lobby works with delays, which is why replies are followed by waits just short of
 * and just past the expected moment.
 */
#include "lobby/lobby_scene.h"

#include <gmock/gmock.h>

#include "client/interface_popup_board.h"
#include "client/scene_manager.h"
#include "client/user_data.h"
#include "core/message_handler.h"
#include "core/transport.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;

/// The lobby without a server: the test reads its requests and writes the replies.
class Lobby : public ScreenTest {
protected:
    Lobby() { enter(); }

    void enter() {
        requests.clear();
        // Takes the place of the server as the receiver of messages. A message without an id is
        // recorded as 0.
        AdapterClientServer::getInstance().setObserver([this](const std::string& json) {
            requests.push_back(MessageID(JsonHelper::getInt(JsonHelper::parseStringToJson(json), "message_id", 0)));
        });
        // The former lobby goes before the new one is made, and the pointer is set anew with it. A
        // pointer to a lobby kept by a test from before enter() must not be used afterwards.
        scene().removeAllChildren();
        lobby = scene().addChild(create<LobbyScene>());
        frames();
    }

    // Goes straight to the message handler, so a reply needs no request before it and can come
    // late or malformed.
    void reply(MessageID id, std::string_view json) {
        MessageHandler::getInstance().postMessage(id, JsonHelper::parseStringToJson(json));
    }
    bool isShown(std::string_view name) { return lobby->find(name)->isShown(); }
    bool has(BoardID id) { return lobby->findPopup<InterfacePopupBoard>(id) != nullptr; }

    LobbyScene* lobby = nullptr;
    std::vector<MessageID> requests;
};

TEST_F(Lobby, AsksForTheRatingOnlyAfterATableAndBeforeTheLogInBonus) {
    using enum MessageID;
    // The entry made by the constructor had no such answer and counted as offline. That accounts
    // for the one alert expected at the end.
    javaSide.answers["checkInternet"] = true;
    javaSide.answers["function_rating_enable"] = true;
    enter();
    EXPECT_THAT(requests,
                ElementsAre(UserProfileRequest, VideoAdsMoneyRequest, LogInBonusRequest, VideoRewardEnableRequest));

    javaSide.answers["function_local_notification_enable"] = true;
    // Marks the next entry as a return from a table. The rating is switched on for the entry above
    // as well, yet that one sends no RatingCheckRequest.
    LobbyScene::_backFromGameScene = true;
    enter();
    EXPECT_THAT(requests, ElementsAre(UserProfileRequest, RatingCheckRequest, VideoAdsMoneyRequest, LogInBonusRequest,
                                      VideoRewardEnableRequest, LocalNotificationRequest));
    EXPECT_EQ(javaSide.callsTo("showAlert").size(), 1u) << "only the first entry was offline";
}

TEST_F(Lobby, ABonusGreetsBeforeTheRatingPromptAndThatBeforeTheUpdateCheck) {
    javaSide.answers["function_suggest_update_enable"] = true;
    // With both due, the bonus suppresses the prompt. A due rating without a bonus prompts and
    // holds back the update check, which is sent when neither is due.
    const struct {
        int ratingDue;
        int bonus;
        bool prompted;
        bool updateChecked;
    } cases[] = {{1, 1, false, false}, {1, 0, true, false}, {0, 0, false, true}};
    for (const auto& [ratingDue, bonus, prompted, updateChecked] : cases) {
        SCOPED_TRACE(fmt::format("rating {}, bonus {}", ratingDue, bonus));
        enter();
        reply(MessageID::RatingCheckReply, fmt::format(R"({{"result": {}, "rating_condition": "won"}})", ratingDue));
        reply(MessageID::LogInBonusReply, fmt::format(R"({{"result": {}}})", bonus));
        // The prompt is due between 1.4 and 1.6 seconds after the replies, so the first check
        // makes sure that it does not come early.
        wait(1.4f);
        EXPECT_FALSE(has(BoardID::RatingPopup));
        wait(0.2f);
        EXPECT_EQ(has(BoardID::RatingPopup), prompted);
        EXPECT_EQ(requests.back() == MessageID::SuggestUpdateRequest, updateChecked);
    }
}

TEST_F(Lobby, TheLevelBarIsEmptyWhenNoExperienceIsNeeded) {
    // 2 of 3 is 66.7 and is cut to 66. A need of 0 must not be divided by, and the largest int
    // must neither overflow when turned into a percentage nor go past 100.
    const std::pair<const char*, int> cases[] = {
        {R"({"level_exp": 2, "next_exp": 3})", 66},
        {R"({"level_exp": 5, "next_exp": 0})", 0},
        {R"({"level_exp": 2147483647, "next_exp": 1})", 100},
        {"{}", 0},
    };
    for (const auto& [profile, percent] : cases) {
        reply(MessageID::UserProfileReply, profile);
        EXPECT_EQ(lobby->find<Slider>("LevelSlider")->getPercent(), percent) << profile;
    }
}

TEST_F(Lobby, CitiesWithAPanelUnfoldOneAfterAnother) {
    // City 2 has no panel and the 7 is not an object, so both are passed over without stopping the
    // cities after them. City 3 is not listed, and its panel stays hidden.
    reply(MessageID::UserProfileReply, R"({"list_cities": [{"city_id": 1}, {"city_id": 2}, 7, {"city_id": 4}]})");
    EXPECT_FALSE(isShown("PanelRoom4"));
    EXPECT_EQ(LobbyPlace::getLobbyPlaceByID(CityType::ThreePlayers), nullptr);
    wait(0.6f);
    // After 0.6 seconds the first panel is unfolding while the next still has no width; that one
    // begins within another 0.1.
    EXPECT_GT(lobby->find("PanelRoom2")->getScaleX(), 0);
    EXPECT_EQ(lobby->find("PanelRoomJackpot")->getScaleX(), 0);
    wait(0.1f);
    EXPECT_GT(lobby->find("PanelRoomJackpot")->getScaleX(), 0);
}

TEST_F(Lobby, ThePlacesOfAFormerLobbyCannotBeReached) {
    reply(MessageID::UserProfileReply, R"({"list_cities": [{"city_id": 3, "city_name": "Sky"}]})");
    ASSERT_NE(LobbyPlace::getLobbyPlaceByID(CityType::FourPlayers), nullptr);

    enter();
    EXPECT_EQ(LobbyPlace::getLobbyPlaceByID(CityType::FourPlayers), nullptr);
    // City 3 was known to the former lobby alone. The reply still updates the gold to 70, but with
    // no place to unlock, no unlocking is reported. The change of language must likewise reach no
    // place that has gone.
    reply(MessageID::BuyCityReply, R"({"result": 1, "city_id": 3, "money": 70})");
    NotificationManager::getInstance().postNotification(EventID::LanguageChanged, Language::English);
    EXPECT_EQ(UserData::getInstance().getMoney(), 70);
    EXPECT_TRUE(javaSide.callsTo("logUnlockCity").empty());
}

TEST_F(Lobby, OnlyALackOfGoldIsExplained) {
    // Results of -2, -3 and 0 and a reply without a result are refused silently, so the lobby
    // gains no child. A result of -1 is the one that gets an explanation.
    for (const char* refusal : {R"({"result": -2})", R"({"result": -3})", R"({"result": 0})", "{}"}) {
        for (const MessageID id : {MessageID::BuyCityReply, MessageID::BuyTableReply, MessageID::JoinReply}) {
            reply(id, refusal);
        }
    }
    EXPECT_EQ(lobby->getChildren().size(), 1u);

    reply(MessageID::BuyTableReply, R"({"result": -1})");
    reply(MessageID::JoinReply, R"({"result": -1})");
    EXPECT_TRUE(has(BoardID::NotifyPopup));
    EXPECT_TRUE(has(BoardID::YesNoConfirmPopup));
}

TEST_F(Lobby, AFlightThatNamesNoTermsGoesToTheFirstCityAtTheLeastBet) {
    // The first reply leaves out city, table and bet, so the defaults must show: the room for 2
    // players and a bet of 1. The second names them all.
    const struct {
        const char* flight;
        const char* room;
        const char* bet;
    } cases[] = {
        {R"({"result": 1})", "2 Players", "$1"},
        {R"({"result": 1, "city_id": 3, "table_id": 2, "bet": 5000, "bonus": 2})", "4 Players", "$5.000"},
    };
    for (const auto& [flight, room, bet] : cases) {
        SCOPED_TRACE(flight);
        enter();
        reply(MessageID::JoinReply, flight);
        wait(1);
        ASSERT_EQ(SceneManager::getInstance().getCurrentSceneID(), SceneID::Table);
        Scene& table = *director().getRunningScene();
        EXPECT_EQ(table.find<Text>("TextRoom")->getText(), text(TextId::Room) + " : " + room);
        EXPECT_EQ(table.find<Text>("TextBet")->getText(), text(TextId::Bet) + " : " + bet);
        // Leaves the table before the next case, whose check for the table scene would otherwise
        // pass without a flight.
        SceneManager::getInstance().openScene(SceneID::Lobby);
        wait(1);
    }
}

TEST_F(Lobby, TheOutOfGoldOfferShowsItsVideoWhenTheLadderIsSwitchedOff) {
    reply(MessageID::SaviorPopupReply, R"({"result": 1, "savior_list": [
        {"savior_type": 1, "savior_status": 1, "free_money": 2500, "video_reward_enable": true}]})");
    // The offer arrives first and keeps its video button hidden until the reply about the video
    // rewards says that they are off.
    EXPECT_FALSE(isShown("ButtonViewAds"));
    reply(MessageID::VideoRewardEnableReply, R"({"result": false})");
    EXPECT_TRUE(isShown("ButtonViewAds"));
    EXPECT_EQ(lobby->find<Text>("LabelViewAds")->getText(), "+2.500");
}

TEST_F(Lobby, TheExitInterstitialLeadsToTheExitQuestion) {
    // The name tells which interstitial has ended: "endgame" must bring up no question, "exitgame"
    // must.
    const auto interstitialEnds = [this](std::string name) {
        NotificationManager::getInstance().postNotification(EventID::InterstitialEnded, InterstitialEnd{name});
        wait(kPopupSeconds);
    };
    interstitialEnds("endgame");
    EXPECT_EQ(scene().findOptional("ButtonYes"), nullptr);

    interstitialEnds("exitgame");
    tap(*scene().find("ButtonNo"));
    wait(kPopupSeconds);
    EXPECT_FALSE(director().hasEnded());

    // Answering No has closed the question, and the next interstitial must be able to ask it
    // again.
    interstitialEnds("exitgame");
    tap(*scene().find("ButtonYes"));
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
}  // namespace tresk
