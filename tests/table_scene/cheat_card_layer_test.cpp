/*
 * Drives the cheat panel with taps and typed text and checks the requests it sends. One observer
 * parses every JSON message and records its type and card id, and the recorded sequence is
 * compared at the end, so the order of the taps matters.
 */
#include "table_scene/cheat_card_layer.h"

#include <gmock/gmock.h>

#include "core/transport.h"
#include "engine/ui/text_field.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST_F(ScreenTest, TheCheatPanelSendsItsRequestsAndClosesOnBack) {
    std::vector<std::pair<int, int>> typesAndCards;
    AdapterClientServer::getInstance().setObserver([&](const std::string& json) {
        const JsonValue request = JsonHelper::parseStringToJson(json);
        // Both defaults differ from the expected values, so a missing field fails too.
        EXPECT_EQ(JsonHelper::getInt(request, "message_id", 0), 34);
        EXPECT_EQ(JsonHelper::getInt(request, "user_id", -1), 0);
        typesAndCards.emplace_back(JsonHelper::getInt(request, "type", 0), JsonHelper::getInt(request, "card_id", 0));
    });
    CheatCardLayer& layer = *scene().addChild(&CheatCardLayer::getInstance());
    Node& panel = *layer.find("LayoutCheatCard");

    tap(*layer.find("ButtonCheatCard"));
    tap(*panel.getChildByTag(51));
    tap(*layer.find("CheckBoxFirstMove"));
    tap(*layer.find("CheckBoxFirstMove"));
    tap(*layer.find("ButtonClearCheat"));
    // Only the first text sends anything: one request for card 4 and one for card 17. The other
    // two add nothing to the list.
    for (const char* typed : {"4, 17", "4,,", "x"}) {
        layer.find<TextField>("TextField")->setText(typed);
        tap(*layer.find("ButtonApply"));
    }
    EXPECT_THAT(typesAndCards,
                ElementsAre(Pair(1, -1), Pair(1, 51), Pair(4, 1), Pair(4, 0), Pair(3, -1), Pair(1, 4), Pair(1, 17)));

    pressBack();
    EXPECT_FALSE(panel.isVisible());
    CheatCardLayer::destroyInstance();
    EXPECT_TRUE(scene().getChildren().empty());
}

}  // namespace
}  // namespace tresk
