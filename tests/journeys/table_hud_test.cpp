/*
 * Checks the table's buttons, labels and seats: where they lie on screens of several shapes, what
 * they say, and how they behave from one match to the next. For the layout, the visible nodes are
 * gathered as patches with an owner, and patches of different owners are compared in pairs. Some
 * tests send server messages themselves, so that a bonus or a faulty list of bots comes at a
 * chosen moment. The texts are read both before and after language, speed or match changes.
 */
#include "core/transport.h"
#include "engine/storage/key_value_store.h"
#include "table_view/card.h"
#include "table_view/card_result_node.h"
#include "table_view/slot_manager.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

/// The buttons and panels around the cards.
class TableHud : public TableVisit {
protected:
    struct Patch {
        /// Patches of one owner may overlap each other.
        const Node* owner;
        // The node's path, used to name the culprit when a check fails.
        std::string name;
        Rect area;
    };

    std::vector<Patch> visiblePatches() {
        std::vector<Patch> patches;
        for (const Node* node : game().getVisibleNodes()) {
            const std::string path = Driver::pathOf(*node);
            const Node* owner = nullptr;
            // Climbs from the node to the nearest ancestor that can own it and stops there. Nodes
            // without an owner are left out.
            for (const Node* above = node; above && !owner; above = above->getParent()) {
                // A card belongs to the hand it lies in, so the cards of one hand may cover each
                // other but not a seat or a panel.
                const bool isHand = dynamic_cast<const GPTRCardResultNode*>(above) && dynamic_cast<const Card*>(node);
                // Holds only for a direct child of LayoutHud; what lies deeper inside a panel
                // makes no patch of its own through this rule.
                const bool isPanel = above == node && path.ends_with("LayoutHud/" + node->getName());
                if (isHand || isPanel || above->getName().starts_with("Seat")) owner = above;
            }
            if (owner && node->getWorldBounds().size.width > 0 && node->getName() != "LayoutButtonQuit") {
                patches.push_back({owner, path, node->getWorldBounds()});
            }
        }
        return patches;
    }

    void expectNothingCollides() {
        const Rect screen{{}, director().getWinSize()};
        const std::vector<Patch> patches = visiblePatches();
        for (auto a = patches.begin(); a != patches.end(); ++a) {
            // Two opposite corners are enough, since an upright rectangle lies inside the screen
            // when both of them do.
            EXPECT_TRUE(screen.contains(a->area.origin) && screen.contains({a->area.right(), a->area.top()}))
                << a->name;
            // Starting after a compares each pair once and no patch with itself: three patches
            // give three pairs.
            for (auto b = a + 1; b != patches.end(); ++b) {
                EXPECT_FALSE(overlap(a->area, b->area) && a->owner != b->owner) << a->name << " and " << b->name;
            }
        }
    }
};

TEST_F(TableHud, NothingCollidesOnAnyShapeOfScreen) {
    // The shapes run from 4:3 at 1024x768 to 20:9 at 2400x1080. Each round sits down anew, after
    // the size is set.
    for (const Size screen : {Size{1280, 720}, {2400, 1080}, {1024, 768}, {1280, 800}, {1620, 1000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        options.desktop.size = screen;
        sitDown(CityType::Jackpot);
        tap("ButtonOk");
        playMatch();
        tap("ButtonContinue");
        playHandWithAuto();
        // Sent by hand so that the bonus label is on screen while the collisions are checked.
        ServerManager::sendMessage(Message(MessageID::BonusMultiplier).add("bonus_multi", 3));
        wait(0.8);
        snapshot(fmt::format("hud-{}x{}", screen.width, screen.height));
        EXPECT_EQ(textOf("TextRoom"), text(TextId::Room) + " : ");
        EXPECT_TRUE(isShown("Seat0/Root/LayoutDot"));
        EXPECT_EQ(textOf("TextBonus"), " x3");
        // Checked at three moments, as different things are on screen: during the hand, with the
        // seats' results, and with the offer to continue.
        expectNothingCollides();
        waitFor("PanelResult", kMatchPatience);
        wait(0.2);
        expectNothingCollides();
        waitForOffer();
        wait(0.6);
        expectNothingCollides();
    }
}

TEST_F(TableHud, ABotWithoutASeatOfItsOwnSitsNowhere) {
    sitDown(CityType::TwoPlayers);
    playMatch();
    const std::string player = textOf("Seat0/Root/LayoutInfo/TextUsername");
    // Without an index, or with one beyond the bots' seats, a bot would take the player's place.
    JsonArray strays;
    for (const JsonObject& stray :
         {JsonObject(), JsonObject().add("index", -1), JsonObject().add("index", 3), JsonObject().add("index", 7)}) {
        strays.add(JsonObject(stray).add("name", "Stray").add("money", 5));
    }
    ServerManager::sendMessage(Message(MessageID::BotsSeated).add("list_bot", strays));
    wait(0.5);
    EXPECT_FALSE(showsText("Stray"));
    EXPECT_EQ(textOf("Seat0/Root/LayoutInfo/TextUsername"), player);
    expectSeatShowsStoredGold();
    // The player and the one bot of a table for two; no stray has been added.
    EXPECT_EQ(SlotManager::getInstance().getSlotInfo().size(), 2);

    tap("ButtonContinue");
    playMatch();
    expectSeatShowsStoredGold();
}

TEST_F(TableHud, TheSpeedButtonCyclesAndItsChoiceIsKept) {
    // The button has no stop for 1, so the first row expects it to have become 0 after sitting
    // down.
    editSavedState([](KeyValueStore& saved) { saved.setInt("gamespeed", 1); });
    sitDown(CityType::TwoPlayers);
    const struct {
        int stored;
        TextId caption;
        float rate;
    } speeds[] = {{0, TextId::SpeedNormal, 0.5f},
                  {2, TextId::SpeedFast, 0.2f},
                  {3, TextId::SpeedFastest, 0.13f},
                  {0, TextId::SpeedNormal, 0.5f}};
    for (const auto& speed : speeds) {
        EXPECT_EQ(store().getInt("gamespeed", -1), speed.stored);
        EXPECT_EQ(textOf("ButtonSpeed/Label"), text(speed.caption));
        EXPECT_EQ(GPTRCardResultNode::getSpeedRate(), speed.rate);
        // The fourth row taps as well, which moves the speed from normal to fast. That is the
        // choice the next visit has to find.
        tap("ButtonSpeed");
    }

    sitDown(CityType::TwoPlayers);
    EXPECT_EQ(textOf("ButtonSpeed/Label"), text(TextId::SpeedFast));
}

TEST_F(TableHud, TheTextsFollowAChangeOfLanguage) {
    editSavedState([](KeyValueStore& saved) { saved.setInt("language", static_cast<int>(Language::Vietnamese)); });
    sitDown(CityType::FourPlayers);
    playMatch();
    EXPECT_EQ(textOf("TextRoom"), "Phòng : 4 Players");
    tap("ButtonSettings");
    tap("CheckBoxLanguageEN");
    wait(1);
    back();
    for (const char* shown :
         {"Room : 4 Players", "Bet : $1.000", "Next match", "Change bet", "Time bonus", "Free gold"}) {
        EXPECT_TRUE(showsText(shown)) << shown;
    }

    // Left open, the settings give way to the cards.
    tap("ButtonContinue");
    tap("ButtonSettings");
    EXPECT_EQ(textOf("ButtonSpeed/Label"), "Fastest");
    tap("ButtonSort");
    EXPECT_EQ(textOf("ButtonSort/Label"), "Sort");
}

TEST_F(TableHud, ADoubleTapOnContinueStartsOneMatchAndTheSeatShowsItsGoldAndLevel) {
    sitDown(CityType::TwoPlayers);
    playMatch();
    const auto level = [&] { return JsonHelper::getInt(lastMessage(MessageID::Results), "level", 0); };
    // The first match is already played, so the counter starts at 2 and equals the number of start
    // requests. A double tap that sent two would break this. The loop ends when the level leaves
    // 1, or after match 20.
    for (int match = 2; match <= 20 && level() == 1; ++match) {
        doubleTap("ButtonContinue");
        playMatch();
        EXPECT_EQ(countMessages(MessageID::StartGameRequest), match);
    }
    wait(5);
    expectSeatShowsStoredGold();
    EXPECT_EQ(textOf("TextLevel"), "Lv. 2");
}

TEST_F(TableHud, NextMatchTappedAtOnceDealsWithoutTheLastMatchsSeatResults) {
    sitDown(CityType::FourPlayers);
    playMatch();
    ASSERT_TRUE(isShown("PanelResult"));
    tap("ButtonContinue");
    waitForMessage(MessageID::Deal, 2);
    // Looked at twice, at the deal and a little later, to catch a panel that arrives late as well
    // as one that was never removed.
    EXPECT_FALSE(isShown("PanelResult"));
    wait(0.5);
    snapshot("next_match_at_once");
    EXPECT_FALSE(isShown("PanelResult"));

    // They come back at the end of the match.
    playMatch();
    EXPECT_TRUE(isShown("PanelResult"));
}

TEST_F(TableHud, ALuckyMatchRightAfterAnotherKeepsItsPanel) {
    sitDown(CityType::TwoPlayers);
    playHandWithAuto();
    const auto makeLucky = [] {
        ServerManager::sendMessage(Message(MessageID::BonusMultiplier).add("bonus_multi", 2));
    };
    makeLucky();
    waitForOffer();
    // The second bonus follows while the first may still be on its way out; clearing the first
    // must not take the new panel along.
    makeLucky();
    wait(1);
    tap("LayoutBonus");
    EXPECT_THAT(textOf("TextContent"), testing::HasSubstr(text(TextId::BonusDouble)));
}

}  // namespace
}  // namespace tresk
