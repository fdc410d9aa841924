// Sound on the desktop: missing files are silent and effect ids are never handed out twice.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "desktop/MixerAudio.hpp"
#include "engine/Engine.hpp"

// Drives MixerAudio without real sound: once on SDL's dummy driver with files that do not exist,
// once with a driver name SDL cannot open. Each test sets the driver before the audio object is
// made and installs an engine first. The audio object goes before the engine does, and SDL_Quit
// comes last so that the next test starts SDL afresh.
TEST(MixerAudio, MissingFilesAreSilentAndIdsAreNeverReused) {
    // The dummy driver plays into nothing, so the test needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto e = eng::Engine::headless(TILLOMAT_ASSETS);
    eng::installEngine(e.get());
    {
        desktop::MixerAudio audio;
        audio.playBackgroundMusic("no-such-music.mp3", true);
        audio.setBackgroundMusicVolume(0.05f);
        EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.05f);
        audio.preloadEffect("no-such-effect.mp3");
        std::set<unsigned> ids;
        for (int i = 0; i < 50; ++i) {
            // Odd turns name a missing file and even ones none; every third asks for a loop. All
            // must still get a fresh, non-zero id.
            unsigned id = audio.playEffect(i % 2 ? "no-such-effect.mp3" : "", i % 3 == 0, 1, 0, 1);
            EXPECT_NE(id, 0u);
            EXPECT_TRUE(ids.insert(id).second) << id;
            // Stopped ids stay in the set, so handing one out again would fail the insert.
            if (i % 5 == 0) audio.stopEffect(id);
        }
        audio.stopEffect(0);
        audio.stopEffect(999999);
        audio.pauseAllEffects();
        audio.resumeAllEffects();
        audio.pauseBackgroundMusic();
        audio.resumeBackgroundMusic();
        audio.stopAllEffects();
        audio.end();
        // After the end every call is still harmless.
        EXPECT_TRUE(ids.insert(audio.playEffect("x.mp3", false, 1, 0, 1)).second);
        audio.end();
    }
    e.reset();
    eng::installEngine(nullptr);
    SDL_Quit();
}

TEST(MixerAudio, WithoutASoundDeviceOneLineSaysTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto e = eng::Engine::headless(TILLOMAT_ASSETS);
    eng::installEngine(e.get());
    std::ostringstream notices;
    // Capture starts before the audio object exists, because opening the device is when the
    // libraries may print.
    testing::internal::CaptureStderr();
    {
        desktop::MixerAudio audio(notices);
        EXPECT_FALSE(audio.isOpen());
        audio.playBackgroundMusic("TillomatBgM.mp3", true);
        EXPECT_NE(audio.playEffect("pop_13.mp3", false, 1, 0, 1), 0u);
        audio.end();
    }
    std::string raw = testing::internal::GetCapturedStderr();
    EXPECT_EQ(raw, "") << "nothing from the sound libraries themselves";
    EXPECT_EQ(notices.str(), "tillomat: no sound device; the game runs without sound\n");
    // The variable belongs to the whole process, so later tests would inherit the bad driver.
    unsetenv("SDL_AUDIODRIVER");
    e.reset();
    eng::installEngine(nullptr);
    SDL_Quit();
}
