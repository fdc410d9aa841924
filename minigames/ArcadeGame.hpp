#pragma once
// The arcade frame: what every mini-game shares (creation steps, control layer, coin label, help panel, back
// button and back key with the exit popup, the scoring convention, the one-second countdown and the final end
// that hands over to the result popup); each game derives from it, hands it a profile and fills in its hooks.

#include <vector>

#include "engine/Label.hpp"
#include "engine/Sprite.hpp"
#include "minigames/ArcadeProfile.hpp"
#include "shell/Countdown.hpp"
#include "shell/HelpPanel.hpp"
#include "shell/PlayScene.hpp"

class ArcadeGame : public PlayScene {
public:
    explicit ArcadeGame(const ArcadeProfile& profile) : profile_(profile) {}

    SceneSetup sceneSetup() const override;
    void prepare() override;
    bool build() override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;
    void backKey() override;

    const ArcadeProfile& profile() const { return profile_; }
    bool isTimed() const { return profile_.seconds > 0; }
    // The help panel counts as open: fully grown, or (timed games) flagged open.
    bool helpIsOpen() const;
    // The timed game's countdown has been started.
    bool isTimerStarted() const { return countdown && countdown->isStarted(); }
    int secondsLeft() const { return countdown ? countdown->secondsLeft() : 0; }

    eng::Sprite* backButton = nullptr;
    eng::Sprite* coinPanel = nullptr;
    eng::Label* coinLabel = nullptr;
    eng::Sprite* helpButton = nullptr;
    HelpPanel* helpPanel = nullptr;
    // Timed games only.
    Countdown* countdown = nullptr;
    eng::Sprite* clock = nullptr;
    eng::Label* timeLabel = nullptr;
    bool isHelpOpen = false;
    bool isGameOver = false;
    // Falling objects: they stand still behind the exit popup, and the resume hook the popup is handed sets
    // exactly these going again (never after the end). Games whose help holds them too call holdFalling.
    std::vector<eng::Node*> falling;

protected:
    // Hooks a game fills in.
    // The game's own scene (backgrounds, play objects, controls), built before the coin panel, clock and help.
    virtual void buildPlay() = 0;
    // Extra content of the help panel, once it holds its picture, close target and instruction.
    virtual void decorateHelp() {}
    // A touch that neither the help panel, the help button nor the back button took, while the round runs.
    virtual void playTouchBegan(eng::Vec2) {}
    virtual void playTouchMoved(eng::Vec2) {}
    virtual void playTouchEnded(eng::Vec2) {}
    // The help button is about to reopen the panel.
    virtual void helpReopening() {}
    // The help panel was opened or closed by a touch while the round runs.
    virtual void helpToggled(bool /*open*/) {}
    // The exit popup opens over the running round (falling objects stop here); its cancel resumes them,
    // never after the end.
    virtual void pauseForExit() {}
    virtual void resumeAfterExit() {}
    // The countdown reached 0: stop the play objects. The frame then ends the round with "TIME'S UP!".
    virtual void timeUp() {}
    // The seconds as the clock shows them.
    virtual std::string clockText(int seconds) const;

    // Services of the frame.
    // A reward (positive) or penalty (negative) on coinpoints, never below 0, shown on the coin label.
    void addCoins(int change);
    // Starts a timed game's countdown once; it stands still while the help is open or the exit popup is up.
    void startCountdown();
    // Ends the round for good, whatever path ends it: from here no touch, key, help or exit popup moves it
    // again, and after the delay the result popup titled by the reason pays coinpoints once.
    void endGame(int reason, float delay);
    // Pauses (true) or resumes the falling objects.
    void holdFalling(bool hold);
    // A bomb's blast run on a sprite: the nine blast pictures once, 0.05 s each, then transparent and moved away.
    static eng::Action* blast(eng::Vec2 away);

private:
    void openExitPopup();
    void resumeFromExit();
    void onTick(int secondsLeft);
    void showResult();

    const ArcadeProfile& profile_;
};
