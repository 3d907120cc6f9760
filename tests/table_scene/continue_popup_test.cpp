/*
 * Checks how the popup that asks whether to play on reports its answer. The fixture sets up the
 * bets and the money, opens the popup through BoardManager and records what its two callbacks
 * deliver.
 */
#include <gmock/gmock.h>

#include "client/board_manager.h"
#include "client/user_data.h"
#include "table_scene/continue_to_play_confirm_popup.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kCorner{10, 10};
constexpr double kBetWithoutSlider = 75;

class ContinuePopup : public ScreenTest {
protected:
    ContinuePopup() {
        // With 1000 the player may choose among these three bets. The second test lowers the money
        // to 999, and the popup falls back to kBetWithoutSlider.
        s_betRange[kStandardRule][1] = {{1000, {100, 200, 500}}};
        UserData::getInstance().setMoney(1000);
        UserData::getInstance().setBet(100);
    }
    // The bet table is shared state that outlives the fixture, so its entries must not reach the
    // next test.
    ~ContinuePopup() override { s_betRange.clear(); }

    RefPtr<ContinueToPlayConfirmPopup> open(bool forced) {
        const RefPtr<ContinueToPlayConfirmPopup> popup = BoardManager::createContinueToPlayConfirmPopup();
        popup->initValue(CityType::TwoPlayers, forced, kBetWithoutSlider);
        popup->setContinueCallback([this](double bet) { continuedWith.push_back(bet); });
        popup->setQuitCallback([this] { ++quits; });
        popup->attach(&scene());
        wait(kPopupSeconds);
        return popup;
    }

    /// Picks the highest bet and then taps the buttons, each while the popup is still fading from the one before.
    void chooseAndTap(std::initializer_list<const char*> buttons) {
        // The reference held here keeps the popup alive after it has left the scene, so its parent
        // can still be checked.
        const auto popup = open(false);
        // Tag 2 is the third bet, 500.
        tap(*popup->find("PanelSliderBet")->getChildByTag(2));
        for (const char* button : buttons) tap(*popup->find(button));
        wait(kPopupSeconds);
        EXPECT_FALSE(popup->getParent());
    }

    std::vector<double> continuedWith;
    int quits = 0;
};

TEST_F(ContinuePopup, OnlyContinuingStoresTheBetAndTheFirstAnswerAloneCounts) {
    chooseAndTap({"ButtonClose"});
    // Quit comes first, so the tap on continue that follows is ignored and the stored bet stays
    // 100.
    chooseAndTap({"ButtonQuit", "ButtonContinue"});
    EXPECT_THAT(continuedWith, IsEmpty());
    EXPECT_EQ(UserData::getInstance().getBet(), 100);

    chooseAndTap({"ButtonContinue", "ButtonContinue", "ButtonQuit"});
    EXPECT_THAT(continuedWith, ElementsAre(500));
    EXPECT_EQ(UserData::getInstance().getBet(), 500);
    // Neither closing nor the late tap on quit adds to the count.
    EXPECT_EQ(quits, 1);
}

TEST_F(ContinuePopup, AForcedOneWantsAnAnswerEvenWithNoBetToOffer) {
    UserData::getInstance().setMoney(999);
    const auto popup = open(true);
    EXPECT_FALSE(popup->find("ButtonClose")->isVisible());
    pressBack();
    tap(kCorner);
    EXPECT_EQ(popup->getState(), InterfacePopupBoard::State::Open);

    tap(*popup->find("ButtonContinue"));
    EXPECT_THAT(continuedWith, ElementsAre(kBetWithoutSlider));
}

}  // namespace
}  // namespace tresk
