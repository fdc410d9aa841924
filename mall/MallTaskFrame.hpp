#pragma once
// The frame of the five mall shop tasks: set-up order, help panel, touch gates, shared reactions and the end.

#include <string>
#include <vector>

#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/HelpPanel.hpp"
#include "shell/IntroPanelStyle.hpp"
#include "shell/PlayScene.hpp"

// What a task hands the frame: its help panel and its customer's faces.
struct MallTaskProfile {
    const char* className;
    const char* introPicture;
    const char* instruction;
    eng::Size labelBox;
    eng::Vec2 labelCentre;
};

// A customer's reactions (ChangeExpression): pictures, sparkles and angry marks.
struct MallFaces {
    struct Mark {
        eng::Vec2 at;
        float rotation;
        eng::Vec2 drift;
    };
    const char* neutral = nullptr;
    const char* happy = nullptr;
    const char* angry = nullptr;
    std::vector<eng::Vec2> sparkles;
    int wobbles = 0;
    float sparkleLife = 0;
    std::vector<Mark> marks;
    int markZ = 0;
    // The clothes and tools faces say "tapWrong.mp3" when they turn angry.
    bool angrySound = false;
};

class MallTaskFrame : public PlayScene {
public:
    explicit MallTaskFrame(const MallTaskProfile& profile) : profile_(profile) {}
    SceneSetup sceneSetup() const final;
    bool build() final;
    void touchBegan(eng::Vec2 p) final;
    void touchMoved(eng::Vec2 p) final;
    void touchEnded(eng::Vec2 p) final;

    // The customer's face: 0 neutral, 1 happy with sparkles, 2 angry with marks.
    void ChangeExpression(int type);

    // Where the help panel's painted close button is.
    static constexpr eng::Vec2 CloseCentre = IntroCloseCentre;
    static constexpr float CloseRadius = IntroCloseRadius;

    HelpPanel* helpPanel = nullptr;
    bool isHelpShowing = true;
    // The customer whose picture ChangeExpression changes, and its closed-eyes overlay.
    eng::Sprite* customerFace = nullptr;
    eng::Sprite* customerEyes = nullptr;
    // The task has reached its goal and shown its popup.
    bool isTaskEnded() const { return taskEnded; }

protected:
    // Step 7 of the set-up: the task's own scene.
    virtual void buildTask() = 0;
    // Runs once the help panel has closed.
    virtual void startPlay() = 0;
    // Touches past the gates, with the help panel closed, in layer space.
    virtual void playTouchBegan(eng::Vec2) {}
    virtual void playTouchMoved(eng::Vec2) {}
    virtual void playTouchEnded(eng::Vec2) {}
    // The customer's faces for ChangeExpression; tasks without faces keep the default.
    virtual const MallFaces& faces() const;

    // The end: hides the control layer and opens the nice-job popup, once whatever calls it again.
    void finishTask();

    // Shared reactions.
    void starBurst(eng::Vec2 at, float scale = 0.5f, int z = 110);
    // With halfChance, only when a draw of 0..1 gives 1.
    void praise(bool halfChance);
    static void selectionSound();
    // The task's customer at its feet, its face for ChangeExpression, with its closed-eyes overlay.
    eng::Sprite* addCustomer(const std::string& picture, eng::Vec2 feet, const std::string& eyesPicture);
    // The customer's idle life: the eyes blink; in the tools and vegetable tasks the customer also breathes.
    void customerIdle(bool breathes);
    static std::string numbered(const std::string& prefix, int n, const std::string& suffix = ".png");

private:
    void closeHelp(eng::Vec2 p);

    MallTaskProfile profile_;
    std::vector<eng::Node*> angryMarks;
    bool taskEnded = false;
};
