/*
 * Describes the candy shop's cleaning level as data: waste goes in the bin, the rack and five jars
 * are cleaned in close-ups, and four empty jars are swapped for full ones. makeData collects
 * pictures, shelf and steps, and the constructor hands them to the CleaningLevel base. Pictures
 * start out hidden, faint or off screen, and the steps' entry and exit moves bring them in and out
 * by id, so ids and resting places must agree between the two. Some steps hand over at once while
 * their exit moves still run, and the next step's delays are set to fit around those moves.
 */
#include "cleaning/CandyShopClean.hpp"

#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(CandyShopClean);

using namespace cleaning;

namespace {

// Jars cleaned in the close-up. kJarSlots and kPanelIcons need an entry for each, as the loops
// index them up to this count without a check.
constexpr int kJars = 5;
// Jars swapped on the rack. kRackPlaces, kPlateSpots and kCandyKinds run in parallel: jar 4 is
// kind 17, goes to {573, 190} and rests on the plate at {880, 100}.
constexpr int kRackJars = 4;
constexpr eng::Vec2 kWaste[] = {{183, 408}, {344, 137}, {636, 130}, {944, 417}, {347, 279}};
constexpr eng::Vec2 kRackDust[] = {{328, 417}, {161, 275}, {567, 280}, {392, 311}, {200, 172}};
constexpr eng::Vec2 kJarDust[] = {{578, 449}, {101, 310}, {567, 312}, {74, 169}, {703, 172}};
// Used three times for each jar: with kAway added as its start, as its stop in the middle, and for
// the height at which it slides out.
constexpr eng::Vec2 kJarSlots[] = {{586, 397}, {572, 393}, {586, 397}, {570, 391}, {574, 400}};
constexpr eng::Vec2 kPanelIcons[] = {{239, 609}, {237, 505}, {238, 405}, {239, 298}, {239, 181}};
constexpr eng::Vec2 kJarDustAt{589, 355};
// These nearly match the shelf positions of the kinds in kCandyKinds (kind 3 is at {420, 461}
// there), because the jars stand in for those shelf goods. Move one and the other must follow.
constexpr eng::Vec2 kRackPlaces[] = {{422, 465}, {719, 462}, {854, 463}, {573, 190}};
constexpr eng::Vec2 kPlateSpots[] = {{806, 121}, {886, 153}, {964, 114}, {880, 100}};
constexpr int kCandyKinds[] = {3, 5, 6, 17};
constexpr eng::Vec2 kPlateHome{881, 104};
constexpr eng::Vec2 kPlateGone{1881, 104};
// The same 1000 lies between kPlateHome and kPlateGone. Jars given this offset therefore stay on
// the plate when both move over the same time.
constexpr eng::Vec2 kAway{1000, 0};
constexpr eng::Vec2 kSprayHome{808, 376};
constexpr eng::Vec2 kClothHome{815, 370};

void addPictures(CleaningLevelData& d) {
    auto& p = d.pictures;
    p.push_back({.id = "background", .file = "CandyShop_Bg_1.png", .at = {512, 384}, .fitWindow = true});
    p.push_back({.file = "CandyShop_Bg_2.png", .at = {512, 384}, .fitWindow = true});
    p.push_back({.id = "bin", .file = "CupCake_CleanDustbin.png", .at = {1500, -40}, .z = 2});
    // An invisible point that the bin step uses as its target, since the bin itself rests at y
    // -40, mostly below what the player aims at.
    p.push_back({.id = "binTarget", .file = "dot.png", .at = {881, 130}, .z = 2, .scale = 0.5f, .visible = false});
    for (int i = 1; i <= 5; ++i) {
        p.push_back({.id = numbered("waste", i),
                     .file = format("candyclean_dustbin_%d.png", i),
                     .at = kWaste[i - 1],
                     .z = 3,
                     .visible = false});
        // Opacity 254 looks like 255 but keeps a picture from being picked yet. The step before
        // its turn, or its own entry, raises it: rackDust4 gets 255 as the bin leaves, and
        // jarDust1 gets it in the tap step.
        p.push_back({.id = numbered("rackDust", i),
                     .file = format("Candy_clean_ReckDust_%d.png", i),
                     .at = kRackDust[i - 1],
                     .opacity = 254});
        p.push_back({.id = numbered("jarDust", i),
                     .file = format("Candyshop_BottleDust_%d.png", i),
                     .at = kJarDust[i - 1],
                     .z = 3,
                     .opacity = 254});
    }
    for (int i = 1; i <= kRackJars; ++i) {
        // One file serves the full jar and its shadow on the rack, so the two outlines match. For
        // i = 4 it is CandyShop_object17_1.png.
        const std::string candy = format("CandyShop_object%d_1.png", kCandyKinds[i - 1]);
        p.push_back({.id = numbered("emptyJar", i),
                     .file = format("Candyshop_emptyBottle_%d.png", i),
                     .at = kRackPlaces[i - 1],
                     .z = 5});
        p.push_back(
            {.id = numbered("candyJar", i), .file = candy, .at = kPlateSpots[i - 1] + kAway, .z = 5, .opacity = 254});
        // Same place as the jar's target but at opacity 150, and hidden until needed.
        p.push_back({.id = numbered("rackShadow", i),
                     .file = candy,
                     .at = kRackPlaces[i - 1],
                     .z = 5,
                     .opacity = 150,
                     .visible = false});
        p.push_back({.id = numbered("rackTarget", i),
                     .file = "dot.png",
                     .at = kRackPlaces[i - 1],
                     .z = 5,
                     .scale = 0.5f,
                     .visible = false,
                     .color = eng::Color3B::BLACK});
    }
    // Two plates with the same picture and start, because the second comes in while the first is
    // still leaving. Both have z 4, under the jars at z 5.
    p.push_back({.id = "emptyPlate", .file = "CupCake_Plate.png", .at = {1500, 104}, .z = 4});
    p.push_back(
        {.id = "emptyPlateTarget", .file = "dot.png", .at = {886, 172}, .z = 6, .scale = 0.5f, .visible = false});
    p.push_back({.id = "candyPlate", .file = "CupCake_Plate.png", .at = {1500, 104}, .z = 4});

    // The rack's close-up: two dust spots for the vacuum cleaner, then three stains for the second cleaner.
    d.popups.push_back({"rackPopup", 15});
    p.push_back({.file = "popupbackbg.png", .at = {512, 384}, .opacity = 150, .popup = "rackPopup"});
    p.push_back({.file = "candy_clean_popup_bg.png", .at = {512, 384}, .popup = "rackPopup"});
    const eng::Vec2 dust[] = {{529, 364}, {309, 236}};
    for (int i = 1; i <= 2; ++i)
        p.push_back({.id = numbered("popupDust", i),
                     .file = format("Candy_clean_popup_Dust_%d.png", i),
                     .at = dust[i - 1],
                     .popup = "rackPopup"});
    const eng::Vec2 stains[] = {{538, 453}, {229, 322}, {787, 325}};
    for (int i = 1; i <= 3; ++i)
        p.push_back({.id = numbered("stain", i),
                     .file = format("Candy_clean_popup_water_%d.png", i),
                     .at = stains[i - 1],
                     .popup = "rackPopup"});
    // Starts at its home, so its step has no entry move. The second cleaner below waits off screen
    // and needs one.
    p.push_back(
        {.id = "dustCleaner", .file = "Candy_clean_popup_Dustcleaner.png", .at = {836, 167}, .popup = "rackPopup"});
    p.push_back(
        {.id = "waterCleaner", .file = "Candy_clean_popup_watercleaner.png", .at = {1500, 70}, .popup = "rackPopup"});

    // The jars' close-up: one jar at a time in the middle, the side panel showing which are clean.
    d.popups.push_back({"jarPopup", 15});
    p.push_back({.file = "popupbackbg.png", .at = {512, 384}, .opacity = 150, .popup = "jarPopup"});
    p.push_back({.file = "Candyclean_jarclean_popup.png", .at = {512, 384}, .popup = "jarPopup"});
    for (int k = 1; k <= kJars; ++k) {
        // Each jar waits 1000 to the right and invisible. The opening moves bring in jar 1, and
        // the spray steps bring in jars 2 to 5.
        p.push_back({.id = numbered("popupJar", k),
                     .file = format("Candyshop_Bottle_%d.png", k),
                     .at = kJarSlots[k - 1] + kAway,
                     .visible = false,
                     .popup = "jarPopup"});
        // Shows the panel's own picture until the jar's wipe step ends, then takes the clean
        // bottle's picture at the same scale.
        p.push_back({.id = numbered("panelIcon", k),
                     .file = format("Candyshop_Panel_Bottle_%d.png", k),
                     .at = kPanelIcons[k - 1],
                     .scale = 0.3f,
                     .popup = "jarPopup"});
        p.push_back({.id = numbered("popupJarDust", k),
                     .file = "CandyShop_BottleDust.png",
                     .at = kJarDustAt + kAway,
                     .visible = false,
                     .popup = "jarPopup"});
    }
    p.push_back({.id = "sprayBottle", .file = "Candyshop_waterspray_2.png", .at = kSprayHome, .popup = "jarPopup"});
    p.push_back(
        {.id = "wipeCloth", .file = "CandyShop_bottle_Dustclean.png", .at = {1500, 370}, .z = 2, .popup = "jarPopup"});
    // A separate loop puts the drops after the jars and dust in the list. Each jar has its own
    // set, starting at opacity 0, so what is left from one jar does not carry over to the next.
    for (int k = 1; k <= kJars; ++k)
        p.push_back({.id = numbered("waterDrops", k),
                     .file = "Candyshop_bottle_Waterdrops.png",
                     .at = {593, 363},
                     .opacity = 0,
                     .popup = "jarPopup",
                     .color = eng::Color3B::BLACK});
}

void addShelf(CleaningLevelData& d) {
    ShelfPlan& s = d.shelf;
    s.kindCount = 18;
    // Kinds count from 1, so 18 kinds need 19 entries, with index 0 left over.
    s.copiesPerKind.assign(19, 5);
    // Every copy shows the first copy's picture; the later ones stand at scale 0.
    s.itemPattern = "CandyShop_object%d_1.png";
    s.unitZ = 2;
    d.laterCopiesHidden = true;
    // clang-format off
    const eng::Vec2 at[] = {
        {99, 460}, {266, 467}, {420, 461}, {570, 462}, {720, 455}, {851, 459},
        {100, 325}, {261, 327}, {416, 328}, {567, 332}, {722, 329}, {861, 326},
        {69, 187}, {183, 191}, {293, 192}, {419, 176}, {572, 189}, {699, 191},
    };
    // clang-format on
    s.itemPositions.assign(1, {});
    // An empty list already fills index 0, so the first point becomes kind 1. The inner lists hold
    // six equal points for the same reason: copies 1 to 5 plus index 0. All copies of a kind thus
    // stand on one spot.
    for (const eng::Vec2& a : at) s.itemPositions.push_back(std::vector<eng::Vec2>(6, a));
    // These places hold the empty jars and later the full ones.
    for (int kind : kCandyKinds) d.shelfLooks.push_back({.kind = kind, .opacity = 0, .onlyFirstCopy = true});
}

// This level's tools go home 0.2 s after they are let go.
CleanStep rub(int number, int subStep, const std::string& popup, const std::string& tool, eng::Vec2 home) {
    // Sets no entry move, so a step whose tool waits off screen has to add its own.
    CleanStep s = rubStep(number, subStep, popup, tool, home);
    s.releaseDelay = 0.2f;
    return s;
}

// The rack's cleaners: the vacuum sound only while the tip is on what is left to clean.
CleanStep vacuum(int subStep, const std::string& tool, eng::Vec2 home, eng::Vec2 dotAt, const char* targets,
                 int count) {
    // targets is the start of the ids: "stain" with count 3 gives stain1 to stain3. Both cleaners
    // work under step number 1 in the rack's close-up, so only the sub-step is passed in.
    CleanStep s = rub(1, subStep, "rackPopup", tool, home);
    s.dotAt = dotAt;
    s.dotScale = 0.5f;
    s.sound = "vacuum cleaner.mp3";
    s.soundSeconds = 2;
    s.soundOnlyOnTarget = true;
    for (int i = 1; i <= count; ++i) s.rubTargets.push_back({numbered(targets, i), {-1, 1}});
    return s;
}

CleanStep tap(int number, const std::string& target, int mark, const std::string& opens, float openDelay) {
    CleanStep s = tapStep(number, target, opens);
    s.markOpacity = mark;
    s.tapSound = "tool_pick_up.mp3";
    s.openDelay = openDelay;
    s.openEaseBackOut = false;
    // Allows half a second after the close-up begins to open: a delay of 0.2 s gives 0.7 s, and
    // 0.5 s gives 1 s.
    s.nextAfter = openDelay + 0.5f;
    return s;
}

// Adds ten steps, a spray and a wipe for each jar. The pairs all carry the numbers 3/1 and 3/2, so
// only their order in the list tells one jar from the next.
void addJarSteps(std::vector<CleanStep>& steps) {
    for (int k = 1; k <= kJars; ++k) {
        const std::string drops = numbered("waterDrops", k);
        const std::string jar = numbered("popupJar", k);
        const std::string jarDust = numbered("popupJarDust", k);

        // Spraying raises the drops while the jar's dust fades.
        CleanStep spray = rub(3, 1, "jarPopup", "sprayBottle", kSprayHome);
        spray.dotAt = {-80, -5};
        spray.dotScale = 0.4f;
        spray.sound = "1_spray.mp3";
        spray.soundSeconds = 0.43f;
        // The drops rise from 0 to 250 by 5, which is 50 changes, and the dust loses 5 each time,
        // 250 in all. The drops alone decide when the step ends.
        spray.rubTargets = {{drops, {5, 250}, {{jarDust, -5}}}};
        // The first jar needs no entry: the level's opening moves have placed it and the bottle
        // starts at home. For later jars the bottle must also get opacity 255 back, as the last
        // exit left it at 250 and so not to be picked.
        if (k == 1) {
            spray.instruction = "Clean the Candy jars";
        } else {
            spray.entry = {{.id = jar, .delay = 0.2f, .seconds = 0.5f, .to = kJarSlots[k - 1], .show = true},
                           {.id = jarDust, .delay = 0.2f, .seconds = 0.5f, .to = kJarDustAt, .show = true},
                           {.id = "sprayBottle", .delay = 0.6f, .seconds = 0.5f, .to = kSprayHome, .opacity = 255}};
        }
        // The bottle dims first, so it cannot be picked again on its way out.
        spray.exit = {{.id = "sprayBottle", .seconds = 0.5f, .opacity = 250},
                      {.id = "sprayBottle", .delay = 0.5f, .seconds = 0.5f, .to = eng::Vec2{1500, 376}}};
        // The wipe step starts at once. Its cloth comes in from 0.5 s to 1 s, just while the
        // bottle slides out.
        spray.nextAfter = 0;
        steps.push_back(spray);

        CleanStep wipe = rub(3, 2, "jarPopup", "wipeCloth", kClothHome);
        wipe.dotAt = {0, 30};
        wipe.dotScale = 0.4f;
        wipe.sound = "2_wipe_cloth.mp3";
        wipe.soundSeconds = 1;
        // Takes the same drops the spray raised back down, from 250 to 5 in 49 changes.
        wipe.rubTargets = {{drops, {-5, 5}}};
        wipe.entry = {{.id = "wipeCloth", .delay = 0.5f, .seconds = 0.5f, .to = kClothHome}};
        wipe.instruction = "Clean Waterdrops";
        wipe.exit = {{.id = "wipeCloth", .delay = 0.1f, .seconds = 0.5f, .to = eng::Vec2{1500, 370}},
                     {.id = jar, .delay = 0.2f, .seconds = 0.5f, .to = eng::Vec2{1500, kJarSlots[k - 1].y}}};
        // k is captured by value because the callback runs long after this loop has ended.
        wipe.onDone = [k](CleaningLevel& level) {
            level.sprite(numbered("panelIcon", k))->setTexture(format("Candyshop_Bottle_%d.png", k));
        };
        wipe.nextAfter = 0.7f;
        // The last jar also closes the close-up and clears the five dust spots on the shop's own
        // jars behind it. Closing takes 0.8 + 0.5 s, hence the longer nextAfter of 1.3 instead of
        // the 0.7 that lets the jar slide out.
        if (k == kJars) {
            for (int i = 1; i <= kJars; ++i) wipe.exit.push_back({.id = numbered("jarDust", i), .opacity = 0});
            wipe.closesPopup = true;
            wipe.closeDelay = 0.8f;
            wipe.closeSeconds = 0.5f;
            wipe.nextAfter = 1.3f;
        }
        steps.push_back(wipe);
    }
}

void addSteps(CleaningLevelData& d) {
    auto& steps = d.steps;

    CleanStep bin;
    bin.number = 0;
    bin.kind = StepKind::Bin;
    for (int i = 1; i <= 5; ++i) bin.pieces.push_back(numbered("waste", i));
    bin.bin = "bin";
    bin.binTarget = "binTarget";
    bin.binArrowAt = {881, 130};
    bin.pickZ = 3;
    bin.backToShelfHidden = false;
    bin.missLock = 0;
    // The bin moves from 1 s to 2 s, and the waste appears at 2 s, so nothing can be thrown before
    // the bin is in place.
    bin.entry = {{.id = "bin", .delay = 1, .seconds = 1, .to = eng::Vec2{877, -40}}};
    for (int i = 1; i <= 5; ++i) bin.entry.push_back({.id = numbered("waste", i), .delay = 2, .show = true});
    bin.instruction = "Throw the Waste in Bin";
    // The bin is gone at 0.2 + 0.5 = 0.7 s. At that moment rackDust4 is raised to 255 and the next
    // step, which taps it, begins.
    bin.exit = {{.id = "bin", .delay = 0.2f, .seconds = 0.5f, .to = eng::Vec2{1500, -40}},
                {.id = "rackDust4", .delay = 0.7f, .opacity = 255}};
    bin.nextAfter = 0.7f;
    steps.push_back(bin);

    CleanStep openRack = tap(0, "rackDust4", 250, "rackPopup", 0.2f);
    openRack.instruction = "Tap on Arrow";
    steps.push_back(openRack);

    CleanStep dust = vacuum(1, "dustCleaner", {836, 167}, {-185, -90}, "popupDust", 2);
    dust.instruction = "Clean The Dust";
    dust.exit = {{.id = "dustCleaner", .seconds = 1, .to = eng::Vec2{1500, 70}}};
    dust.nextAfter = 1;
    steps.push_back(dust);

    CleanStep stains = vacuum(2, "waterCleaner", {909, 70}, {-75, -10}, "stain", 3);
    stains.entry = {{.id = "waterCleaner", .seconds = 1, .to = eng::Vec2{909, 70}}};
    stains.instruction = "Clean the Water Stains";
    stains.exit = {{.id = "waterCleaner", .seconds = 1, .to = eng::Vec2{1500, 70}}};
    // The shop's rack dust goes while the close-up still covers it, so the rack is clean when the
    // close-up shuts.
    for (int i = 1; i <= 5; ++i) stains.exit.push_back({.id = numbered("rackDust", i), .opacity = 0});
    stains.closesPopup = true;
    // The cleaner needs 1 s to leave, so the close-up starts closing at 1.2 s and is shut at 1.7
    // s.
    stains.closeDelay = 1.2f;
    stains.closeSeconds = 0.5f;
    stains.nextAfter = 0;
    steps.push_back(stains);

    CleanStep openJars = tap(2, "jarDust1", 254, "jarPopup", 0.5f);
    // The step before hands over at once, so this delay runs alongside its closing: the jar's dust
    // reaches full opacity at 1.5 s, close to the end of the 1.7 s close.
    openJars.entry = {{.id = "jarDust1", .delay = 1.3f, .seconds = 0.2f, .opacity = 255, .show = true}};
    openJars.instruction = "Tap on jar";
    openJars.speakAtStart = true;
    steps.push_back(openJars);

    addJarSteps(steps);

    // The empty jars are set on the plate while they are dragged; the plate then carries them away.
    CleanStep empties;
    empties.number = 4;
    empties.kind = StepKind::Place;
    // All four jars share one target, the point over the plate, so they may be dropped in any
    // order. Each still has its own spot, so they do not pile up.
    for (int i = 1; i <= kRackJars; ++i)
        empties.goods.push_back({.id = numbered("emptyJar", i),
                                 .home = kRackPlaces[i - 1],
                                 .target = "emptyPlateTarget",
                                 .spot = kPlateSpots[i - 1]});
    empties.pickSound.clear();
    empties.placeWhileMoving = true;
    empties.settle = Settle::MoveAndDim;
    empties.settleDelay = 0.2f;
    empties.missLock = 0;
    empties.burstAt = kPlateHome;
    empties.burstDelay = 0.5f;
    empties.entry = {{.id = "emptyPlate", .delay = 0.5f, .seconds = 0.5f, .to = kPlateHome}};
    empties.instruction = "Put Empty jars in plate";
    // The plate and the four jars leave at the same moment, over the same time and distance, and
    // so look like one load. A change of timing here must be made in both.
    empties.exit = {{.id = "emptyPlate", .delay = 1.2f, .seconds = 0.5f, .to = kPlateGone}};
    for (int i = 1; i <= kRackJars; ++i)
        empties.exit.push_back(
            {.id = numbered("emptyJar", i), .delay = 1.2f, .seconds = 0.5f, .to = kPlateSpots[i - 1] + kAway});
    empties.nextAfter = 0;
    steps.push_back(empties);

    CleanStep fulls;
    fulls.number = 5;
    fulls.kind = StepKind::Place;
    // The reverse of the empty jars: home is now the plate spot and spot the rack place. Each jar
    // has its own target, so a jar fits only the place of its own candy.
    for (int i = 1; i <= kRackJars; ++i)
        fulls.goods.push_back({.id = numbered("candyJar", i),
                               .home = kPlateSpots[i - 1],
                               .target = numbered("rackTarget", i),
                               .spot = kRackPlaces[i - 1],
                               .shadow = numbered("rackShadow", i)});
    fulls.pickSound.clear();
    fulls.placeWhileMoving = true;
    fulls.settle = Settle::MoveAndDim;
    fulls.hideShadowOnMiss = false;
    fulls.burstOnPlace = false;
    fulls.missLock = 0;
    // The second plate brings the full jars as the first one leaves.
    fulls.entry = {{.id = "candyPlate", .delay = 1.5f, .seconds = 0.5f, .to = kPlateHome}};
    // Moves the jars in step with the plate and raises them from 254 to 255 so they can be picked.
    for (int i = 1; i <= kRackJars; ++i)
        fulls.entry.push_back(
            {.id = numbered("candyJar", i), .delay = 1.5f, .seconds = 0.5f, .to = kPlateSpots[i - 1], .opacity = 255});
    fulls.arrowPoints = {{886, 142}};  // one arrow over the plate
    fulls.instruction = "Put Candy jars in Reck";
    fulls.speakAtStart = true;
    // The plate leaves from 1 s to 1.5 s, and nextAfter lets it finish.
    fulls.exit = {{.id = "candyPlate", .delay = 1, .seconds = 0.5f, .to = kPlateGone}};
    fulls.nextAfter = 1.5f;
    steps.push_back(fulls);
}

}  // namespace

CandyShopClean::CandyShopClean() : CleaningLevel(makeData()) {}

eng::Scene* CandyShopClean::createScene() { return playScene<CandyShopClean>(); }

CleaningLevelData CandyShopClean::makeData() {
    CleaningLevelData d;
    d.className = "CandyShopClean";
    d.screenName = "CandyShopC";
    d.level = 15;
    d.character = "CandyShop_Char_Cleaning.png";
    d.moreGamesSpot = eng::Vec2{160, 620};
    d.lockSprite = "background";
    // z 17 keeps the arrows above both close-ups, which are at 15.
    d.arrows = {.picture = "arrow1.png", .z = 17, .rise = 30, .bob = 30, .seconds = 0.5f};
    d.arrowCount = 5;
    d.gates = {GateExit | GateSetting, GateNone, GateNone};
    d.silenceVoiceOnTouch = true;
    d.backKeyStopsSounds = true;
    addPictures(d);
    addShelf(d);
    addSteps(d);
    // The first jar waits in the close-up before it first opens.
    d.opening = {{.id = "popupJar1", .delay = 0.2f, .seconds = 0.5f, .to = kJarSlots[0], .show = true},
                 {.id = "popupJarDust1", .delay = 0.2f, .seconds = 0.5f, .to = kJarDustAt, .show = true}};
    return d;
}
