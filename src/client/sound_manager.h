#pragma once

#include <map>
#include <string>

#include "core/singleton.h"
#include "core/sound_event.h"
#include "core/timers.h"

namespace tresk {

/// The game's sound effects, and its music: a playlist that never plays one track twice in a row.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr unsigned kNotPlayed = ~0u;

    ~SoundManager();

    /// The id of the playing, or kNotPlayed when effects are off or the event has no file.
    static unsigned playSoundEffect(SoundEvent event, bool loop = false, float gain = 1);
    static const std::map<SoundEvent, std::string>& getMaps();
    static void preloadEffect(const std::string& path);

    /// Starts a track at once unless one is playing, and a further one whenever it has ended.
    void playBackgroundMusicAuto();
    void stopBackgroundMusicAuto();
    /// Stops the playlist and starts it with another track.
    void restartBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// Another app is playing music.
    bool isMusicActive() const;

private:
    void update(float seconds);

    Timers timers_;
    float sinceTrackStart_ = 0;
    int lastTrack_ = -1;
};

inline void playSound(SoundEvent event) {
    SoundManager::playSoundEffect(event);
}

}  // namespace tresk
