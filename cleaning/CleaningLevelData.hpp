#pragma once
// Everything one cleaning level states about itself: its pictures, its shelf and its steps in order.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cleaning/RubRule.hpp"
#include "engine/Types.hpp"
#include "shell/PlayScene.hpp"
#include "shops/Shelf.hpp"

class CleaningLevel;

namespace cleaning {

// Where a picture hangs: the scene layer, or one of the level's close-up popups (by its id).
struct CleanPicture {
    std::string id{};    // how steps and hooks name it; empty when nothing refers to it
    std::string file{};  // the picture
    eng::Vec2 at{};
    int z = 0;
    int opacity = 255;
    float scale = 1;
    bool visible = true;
    std::string popup{};  // empty: the scene layer
    std::optional<eng::Color3B> color{};
    bool fitWindow = false;  // backgrounds stretched over the window
    int tag = -1;
};

// A close-up popup: a plain layer at scale 0 until a step opens it.
struct CleanPopup {
    std::string id{};
    int z = 5;
};

// One timed change of a picture: after the delay, at once or over the seconds.
struct CleanMove {
    std::string id{};
    float delay = 0;
    float seconds = 0;
    std::optional<eng::Vec2> to{};
    std::optional<int> opacity{};  // faded to over the same seconds
    bool show = false;             // made visible when it starts
    bool hide = false;             // hidden when it ends
    bool easeBackOut = false;
};

enum class StepKind {
    Bin,     // drag pieces into the bin
    Tap,     // tap one target (which usually opens a popup)
    Rub,     // a tool changes the opacity of targets it touches
    Place,   // drag goods onto their own places
    Choose,  // pick one of several pictures, then tap a close button
    Custom,  // the level's own handlers
};

// A target of a rub step, with the pictures that change along with it.
struct RubTarget {
    std::string id{};
    RubRule rule{};
    struct Follower {
        std::string id{};
        int delta = 0;
    };
    std::vector<Follower> followers{};
    bool burst = true;  // a fruit burst where it is finished
};

// A good of a place step.
struct PlaceGood {
    std::string id{};
    eng::Vec2 home{};                 // where it goes back to after a miss
    std::string target{};             // the picture its box must meet
    std::optional<eng::Vec2> spot{};  // where it settles; the target's place when absent
    std::string shadow{};             // shown at opacity 150 while it is dragged (empty: none)
};

// How a placed good settles.
enum class Settle {
    JumpOntoShadow,  // jumps onto its place and hides; its shadow turns solid
    MoveAndDim,      // moves to its spot and fades to 250; its shadow goes away
};

struct CleanStep {
    // The value of cleaningStep and cleaningSubStep while the step runs.
    int number = 0;
    int subStep = 0;
    StepKind kind = StepKind::Tap;
    // Touches reach the step only while this popup is open (empty: only while every popup is closed).
    std::string popup{};
    // Spoken once the entry moves are over (or as the step starts, with speakAtStart); empty: none.
    std::string instruction{};
    bool speakAtStart = false;
    std::vector<CleanMove> entry{};
    // Run when the step's last target is done, before the next step starts.
    std::vector<CleanMove> exit{};
    // Arrows over these points instead of over the step's unfinished targets.
    std::vector<eng::Vec2> arrowPoints{};
    // The arrows' rise over their points in this step (the level's own when absent); no arrows at all without
    // showsArrows.
    std::optional<float> arrowRise{};
    bool showsArrows = true;
    // While nothing is held the hint layer's hand presses here instead (the tool or the target to tap).
    std::optional<eng::Vec2> handAt{};

    // Bin.
    std::vector<std::string> pieces{};
    std::string bin{};
    std::optional<eng::Rect> binRect{};  // else the box of binTarget
    std::string binTarget{};
    eng::Vec2 binArrowAt{};
    int pickZ = 2;
    bool backToShelfHidden = true;  // a binned piece waits hidden at its home; else it is parked
    float missLock = 0.5f;

    // Tap.
    std::string target{};
    int markOpacity = 250;
    std::string tapSound = "pop_13.mp3";
    std::string opens{};  // a popup opened by the tap
    // A fixed rectangle tapped instead of the target's box; the target, if any, must then run no action.
    std::optional<eng::Rect> tapRect{};
    float openDelay = 0;
    float openSeconds = 0.5f;
    bool openEaseBackOut = true;

    // Rub.
    std::string tool{};
    eng::Vec2 toolHome{};
    eng::Vec2 toolAt{};  // the tool's place from the finger
    eng::Vec2 dotAt{};   // the contact point's place from the finger
    float dotScale = 1;
    std::string sound{};
    float soundSeconds = 0.63f;
    bool soundOnlyOnTarget = false;
    std::vector<RubTarget> rubTargets{};
    float releaseDelay = 0.5f;  // before a released tool goes home
    bool idleToolOnly = false;  // a tool still moving (coming in, going home) cannot be picked

    // Place.
    std::vector<PlaceGood> goods{};
    std::string pickSound = "tool_pick_up.mp3";
    bool placeWhileMoving = false;
    Settle settle = Settle::JumpOntoShadow;
    float settleDelay = 0.3f;  // before a moving good starts for its spot
    bool hideShadowOnMiss = true;
    bool missStaysPut = false;     // a good let go off its place stays where it is
    bool arrowsAtTargets = false;  // the arrows point at where the goods go, not at the goods
    bool burstOnPlace = true;
    std::optional<eng::Vec2> burstAt{};  // else the good's spot
    float burstDelay = 0.3f;

    // Choose.
    std::vector<std::string> choices{};
    std::string display{};        // shows the chosen picture
    std::string choicePattern{};  // printf pattern with the choice's number
    std::string closeButton{};

    // Closing the popup the step ends in, after its exit moves begin.
    bool closesPopup = false;
    float closeDelay = 0.5f;
    float closeSeconds = 0.3f;

    // Seconds from the step's last target until the next step starts.
    float nextAfter = 1;

    // Departures. onStart runs when the step begins; onDone when its last target is done; onPlaced after each
    // good of a place step (with its index); the Custom handlers take the touch in layer space.
    std::function<void(CleaningLevel&)> onStart;
    std::function<void(CleaningLevel&)> onDone;
    std::function<void(CleaningLevel&, int)> onPlaced;
    std::function<void(CleaningLevel&, eng::Vec2)> customBegan, customMoved, customEnded;
    // Where the arrows stand, for a step whose targets the frame does not know (design points).
    std::function<std::vector<eng::Vec2>(const CleaningLevel&)> arrowsAt;
};

// The bob of the arrows over the targets: placed `rise` above a target, moving `bob` higher and back.
struct ArrowStyle {
    std::string picture = "arrow1.png";
    int z = 55;
    float rise = 50;
    float bob = 30;
    float seconds = 0.8f;
    float scale = 1;
};

// A change to some kind's shelf units once the shelf stands: another picture, tag or opacity.
struct ShelfLook {
    int kind = 0;
    std::string file{};  // empty: the shelf's own
    int tag = -1;
    int opacity = 255;
    bool onlyFirstCopy = false;
};

struct CleaningLevelData {
    std::string className{};
    std::string screenName{};
    int level = 0;
    std::string character{};  // the shopkeeper on the level-complete popup's cleaning page
    // Where the control layer's more-games button stands (the skip button takes its usual place).
    std::optional<eng::Vec2> moreGamesSpot{};
    std::string lockSprite;  // the picture whose running actions refuse picks (empty: none)
    // The shop's goods, built by the shops' own shelf (no price tags in a cleaning level).
    ShelfPlan shelf{};
    std::vector<ShelfLook> shelfLooks{};
    bool laterCopiesHidden = false;  // copies after the first stand at scale 0
    std::vector<CleanPicture> pictures{};
    std::vector<CleanPopup> popups{};
    ArrowStyle arrows;
    int arrowCount = 17;
    std::vector<CleanStep> steps{};
    // Run once the layout stands, as the first step starts.
    std::vector<CleanMove> opening{};
    // The gates each touch handler tests; touch-began may first silence the last voice clip. A release is never
    // gated: one that comes while the exit popup is up sends what is held home.
    TouchGates gates{GateExit, GateExit, GateNone};
    bool silenceVoiceOnTouch = false;
    // The back key stops every sound (the step's call-backs always stay).
    bool backKeyStopsSounds = false;
    // The set-up clears the exit and insufficient-coins gates, and adds a hint layer at hintZ.
    bool clearsGates = true;
    bool addsHint = false;
    int hintZ = 90;
    // A success burst at the end (none when absent).
    std::optional<eng::Vec2> endBurstAt{};
    float endBurstDelay = 1;
};

// Builders the levels share: "web" 2 gives "web2"; a step of a kind; a rub step with its tool and the tool's home;
// a tap step on a target that may open a popup; the shop's spoiled goods thrown into the bin that slides in from
// the right, their emptied places then waiting hidden with the fresh goods' pictures (pattern with kind and copy 1).
std::string numbered(const char* prefix, int n);
CleanStep stepOf(StepKind kind, int number, int subStep = 0, const std::string& popup = "");
CleanStep rubStep(int number, int subStep, const std::string& popup, const std::string& tool, eng::Vec2 home);
CleanStep tapStep(int number, const std::string& target, const std::string& opens);
CleanStep spoiledGoodsBin(int number, const std::vector<int>& kinds, const std::string& freshPattern);

}  // namespace cleaning
