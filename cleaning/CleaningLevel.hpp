#pragma once
// The cleaning level frame: builds a level from its data and runs its steps (binning, rubbing, close-ups,
// restocking, choosing) to the cleaning page of the level-complete popup.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cleaning/CleaningLevelData.hpp"
#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"
#include "shops/Shelf.hpp"

class CleaningLevel : public PlayScene {
public:
    SceneSetup sceneSetup() const override;
    bool build() override;
    void update(float dt) override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;
    void backKey() override;

    // Level data and named pictures.
    const cleaning::CleaningLevelData& data() const { return data_; }
    // The picture (or popup) of that id; null for an unknown id.
    eng::Node* node(const std::string& id) const;
    eng::Sprite* sprite(const std::string& id) const;
    eng::Layer* popup(const std::string& id) const;
    // A popup counts as open exactly while its scale is 1, as closed while it is 0.
    bool isOpen(const std::string& popupId) const;
    bool anyPopupShowing() const;
    // Every id the level's steps and moves name that no picture or popup of the level carries (a data fault that
    // would leave a step waiting for a target that does not exist).
    std::vector<std::string> unknownIds() const;
    // The design place a picture was built at.
    eng::Vec2 homeOf(const std::string& id) const;
    eng::Vec2 scaled(eng::Vec2 design) const { return at(design); }

    // Shared operations the levels and their hooks call.
    void getObjectPostion();
    void CreateObjects();
    void ShowArrow();
    void HideArrow();
    void resetSnd();
    // Runs the moves and returns the seconds until the last of them ends.
    float runMoves(const std::vector<cleaning::CleanMove>& moves);
    // touchLockNode runs a delay: picks are refused meanwhile.
    void lockTouches(float seconds);
    bool touchesLocked() const;
    // A looping effect the level starts; every one stops when the level is left.
    unsigned playLoop(const std::string& file);
    void stopLoop(unsigned id);
    void stopLoops();
    // Calls fn after the seconds, on the layer (the back key and the exit popup leave it scheduled).
    void after(float seconds, std::function<void()> fn);
    // Ends the running step (as its last target would) and goes on with the next.
    void finishStep();
    void speak(const std::string& text);

    // Members every cleaning level carries (the control layer, particle layer and level-complete popup are the
    // kit's settingPanel, particleLayer and completePopup).
    int cleaningStep = 0;
    int cleaningSubStep = 0;
    bool isHolding = false;
    int kindCount = 0;
    std::vector<int> copiesPerKind;
    std::vector<std::vector<eng::Vec2>> itemPositions;  // [kind][copy]
    Shelf shelf;                                        // its items[kind][copy] are the shop's goods
    std::vector<eng::Sprite*> arrowHints;
    eng::Node* touchLockNode = nullptr;
    eng::Sprite* toolTipDot = nullptr;
    bool rubSoundBusy = false;
    unsigned rubSoundId = 0;

    // Progress of the running step.
    int stepIndex = -1;
    bool stepActive = false;
    int doneCount = 0;  // pieces binned, targets finished, goods placed
    int heldIndex = -1;
    int lastChoice = 0;
    std::vector<bool> targetDone;

protected:
    explicit CleaningLevel(cleaning::CleaningLevelData data);

private:
    const cleaning::CleanStep* step() const;
    void buildPictures();
    void startStep(int index);
    void endLevel();

    void binBegan(const cleaning::CleanStep& s, eng::Vec2 p);
    void binEnded(const cleaning::CleanStep& s);
    void tapBegan(const cleaning::CleanStep& s, eng::Vec2 p);
    void rubBegan(const cleaning::CleanStep& s, eng::Vec2 p);
    void rubMoved(const cleaning::CleanStep& s, eng::Vec2 p);
    void rubEnded(const cleaning::CleanStep& s);
    void placeBegan(const cleaning::CleanStep& s, eng::Vec2 p);
    void placeMoved(const cleaning::CleanStep& s, eng::Vec2 p);
    void placeEnded(const cleaning::CleanStep& s);
    void place(const cleaning::CleanStep& s, int index);
    void chooseBegan(const cleaning::CleanStep& s, eng::Vec2 p);
    void playRubSound(const cleaning::CleanStep& s);
    void burst(eng::Vec2 design, float delay);
    std::vector<eng::Vec2> arrowTargets(const cleaning::CleanStep& s) const;
    float arrowRise(const cleaning::CleanStep& s) const { return s.arrowRise.value_or(data_.arrows.rise); }

    cleaning::CleaningLevelData data_;
    std::unordered_map<std::string, eng::Node*> nodes_;
    std::unordered_map<std::string, eng::Layer*> popups_;
    std::unordered_map<std::string, eng::Vec2> homes_;
    std::vector<unsigned> loops_;
    int heldZ = 0;
};

namespace cleaning {
// The id of a shelf picture of the kind and copy ("shelf/3/1").
std::string shelfId(int kind, int copy = 1);
// A printf pattern filled with one or two numbers.
std::string format(const std::string& pattern, int a, int b = 0);
}  // namespace cleaning
