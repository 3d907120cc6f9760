/*
 * Shows the popup with two offers of status 0 and follows what its buttons send. The fixture's
 * observer parses each outgoing message and appends its id to requests, so the test can tell a tap
 * that sent nothing from one that sent a request.
 */
#include <gmock/gmock.h>

#include "core/json_builder.h"
#include "core/transport.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "popups/get_money_to_play_popup.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;

class OutOfGoldPopup : public ScreenTest {
protected:
    OutOfGoldPopup() {
        AdapterClientServer::getInstance().setObserver([this](const std::string& json) {
            requests.push_back(JsonHelper::getInt(JsonHelper::parseStringToJson(json), "message_id", 0));
        });
    }

    static JsonObject offer(int type, int status, double gold) {
        return JsonObject().add("savior_type", type).add("savior_status", status).add("free_money", gold);
    }

    std::vector<int> requests;
};

TEST_F(OutOfGoldPopup, WithTheGiftWithheldTheCloseButtonStillTakesIt) {
    const JsonArray offers = JsonArray().add(offer(0, 0, 10'000)).add(offer(1, 0, 50'000));
    GetMoneyToPlayPopup::show(scene(), JsonObject().add("result", 1).add("savior_list", offers));
    // The reference is good until the popup closes; after that the test looks it up again with
    // findIn().
    GetMoneyToPlayPopup& popup = *GetMoneyToPlayPopup::findIn(scene());
    wait(kPopupSeconds);

    // The gold of the type 0 offer stands on both buttons, although just one of them can be
    // tapped.
    for (const char* button : {"ButtonGetGold", "ButtonClose"}) {
        EXPECT_EQ(popup.find(button)->find<Text>("LabelGold")->getText(), "+10.000") << button;
    }
    EXPECT_FALSE(popup.find<Button>("ButtonGetGold")->isEnabled());
    EXPECT_FALSE(popup.find<Button>("ButtonViewAds")->isEnabled());
    EXPECT_EQ(popup.find<Text>("LabelViewAds")->getText(), "+50.000");

    tap(*popup.find("ButtonGetGold"));
    tap(*popup.find("ButtonViewAds"));
    // Checked before the close button is tapped, so that the single request found below can be put
    // down to closing.
    EXPECT_TRUE(requests.empty());
    tap(*popup.find("ButtonClose"));
    wait(kPopupSeconds);
    EXPECT_THAT(requests, ElementsAre(static_cast<int>(MessageID::SaviorBonusRequest)));
    EXPECT_EQ(GetMoneyToPlayPopup::findIn(scene()), nullptr);
}

}  // namespace
}  // namespace tresk
