/*
 * Makes no sound, but reports missing files and records what it was asked to play, so that callers
 * can query it like a real device.
 */
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/platform/diagnostics.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::size_t kRememberedEffects = 1000;

bool requireSound(const std::string& path) {
    const bool exists = files().exists(path);
    if (!exists) diagnostics::reportMissing("file", path);
    return exists;
}

}  // namespace

void SilentAudio::preloadEffect(const std::string& path) {
    requireSound(path);
}

unsigned SilentAudio::playEffect(const std::string& path, bool, float) {
    requireSound(path);
    // Drops the oldest entry, so the list stays bounded when nobody takes it.
    if (played_.size() == kRememberedEffects) played_.erase(played_.begin());
    played_.push_back(path);
    return ++nextId_;
}

void SilentAudio::playMusic(const std::string& path, bool) {
    // A missing file leaves the name empty, which isMusicPlaying() reads as silence.
    music_ = requireSound(path) ? path : std::string();
    paused_ = false;
}

std::vector<std::string> SilentAudio::takePlayedEffects() {
    return std::exchange(played_, {});
}

}  // namespace engine
