#pragma once
// The audio engine on SDL_mixer: effects and music from the asset folder; a missing file is silent.

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace desktop {

class MixerAudio : public eng::AudioEngine {
public:
    // Opens the sound device; without one a single line on the notices says the game runs silent.
    explicit MixerAudio(std::ostream& notices = std::cerr);
    ~MixerAudio() override;
    // Whether a sound device was opened; without one every call is silent.
    bool isOpen() const { return open_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float v) override;
    float getBackgroundMusicVolume() const override { return volume_; }
    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void end() override;

private:
    bool open_ = false;
    bool subsystemStarted_ = false;
    float volume_ = 1;
    unsigned nextId_ = 1;
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: the file is missing or unreadable
    std::vector<unsigned> channelIds_;          // the effect id each channel last started
    Mix_Chunk* chunk(const std::string& file);
    void close();
};

}  // namespace desktop
