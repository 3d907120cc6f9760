/*
 * Opens the player's profile and the leaderboards from the lobby and checks what they show. The
 * record is set straight through the global counters, and a new opening is needed before the
 * profile shows new figures. Signing in and the leaderboards run with demo services, which are
 * switched on before the launch, and the Java calls tell which method was used.
 */
#include "client/avatar.h"
#include "core/globals.h"
#include "lobby/leaderboard_popup.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

class Profile : public Journey {
protected:
    void openProfile() {
        tap("PanelInfoUser");
        waitFor("TextUsername");
        wait(0.3);
    }
};

TEST_F(Profile, ShowsTheRecordAndFollowsAChangeOfNameAndAvatar) {
    launchToLobby();
    openProfile();
    snapshot("profile");
    EXPECT_EQ(textOf("LabelTotalWinRate"), "0.00%");
    EXPECT_FALSE(isShown("LayoutPlayGameService"));
    // Without the demo services the sign-in section is hidden, and the platform must not even be
    // asked about it.
    EXPECT_THAT(javaCalls("isSignedIn"), testing::IsEmpty());
    back();

    // Two wins and one loss give a total of 3 and a rate of 2 / 3, shown rounded as 66.67%.
    s_winNumber = 2;
    s_loseNumber = 1;
    setGold(999'999'999'999);
    openProfile();
    EXPECT_EQ(textOf("LabelTotal"), "3");
    EXPECT_EQ(textOf("LabelTotalWin"), "2");
    EXPECT_EQ(textOf("LabelTotalWinRate"), "66.67%");
    EXPECT_EQ(textOf("LabelMoney"), "$999.999.999.999");
    setGold(1234);
    EXPECT_EQ(textOf("LabelMoney"), "$999.999.999.999") << "the figures are those of the opening";

    // Finds the topmost avatar on every call and returns the address of its texture, so a changed
    // picture shows as a different pointer.
    const auto picture = [&] { return &topmost<Avatar>()->getPicture().getFrame()->getTexture(); };
    const Texture* firstPicture = picture();
    tap("ButtonEdit");
    tap("LayoutSlot3/LayoutAvatarTemplate");
    wait(0.3);
    tap("TextFieldName");
    // Typing adds to the name already in the field, hence the check on the ending alone.
    game().type(" Minh");
    tap("ButtonSave");
    wait(0.5);
    snapshot("profile_rich");
    EXPECT_THAT(textOf("TextUsername"), testing::EndsWith(" Minh"));
    EXPECT_NE(picture(), firstPicture);
}

TEST_F(Profile, SignsInAndOutWhileItIsOpen) {
    options.desktop.demoServices = true;
    launchToLobby();
    openProfile();
    snapshot("profile_signed_out");
    tap("ButtonSignIn");
    wait(0.5);
    snapshot("demo_sign_in");
    waitFor("SignedIn");
    EXPECT_FALSE(isShown("NotSigned"));

    tap("ButtonClose");
    // Opened again to show that the signed-in state outlasts the popup.
    openProfile();
    snapshot("profile_signed_in");
    tap("ButtonSignOut");
    waitFor("NotSigned");
    EXPECT_FALSE(isShown("SignedIn"));
}

TEST_F(Profile, EachLeaderboardOpensOverTheChooser) {
    options.desktop.demoServices = true;
    launchToLobby();
    tap("ButtonLeaderboard");
    wait(0.3);
    snapshot("leaderboards");
    // Spelling out the first pair gives the list its type, so the other entries can be plain
    // braces.
    for (const auto& [button, method] : {std::pair{"ButtonBillionaireClub", "showLeaderBoardBillionaireClub"},
                                         {"ButtonMillionaireClub", "showLeaderBoardMillionaireClub"},
                                         {"ButtonLevelClub", "showLeaderBoardLevel"}}) {
        tap(button);
        EXPECT_EQ(javaCalls(method).size(), 1u) << method;
        wait(0.3);
        snapshot(method);
        // Closes the demo board so that the chooser below can take the next tap.
        tap("DemoClose");
    }
    tap("ButtonClose");
    wait(0.3);
    EXPECT_EQ(topmost<LeaderboardPopup>(), nullptr);
}

}  // namespace
}  // namespace tresk
