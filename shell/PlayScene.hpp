#pragma once
// The base every scene layer derives from: its set-up steps as data, one touch listener with the gates tested in
// one place, the back key, and the one way to leave, after which the whole scene is inert.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"
#include "shell/SceneRegistry.hpp"

class setting_penal;
class ExitPopoupView;
class LevelCompletePopUp;
class Particle;
class Hint;

// The modal gates a handler can test; while one of its gates is set the handler is not called.
enum SceneGate : unsigned {
    GateNone = 0,
    GateLoading = 1u << 0,        // isLoadingScreen
    GateExit = 1u << 1,           // isExitShow
    GateSetting = 1u << 2,        // isSettingTrue
    GateCakePack = 1u << 3,       // isLayerCakePack
    GateCompletePopup = 1u << 4,  // isCompletePopupShowing
};
// True when one of the gates is set.
bool anyGateSet(unsigned gates);
// Clears the flags of the gates.
void clearGates(unsigned gates);

// The shared set-up steps; a scene lists the ones it takes in the order its set-up runs them.
enum class SetupStep {
    RectAds,        // "rectads" := false, flushed
    KeyListener,    // key releases reach backKey
    Overlay,        // the ViewScale overlay at z 100, handed this layer
    ScreenName,     // the screen name sent to the host
    BannerSqueeze,  // the banner squeeze now and then every bannerInterval seconds
    Tag,            // the layer's tag
    ClearGates,     // the flags of clearedGates := false
    ControlLayer,   // settingPanel, handed the more-games spot
    Particle,       // particleLayer
    Hint,           // hintLayer
    LevelComplete,  // completePopup, handed the cleaning character
};

// Which gates each touch handler tests.
struct TouchGates {
    unsigned began = GateNone;
    unsigned moved = GateNone;
    unsigned ended = GateNone;
};

// What a scene hands the kit at set-up.
struct SceneSetup {
    std::string className;
    std::vector<SetupStep> steps;
    std::string screenName;
    float bannerInterval = 10;
    int tag = 100;
    unsigned clearedGates = GateExit | GateSetting;
    int controlZ = 100;
    // Where the control layer's more-games button stands; none keeps the button's own place.
    std::optional<eng::Vec2> moreGamesSpot;
    int particleZ = 100;
    int hintZ = 90;
    int levelCompleteZ = 99;
    // The picture of the level-complete popup's cleaning page; empty keeps the popup's own.
    std::string cleaningCharacter;
    TouchGates gates;
    bool listenTouches = true;
    bool perFrame = true;
    // Touches are switched on when the set-up ends.
    bool touchOn = true;
};

class PlayScene : public eng::Layer {
public:
    bool init() override;
    void update(float) override {}

    // What the scene hands the kit.
    virtual SceneSetup sceneSetup() const = 0;
    // Runs before the shared steps: the globals the shared layers read (level, navigation flags).
    virtual void prepare() {}
    // The scene's own set-up after the shared steps; false fails the creation.
    virtual bool build() { return true; }

    // The first finger's touch in layer space; a cancelled touch arrives as ended. A second finger's touch
    // begins but neither moves nor ends the first one's.
    virtual void touchBegan(eng::Vec2) {}
    virtual void touchMoved(eng::Vec2) {}
    virtual void touchEnded(eng::Vec2) {}
    // The back key released (key code 6).
    virtual void backKey() {}

    void TouchOn();
    void TouchOff();
    virtual void EntrySound() {}

    // The one way out. From the call on the scene is inert: its handlers, its control layer, its popups, a
    // drag under way, any other finger and the back key. `go` runs now or after the delay (a button's bounce)
    // and must switch the scene (check that it can before leaving). False, doing nothing, when the scene is
    // already on its way out.
    bool leave(std::function<void()> go, float delay = 0);
    // Leaves for a new scene of the class with a cross-fade, now or after the delay.
    bool leaveTo(const std::string& className, float fade = 0.5f, float delay = 0);
    // Asked to leave, or a scene change asked for or fading.
    bool isLeaving() const;

    // The play scene holding a node (itself included), or null.
    static PlayScene* owner(const eng::Node* node);
    // The scene holding the node is on its way out (with no play scene: any scene change under way).
    static bool isInert(const eng::Node* node);
    // The one way out for a layer inside a scene (a popup, the control layer).
    static bool leaveFrom(eng::Node* node, std::function<void()> go, float delay = 0);
    // Opens the exit popup over the node at z, handing it the resume hook; null (nothing opened) while one is
    // up or the scene is on its way out.
    static ExitPopoupView* openExitPopup(eng::Node* over, int z, std::function<void()> resume = {});

    // Design points and scaled sprites: (x·sx, y·sy), scaled by (sx, sy).
    eng::Vec2 at(float x, float y) const { return {x * sx, y * sy}; }
    eng::Vec2 at(eng::Vec2 designPoint) const { return at(designPoint.x, designPoint.y); }
    eng::Sprite* scaledSprite(const std::string& file, eng::Vec2 designPoint) const;
    // A scaled sprite at a design point, added to the parent (this layer when none) at z.
    eng::Sprite* addScaled(const std::string& file, eng::Vec2 designPoint, int z = 0, eng::Node* parent = nullptr);
    // A layer point in world space, for nodes that convert from there.
    eng::Vec2 worldOf(eng::Vec2 layerPoint) const { return convertToWorldSpace(layerPoint); }

    // The shared layers the steps made (null where the scene takes no such step).
    setting_penal* settingPanel = nullptr;
    Particle* particleLayer = nullptr;
    Hint* hintLayer = nullptr;
    LevelCompletePopUp* completePopup = nullptr;
    float sx = 1, sy = 1;

    // "rectads", key listener, overlay, screen name, banner squeeze, tag: the title screen's order.
    static std::vector<SetupStep> menuSteps();

private:
    void runStep(SetupStep step, const SceneSetup& setup);
    void listenTouches(const SceneSetup& setup);

    TouchGates gates_;
    bool leaving_ = false;
    bool fingerDown_ = false;
    int finger_ = 0;
};

// A new scene holding a new layer of the class, or an empty scene when its set-up fails.
template <class T>
eng::Scene* playScene() {
    eng::Scene* s = game::layerScene<T>();
    return s ? s : eng::Scene::create();
}
