#pragma once
// What every mall scene shares: its set-up steps and gates, star bursts and selection sounds, and the idle life
// of its customers (blinking, breathing).

#include <string>

#include "engine/Sprite.hpp"
#include "shell/PlayScene.hpp"

class MallScene {
public:
    // The control, particle and hint layers after "rectads", the key listener, the banner and the tag; every
    // handler holds while the exit popup, the coins popup or a completion popup is up. A screen name when given.
    static SceneSetup setup(const std::string& className, const std::string& screenName = "");
    // The set-up made the control, particle and hint layers; a scene without them fails its creation.
    static bool hasSharedLayers(const PlayScene* scene);
    // "starPart1.plist" to "starPart4.plist", drawn uniformly, for 0.5 s.
    static void starBurst(eng::Node* parent, eng::Vec2 at, float scale = 0.5f, int z = 110);
    // "Mall_item_selection_1.mp3" to "_3", drawn uniformly.
    static void selectionSound();
    // prefix + n + suffix, as the pictures and sounds are numbered.
    static std::string numbered(const std::string& prefix, int n, const std::string& suffix = ".png");
    // A customer anchored at its feet with its closed-eyes overlay at its centre, hidden.
    static eng::Sprite* addCustomer(eng::Node* parent, const std::string& picture, eng::Vec2 feet,
                                    const std::string& eyesPicture, eng::Sprite** eyes);
    // Whenever the eyes run no action: hidden, a wait of 1 to 5 whole seconds, shown, half a second.
    static void blink(eng::Node* eyes);
    // Whenever the customer runs no action: a wait of firstWait + [0, 1) s, squashed to the height, back, 0.5 s.
    static void breathe(eng::Node* customer, float firstWait, float height);
};
