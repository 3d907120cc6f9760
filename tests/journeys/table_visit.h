#pragma once

#include "core/message_sender.h"
#include "core/money.h"
#include "tests/support/journey.h"

namespace tresk {

/// A journey that begins at a table.
class TableVisit : public Journey {
protected:
    static constexpr double kBet = 1000;
    static constexpr double kGold = 20'000'000;
    /// The longest show: three opponents, a sweep and the pay-out of a pot.
    static constexpr double kMatchPatience = 60;

    TableVisit() {
        editSavedState([](KeyValueStore& saved) { saved.setInt("gamespeed", 3); });
    }

    void sitDown(CityType city, double gold = kGold, double bet = kBet) {
        launchToLobby();
        setGold(gold);
        forgetHistory();
        MessageSender::requestFlightNow(static_cast<int>(city), static_cast<int>(TableType::First), bet);
        waitForScene(SceneID::Table);
    }

    void waitForMessage(MessageID id, int count = 1) {
        waitUntil([&] { return countMessages(id) >= count; }, fmt::format("message {}", static_cast<int>(id)),
                  kMatchPatience);
    }

    void waitForOffer() {
        waitFor("LayoutContinue", kMatchPatience);
        wait(0.2);
    }

    void playMatch() {
        playHandWithAuto();
        waitForOffer();
    }

    /// Two taps on one spot, as fast as they can come.
    void doubleTap(std::string_view name) {
        waitUntil([&] { return canTap(name); }, name);
        wait(0.3);
        const Vec2 spot = game().findTouchable(name)->getWorldBounds().center();
        game().tap(spot);
        game().tap(spot);
    }

    void expectSeatShowsStoredGold() {
        EXPECT_EQ(textOf("Seat0/Root/LayoutInfo/TextMoney"), GameUtils::MoneyFormat(storedGold(), "$"));
    }
};

}  // namespace tresk
