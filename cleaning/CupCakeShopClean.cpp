/*
 * Describes one level as data and hands it to the CleaningLevel base, which runs it. Pictures,
 * shelf and steps are filled in separately and meet only through string ids, so an id changed in
 * one place must change in the others. Steps run in the order they are pushed: window, webs,
 * opening the torn cupcake, choosing its wrapper, binning the spoiled goods, restocking. Their
 * hooks change the shelf units along the way, and the restocking relies on what the bin step's
 * hook left there.
 */
#include "cleaning/CupCakeShopClean.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(CupCakeShopClean);

using namespace cleaning;

namespace {

// Paired by index with kPlateSlots: plateCake3 is kind 9 and stands at {283, 632}. Loops elsewhere
// run to a fixed 8, so both arrays and those loops must change together.
constexpr int kSpoiledKinds[] = {5, 8, 9, 12, 14, 17, 21, 24};
constexpr int kTornKind = 10;
constexpr eng::Vec2 kPlateSlots[] = {{218, 622}, {336, 614}, {283, 632}, {345, 566},
                                     {178, 578}, {263, 588}, {292, 549}, {221, 543}};
constexpr eng::Vec2 kPlateIn{257, 552};
// Exactly 1000 left of kPlateIn, the same shift the cakes get, so plate and cakes come in as one.
constexpr eng::Vec2 kPlateOut{-743, 552};
constexpr eng::Vec2 kPlateGone{-500, 552};
constexpr eng::Vec2 kGlassTool{547, 198};
constexpr eng::Vec2 kWebTool{554, 197};

void addPictures(CleaningLevelData& d) {
    auto& p = d.pictures;
    p.push_back({.id = "background", .file = "CupCake_Bg.png", .at = {512, 384}, .fitWindow = true});
    p.push_back({.file = "CupCakeShop_Char.png", .at = {764, 564}});
    p.push_back({.file = "CupCakeShop_Bg_2.png", .at = {512, 384}, .fitWindow = true});
    // The window pane lies under the goods; its dirt and the webs lie over them, so they show.
    p.push_back({.file = "CupCake_Glass.png", .at = {511, 276}});
    p.push_back({.id = "web1", .file = "CupCake_Web1.png", .at = {889, 421}, .z = 1});
    p.push_back({.id = "web2", .file = "CupCake_Web2.png", .at = {139, 426}, .z = 1});
    p.push_back({.id = "glassDirt1", .file = "CupCake_GlassDirt.png", .at = {301, 259}, .z = 1});
    p.push_back({.id = "glassDirt2", .file = "CupCake_GlassDirt.png", .at = {777, 251}, .z = 1});
    // Both tools and the bin wait at x 1500, where their exit moves also send them; each tool
    // shares its home's y and so slides in level.
    p.push_back({.id = "tool1", .file = "CupCake_CleanTool1.png", .at = {1500, 198}, .z = 1});
    p.push_back({.id = "tool2", .file = "CupCake_CleanTool2.png", .at = {1500, 197}, .z = 1});
    p.push_back({.id = "bin", .file = "CupCake_CleanDustbin.png", .at = {1500, -40}, .z = 2});
    p.push_back({.id = "plate", .file = "CupCake_Plate.png", .at = kPlateOut, .z = 2});
    for (int s = 1; s <= 8; ++s) {
        const int kind = kSpoiledKinds[s - 1];
        p.push_back({.id = numbered("plateCake", s),
                     .file = format("CupCake_object_%d_%d.png", kind, 1),
                     .at = kPlateSlots[s - 1] - eng::Vec2{1000, 0},
                     .z = 2,
                     .scale = 0.8f,
                     .tag = kind});
    }

    // The torn cupcake's close-up: seven wrappers to choose from, a close button once one is chosen.
    d.popups.push_back({"wrapperPopup", 5});
    p.push_back({.file = "CupCake_Bg.png",
                 .at = {512, 384},
                 .opacity = 150,
                 .popup = "wrapperPopup",
                 .color = eng::Color3B::BLACK,
                 .fitWindow = true});
    p.push_back({.file = "CupCake_Popup.png", .at = {513, 347}, .popup = "wrapperPopup"});
    p.push_back(
        {.id = "popupClose", .file = "CommonPopCloseBtn.png", .at = {885, 580}, .scale = 0, .popup = "wrapperPopup"});
    p.push_back({.id = "popupCake", .file = "CupCake_PopCake1.png", .at = {606, 366}, .popup = "wrapperPopup"});
    const eng::Vec2 wraps[] = {{213, 561}, {215, 494}, {213, 425}, {213, 353}, {214, 283}, {212, 209}, {213, 137}};
    for (int i = 1; i <= 7; ++i)
        p.push_back({.id = numbered("wrapper", i),
                     .file = format("CupCake_PopWrap%d.png", i),
                     .at = wraps[i - 1],
                     .popup = "wrapperPopup"});
}

void addShelf(CleaningLevelData& d) {
    ShelfPlan& s = d.shelf;
    // Must match the positions below, one for each kind: rows of 10, 8 and 8 make 26.
    s.kindCount = 26;
    s.itemPattern = "CupCake_object_%d_%d.png";
    // clang-format off
    s.itemPositions = ShelfPlan::singleCopies({
        {71, 404}, {165, 400}, {256, 408}, {350, 401}, {450, 409}, {554, 410}, {656, 409}, {754, 413}, {851, 410},
        {950, 415},
        {86, 273}, {207, 269}, {324, 271}, {448, 274}, {570, 269}, {697, 266}, {818, 267}, {938, 270},
        {93, 152}, {203, 153}, {327, 151}, {451, 152}, {569, 157}, {703, 151}, {812, 157}, {934, 156},
    });
    // clang-format on
    for (int kind : kSpoiledKinds)
        d.shelfLooks.push_back({.kind = kind, .file = format("CupCake_objSpoil_%d.png", kind), .tag = 99});
    // Only a first look: the wrapper step's hook later swaps this picture for the chosen one.
    d.shelfLooks.push_back({.kind = kTornKind, .file = format("CupCake_obj_%d.png", kTornKind)});
}

// The window's rub and the webs' rub: each spot fades one step per event with the tool's tip on it.
CleanStep rub(int subStep, const std::string& tool, eng::Vec2 home, const char* target, const char* sound) {
    CleanStep s = rubStep(0, subStep, "", tool, home);
    // The tool arrives 2 s into the step; until then idleToolOnly keeps it from being picked.
    s.entry = {{.id = tool, .delay = 1, .seconds = 1, .to = home}};
    s.dotScale = 0.3f;
    s.sound = sound;
    s.soundSeconds = 0.63f;
    s.releaseDelay = 0;
    s.idleToolOnly = true;
    for (int i = 1; i <= 2; ++i) s.rubTargets.push_back({numbered(target, i), {-1, 1}});
    s.exit = {{.id = tool, .seconds = 1, .to = eng::Vec2{1500, home.y}}};
    return s;
}

void addSteps(CleaningLevelData& d) {
    auto& steps = d.steps;

    // The level opens with a word on the mess; the window's instruction follows once the child has heard it.
    CleanStep glass = rub(1, "tool1", kGlassTool, "glassDirt", "window_cleaning_02.mp3");
    glass.onStart = [](CleaningLevel& level) {
        level.after(0.5f, [&level] { level.speak("Ohh no! The Shop is so messy. Let's clean it."); });
        level.after(5.5f, [&level] { level.speak("Clean Glass dirt"); });
    };
    // The next step starts while this tool is still leaving. Its own tool waits 1 s before moving,
    // just as long as this exit takes, so the two follow each other without a gap.
    glass.nextAfter = 0;
    steps.push_back(glass);

    CleanStep webs = rub(2, "tool2", kWebTool, "web", "Sponge Rub.mp3");
    // With the finger at {600, 300}, the tool is at {520, 360} and its contact point at {480,
    // 380}.
    webs.toolAt = {-80, 60};
    webs.dotAt = {-120, 80};
    webs.instruction = "Clean the webs";
    steps.push_back(webs);

    CleanStep openCake = tapStep(1, shelfId(kTornKind), "wrapperPopup");
    openCake.instruction = "Fix the wrapper";
    // Equals the default openSeconds, so the choice starts when the popup has reached full scale
    // and counts as open.
    openCake.nextAfter = 0.5f;
    steps.push_back(openCake);

    CleanStep wrapper = stepOf(StepKind::Choose, 1, 0, "wrapperPopup");
    for (int i = 1; i <= 7; ++i) wrapper.choices.push_back(numbered("wrapper", i));
    wrapper.display = "popupCake";
    wrapper.choicePattern = "CupCake_PopCake%d.png";
    wrapper.closeButton = "popupClose";
    wrapper.closesPopup = true;
    wrapper.closeDelay = 0;
    // Equals the default closeSeconds with no delay before it. The bin step takes touches only
    // while every popup is closed, so it should not start sooner.
    wrapper.nextAfter = 0.3f;
    // The shelf's cupcake wears the wrapper chosen last.
    wrapper.onDone = [](CleaningLevel& level) {
        eng::Sprite* cake = level.sprite(shelfId(kTornKind));
        cake->setTexture(format("CupCake_PopCake%d.png", level.lastChoice));
        // The close-up picture now stands on the shelf, so it is shrunk to 0.3, times the level's
        // factor for each axis.
        cake->setScale(0.3f * level.sx, 0.3f * level.sy);
    };
    steps.push_back(wrapper);

    // Has to come before the restocking: the hook set by the builder gives the emptied places
    // their fresh pictures, which the next step shows as shadows.
    CleanStep bin =
        spoiledGoodsBin(2, {std::begin(kSpoiledKinds), std::end(kSpoiledKinds)}, "CupCake_object_%d_%d.png");
    bin.instruction = "Throw the spoil cup cakes in bin";
    steps.push_back(bin);

    // All eight fresh cupcakes come at once on the plate; each goes onto its own kind's empty place.
    CleanStep restock = stepOf(StepKind::Place, 3);
    restock.entry = {{.id = "plate", .seconds = 1, .to = kPlateIn}};
    for (int s = 1; s <= 8; ++s) {
        // One shelf unit is both target and shadow. Dragging plateCake1 shows shelf/5/1 at opacity
        // 150; once placed, the cake hides and that unit turns solid, so the shelf keeps its own
        // sprite.
        const std::string place = shelfId(kSpoiledKinds[s - 1]);
        restock.goods.push_back(
            {.id = numbered("plateCake", s), .home = kPlateSlots[s - 1], .target = place, .shadow = place});
        restock.entry.push_back({.id = numbered("plateCake", s), .seconds = 1, .to = kPlateSlots[s - 1]});
    }
    restock.pickZ = 3;
    // A single arrow over the plate replaces one over each of the eight cakes.
    restock.arrowPoints = {kPlateIn};
    restock.instruction = "Place the new cup cakes";
    restock.exit = {{.id = "plate", .delay = 0.5f, .seconds = 1, .to = kPlateGone}};
    restock.nextAfter = 1.5f;
    steps.push_back(restock);
}

}  // namespace

// makeData runs before the base is constructed, so it must not depend on any state of the level.
CupCakeShopClean::CupCakeShopClean() : CleaningLevel(makeData()) {}

eng::Scene* CupCakeShopClean::createScene() { return playScene<CupCakeShopClean>(); }

CleaningLevelData CupCakeShopClean::makeData() {
    CleaningLevelData d;
    d.className = "CupCakeShopClean";
    d.screenName = "CupCakeShopC";
    d.level = 17;
    d.character = "CupCakeShop_Char_Cleaning.png";
    d.moreGamesSpot = eng::Vec2{160, 620};
    d.lockSprite = "background";
    d.arrows = {.picture = "arrow1.png", .z = 55, .rise = 50, .bob = 30, .seconds = 0.8f};
    d.arrowCount = 26;
    d.addsHint = true;
    d.hintZ = 100;
    addPictures(d);
    addShelf(d);
    addSteps(d);
    d.endBurstAt = eng::Vec2{512, 384};
    d.endBurstDelay = 1.5f;
    return d;
}
