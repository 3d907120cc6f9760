#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/audio_device.h"
#include "engine/platform/diagnostics.h"
#include "engine/platform/sdl_handle.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kAnyVoice = -1;
constexpr int kEndlessly = -1;
/// Copies of an effect that start together are heard as one, and would only add up until they clip.
constexpr Uint64 kSameMomentMilliseconds = 12;

/// Swallows stderr for its lifetime: the system's sound libraries fill it while they look for a device.
class QuietStderr {
public:
    QuietStderr() {
        if (const FileDescriptor nowhere("/dev/null", O_WRONLY); nowhere && saved_ >= 0) {
            ::dup2(nowhere.get(), STDERR_FILENO);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_ = ::dup(STDERR_FILENO);
};

using Stream = SdlHandle<SDL_RWops, SDL_RWclose>;

/// The mixer plays what there is of an MP3 and says nothing. The encoder's tag in the first frame knows better: its
/// name is followed by flags, the number of frames and the number of bytes.
bool isCutShort(SDL_RWops* stream) {
    constexpr Uint32 kHasBothNumbers = 0b11;
    constexpr std::string_view kVariableRateTag = "Xing";
    constexpr std::string_view kConstantRateTag = "Info";
    std::array<char, 48> buffer{};
    const std::string_view head(buffer.data(), SDL_RWread(stream, buffer.data(), 1, buffer.size()));
    const std::size_t tag = std::min(head.find(kVariableRateTag), head.find(kConstantRateTag));

    bool cut = false;
    if (tag != head.npos) {
        SDL_RWseek(stream, static_cast<Sint64>(tag + kVariableRateTag.size()), RW_SEEK_SET);
        const auto [flags, frames, bytes] =
            std::array{SDL_ReadBE32(stream), SDL_ReadBE32(stream), SDL_ReadBE32(stream)};
        cut = (flags & kHasBothNumbers) == kHasBothNumbers && bytes > SDL_RWsize(stream);
    }
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return cut;
}

/// Null for a missing or damaged file, which is reported. The caller owns the stream, because the mixer forgets to
/// close its own on some damaged files.
template <class Sound>
Sound* loadSound(const std::string& path, Stream& stream, Sound* (*load)(SDL_RWops*, int)) {
    const auto file = files().locate(path);
    stream.reset(file ? SDL_RWFromFile(file->c_str(), "rb") : nullptr);
    if (!stream) {
        diagnostics::reportMissing("file", path);
        return nullptr;
    }
    if (isCutShort(stream.get())) {
        diagnostics::reportDamaged(path, "the sound is cut short");
        return nullptr;
    }
    Sound* sound = load(stream.get(), SDL_FALSE);
    if (!sound) diagnostics::reportDamaged(path, Mix_GetError());
    return sound;
}

/// Takes over a mixer that has been opened.
class MixerAudio : public AudioDevice {
public:
    MixerAudio() { Mix_AllocateChannels(kVoices); }

    ~MixerAudio() override {
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const std::string& path) override { findEffect(path); }

    unsigned playEffect(const std::string& path, bool loop, float gain) override {
        Mix_Chunk* effect = findEffect(path);
        const int voice = Mix_GroupAvailable(kAnyVoice);
        if (effect && voice >= 0 && !hasJustStarted(path)) {
            Mix_Volume(voice, gain > 0 ? static_cast<int>(std::min(gain, 1.f) * MIX_MAX_VOLUME) : 0);
            Mix_PlayChannel(voice, effect, loop ? kEndlessly : 0);
        }
        return ++nextId_;
    }

    void playMusic(const std::string& path, bool loop) override {
        stopMusic();
        music_.reset(loadSound(path, musicStream_, Mix_LoadMUS_RW));
        if (!music_) return;
        if (Mix_PlayMusic(music_.get(), loop ? kEndlessly : 1) != 0) diagnostics::reportDamaged(path, Mix_GetError());
        Mix_ResumeMusic();
    }

    void stopMusic() override { music_.reset(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0; }

private:
    Mix_Chunk* findEffect(const std::string& path) {
        const auto [entry, isNew] = effects_.try_emplace(path);
        if (Stream stream; isNew) entry->second.reset(loadSound(path, stream, Mix_LoadWAV_RW));
        return entry->second.get();
    }

    bool hasJustStarted(const std::string& path) {
        const Uint64 now = SDL_GetTicks64();
        Uint64& quietUntil = quietUntil_[path];
        if (now < quietUntil) return true;
        quietUntil = now + kSameMomentMilliseconds;
        return false;
    }

    std::map<std::string, Uint64> quietUntil_;
    /// Freeing a sound also stops it.
    std::map<std::string, SdlHandle<Mix_Chunk, Mix_FreeChunk>> effects_;
    SdlHandle<Mix_Music, Mix_FreeMusic> music_;
    Stream musicStream_;
    unsigned nextId_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
            return std::make_unique<MixerAudio>();
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return std::make_unique<SilentAudio>();
}

}  // namespace engine
