#pragma once
// What one drag shop states about itself: its level and set-up, art, shelf, furniture, bag, flight, sounds,
// z orders and the few ways it departs from the common pattern, all in design points.

#include <optional>
#include <string>
#include <vector>

#include "engine/Types.hpp"
#include "shell/GameState.hpp"
#include "shell/PlayScene.hpp"
#include "shops/Shelf.hpp"
#include "shops/ShopFurniture.hpp"

// How many times "put" sounds as a release ends each way.
struct ShopPutSounds {
    std::string file = "put.mp3";
    int purchase = 1;
    int poor = 1;    // on the bag with room, too few coins
    int offBag = 1;  // dropped off the bag, cart not full
    int cartFull = 1;
};

// A picture carried in place of the shelf unit: a bag taken from a pile, a crate or a jar that stays put, or a
// book's copy that leaves the shelf while it is carried.
struct CarriedPicture {
    // Filled with the kind; empty: the shop carries its units themselves.
    std::string pattern;
    // The kinds carried so; empty: every kind.
    std::vector<int> kinds;
    // Before its first use, not scaled; its scale, times (sx, sy), until its first purchase.
    eng::Vec2 parkedAt{-500, 71};
    eng::Vec2 firstScale{1, 1};
    int z = MaxZOrder;
    int carriedZ = MaxZOrder;
    // While dimmed (254) nothing can be picked: from the pick until it rests again, or only while a bought one
    // flies into the bag.
    enum class Dims { FromPick, InFlight, Never };
    Dims dims = Dims::FromPick;
    // The z it takes on its way into the bag, that long after the release.
    int inBagZ = 15;
    float inBagDelay = 0.4f;
    // Where a refused picture flies before it is parked: over its unit, or at once off the screen.
    bool overUnitWhenPoor = false;
    bool overUnitWhenOffBag = false;
    bool overUnitWhenCartFull = false;
    // The picked unit is raised to the drag z (and stays so when the picture is refused off the bag).
    bool raisesUnit = false;
    // The copy leaves the shelf while it is carried and stands again once its picture is back.
    bool takesUnit = false;
    // Too few coins: the unit itself also makes the trip home.
    bool unitTripsHomeWhenPoor = false;

    // Whether a pick of the kind carries the picture.
    bool covers(int kind) const;
};

struct ShopProfile {
    // Level and name; the set-up steps of the scene kit in the shop's order.
    int level = 0;
    std::string className;
    std::string screenName;
    std::vector<SetupStep> steps = standardSteps();
    unsigned clearedGates = GateExit | GateSetting;

    // Art: pictures first, then the goods.
    std::vector<ShopPicture> pictures;
    ShelfPlan shelf;
    // printf pattern filled with the bag number 1 or 2.
    std::string bagPattern = "SpiceView_bag_%d.png";
    ShopFurniture furniture;

    // Layout.
    eng::Vec2 bagPositions[3];  // [1] back, [2] front
    eng::Vec2 dropTargetRise{0, 20};
    std::vector<eng::Vec2> slotPositions;  // [1..12]; empty for shops without bag slots
    // A filled slot's picture, filled with the kind; empty: the shelf's first copy of the kind.
    std::string slotPattern;
    // The arrow is placed at arrowPoint and bobs 20 points around arrowBobPoint; with arrowFromBag both x are
    // offsets from bag 1's x at the moment of the pick.
    eng::Vec2 arrowPoint;
    eng::Vec2 arrowBobPoint;
    bool arrowFromBag = false;

    // Buy mode and flight.
    eng::Vec2 dragOffset;
    eng::Vec2 mouthPoint;
    eng::Vec2 landingPoint;
    float jumpHeight = 200;
    int inBagZ = 11;
    bool fadeInBag = false;
    int capacity = 12;

    // Z orders and sounds.
    int dragZ = MaxZOrder;
    int hintZ = MaxZOrder + 5;
    int bagZ = 6;
    int frontBagZ = 20;
    int slotZ = 6;
    int dropTargetZ = -10;
    std::string pickSound = "tool_pick_up.mp3";
    ShopPutSounds puts;

    // Differences.
    TouchGates gates{GateExit | GateSetting, GateNone, GateSetting};
    // A unit sent home is pickable (255) before its flight, or only once it lands.
    bool pickableAtOnceWhenPoor = false;
    bool pickableAtOnceWhenRefused = false;
    // The hand hint starts again from a unit dropped off the bag once it is home.
    bool handRestartsAfterDrop = false;
    // The shop's own back key stops every sound and its timers (the control layer opens the exit popup).
    bool backKeyStopsSounds = true;

    // The departures of the shops that carry a picture in place of their units.
    CarriedPicture carried;
    // A release is tested against bag 1 itself, not the drop target above it.
    bool dropsOnBag = false;
    // The whole event dispatcher is off while a bought unit (not a carried picture) flies into the bag.
    bool touchesOffInFlight = false;
    // A pick notes the unit's z in CurrZorder.
    bool notesCurrZorder = true;
    // The hand hint starts from this kind's first copy; 0: a kind drawn at random.
    int handFromKind = 0;
    // The goods, their tags and the pictures hang on a panel that scrolls this far left (design points); 0: no
    // panel. A touch then ends on the checkout button as a tap (less than 15 points and the panel at rest).
    float showroomReach = 0;

    // The set-up order most shops follow.
    static std::vector<SetupStep> standardSteps();
    // The twelve bag-slot points in bag 1's own space, index 0 unused.
    static std::vector<eng::Vec2> bagSlotPoints();
    // The ways of the bag-slot shops built like the toy shop.
    static void slotShopWays(ShopProfile& p);
    // The bag at the bottom right with its flight and the checkout button left of it (girls' goods, cupcakes).
    static void bottomRightBagWays(ShopProfile& p);
    // "put" twice on a purchase; a unit refused for a full cart or dropped off the bag is pickable at once.
    static void doublePutWays(ShopProfile& p);
    // The stalls that hand over a bag: the shared bag slots, the bag at the right, the flight into it, no "put"
    // when coins are short, refused units pickable at once, a bag picture carried at z MaxZOrder.
    static void carriedBagWays(ShopProfile& p, const std::string& bagPicture);
    // The twin stalls of crates and piles: a bag handed over at the checkout button's left-hand home, flying
    // back over its crate when let go off the bag, and a start vocal on one die in three.
    static void stallWays(ShopProfile& p, const std::string& bagPicture);
    // The Halloween shops: no overlay, gates left as found, a particle layer, no start vocal, the loading gate.
    static void halloweenWays(ShopProfile& p);
};
