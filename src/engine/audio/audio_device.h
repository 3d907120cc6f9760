#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Plays effects and one piece of music, named by resource path. A missing or damaged file is reported and silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    /// Returns the id of this playing.
    virtual unsigned playEffect(const std::string& path, bool loop, float gain) = 0;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
};

/// For machines without sound, and for tests. Its music plays until it is stopped.
class SilentAudio : public AudioDevice {
public:
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop, float gain) override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { music_.clear(); }
    void pauseMusic() override { paused_ = true; }
    void resumeMusic() override { paused_ = false; }
    bool isMusicPlaying() const override { return !music_.empty(); }

    /// The effects played since the last call (the latest thousand at most).
    std::vector<std::string> takePlayedEffects();
    const std::string& getMusic() const { return music_; }
    bool isMusicPaused() const { return paused_; }

private:
    std::vector<std::string> played_;
    std::string music_;
    unsigned nextId_ = 0;
    bool paused_ = false;
};

/// The machine's sound output, or a silent device when it has none.
std::unique_ptr<AudioDevice> openAudioDevice();

AudioDevice& audio();

}  // namespace engine
