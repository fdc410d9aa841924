#include "desktop/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "desktop/SystemAllocations.hpp"
#include "engine/Engine.hpp"

namespace desktop {

namespace {
constexpr int kChannels = 32;
// Out-of-range volumes are clamped; 0.5 becomes 64 of the mixer's 128.
int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The sound libraries below SDL write their own complaints straight to the error stream while they look for a
// device; while the device is opened those go nowhere, and the game says in one line what came of it.
class SilencedErrors {
public:
    // Flushing first sends text already buffered to the real stream. If either descriptor can't be
    // had, stderr simply stays as it was.
    SilencedErrors() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int none = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && none >= 0) ::dup2(none, STDERR_FILENO);
        if (none >= 0) ::close(none);
    }
    ~SilencedErrors() {
        // Flushes while the stream still points to /dev/null, so buffered complaints don't appear
        // after the restore.
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    SilencedErrors(const SilencedErrors&) = delete;
    SilencedErrors& operator=(const SilencedErrors&) = delete;

private:
    int saved_ = -1;
};
}  // namespace

MixerAudio::MixerAudio(std::ostream& notices) {
    SystemAllocations quiet;
    {
        SilencedErrors silenced;
        // Remembers whether this object started the audio subsystem, so the destructor doesn't
        // shut down one that was already running.
        if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) subsystemStarted_ = true;
        if (SDL_WasInit(SDL_INIT_AUDIO)) {
            Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
            open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        }
    }
    // Reported only after the inner block has ended: notices is std::cerr by default and would be
    // swallowed while stderr is redirected.
    if (!open_) {
        std::string why = SDL_GetError();
        notices << "tillomat: no sound device; the game runs without sound";
        if (eng::engine() && eng::engine()->verbose && !why.empty()) notices << " (" << why << ")";
        notices << std::endl;
        return;
    }
    Mix_AllocateChannels(kChannels);
    // Indexed by channel; 0 means no effect, as ids count from 1.
    channelIds_.assign(kChannels, 0);
}

MixerAudio::~MixerAudio() {
    SystemAllocations quiet;
    close();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Runs from both end and the destructor, so a second call must do nothing. Playback is halted
// before the music and chunks are freed, and they are freed before the device closes.
void MixerAudio::close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    open_ = false;
}

void MixerAudio::end() {
    SystemAllocations quiet;
    close();
}

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    std::string path = eng::assets().fullPathForFilename(file);
    if (!path.empty()) c = Mix_LoadWAV(path.c_str());
    // A failed load is stored as null too, so a missing file is searched for only once until
    // close.
    chunks_[file] = c;
    return c;
}

void MixerAudio::playBackgroundMusic(const std::string& file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    std::string path = eng::assets().fullPathForFilename(file);
    // On failure music_ is left null, with the previous music already stopped.
    if (path.empty() || !(music_ = Mix_LoadMUS(path.c_str()))) return;
    Mix_VolumeMusic(toMixVolume(volume_));
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudio::stopBackgroundMusic() {
    if (open_) Mix_HaltMusic();
}

void MixerAudio::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void MixerAudio::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

void MixerAudio::setBackgroundMusicVolume(float v) {
    // Kept even without a device, so the getter reports it and the next music starts with it.
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(toMixVolume(volume_));
}

void MixerAudio::preloadEffect(const std::string& file) {
    if (open_ && !file.empty()) chunk(file);
}

unsigned MixerAudio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
    // Every request gets a fresh id, even a silent one, so a stale id can never stop a later sound.
    unsigned id = nextId_++;
    if (!open_ || file.empty()) return id;
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    // The count here is of repeats, so 0 plays once; for music, 1 does.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {
        // All channels busy: make room, as a player would rather hear the new sound.
        Mix_AllocateChannels(static_cast<int>(channelIds_.size()) * 2);
        channelIds_.resize(channelIds_.size() * 2, 0);
        channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        if (channel < 0) return id;
    }
    if (static_cast<size_t>(channel) >= channelIds_.size()) channelIds_.resize(channel + 1, 0);
    // Replaces the id of the sound that last used this channel, so stopping that older id no
    // longer affects it.
    channelIds_[channel] = id;
    // A channel keeps its volume and panning between sounds, so both are set for each one.
    Mix_Volume(channel, toMixVolume(gain));
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Pan -1 gives 254 left and 0 right, pan 0 gives 127 on both sides, so the values fit a byte.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(127 * (1 - p))),
                   static_cast<Uint8>(std::lround(127 * (1 + p))));
    return id;
}

void MixerAudio::stopEffect(unsigned id) {
    // Id 0 would match every unused entry of channelIds_.
    if (!open_ || id == 0) return;
    for (size_t ch = 0; ch < channelIds_.size(); ++ch) {
        if (channelIds_[ch] != id) continue;
        channelIds_[ch] = 0;
        Mix_HaltChannel(static_cast<int>(ch));
    }
}

void MixerAudio::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

void MixerAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void MixerAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

}  // namespace desktop
