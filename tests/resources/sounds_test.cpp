/*
 * Decodes the packaged sounds and checks their length and loudness. SetUp() opens a dummy device
 * whose format SDL_mixer converts each file to, and measure() relies on that format when it reads
 * raw samples, so it must not run before the device is open. The tracks are compared with the
 * quietest effect, so effects are measured and checked first.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace tresk {
namespace {

constexpr int kSampleRate = 44100;

/// Levels are fractions of full scale.
struct Measures {
    double seconds = 0;
    double peak = 0;
    double average = 0;
    double largestEnd = 0;
};

Measures measure(const std::filesystem::path& file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    // A file that fails to load yields all zeros, which the lower limit on the peak rejects.
    // Leaving here also keeps front() and back() off an empty span.
    if (!chunk || chunk->alen == 0) return {};

    // alen counts bytes and the device is mono with 16-bit samples, so 88,200 bytes are 44,100
    // samples, or one second.
    const std::span samples(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t));
    const auto count = static_cast<double>(samples.size());
    // Dividing by 32768 maps the lowest sample, -32768, to exactly 1.
    const auto level = [](std::int16_t sample) { return std::abs(sample / 32768.0); };
    double peak = 0;
    double energy = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, level(sample));
        // Squares are summed so that the average comes out as the root mean square, which a few
        // loud samples raise less than they raise the peak.
        energy += level(sample) * level(sample);
    }
    return {.seconds = count / kSampleRate,
            .peak = peak,
            .average = std::sqrt(energy / count),
            .largestEnd = std::max(level(samples.front()), level(samples.back()))};
}

std::map<std::string, Measures> measureFolder(const char* folder) {
    std::map<std::string, Measures> sounds;
    const auto path = std::filesystem::path(TRESK_PROJECT_DIR) / "resources/sound" / folder;
    for (const auto& file : std::filesystem::directory_iterator(path)) sounds[file.path().filename()] = measure(file);
    return sounds;
}

void expectAudibleAndClean(const Measures& sound) {
    EXPECT_GT(sound.peak, 0.1);
    // Two sounds below half scale add up to less than full scale.
    EXPECT_LT(sound.peak, 0.5) << "would clip together with another sound";
    EXPECT_LT(sound.largestEnd, 0.01) << "starts or stops with a click";
}

class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // The override priority makes the dummy driver win over an SDL_AUDIODRIVER set in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Passing 0 for the allowed changes makes SDL_mixer convert instead of opening the device
        // in another format.
        ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST_F(Sounds, EffectsAreShortAndTracksLongAndQuieter) {
    const auto effects = measureFolder("effect");
    const auto tracks = measureFolder("background");
    ASSERT_FALSE(effects.empty());
    ASSERT_FALSE(tracks.empty());

    // Starts at 1, the highest average a sound can have, so the first effect replaces it.
    double quietestEffect = 1;
    for (const auto& [name, effect] : effects) {
        SCOPED_TRACE(name);
        expectAudibleAndClean(effect);
        EXPECT_LT(effect.seconds, 2.5);
        quietestEffect = std::min(quietestEffect, effect.average);
    }
    for (const auto& [name, track] : tracks) {
        SCOPED_TRACE(name);
        expectAudibleAndClean(track);
        EXPECT_GT(track.seconds, 60);
        EXPECT_LT(track.average, quietestEffect);
    }
}

}  // namespace
}  // namespace tresk
