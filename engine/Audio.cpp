/*
 * Logs audio requests in call order and keeps a few playback flags, without playing anything.
 * Preloads go to a list of their own and so never show up in take(), which hands out the log piece
 * by piece.
 */
#include "engine/Audio.hpp"

namespace eng {

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    music = file;
    musicPlaying = true;
    musicPaused = false;
    records.push_back({"music", file, loop, 0, 0});
}
void RecordingAudio::stopBackgroundMusic() {
    // The file name and musicPaused keep their last values.
    musicPlaying = false;
    records.push_back({"stopMusic", "", false, 0, 0});
}
void RecordingAudio::pauseBackgroundMusic() {
    musicPaused = true;
    records.push_back({"pauseMusic", "", false, 0, 0});
}
void RecordingAudio::resumeBackgroundMusic() {
    musicPaused = false;
    records.push_back({"resumeMusic", "", false, 0, 0});
}
void RecordingAudio::setBackgroundMusicVolume(float v) {
    volume_ = v;
    records.push_back({"musicVolume", "", false, 0, v});
}
void RecordingAudio::preloadEffect(const std::string& file) { preloaded.push_back(file); }
// Ids count from 1, leaving 0 to mean that nothing was played; an empty name uses up no id and
// leaves no record.
unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float, float, float) {
    if (file.empty()) return 0;
    unsigned id = nextId_++;
    records.push_back({"effect", file, loop, id, 0});
    return id;
}
void RecordingAudio::stopEffect(unsigned id) { records.push_back({"stop", "", false, id, 0}); }
void RecordingAudio::stopAllEffects() { records.push_back({"stopAll", "", false, 0, 0}); }
void RecordingAudio::pauseAllEffects() {
    effectsPaused = true;
    records.push_back({"pauseAll", "", false, 0, 0});
}
void RecordingAudio::resumeAllEffects() {
    effectsPaused = false;
    records.push_back({"resumeAll", "", false, 0, 0});
}
void RecordingAudio::end() {
    ended = true;
    records.push_back({"end", "", false, 0, 0});
}

std::vector<RecordingAudio::Record> RecordingAudio::take() {
    // Only the mark moves: with 5 records and taken_ at 3 this returns the last 2, and records
    // still holds all 5. Shrinking records below the mark would make the range invalid.
    std::vector<Record> out(records.begin() + static_cast<long>(taken_), records.end());
    taken_ = records.size();
    return out;
}

}  // namespace eng
