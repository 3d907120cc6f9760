/*
 * Takes the mailbox from the lobby's button through its list of letters to what each kind does:
 * open a text, pay a gift, share, update or lead to another place. Letters are written as JSON
 * text and put into the remote config before the launch, while the first test uses the ones the
 * game has without any. Rows are looked up afresh through the visible list, because claiming and
 * reopening change them. The notification mark in the lobby is checked together with the marks on
 * the rows.
 */
#include <fmt/format.h>

#include "core/message_sender.h"
#include "core/money.h"
#include "popups/mailbox_popup.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Mailbox : public Journey {
protected:
    /// The letter's id is also its title. `more` is further members, each after a comma.
    static std::string letter(std::string_view type, std::string_view id, std::string_view more = {}) {
        // Doubled braces are literal ones for fmt, and {1} is used three times. letter("share",
        // "s") gives {"type": "share", "id": "s", "title": {"VIETNAMESE": "s", "ENGLISH": "s"}}.
        return fmt::format(R"({{"type": "{0}", "id": "{1}", "title": {{"VIETNAMESE": "{1}", "ENGLISH": "{1}"}}{2}}})",
                           type, id, more);
    }

    void launchWith(const std::vector<std::string>& letters) {
        // The letters are joined as raw text, so a test can also pass entries that are not objects
        // at all.
        setRemoteConfig(fmt::format(R"({{"function_mailbox_data": [{}],
                                        "function_share_game_json_data": {{"data": "https://example.com/t"}}}})",
                                    fmt::join(letters, ",")));
        launchToLobby();
    }

    void openMailbox() {
        tap("ButtonMail");
        wait(0.3);
    }

    void closeMailbox() {
        back();
        wait(0.3);
        // A fatal assertion in a helper leaves just the helper; the calling test goes on after the
        // failure.
        ASSERT_EQ(topmost<MailboxPopup>(), nullptr);
    }

    // Returns the list's own children and not a copy, so the result should not be kept across
    // steps that rebuild the list.
    const std::vector<RefPtr<Node>>& rows() { return waitFor("ListViewContent").getChildren(); }
    bool isMarked() { return isShown("ButtonMail/ImageNotify"); }
};

TEST_F(Mailbox, TheMarkStaysUntilTheLetterIsReadAndTheGiftClaimedWhichPaysOnce) {
    launchToLobby();
    const double before = storedGold();
    EXPECT_TRUE(isMarked());
    openMailbox();
    snapshot("mailbox");
    EXPECT_TRUE(rows()[1]->find("ImageNotify")->isVisible());
    tap("ButtonAction");
    wait(0.3);
    snapshot("letter");
    EXPECT_THAT(textOf("ListViewContent/TextContent"), testing::HasSubstr("13"));
    back();
    wait(0.3);
    EXPECT_TRUE(canTap("ButtonClaim")) << "back closes the letter alone";
    closeMailbox();
    // The letter has been read, but the gift is still unclaimed, and that alone keeps the mark.
    EXPECT_TRUE(isMarked());

    openMailbox();
    EXPECT_TRUE(rows()[0]->find("ImageNotify")->isVisible());
    EXPECT_FALSE(rows()[1]->find("ImageNotify")->isVisible());
    EXPECT_EQ(textOf("LabelMoney"), "+50K");
    const Vec2 claim = waitFor("ButtonClaim").getWorldBounds().center();
    // The tap is split into its two halves so that another claim can be sent while the finger is
    // still down.
    game().touch(TouchPhase::Began, claim);
    // As from a second finger, before the first claim has been answered.
    MessageSender::requestClaimMailboxReward("reward", "welcome");
    game().touch(TouchPhase::Ended, claim);
    // With the direct request there are three attempts, but two claims are counted: once the
    // button has been used, another tap must not send one more.
    game().tap(claim);
    wait(0.3);
    EXPECT_EQ(countMessages(MessageID::MailboxClaimRequest), 2);
    const Vec2 take = waitFor("ButtonGetGold").getWorldBounds().center();
    for (int taps = 0; taps < 3; ++taps) game().tap(take);
    wait(1.5);
    EXPECT_FALSE(isShown("ButtonGetGold"));
    // The claimed gift leaves the list and the letter that was read stays.
    EXPECT_THAT(rows(), SizeIs(1));
    // Two claims went out, yet 50,000 is paid once, so the second must be refused where it is
    // answered.
    EXPECT_EQ(storedGold(), before + 50'000);
    EXPECT_EQ(textOf("TextBMMoneyUser"), GameUtils::MoneyFormat(storedGold()));
    EXPECT_THAT(javaCalls("logClaimMailboxReward"), SizeIs(1));
    closeMailbox();
    EXPECT_FALSE(isMarked());

    // Reading and claiming must outlast a restart; otherwise the gift could be collected again.
    launchToLobby();
    EXPECT_FALSE(isMarked());
    openMailbox();
    EXPECT_FALSE(isShown("ButtonClaim"));
}

TEST_F(Mailbox, SharingKeepsTheListOpenAndUpdatingLeavesItForTheStore) {
    launchWith({letter("share", "s"), letter("update", "u", R"(, "data": "9999")")});
    openMailbox();
    // Both rows have a button of this name, so it is looked up within its own row.
    tap(*rows()[0]->find("ButtonAction"));
    const auto shared = javaCalls("shareDataToMessenger");
    ASSERT_THAT(shared, SizeIs(1));
    EXPECT_THAT(shared[0].args, ElementsAre(JavaValue("Tresk"),
                                            JavaValue(text(TextId::ShareMessage, "Tresk", "https://example.com/t"))));

    tap(*rows()[1]->find("ButtonAction"));
    EXPECT_THAT(javaCalls("openAppInStore"), SizeIs(1));
    EXPECT_EQ(topmost<MailboxPopup>(), nullptr);
    EXPECT_FALSE(isMarked());
}

TEST_F(Mailbox, AFunctionLetterLeadsToItsPlace) {
    // An empty place keeps the mailbox open, whereas an unknown one closes it and opens nothing,
    // which is why its board is nullopt.
    const std::pair<std::string, std::optional<BoardID>> places[] = {
        {"play", BoardID::LobbyTicketFlightBoard},
        {"quick_play", BoardID::LobbyTicketFlightBoard},
        {"shop_table", BoardID::LobbyShopTableBoard},
        {"game_center", BoardID::GameCenterPopup},
        {"leader_board", BoardID::LeaderboardPopup},
        {"", BoardID::MailboxPopup},
        {"nowhere", std::nullopt},
    };
    for (const auto& [place, board] : places) {
        SCOPED_TRACE(place);
        launchWith({letter("function", "f", fmt::format(R"(, "data": "{}")", place))});
        openMailbox();
        tap("ButtonAction");
        wait(0.3);
        const auto* popup = topmost<InterfacePopupBoard>();
        // A popup's tag holds its BoardID, and having no popup is mapped to nullopt so that both
        // outcomes fit one comparison.
        EXPECT_EQ(popup ? std::optional(BoardID{popup->getTag()}) : std::nullopt, board);
        EXPECT_EQ(topmost<MailboxPopup>() != nullptr, place.empty());
    }
}

TEST_F(Mailbox, MalformedLettersShowWhatIsValid) {
    // Seven entries, of which the first three are not objects. The other four each give a row,
    // however wrong their members are.
    launchWith({"7", "null", "[]", R"({"type": 3, "id": [], "title": "bare", "end_at": 1e300})",
                letter("read", "no text", R"(, "content": 5, "full_content": [1], "start_at": -1e300)"),
                letter("reward", "no gold", R"(, "reward": [3, {"type": "money", "value": "9"}, {"type": "gems"}])"),
                letter("parcel", "unknown kind")});
    openMailbox();
    EXPECT_THAT(rows(), SizeIs(4));
    for (const char* title : {"no text", "no gold", "unknown kind"}) EXPECT_TRUE(showsText(title)) << title;
    EXPECT_FALSE(isShown("LayoutMailBoxItem/ButtonAction"));
    EXPECT_FALSE(isShown("PanelReward"));
    const double before = storedGold();
    // The reward has no valid amount, since "9" is a string and the gems entry has no value. Its
    // button can be tapped, but the gold must not change.
    tap("ButtonClaim");
    wait(0.3);
    EXPECT_EQ(storedGold(), before);
    closeMailbox();

    // Here the data is itself a string holding broken JSON, and the result must be an empty
    // mailbox with its own message.
    setRemoteConfig(R"({"function_mailbox_data": "[{"})");
    launchToLobby();
    EXPECT_FALSE(isMarked());
    openMailbox();
    snapshot("mailbox_empty");
    EXPECT_EQ(textOf("LabelEmpty"), text(TextId::MailboxEmpty));
}

TEST_F(Mailbox, ALongLetterScrollsToItsEnd) {
    // Builds a title or text as a JSON object with the words repeated. The parentheses in
    // std::vector(times, words) matter: they make `times` copies, where braces would list two
    // elements.
    const auto repeated = [](std::string_view words, int times) {
        const auto all = fmt::to_string(fmt::join(std::vector(times, words), " "));
        return fmt::format(R"({{"VIETNAMESE": "{0}", "ENGLISH": "{0}"}})", all);
    };
    // The letter began 3,540 seconds before the game's clock and ends a million seconds after it,
    // so it is valid now. Both letters share these members.
    const std::string texts =
        fmt::format(R"("title": {}, "content": {}, "start_at": {}, "end_at": {})", repeated("Quà tặng lớn", 3),
                    repeated("Chúc bạn may mắn!", 5), options.time - 59 * 60, options.time + 1e6);
    launchWith(
        {fmt::format(R"({{"type": "read", "id": "r", {}, "full_content": {}}})", texts, repeated("Một hai ba.", 200)),
         fmt::format(R"({{"type": "reward", "id": "g", {}, "reward": [{{"type": "money", "value": 999999999999}}]}})",
                     texts)});
    openMailbox();
    snapshot("mailbox_long");
    tap("ButtonAction");
    wait(0.3);
    const Node& body = waitFor("ListViewContent/TextContent");
    const Rect page = body.getParent()->getWorldBounds();
    // The y axis points up, so a smaller bottom means that the text reaches below the page and has
    // something to scroll.
    EXPECT_LT(body.getWorldBounds().bottom(), page.bottom());
    for (int swipes = 0; swipes < 4; ++swipes) drag(page.center(), page.center() + Vec2{0, 200});
    wait(2);
    snapshot("letter_long");
    // After the drags and a pause to come to rest, the last line must sit on the page's lower
    // edge, without a gap from scrolling too far.
    EXPECT_NEAR(body.getWorldBounds().bottom(), page.bottom(), 1);
}

}  // namespace
}  // namespace tresk
