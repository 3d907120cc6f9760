/*
 * Drives the settings board with taps on named nodes, from the lobby and from a table, and looks
 * for the effect where it should land: in labels, the speaker, recorded Java calls and opened
 * links. Saved state, options and remote configuration are set before the launch, so that the game
 * starts with them. A second launch inside one test stands for a restart, and what is read after
 * it must have been kept.
 */
#include <algorithm>

#include "client/board_manager.h"
#include "client/user_data.h"
#include "core/event_bus.h"
#include "engine/audio/audio_device.h"
#include "engine/ui/text.h"
#include "lobby/lobby_scene.h"
#include "lobby/lobby_setting_board.h"
#include "popups/game_center_popup.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Settings : public Journey {
protected:
    void launchToSettings() {
        launchToLobby();
        tap("ButtonSetting");
        wait(0.3);
    }

    // The cast to a reference throws if the node is no CheckBox, so a wrong path fails the test
    // instead of reading as unticked.
    bool isTicked(std::string_view box) { return dynamic_cast<CheckBox&>(waitFor(box)).isSelected(); }

    /// The paths of the visible labels that hold a letter beyond ASCII, the language switch and the names aside.
    std::vector<std::string> vietnameseLabels() {
        std::vector<std::string> paths;
        for (const Node* node : game().getVisibleNodes()) {
            const auto* label = dynamic_cast<const Text*>(node);
            if (!label || label->getText() == UserData::getInstance().getUserName()) continue;
            if (label->getText() == text(TextId::Vietnamese) || label->getName() == "TextVersion") continue;
            // UTF-8 writes a letter beyond ASCII in bytes of 128 and up, such as 195 and 178 for
            // ò. The byte is taken as unsigned because a signed char would make them negative, and
            // none would pass 127.
            if (std::ranges::any_of(label->getText(), [](unsigned char byte) { return byte > 127; })) {
                paths.push_back(Driver::pathOf(*label));
            }
        }
        return paths;
    }
};

TEST_F(Settings, AChangeOfLanguageReachesEverythingOpenAndIsKept) {
    // It starts in Vietnamese even when the snapshots are taken in English.
    editSavedState([](KeyValueStore& saved) { saved.setInt("language", static_cast<int>(Language::Vietnamese)); });
    options.desktop.demoServices = true;
    launchToLobby();
    tap("PanelRoom2");
    tap("PanelTouchTable");
    waitFor("ListViewContent");
    auto* lobby = topmost<LobbyScene>();
    lobby->openLeaderboard();
    BoardManager::createLobbySettingBoard()->attach(lobby);
    int changes = 0;
    NotificationManager::getInstance().registerNotification(this, EventID::LanguageChanged, [&] { ++changes; });

    // The box is ticked already, so this tap must neither untick it nor count as a change: the
    // counter stands at 1 after the next tap.
    tap("CheckBoxLanguageVN");
    EXPECT_TRUE(isTicked("CheckBoxLanguageVN"));
    // Shows that the search finds labels while Vietnamese is on; without this the empty list after
    // the switch would prove nothing.
    EXPECT_THAT(vietnameseLabels(), testing::Not(IsEmpty()));
    tap("CheckBoxLanguageEN/Label");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(isTicked("CheckBoxLanguageVN"));
    EXPECT_THAT(vietnameseLabels(), IsEmpty());
    EXPECT_THAT(textOf("TextVersion"), testing::StartsWith("Version "));

    launchToSettings();
    EXPECT_TRUE(isTicked("CheckBoxLanguageEN"));
    EXPECT_EQ(textOf("LabelTitle"), "Settings");
}

TEST_F(Settings, SoundAndMusicSwitchOffStayOffAndComeBack) {
    launchToSettings();
    snapshot("settings");
    EXPECT_TRUE(game().getSpeaker().isMusicPlaying());
    tap("CheckBoxSoundEffect");
    tap("CheckBoxSoundBackground/Label");
    wait(2);
    EXPECT_FALSE(game().getSpeaker().isMusicPlaying());

    launchToSettings();
    EXPECT_FALSE(isTicked("CheckBoxSoundEffect"));
    EXPECT_FALSE(isTicked("CheckBoxSoundBackground"));
    EXPECT_FALSE(game().getSpeaker().isMusicPlaying());
    // The launch included a tap on ButtonSetting, and still no effect may have been played.
    EXPECT_THAT(game().getSpeaker().takePlayedEffects(), IsEmpty());

    // As if the music had gone off because another app took the audio.
    UserData::getInstance().setRestoreSoundBG(true);
    // Clears the recorded calls, so the single call counted below comes from the next tap.
    forgetHistory();
    tap("CheckBoxSoundBackground");
    EXPECT_TRUE(game().getSpeaker().isMusicPlaying());
    EXPECT_FALSE(UserData::getInstance().getRestoreSoundBG());
    EXPECT_EQ(javaCalls("forceToRegisterAudioFocusListenner").size(), 1u);

    tap("CheckBoxSoundEffect/Label");
    tap("ButtonClose");
    // Exactly one effect: the tap that turned the effects on stays silent, and only the close
    // button is heard.
    EXPECT_THAT(game().getSpeaker().takePlayedEffects(), ElementsAre(EndsWith("button_click2.mp3")));
}

TEST_F(Settings, PrivacyOpensThePackagedPageAndRatingIsNotOffered) {
    launchToSettings();
    EXPECT_FALSE(isShown("ButtonRate"));
    tap("ButtonPolicy");
    EXPECT_THAT(game().takeOpenedUrls(), ElementsAre(EndsWith("/privacy.html")));
}

TEST_F(Settings, RemoteConfigurationSetsTheLinksAndOffersRating) {
    // The share data is a JSON text inside a JSON string, hence the escaped quotes.
    setRemoteConfig(R"({"function_privacy_policy_link": "https://example.org/privacy",
                        "function_share_game_json_data": "{\"data\": \"https://example.org/tresk\"}",
                        "function_rating_in_settings_enable": true})");
    launchToSettings();
    snapshot("settings_all");
    tap("ButtonPolicy");
    EXPECT_THAT(game().takeOpenedUrls(), ElementsAre("https://example.org/privacy"));
    tap("ButtonRate");
    EXPECT_EQ(javaCalls("openAppInStore").size(), 1u);
    tap("ButtonShare");
    // Stops here on a wrong count, because the next check indexes the first call.
    ASSERT_EQ(javaCalls("shareDataToMessenger").size(), 1u);
    EXPECT_EQ(javaCalls("shareDataToMessenger")[0].args.back(),
              JavaValue(text(TextId::ShareMessage, "Tresk", "https://example.org/tresk")));
}

TEST_F(Settings, MoreGamesAndExitTakeTheBoardsPlaceAndExitAsksFirst) {
    launchToSettings();
    tap("ButtonMoreGame");
    EXPECT_NE(topmost<GameCenterPopup>(), nullptr);
    EXPECT_EQ(topmost<LobbySettingBoard>(), nullptr);
    back();

    tap("ButtonSetting");
    tap("ButtonExit");
    EXPECT_EQ(topmost<LobbySettingBoard>(), nullptr);
    tap("ButtonNo");
    EXPECT_FALSE(director().hasEnded());

    // Exit took the board's place, so it has to be opened again.
    tap("ButtonSetting");
    tap("ButtonExit");
    tap("ButtonYes");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Settings, AtATableTheyOfferNoExit) {
    launchToLobby();
    flyTo("PanelRoom2");
    tap("ButtonSettings");
    wait(0.3);
    snapshot("settings_table");
    // The share button shows that the board is open, so the missing exit is not just a closed
    // board.
    EXPECT_TRUE(canTap("ButtonShare"));
    EXPECT_FALSE(canTap("ButtonExit"));
}

}  // namespace
}  // namespace tresk
