/*
 * Buys and picks tables through the shop list, the ticket and direct requests, and judges the
 * outcome by the messages sent, the gold stored and the marks on the rows. A test first launches
 * to the lobby and then sets the gold, which decides what the rows offer. The helpers wait after a
 * tap, so that a popup has opened or closed before the next check. A second launchToLobby() within
 * a test stands for a restart that keeps the saved state.
 */
#include "client/notify_popup.h"
#include "client/user_data.h"
#include "core/message_sender.h"
#include "engine/ui/list_view.h"
#include "lobby/lobby_scene.h"
#include "lobby/lobby_table_new.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

using testing::ElementsAre;

constexpr double kSecondTablePrice = 250'000;
constexpr double kPopupSeconds = 0.3;

class TableShop : public Journey {
protected:
    void openShop(std::string_view opener = "ButtonShop") {
        tap(opener);
        waitFor("ListViewContent");
        wait(kPopupSeconds);
    }

    // Ids count from 1 and list items from 0. The list is looked up afresh at each call, so no
    // reference to a row of a closed shop is kept here.
    Node& row(int id) { return *topmost<ListView>()->getItems().at(id - 1); }

    void tapRow(int id, std::string_view part = "ImageTable") {
        tap(*row(id).find(part));
        wait(kPopupSeconds);
    }

    void answer(std::string_view button) {
        tap(button);
        wait(kPopupSeconds);
    }

    /// The ids of the rows that show that part.
    std::vector<int> rowsShowing(std::string_view part) {
        std::vector<int> ids;
        for (int id = 1; id <= std::ssize(topmost<ListView>()->getItems()); ++id) {
            // The result of find() is used unchecked, so the part must exist in each row, even
            // where it is hidden.
            if (row(id).find(part)->isShown()) ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(TableShop, SellsNeitherALockedTableNorOneThatIsTooDear) {
    launchToLobby();
    // One short of the price, 249,999, so that row 2 fails on gold alone while row 3 fails on its
    // lock.
    setGold(kSecondTablePrice - 1);
    openShop();
    snapshot("shop");
    tapRow(3, "ButtonBuy");
    snapshot("shop_locked");
    EXPECT_EQ(textOf("TextContent"), text(TextId::TableLocked));
    EXPECT_EQ(countMessages(MessageID::BuyTableRequest), 0);
    answer("ButtonOk");

    tapRow(2, "ButtonBuy");
    EXPECT_EQ(textOf("TextContent"), text(TextId::NotEnoughGold));
    EXPECT_EQ(storedGold(), kSecondTablePrice - 1);
    answer("ButtonOk");
    EXPECT_THAT(rowsShowing("ImageNotify"), ElementsAre());

    // The shop stays open while the gold reaches the exact price, so the rows must refresh
    // themselves and count 250,000 as enough.
    setGold(kSecondTablePrice);
    EXPECT_THAT(rowsShowing("ImageNotify"), ElementsAre(2));
    EXPECT_THAT(rowsShowing("ImageCheck"), ElementsAre(1)) << "a change of gold keeps the tick";

    forgetHistory();
    // The finger goes down and comes up on rows, where a touch mistaken for a tap would open a
    // popup.
    drag(row(3).getWorldPosition(), row(1).getWorldPosition(), 3);
    wait(1);
    snapshot("shop_scrolled");
    EXPECT_EQ(topmost<NotifyPopup>(), nullptr) << "a drag taps no row";
}

TEST_F(TableShop, ABoughtTableIsPaidOnceBecomesThePickAndOpensTheNext) {
    launchToLobby();
    setGold(kSecondTablePrice + 5000);
    openShop();
    tapRow(2);
    snapshot("shop_question");
    answer("ButtonNo");
    EXPECT_EQ(countMessages(MessageID::BuyTableRequest), 0);

    tapRow(2, "ButtonBuy");
    // The spot is read before the first tap, because the button may be gone by the second. Both
    // taps must yield one purchase: 255,000 less 250,000 leaves 5000, as checked below.
    const Vec2 yes = waitFor("ButtonYes").getWorldPosition();
    game().tap(yes);
    game().tap(yes);
    wait(kPopupSeconds);
    snapshot("shop_bought");
    EXPECT_EQ(countMessages(MessageID::BuyTableRequest), 1);
    EXPECT_EQ(storedGold(), 5000);
    EXPECT_THAT(rowsShowing("ImageCheck"), ElementsAre(2));
    EXPECT_THAT(rowsShowing("ImageBoxCheck"), ElementsAre(1, 2));
    // Owning table 2 unlocks table 3, which therefore drops out of the rows that cannot be bought.
    EXPECT_THAT(rowsShowing("TextBMDescribleCannotBuy"), ElementsAre(4, 5, 6, 7, 8, 9));

    launchToLobby();
    openShop();
    tapRow(2);
    EXPECT_THAT(rowsShowing("ImageCheck"), ElementsAre(2)) << "the pick survives a restart and a second tap";
    tapRow(1);
    EXPECT_THAT(rowsShowing("ImageCheck"), ElementsAre(1));
    EXPECT_EQ(UserData::getInstance().getIdTableSelected(), 1);
    EXPECT_FLOAT_EQ(UserData::getInstance().getLuckyValue(), 5);
}

TEST_F(TableShop, TheTicketShowsTheNewTableAndTheBetsThatAreLeft) {
    launchToLobby();
    setGold(kSecondTablePrice + 5000);
    tap("PanelRoom2");
    waitFor("ButtonFlightNow");
    wait(kPopupSeconds);
    snapshot("ticket");
    EXPECT_EQ(textOf("TextLuckyPercent"), "5.0 %");
    EXPECT_EQ(textOf("TextBMBetMoney"), "2K");

    openShop("PanelTouchTable");
    tapRow(2);
    answer("ButtonYes");
    back();
    // Twice the usual wait, as closing the shop also brings a new ticket in place of the old one.
    wait(2 * kPopupSeconds);
    EXPECT_EQ(textOf("TextLuckyPercent"), "10.0 %");
    // The purchase left 5000 of the 255,000 gold, so the proposed bet falls from 2K to 50.
    EXPECT_EQ(textOf("TextBMBetMoney"), "50");
    back();
    wait(kPopupSeconds);
    EXPECT_FALSE(isShown("ButtonFlightNow")) << "the old ticket was replaced";

    forgetHistory();
    openShop();
    // This shop was opened from the lobby and not from a ticket, so closing it must not request
    // one.
    back();
    wait(kPopupSeconds);
    EXPECT_EQ(countMessages(MessageID::TicketRequest), 0);
    tap("PanelRoom2");
    tap("ButtonFlightNow");
    game().frame();
    EXPECT_EQ(JsonHelper::getInt(lastMessage(MessageID::JoinRequest), "table_id", 0), 2);
}

TEST_F(TableShop, AStoredPickThatIsNotOwnedStartsNoPurchase) {
    launchToLobby();
    setGold(kSecondTablePrice);
    // Writes the pick directly, without a purchase. The gold would pay for table 2, so a shop that
    // treated the stored pick as a tap would ask to buy it.
    UserData::getInstance().setIdTableSelected(2);
    openShop();
    EXPECT_FALSE(isShown("ButtonYes"));
    EXPECT_THAT(rowsShowing("ImageCheck"), ElementsAre());
}

TEST_F(TableShop, RowsThatOutliveTheirLobbyLeaveItAlone) {
    launchToLobby();
    openShop();
    const WeakPtr<LobbyScene> firstLobby = topmost<LobbyScene>();
    SceneManager::getInstance().openScene(SceneID::Lobby);
    // The weak pointer turns null once the first lobby is destroyed; until then the rows would
    // still have a living lobby to talk to.
    waitUntil([&] { return !firstLobby; }, "the first lobby to go");
    setGold(kSecondTablePrice + 5000);

    // With 255,000 gold, table 2 would bring up the purchase question and table 3 the notice about
    // its lock. Either dialog would raise the count of live objects.
    const int objects = Ref::liveCount();
    for (const int id : {2, 3}) LobbyTableNew::getLobbyTableByID(id)->select();
    EXPECT_EQ(Ref::liveCount(), objects) << "no dialog is made for a lobby that has gone";

    MessageSender::requestUnlockTable(2);
    wait(kPopupSeconds);
    EXPECT_EQ(UserData::getInstance().getIdTableSelected(), 2);
}

}  // namespace
}  // namespace tresk
