/*
 * Maps game events to effect files and keeps background music going. Effects are looked up in a
 * table built once and play only if the player's setting allows. The music has no queue: a timer
 * calls update() every second, and that starts a random track when the audio device has fallen
 * silent. sinceTrackStart_ and lastTrack_ carry over between stops and starts, which is how a
 * restart avoids the track just heard.
 */
#include "client/sound_manager.h"

#include <array>
#include <vector>

#include "bridge/call_to_other_language.h"
#include "client/user_data.h"
#include "core/random.h"
#include "engine/audio/audio_device.h"

namespace tresk {
namespace {

constexpr std::array kPlaylist = {"sound/background/night_flight.mp3", "sound/background/green_felt.mp3",
                                  "sound/background/city_lights.mp3"};
/// Keeps a track that cannot be played from being followed by another every second.
constexpr float kLeastSecondsBetweenTracks = 10;
constexpr const char* kPlaylistTimer = "playlist";

std::map<SoundEvent, std::string> effectFiles() {
    using enum SoundEvent;
    const std::pair<std::string, std::vector<SoundEvent>> uses[] = {
        {"button_click2", {ButtonClick, CardSelect, CardSwitch}},
        {"wexo_card_move", {CardToSlot, CardToHand, RowTap, CardMove}},
        {"wexo_score_box", {Reward, GoldCount, JackpotPotGrows}},
        {"wexo_higher_point_1_comp", {Row1Won, PointsGained}},
        {"wexo_higher_point_2_comp", {Row2Won}},
        {"wexo_higher_point_3_comp", {Row3Won}},
        {"wexo_lower_point_comp", {Row1Lost, Row2Lost, Row3Lost}},
        {"wexo_open_tier", {RowReveal, CrownAppears}},
        {"wexo_deal_card", {DealCard}},
        {"wexo_turn", {SeatDone}},
        {"win_comp", {MatchWon}},
        {"wexo_take_off", {TakeOff}},
        {"wexo_user_join_room", {SeatJoin}},
        {"wexo_drop_card", {CardsDown}},
        {"wexo_complete", {ResultBanner}},
        {"special_hand", {GiftBoxOpen}},
        {"wexo_fight", {LuckyMatch}},
        {"wexo_score", {DailyBonus, RewardPopup, TableBought, JackpotStake}},
        {"straight", {CrownLands}},
        {"flush", {JackpotEnd}},
        {"jackpot", {JackpotWon}},
        {"wexo_ready", {JackpotRound}},
    };
    std::map<SoundEvent, std::string> paths;
    for (const auto& [name, events] : uses) {
        for (const SoundEvent event : events) paths[event] = "sound/effect/" + name + ".mp3";
    }
    return paths;
}

}  // namespace

SoundManager::~SoundManager() {
    if (Director::exists()) audio().stopMusic();
}

unsigned SoundManager::playSoundEffect(SoundEvent event, bool loop, float gain) {
    const auto file = getMaps().find(event);
    if (file == getMaps().end() || !UserData::getInstance().getSoundEffect()) return kNotPlayed;
    return audio().playEffect(file->second, loop, gain);
}

const std::map<SoundEvent, std::string>& SoundManager::getMaps() {
    static const auto kFiles = effectFiles();
    return kFiles;
}

void SoundManager::preloadEffect(const std::string& path) {
    audio().preloadEffect(path);
}

void SoundManager::playBackgroundMusicAuto() {
    // Passing the full ten seconds satisfies the wait in update(), so the first track need not
    // wait for the timer.
    update(kLeastSecondsBetweenTracks);
    timers_.schedule(kPlaylistTimer, {.interval = 1}, [this](float seconds) { update(seconds); });
}

void SoundManager::stopBackgroundMusicAuto() {
    // The timer goes first; if it stayed, a later tick would find silence and start another track.
    timers_.unschedule(kPlaylistTimer);
    audio().stopMusic();
}

void SoundManager::restartBackgroundMusic() {
    stopBackgroundMusicAuto();
    playBackgroundMusicAuto();
}

void SoundManager::pauseBackgroundMusic() {
    audio().pauseMusic();
}

void SoundManager::resumeBackgroundMusic() {
    audio().resumeMusic();
}

bool SoundManager::isMusicActive() const {
    return !CallToOtherLanguage::willPlayBackgroundMusic();
}

void SoundManager::update(float seconds) {
    sinceTrackStart_ += seconds;
    // The time since the last start counts even if that track failed. One that breaks off after 3
    // seconds is followed by silence until 10 have passed.
    if (sinceTrackStart_ < kLeastSecondsBetweenTracks || audio().isMusicPlaying()) return;

    const int previous = lastTrack_;
    while (lastTrack_ == previous) lastTrack_ = GameUtils::randomIntInRange(0, kPlaylist.size() - 1);
    audio().stopMusic();
    // Played without looping, so that the track ends and update() can choose the next.
    audio().playMusic(kPlaylist[lastTrack_], false);
    sinceTrackStart_ = 0;
}

}  // namespace tresk
