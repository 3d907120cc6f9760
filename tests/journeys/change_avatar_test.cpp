/*
 * Takes a new player through the welcome gift into the popup for name and picture, and checks what
 * each way of leaving it sends to the server. The constructor does the walk and then forgets the
 * history, so the counts in expectClosedHavingSent cover the popup alone. The helpers read the
 * grid afresh from the visible nodes, and a picture is known by its place among them. The tests
 * leave by Save, the close button, the back key or a tap outside.
 */
#include "client/user_data.h"
#include "server/services/svr_user_profile.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

/// Starts in the popup that follows a new player's gift.
class ChangeAvatar : public Journey {
protected:
    ChangeAvatar() {
        launch();
        waitFor("ButtonGetGold");
        wait(1);
        snapshot("reward_welcome");
        tap("ButtonGetGold");
        waitFor("TextFieldName");
        wait(0.5);
        forgetHistory();
    }

    std::vector<Node*> cells() {
        std::vector<Node*> nodes = game().getVisibleNodes();
        std::erase_if(nodes, [](const Node* node) { return node->getName() != "LayoutAvatarTemplate"; });
        return nodes;
    }

    /// The places in the grid that carry the mark.
    std::vector<int> marked() {
        // Returns a list rather than one place, so that a missing mark or a second one fails the
        // comparison.
        std::vector<int> places;
        int place = 0;
        for (Node* cell : cells()) {
            if (cell->find("CheckBox")->isVisible()) places.push_back(place);
            ++place;
        }
        return places;
    }

    void pick(std::size_t place) {
        tap(*cells().at(place));
        wait(0.3);
    }

    void replaceName(const std::string& name) {
        // The tap gives the field the focus. The old name then goes one Backspace at a time, and
        // an empty new name leaves the field empty.
        tap("TextFieldName");
        while (!textOf("TextFieldName").empty()) game().press(Key::Backspace);
        game().type(name);
    }

    // A tappable ButtonSetting shows that nothing of the popup is left over the lobby.
    void expectClosedHavingSent(int names, int avatars) {
        wait(0.5);
        EXPECT_FALSE(isShown("TextFieldName"));
        EXPECT_TRUE(canTap("ButtonSetting"));
        EXPECT_EQ(countMessages(MessageID::ChangeNameRequest), names);
        EXPECT_EQ(countMessages(MessageID::ChangeAvatarRequest), avatars);
    }
};

TEST_F(ChangeAvatar, SavesAVietnameseNameCutAtTheLimitAndTheLastPicture) {
    ASSERT_EQ(cells().size(), 49u);
    EXPECT_THAT(marked(), testing::ElementsAre(0));
    snapshot("avatar");

    replaceName("Nguyễn Thị Ánh Tuyết");
    wait(0.5);
    snapshot("avatar_typing");
    const Vec2 grid = waitFor("ListViewContent").getWorldBounds().center();
    // The swipes start and end on the grid, where a finger could be mistaken for a tap on a
    // picture. The wait after them lets the list stop before a place is tapped.
    for (int swipe = 0; swipe < 3; ++swipe) drag(grid - Vec2{0, 150}, grid + Vec2{0, 150});
    wait(2);
    EXPECT_THAT(marked(), testing::ElementsAre(0)) << "a swipe picks nothing";
    pick(48);
    EXPECT_THAT(marked(), testing::ElementsAre(48));
    snapshot("avatar_edited");

    const Node& save = waitFor("ButtonSave");
    tap(save);
    // A double tap: the second one must not send the two requests again.
    tap(save);
    expectClosedHavingSent(1, 1);
    // The limit counts characters and not bytes: what remains is 12 characters long but takes 17
    // bytes in UTF-8.
    EXPECT_EQ(textOf("TextBMNameUser"), "Nguyễn Thị Á");

    launchToLobby();
    EXPECT_EQ(UserData::getInstance().getUserName(), "Nguyễn Thị Á");
    // The picture's number is not its place plus one throughout: place 1 is picture 2, but place
    // 48 is picture 58.
    EXPECT_EQ(UserData::getInstance().getAvatarLink(), "BotAvatar/58.png");
}

TEST_F(ChangeAvatar, ClosesWithoutAQuestionWhenNothingHasChanged) {
    pick(3);
    // Place 0 was marked at the start, so the popup has to compare the final choice with the first
    // and not remember that something was tapped.
    pick(0);
    tap("ButtonClose");
    expectClosedHavingSent(0, 0);
}

TEST_F(ChangeAvatar, DiscardsTheChangesOnNo) {
    replaceName("Lan");
    pick(1);
    back();
    wait(0.5);
    EXPECT_TRUE(showsText(text(TextId::SaveChangesQuestion)));
    snapshot("avatar_question");
    tap("ButtonNo");
    expectClosedHavingSent(0, 0);
    EXPECT_EQ(textOf("TextBMNameUser"), kDefaultUserName);
}

TEST_F(ChangeAvatar, SavesOnYesAfterATapOutsideButNeverAnEmptyName) {
    pick(1);
    replaceName("");
    game().tap({5, 5});
    tap("ButtonYes");
    // The emptied name is dropped while the new picture is still sent.
    expectClosedHavingSent(0, 1);
    EXPECT_EQ(SvrUserProfile::getAvatar(), "BotAvatar/2.png");
}

}  // namespace
}  // namespace tresk
