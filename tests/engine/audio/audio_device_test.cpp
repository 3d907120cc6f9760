/*
 * Opens audio devices under a driver named in SDL's environment variable and checks which kind
 * results and how it treats good and broken sound files. The variable has to be set before the
 * device opens, and broken files must end in a report, not in playing music.
 */
#include "engine/audio/audio_device.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/platform/diagnostics.h"
#include "engine/storage/files.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Audio : public EngineTest {
protected:
    // The environment belongs to the whole process, so the driver would otherwise carry over into
    // later tests.
    ~Audio() override { unsetenv("SDL_AUDIODRIVER"); }

    static std::unique_ptr<AudioDevice> openWithDriver(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return openAudioDevice();
    }
};

TEST_F(Audio, WithoutADeviceTheGameGetsASilentOne) {
    // SDL has no driver called "none", so opening fails and the silent device takes its place.
    EXPECT_TRUE(dynamic_cast<SilentAudio*>(openWithDriver("none").get()));
}

TEST_F(Audio, TheMixerPlaysWhatIsSoundAndNamesWhatIsNot) {
    const auto device = openWithDriver("dummy");
    ASSERT_FALSE(dynamic_cast<SilentAudio*>(device.get()));
    device->playEffect("sound/effect/button_click2.mp3", false, 1);
    device->playMusic("sound/background/city_lights.mp3", true);
    device->pauseMusic();
    EXPECT_TRUE(device->isMusicPlaying()) << "a playlist must not move on from paused music";
    device->stopMusic();
    EXPECT_FALSE(device->isMusicPlaying());

    replaceFile(dataDir.path() / "effect.mp3", "not a sound");
    replaceFile(dataDir.path() / "music.mp3", "");
    // The first 5000 bytes of a real sound, so the data starts out valid but breaks off.
    replaceFile(dataDir.path() / "cut.mp3", files().require("sound/effect/flush.mp3")->substr(0, 5000));
    files().addSearchPath(dataDir.path());
    device->playEffect("effect.mp3", false, 1);
    device->playMusic("music.mp3", false);
    device->playMusic("cut.mp3", false);
    device->preloadEffect("gone.mp3");
    EXPECT_FALSE(device->isMusicPlaying());
    EXPECT_THAT(diagnostics::reports(), ElementsAre(HasSubstr("effect.mp3"), HasSubstr("music.mp3"),
                                                    HasSubstr("cut.mp3"), HasSubstr("gone.mp3")));
    diagnostics::clear();
}

}  // namespace
}  // namespace engine
