/*
 * Builds the data for a ten-step cleaning level and hands it to the base class to play.
 * addPictures() lists the sprites with their ids and close-ups, and addSteps() lists the steps,
 * which refer back to those ids by string, so an id changed in one place has to change in the
 * other. Small builders make the steps, and the custom ones carry lambdas that share state on the
 * level (isHolding, heldIndex, targetDone, doneCount) between touch-down, move and release. The
 * tables hold design units, which go through level.scaled() before a sprite is moved to them.
 */
#include "cleaning/IceCreamShopCleaning.hpp"

#include <memory>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "shell/Particle.hpp"
#include "shell/SceneRegistry.hpp"

TILLOMAT_REGISTER_SCENE(IceCreamShopCleaning);

using namespace cleaning;

namespace {

// Read by the garbage loop with i - 1, so garbage 1 takes the first entry. The count of 8 stands
// again in that loop and in the first step, and the three have to agree.
constexpr eng::Vec2 kGarbage[] = {{133, 165}, {841, 174}, {310, 282}, {117, 55},
                                  {61, 199},  {52, 72},   {395, 282}, {957, 177}};
constexpr eng::Vec2 kCartIceCreams[] = {{510, 335}, {563, 335}, {616, 335}, {669, 335}};
// Shared by the dirty ice creams and by the markers for the new ones, so a new ice cream is aimed
// at the place where the dirty one of the same number stood.
constexpr eng::Vec2 kSlots[] = {{421, 378}, {531, 378}, {637, 378}, {742, 378}};
constexpr eng::Vec2 kNewIceCreamsAt{209, 425};
constexpr eng::Vec2 kToolIn{883, 439};
// 500 units to the right of kToolIn at the same height, so a tool waits off screen and slides in
// level.
constexpr eng::Vec2 kToolOut{1383, 439};
constexpr eng::Vec2 kCentre{512, 384};
constexpr eng::Vec2 kNeedleHome{752, 237};
// The cut's picture and the sewing arrow both use this point; the sewing test reads the sprite's
// own position instead.
constexpr eng::Vec2 kRoofCut{323, 433};
// A binned piece drops in from this far above the bin's middle.
constexpr eng::Vec2 kOverBin{0, 160};

// A close-up: a dim backdrop first, then its own pictures.
void addPopup(CleaningLevelData& d, const std::string& id) {
    // Call this before pushing the close-up's own pictures: the backdrop has no z set, so it lies
    // behind them by coming first.
    d.popups.push_back({id, 10});
    d.pictures.push_back({.file = "IceCream_Bg.png",
                          .at = kCentre,
                          .opacity = 125,
                          .popup = id,
                          .color = eng::Color3B::BLACK,
                          .fitWindow = true});
}

void addPictures(CleaningLevelData& d) {
    auto& p = d.pictures;
    p.push_back({.file = "IceCream_Bg.png", .at = kCentre, .fitWindow = true});
    p.push_back({.id = "cart", .file = "IceCreamShop_Cart.png", .at = {540, 384}, .z = 1});
    // The same picture as the cut in the sewing close-up, at 0.55 of its size. Sewing changes the
    // close-up's sprite and not this one, which is why the wheel step hides it.
    p.push_back({.id = "roofCloth", .file = "IceCreamShop_StitchCut_1.png", .at = {240, 563}, .z = 1, .scale = 0.55f});
    for (int i = 1; i <= 8; ++i)
        p.push_back({.id = numbered("garbage", i),
                     .file = format("IceCreamShop_Dirt_%d.png", i),
                     .at = kGarbage[i - 1],
                     .z = 3});
    const eng::Vec2 dust[] = {{492, 153}, {479, 589}};
    const eng::Vec2 webs[] = {{321, 108}, {474, 115}};
    for (int i = 1; i <= 2; ++i) {
        p.push_back(
            {.id = numbered("dust", i), .file = format("IceCreamShop_Dust_%d.png", i), .at = dust[i - 1], .z = 1});
        p.push_back(
            {.id = numbered("web", i), .file = format("IceCreamShop_Web_%d.png", i), .at = webs[i - 1], .z = 1});
    }
    // The cart's ice creams stand in front of the cart, so they show on it.
    for (int i = 1; i <= 4; ++i)
        p.push_back({.id = numbered("cartIceCream", i),
                     .file = format("IceCreamShop_DirtyIcecream_%d.png", i),
                     .at = kCartIceCreams[i - 1],
                     .z = 2,
                     .scale = 0.5f});

    addPopup(d, "airPopup");
    p.push_back({.id = "airPicture", .file = "ICS_Air_Popup1.png", .at = kCentre, .popup = "airPopup"});
    p.push_back({.id = "pump", .file = "ICS_Air_Tool1.png", .at = {702, 483}, .popup = "airPopup"});

    addPopup(d, "sewingPopup");
    p.push_back({.file = "ICS_StitchPop.png", .at = kCentre, .popup = "sewingPopup"});
    p.push_back({.id = "roofCut", .file = "IceCreamShop_StitchCut_1.png", .at = kRoofCut, .popup = "sewingPopup"});
    p.push_back({.id = "needle", .file = "ICS_StitchTool.png", .at = kNeedleHome, .popup = "sewingPopup"});

    addPopup(d, "arrangePopup");
    p.push_back({.file = "ICS_Arrange_Pop.png", .at = kCentre, .popup = "arrangePopup"});
    // z 3 lifts the top over the ice creams in the same close-up, which keep the default z. Step 8
    // also uses it as the thing to tap.
    p.push_back(
        {.id = "arrangeTop", .file = "ICS_Arrange_Pop_Top.png", .at = {565, 360}, .z = 3, .popup = "arrangePopup"});
    for (int i = 1; i <= 4; ++i) {
        p.push_back({.id = numbered("popupIceCream", i),
                     .file = format("IceCreamShop_DirtyIcecream_%d.png", i),
                     .at = kSlots[i - 1],
                     .popup = "arrangePopup"});
        // Its point: a new ice cream is in place once its box holds it.
        p.push_back({.id = numbered("slot", i),
                     .file = "dot.png",
                     .at = kSlots[i - 1],
                     .scale = 0.1f,
                     .visible = false,
                     .popup = "arrangePopup"});
        // The four wait stacked on one spot at scale 0, out of sight, until the stocking step
        // grows them one at a time.
        p.push_back({.id = numbered("newIceCream", i),
                     .file = format("IceCreamShop_CleanIcecream_%d.png", i),
                     .at = kNewIceCreamsAt,
                     .scale = 0,
                     .popup = "arrangePopup"});
    }

    // Over the close-ups: dirty ice creams are thrown into it from the arrange close-up.
    p.push_back({.id = "bin", .file = "IceCreamShop_DustBin.png", .at = {904, -250}, .z = 10});
    p.push_back({.id = "dustCloth", .file = "IceCreamShop_DustHand.png", .at = kToolOut, .z = 10});
    p.push_back({.id = "webCleaner", .file = "IceCreamShop_WebClean.png", .at = kToolOut, .z = 10});
}

// Turns a sprite's screen position back into design units, the reverse of level.scaled(). arrowsAt
// needs it because its other points, from homeOf(), are design units too.
eng::Vec2 design(const CleaningLevel& level, const eng::Node* n) {
    return {n->getPositionX() / level.sx, n->getPositionY() / level.sy};
}

// Binning on the move: a held piece goes into the bin as soon as its box meets the bin's, drops in from above
// and is gone. Pieces go back to where they were picked up when let go.
struct MoveBin {
    const char* prefix;
    int count;
    int restZ;        // the z a piece let go goes back to
    bool burstAbove;  // the burst over the bin's mouth, else in it
};

// The lambdas keep their own copy of bin, since they run long after this call has returned. prefix
// is a bare pointer, so it has to be a string literal or something else that outlives the step.
CleanStep moveBin(int number, const std::string& popup, MoveBin bin) {
    CleanStep s = stepOf(StepKind::Custom, number, 0, popup);
    s.arrowsAt = [bin](const CleaningLevel& level) {
        std::vector<eng::Vec2> out;
        // While a piece is held, one arrow points at the bin, half its picture's height over its
        // position. Otherwise there is an arrow for each piece not yet binned.
        if (level.isHolding) {
            const eng::Sprite* b = level.sprite("bin");
            out.push_back(design(level, b) + eng::Vec2{0, b->getContentSize().height / 2});
            return out;
        }
        for (int i = 0; i < bin.count; ++i)
            if (!level.targetDone[i]) out.push_back(level.homeOf(numbered(bin.prefix, i + 1)));
        return out;
    };
    // The other lambdas index targetDone by piece without a check, so it must have its full size
    // before the first touch.
    s.onStart = [bin](CleaningLevel& level) { level.targetDone.assign(bin.count, false); };
    s.customBegan = [bin](CleaningLevel& level, eng::Vec2 p) {
        for (int i = 0; i < bin.count; ++i) {
            eng::Sprite* piece = level.sprite(numbered(bin.prefix, i + 1));
            // Passes over pieces already binned, still moving or not under the finger. Without the
            // action check a piece flying home could be grabbed while its MoveTo still pulls at
            // it. Where pieces overlap, the lowest number wins, because the loop stops at its
            // first hit.
            if (level.targetDone[i] || piece->getNumberOfRunningActions() > 0 ||
                !piece->getBoundingBox().containsPoint(p))
                continue;
            level.heldIndex = i;
            level.isHolding = true;
            piece->setLocalZOrder(11);
            eng::audio().playEffect("tool_pick_up.mp3");
            level.ShowArrow();
            return;
        }
    };
    s.customMoved = [bin](CleaningLevel& level, eng::Vec2 p) {
        if (!level.isHolding) return;
        const int i = level.heldIndex;
        eng::Sprite* piece = level.sprite(numbered(bin.prefix, i + 1));
        piece->setPosition(p);
        eng::Sprite* b = level.sprite("bin");
        // The boxes are compared with no conversion, so piece and bin must share one coordinate
        // space. Any overlap is enough, and the finger need not be lifted.
        if (!piece->getBoundingBox().intersectsRect(b->getBoundingBox())) return;
        // Counted and used at once: it cannot be picked again on its way in.
        level.isHolding = false;
        level.heldIndex = -1;
        level.targetDone[i] = true;
        ++level.doneCount;
        // restZ does a second job here: the garbage step's 2 sends the piece to z 0, behind the
        // bin, while the ice cream step's 0 leaves it at 11. Giving the garbage another restZ
        // would also keep it in front as it drops.
        if (bin.restZ == 2) piece->setLocalZOrder(0);
        const eng::Vec2 mouth = b->getPosition() + level.scaled(kOverBin);
        // Half a second to the point over the bin, the lid's sound, then half a second of sinking
        // and shrinking, with the burst last. With the bin at (904, -50) the first point is (904,
        // 110) in design units. Both targets are read now, so the bin has to stay put for that
        // second.
        piece->runAction(eng::Sequence::create(
            eng::MoveTo::create(0.5f, mouth),
            eng::CallFunc::create([] { eng::audio().playEffect("ICS_DustbinLid_B.mp3"); }),
            eng::Spawn::create(eng::MoveTo::create(0.5f, b->getPosition()), eng::ScaleTo::create(0.5f, 0)),
            eng::CallFunc::create([&level, at = bin.burstAbove ? mouth : b->getPosition()] {
                if (level.particleLayer) level.particleLayer->showParticle(at, false, 0);
            })));
        level.HideArrow();
        if (level.doneCount >= bin.count) return level.finishStep();
        level.after(1, [&level] { level.ShowArrow(); });
    };
    // Once a piece has met the bin, customMoved has cleared isHolding, so lifting the finger
    // afterwards does not send it home.
    s.customEnded = [bin](CleaningLevel& level, eng::Vec2) {
        if (!level.isHolding) return;
        level.isHolding = false;
        const int i = level.heldIndex;
        level.heldIndex = -1;
        eng::Sprite* piece = level.sprite(numbered(bin.prefix, i + 1));
        // The old z comes back after the flight, not before it, so the piece stays in front on its
        // way. The arrows follow 0.1 s after it lands.
        piece->runAction(
            eng::Sequence::create(eng::MoveTo::create(0.5f, level.scaled(level.homeOf(numbered(bin.prefix, i + 1)))),
                                  eng::CallFunc::create([piece, z = bin.restZ] { piece->setLocalZOrder(z); })));
        level.after(0.6f, [&level] { level.ShowArrow(); });
    };
    // The step is finished while the last piece still has 1 s of dropping to do. A wait shorter
    // than that would let the webs step move the bin away from under it.
    s.nextAfter = 1.5f;
    return s;
}

// The web cleaner and the dust cloth: 85 strokes in contact take a target away; no burst until both are gone.
CleanStep wipe(int number, const std::string& tool, eng::Vec2 dotAt, const char* target, const char* sound,
               const char* instruction) {
    CleanStep s = rubStep(number, 0, "", tool, kToolIn);
    s.entry.push_back({.id = tool, .delay = 0.5f, .seconds = 0.5f, .to = kToolIn});
    s.dotAt = dotAt;
    s.sound = sound;
    s.soundSeconds = 1;
    s.soundOnlyOnTarget = true;
    s.releaseDelay = 0;
    // With the rule {-3, 3} a target at opacity 255 is down to 3 after 84 events, since 255 - 84 *
    // 3 = 3, and the 85th event finds it at the threshold and finishes it.
    for (int i = 1; i <= 2; ++i) s.rubTargets.push_back({numbered(target, i), {-3, 3}, {}, false});
    s.instruction = instruction;
    s.handAt = kToolIn;
    s.exit = {{.id = tool, .seconds = 0.5f, .to = eng::Vec2{1500, kToolIn.y}}};
    s.onDone = [](CleaningLevel& level) {
        if (level.particleLayer) level.particleLayer->showParticle(level.scaled(kCentre), false, 0);
    };
    s.nextAfter = 0.5f;
    return s;
}

// The hand presses where the child taps to open the close-up.
CleanStep openPopup(int number, const std::string& target, const std::string& popup, eng::Vec2 handAt) {
    CleanStep s = tapStep(number, target, popup);
    s.markOpacity = 254;
    s.tapSound = "pop_up_open.mp3";
    s.openSeconds = 1;
    s.handAt = handAt;
    s.nextAfter = 1;
    return s;
}

// Closing a close-up the level's way: its sound, then 1 s back in.
void closeWithSound(CleanStep& s, float delay) {
    // No sound is started here. sew() and pump() play it from onDone after the same number of
    // seconds, so the two numbers have to change together.
    s.closesPopup = true;
    s.closeDelay = delay;
    s.closeSeconds = 1;
    s.nextAfter = delay;
}

// When the needle reaches the middle of the cut the drag ends and the rest plays by itself: the
// needle crosses the cut and the cut's picture runs through its stitches. The step is finished at
// once, while both are still moving, so the closing delay has to cover them.
CleanStep sew() {
    CleanStep s = stepOf(StepKind::Custom, 5, 0, "sewingPopup");
    s.instruction = "Sew roof with sewing tool";
    s.handAt = kNeedleHome;
    s.arrowPoints = {kRoofCut};
    s.customBegan = [](CleaningLevel& level, eng::Vec2 p) {
        eng::Sprite* needle = level.sprite("needle");
        if (needle->getNumberOfRunningActions() > 0 || !needle->getBoundingBox().containsPoint(p)) return;
        level.isHolding = true;
        eng::audio().playEffect("tool_pick_up.mp3");
        level.ShowArrow();
    };
    s.customMoved = [](CleaningLevel& level, eng::Vec2 p) {
        if (!level.isHolding) return;
        eng::Sprite* needle = level.sprite("needle");
        needle->setPosition(p);
        eng::Sprite* cut = level.sprite("roofCut");
        // Tests one point, the cut's position, and not its box, so brushing the edge of the cut is
        // not enough.
        if (!needle->getBoundingBox().containsPoint(cut->getPosition())) return;
        // Cleared before the actions start; otherwise the next move event would drag the needle
        // off its path and start a second set of stitches.
        level.isHolding = false;
        needle->runAction(eng::Sequence::create(eng::MoveTo::create(0.5f, level.scaled({292, 464})),
                                                eng::MoveTo::create(2, level.scaled({444, 580}))));
        // The stitches go in with the needle's sound looping; it stops with the last of them.
        auto loop = std::make_shared<unsigned>(0);
        // playLoop() returns its handle when the action runs, after this function has returned, so
        // the starting and stopping lambdas share it through a heap value that they keep alive.
        std::vector<eng::Action*> stitches{eng::DelayTime::create(1), eng::CallFunc::create([&level, loop] {
                                               *loop = level.playLoop("NeedleSew.mp3");
                                           })};
        // Picture 1 is already showing, so the frames run from 2 to 5. The first comes at 1 s and
        // each holds for 0.5 s, so the sequence ends at 1 + 4 * 0.5 = 3 s, half a second before
        // the close-up starts to close.
        for (int f = 2; f <= 5; ++f) {
            stitches.push_back(
                eng::CallFunc::create([cut, f] { cut->setTexture(format("IceCreamShop_StitchCut_%d.png", f)); }));
            stitches.push_back(eng::DelayTime::create(0.5f));
        }
        stitches.push_back(eng::CallFunc::create([&level, loop, cut] {
            level.rubSoundBusy = false;
            level.stopLoop(*loop);
            if (level.particleLayer) level.particleLayer->showParticle(cut->getPosition(), false, 0);
        }));
        cut->runAction(eng::Sequence::createWithList(stitches));
        level.finishStep();
    };
    s.customEnded = [](CleaningLevel& level, eng::Vec2) {
        if (!level.isHolding) return;
        level.isHolding = false;
        level.sprite("needle")->runAction(eng::MoveTo::create(0.5f, level.scaled(kNeedleHome)));
        level.after(0.5f, [&level] { level.ShowArrow(); });
    };
    closeWithSound(s, 3.5f);
    s.onDone = [](CleaningLevel& level) { level.after(3.5f, [] { eng::audio().playEffect("pop_up_close.mp3"); }); };
    return s;
}

// Three strokes of the pump fill the wheel; a stroke while the pump still moves is not one.
CleanStep pump() {
    CleanStep s = stepOf(StepKind::Custom, 7, 0, "airPopup");
    s.instruction = "Press Pump to fill the air";
    s.handAt = eng::Vec2{702, 483};
    s.customBegan = [](CleaningLevel& level, eng::Vec2 p) {
        eng::Sprite* tool = level.sprite("pump");
        // One stroke's sequence lasts 0.5 + 0.5 s and taps within it are dropped, so three strokes
        // take at least 2 s from the first tap to the third.
        if (tool->getNumberOfRunningActions() > 0 || !tool->getBoundingBox().containsPoint(p)) return;
        eng::audio().playEffect("ICS_AirPump.mp3");
        tool->runAction(eng::Sequence::create(
            eng::CallFunc::create([tool] { tool->setTexture("ICS_Air_Tool2.png"); }), eng::DelayTime::create(0.5f),
            eng::CallFunc::create([tool] { tool->setTexture("ICS_Air_Tool1.png"); }), eng::DelayTime::create(0.5f)));
        level.HideArrow();
        // The stroke is counted before the comparison: strokes 1 and 2 bring the arrows back after
        // a second and leave here, and stroke 3 falls through to the full wheel and the end of the
        // step.
        if (++level.doneCount < 3) return level.after(1, [&level] { level.ShowArrow(); });
        if (level.particleLayer) level.particleLayer->showParticle(level.scaled(kCentre), false, 0);
        level.sprite("airPicture")->setTexture("ICS_Air_Popup2.png");
        level.finishStep();
    };
    closeWithSound(s, 2);
    s.onDone = [](CleaningLevel& level) { level.after(2, [] { eng::audio().playEffect("pop_up_close.mp3"); }); };
    return s;
}

void addSteps(CleaningLevelData& d) {
    // The steps lean on what earlier ones left behind. The close-up opened by step 8 stays open
    // through step 9, and step 10 closes it.
    auto& steps = d.steps;

    CleanStep garbage = moveBin(1, "", {"garbage", 8, 2, true});
    garbage.entry = {{.id = "bin", .seconds = 0.5f, .to = eng::Vec2{904, -50}}};
    garbage.instruction = "Put Garbage into the dustbin";
    steps.push_back(garbage);

    CleanStep webs = wipe(2, "webCleaner", {-80, -115}, "web", "ICS_Web.mp3", "Clean the webs");
    // Appended, so that the web cleaner's own entry from wipe() stays in the list. The bin sinks
    // from y -50 to -200 as the cleaner comes in.
    webs.entry.push_back({.id = "bin", .seconds = 0.5f, .to = eng::Vec2{904, -200}});
    steps.push_back(webs);

    steps.push_back(wipe(3, "dustCloth", {0, 0}, "dust", "ICS_DustClean.mp3", "Clean dust with the cloth tool"));

    CleanStep roof = openPopup(4, "roofCloth", "sewingPopup", {240, 563});
    roof.instruction = "Tap on the Roof Cloth";
    roof.entry = {{.id = "roofCloth", .seconds = 0.5f}};
    steps.push_back(roof);

    steps.push_back(sew());

    // The wheel is a fixed part of the cart's picture; the cart waits a second before it can be tapped.
    CleanStep wheel = openPopup(6, "cart", "airPopup", {378, 79});
    // Narrows the tap from the whole cart to the wheel: x from 236 to 523 and y from 18 to 173,
    // with the hand's point (378, 79) inside.
    wheel.tapRect = eng::Rect{236, 18, 287, 155};
    wheel.entry = {{.id = "roofCloth", .hide = true}, {.id = "cart", .seconds = 1}};
    wheel.instruction = "Tap on the wheel";
    steps.push_back(wheel);

    steps.push_back(pump());

    // The cart's top is tapped where it lies in the closed close-up.
    CleanStep top = openPopup(8, "arrangeTop", "arrangePopup", {596, 289});
    top.entry = {{.id = "arrangeTop", .seconds = 1}};
    top.instruction = "Tap on he Cart";
    steps.push_back(top);

    CleanStep dirty = moveBin(9, "arrangePopup", {"popupIceCream", 4, 0, false});
    dirty.entry = {{.id = "bin", .seconds = 0.5f, .to = eng::Vec2{756, 70}}};
    dirty.instruction = "Throw Dirty icecream in the bin";
    steps.push_back(dirty);

    // The new ice creams come one after another, each onto its own slot.
    CleanStep stock = stepOf(StepKind::Place, 10, 0, "arrangePopup");
    for (int i = 1; i <= 4; ++i)
        stock.goods.push_back(
            {.id = numbered("newIceCream", i), .home = kNewIceCreamsAt, .target = numbered("slot", i)});
    stock.entry = {{.id = "bin", .seconds = 0.5f, .to = eng::Vec2{756, -200}}};
    stock.instruction = "Stock up with the new icecream";
    stock.placeWhileMoving = true;
    stock.settle = Settle::MoveAndDim;
    stock.pickZ = 11;
    stock.missLock = 0;
    stock.missStaysPut = true;
    stock.burstDelay = 0.8f;
    auto grow = [](CleaningLevel& level, int n) {
        // sx and sy are full size on this window, so the ice cream ends at its design size, not at
        // a plain scale of 1.
        level.sprite(numbered("newIceCream", n))->runAction(eng::ScaleTo::create(0.5f, level.sx, level.sy));
    };
    stock.onStart = [grow](CleaningLevel& level) { grow(level, 1); };
    stock.onPlaced = [grow](CleaningLevel& level, int index) {
        // index counts from 0 and grow() from 1, so the next ice cream is index + 2: placing index
        // 0 grows number 2, and placing index 3, the last, grows nothing.
        if (index + 1 < 4) {
            level.HideArrow();
            grow(level, index + 2);
            level.after(0.5f, [&level] { level.ShowArrow(); });
        }
    };
    // The cart shows the clean ice creams as the close-up closes; the praise and the burst follow.
    stock.onDone = [](CleaningLevel& level) {
        // The cart's ice creams are separate sprites from those in the close-up, so they are
        // changed by hand. 1 s is the closing delay, and the praise at 2 s comes when the closing
        // second is over.
        level.after(1, [&level] {
            for (int i = 1; i <= 4; ++i)
                level.sprite(numbered("cartIceCream", i))->setTexture(format("IceCreamShop_CleanIcecream_%d.png", i));
            eng::audio().playEffect("pop_up_close.mp3");
            if (level.particleLayer) level.particleLayer->showParticle(level.scaled(kCentre), true, 1);
        });
        level.after(2, [&level] { level.speak("Well done! You cleaned the Shop"); });
    };
    stock.closesPopup = true;
    stock.closeDelay = 1;
    stock.closeSeconds = 1;
    stock.nextAfter = 3;
    steps.push_back(stock);
}

}  // namespace

// makeData() runs before the base class is constructed, which is why it is static and cannot use
// the level itself; the lambdas get the level as an argument later.
IceCreamShopCleaning::IceCreamShopCleaning() : CleaningLevel(makeData()) {}

eng::Scene* IceCreamShopCleaning::createScene() { return playScene<IceCreamShopCleaning>(); }

CleaningLevelData IceCreamShopCleaning::makeData() {
    CleaningLevelData d;
    d.className = "IceCreamShopCleaning";
    d.screenName = "ICSCleaning";
    d.level = 7;
    d.character = "CandyShop_Char_Cleaning.png";
    d.moreGamesSpot = eng::Vec2{160, 620};
    // The arrows stand on their points (their foot is the picture's bottom).
    d.arrows = {.picture = "hintArrow.png", .z = 70, .rise = 24, .bob = 20, .seconds = 1, .scale = 0.6f};
    d.arrowCount = 15;
    d.clearsGates = false;
    d.addsHint = true;
    d.hintZ = 90;
    addPictures(d);
    addSteps(d);
    return d;
}
