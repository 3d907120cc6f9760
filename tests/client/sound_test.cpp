/*
 * Checks sound effects, the background playlist and the return of the music after another app has
 * played. The speaker records the effects and tells which track is on, and wait() moves the game's
 * time.
 */
#include <gmock/gmock.h>

#include "client/game_utils.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "tests/support/game_test.h"

namespace tresk {
namespace {

using Sound = GameTest;

TEST_F(Sound, EveryEventHasAnEffectThatPlaysOnlyWhileEffectsAreOn) {
    // Events 0 to 35 have an effect and 36 is the first without, so 37 calls play 36 effects.
    for (int event = 0; event <= 36; ++event) {
        EXPECT_EQ(SoundManager::playSoundEffect(SoundEvent{event}) == SoundManager::kNotPlayed, event == 36);
    }
    EXPECT_EQ(speaker.takePlayedEffects().size(), 36);
    UserData::getInstance().setSoundEffect(false);
    playSound(SoundEvent::ButtonClick);
    EXPECT_THAT(speaker.takePlayedEffects(), testing::IsEmpty());
}

TEST_F(Sound, ThePlaylistGoesOnWithAnotherTrackUntilItIsStopped) {
    SoundManager& sound = SoundManager::getInstance();
    sound.playBackgroundMusicAuto();
    // Stopping the speaker directly acts as the end of a track, which leaves the playlist itself
    // running.
    speaker.stopMusic();
    wait(9);
    EXPECT_FALSE(speaker.isMusicPlaying());
    wait(2.1f);

    // Twelve rounds, because a track that follows itself might turn up only now and then.
    for (int i = 0; i < 12; ++i) {
        const std::string track = speaker.getMusic();
        ASSERT_NE(track, "");
        wait(11);
        EXPECT_EQ(speaker.getMusic(), track);
        speaker.stopMusic();
        wait(1.1f);
        EXPECT_NE(speaker.getMusic(), track);
    }
    sound.stopBackgroundMusicAuto();
    // Longer than the 11.1 seconds within which the next track came at the start.
    wait(12);
    EXPECT_FALSE(speaker.isMusicPlaying());
}

TEST_F(Sound, MusicComesBackOnlyOnceTheOtherAppIsSilent) {
    UserData& user = UserData::getInstance();
    user.setSoundBackground(false);
    user.setRestoreSoundBG(true);
    // Java has not yet said that music may play, so the wish to restore it must stay set for a
    // later try.
    GameUtils::checkToRestoreSoundBackground();
    EXPECT_TRUE(user.getRestoreSoundBG() && !speaker.isMusicPlaying());

    javaSide.answers["willPlayBackgroundMusic"] = true;
    GameUtils::checkToRestoreSoundBackground();
    EXPECT_TRUE(!user.getRestoreSoundBG() && user.getSoundBackground() && speaker.isMusicPlaying());
}

}  // namespace
}  // namespace tresk
