/*
 * Checks when a deferred device calls its factory and that preloads requested earlier reach the
 * device afterwards.
 */
#include "engine/audio/deferred_audio.h"

#include <gmock/gmock.h>

#include "engine/platform/diagnostics.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using DeferredAudioTest = EngineTest;

TEST_F(DeferredAudioTest, OpensOnceForTheFirstSoundAndThenCatchesUpOnPreloading) {
    int opened = 0;
    DeferredAudio deferred([&] {
        ++opened;
        return std::make_unique<SilentAudio>();
    });
    // Neither preloading nor asking about music may open the device.
    deferred.preloadEffect("absent.mp3");
    EXPECT_FALSE(deferred.isMusicPlaying());
    EXPECT_EQ(opened, 0);

    deferred.playMusic("sound/background/night_flight.mp3", false);
    // The music has already opened the device, so this must not call the factory again.
    deferred.open();
    EXPECT_TRUE(deferred.isMusicPlaying());
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(diagnostics::reports(), testing::ElementsAre(testing::HasSubstr("absent.mp3")));
    diagnostics::clear();
}

}  // namespace
}  // namespace engine
