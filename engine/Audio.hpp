#pragma once
// The audio engine interface; the headless backend plays nothing and records what was asked.

#include <string>
#include <vector>

namespace eng {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float v) = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    // Returns an id never reused while the process runs; an empty name plays nothing.
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                                float gain = 1) = 0;
    // Stopping id 0 or a finished id is harmless.
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void end() = 0;
};

// Records every request as one line, for the driver's "sounds" and for tests.
class RecordingAudio : public AudioEngine {
public:
    struct Record {
        std::string op;    // "music", "effect", "stop", "stopAll", "pauseAll", ...
        std::string file;
        bool loop = false;
        unsigned id = 0;
        float value = 0;
    };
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

    std::vector<Record> records;
    std::vector<std::string> preloaded;
    std::string music;
    bool musicPlaying = false;
    bool musicPaused = false;
    bool effectsPaused = false;
    bool ended = false;
    // Records since the last call, then forgets them.
    std::vector<Record> take();

private:
    float volume_ = 1;
    unsigned nextId_ = 1;
    size_t taken_ = 0;
};

}  // namespace eng
