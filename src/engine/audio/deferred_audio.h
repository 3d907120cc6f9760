#pragma once

#include <functional>
#include <utility>

#include "engine/audio/audio_device.h"

namespace engine {

/// Puts off the search for a sound card, which can take a tenth of a second, until open() or the first sound.
class DeferredAudio : public AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;

    explicit DeferredAudio(Opener opener) : opener_(std::move(opener)) {}

    /// Also preloads the effects that were asked for meanwhile.
    AudioDevice& open() {
        if (!device_) device_ = opener_();
        for (const std::string& path : std::exchange(toPreload_, {})) device_->preloadEffect(path);
        return *device_;
    }

    void preloadEffect(const std::string& path) override {
        toPreload_.push_back(path);
        if (device_) open();
    }
    unsigned playEffect(const std::string& path, bool loop, float gain) override {
        return open().playEffect(path, loop, gain);
    }

    void playMusic(const std::string& path, bool loop) override { open().playMusic(path, loop); }
    void stopMusic() override { open().stopMusic(); }
    void pauseMusic() override { open().pauseMusic(); }
    void resumeMusic() override { open().resumeMusic(); }
    bool isMusicPlaying() const override { return device_ && device_->isMusicPlaying(); }

private:
    Opener opener_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<std::string> toPreload_;
};

}  // namespace engine
