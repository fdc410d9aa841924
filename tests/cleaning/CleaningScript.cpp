/*
 * Turns a cleaning level's data into driver commands (down, move, up, drag, tap, wait) that play
 * it. playSteps walks a range of steps and puts waits around what playStep writes; playStep picks
 * the gesture by the step's kind and finds its coordinates through placeOf. Nothing is kept
 * between calls: playStep works out from the level data how earlier rubs left the opacities, so
 * one step can be scripted alone and ranges can be joined, such as steps 0 to 3 followed by 3 to
 * the end.
 */
#include "tests/cleaning/CleaningScript.hpp"

#include <algorithm>
#include <map>
#include <sstream>

#include "cleaning/CleaningLevel.hpp"

using namespace cleaning;

namespace testing_support {

namespace {

std::string pt(eng::Vec2 p) {
    std::ostringstream o;
    o << p.x << " " << p.y;
    return o.str();
}

// The moves overlap, so the latest end counts, not the sum: a move of 1 s delayed by 0.5 s beside
// one of 2 s with no delay ends at 2. No moves give 0.
float movesEnd(const std::vector<CleanMove>& moves) {
    float t = 0;
    for (const auto& m : moves) t = std::max(t, m.delay + m.seconds);
    return t;
}

// Opacities as the steps leave them, so each rub gets exactly the events it needs.
std::map<std::string, int> startOpacities(const CleaningLevelData& level) {
    std::map<std::string, int> op;
    for (const auto& p : level.pictures)
        if (!p.id.empty()) op[p.id] = p.opacity;
    return op;
}

// One touch covers all the targets: the tool is picked up at its home and let go only after the
// last one. `op` is updated on the way, so a target listed twice, or one changed as a follower, is
// counted from its new opacity.
std::string rubScript(const CleaningLevelData& level, const CleanStep& s, std::map<std::string, int>& op) {
    std::ostringstream o;
    o << "down " << pt(s.toolHome) << "\n";
    eng::Vec2 finger = s.toolHome;
    for (const RubTarget& t : s.rubTargets) {
        // The tool touches at `dotAt` away from the finger, so the finger stops short by that
        // much: a target at (500, 560) with a dot at (2, 0) puts it at (498, 560).
        finger = placeOf(level, t.id) - s.dotAt;
        // Every move line is one rub event, even at an unchanged position. A rule that can never
        // finish answers -1, and the loop then writes no moves.
        const int events = t.rule.eventsToFinish(op[t.id]);
        for (int i = 0; i < events; ++i) o << "move " << pt(finger) << "\n";
        op[t.id] = t.rule.finalOpacity();
        for (const auto& f : t.followers) op[f.id] = f.delta < 0 ? 0 : 255;
    }
    o << "up " << pt(finger) << "\n";
    return o.str();
}

}  // namespace

// Pictures are searched before the shelf, and the first match wins. Shelf rows and columns count
// from 1, so entries at index 0 are passed over. An unknown id gives a default Vec2 and no error.
eng::Vec2 placeOf(const CleaningLevelData& level, const std::string& id) {
    for (const auto& p : level.pictures)
        if (p.id == id) return p.at;
    for (int k = 1; k < static_cast<int>(level.shelf.itemPositions.size()); ++k)
        for (int j = 1; j < static_cast<int>(level.shelf.itemPositions[k].size()); ++j)
            if (shelfId(k, j) == id) return level.shelf.itemPositions[k][j];
    return {};
}

float entrySeconds(const CleanStep& step) { return movesEnd(step.entry); }

int stepIndex(const CleaningLevelData& level, StepKind kind, int number, int subStep) {
    for (size_t i = 0; i < level.steps.size(); ++i) {
        const CleanStep& s = level.steps[i];
        if (s.kind == kind && s.number == number && (subStep < 0 || s.subStep == subStep)) return static_cast<int>(i);
    }
    return -1;
}

std::string playStep(const CleaningLevelData& level, int index, const CustomScripts& custom) {
    // `index` must be a real position in the steps; the -1 that stepIndex gives for no match may
    // not be passed on.
    std::map<std::string, int> op = startOpacities(level);
    // Rubs of earlier steps leave their targets finished.
    for (int i = 0; i < index; ++i)
        for (const RubTarget& t : level.steps[i].rubTargets) {
            op[t.id] = t.rule.finalOpacity();
            for (const auto& f : t.followers) op[f.id] = f.delta < 0 ? 0 : 255;
        }
    const CleanStep& s = level.steps[index];
    std::ostringstream o;
    switch (s.kind) {
        case StepKind::Bin: {
            // A bin given as a rectangle is aimed at by its centre, otherwise by the place of its
            // picture.
            eng::Vec2 bin =
                s.binRect ? eng::Vec2{s.binRect->getMidX(), s.binRect->getMidY()} : placeOf(level, s.binTarget);
            for (const auto& piece : s.pieces)
                o << "drag " << pt(placeOf(level, piece)) << " " << pt(bin) << " 0.3\nwait 0.7\n";
            break;
        }
        case StepKind::Tap:
            o << "tap "
              << pt(s.tapRect ? eng::Vec2{s.tapRect->getMidX(), s.tapRect->getMidY()} : placeOf(level, s.target))
              << "\n";
            break;
        case StepKind::Rub:
            o << rubScript(level, s, op);
            break;
        case StepKind::Place:
            for (const auto& g : s.goods) {
                const eng::Vec2 to = placeOf(level, g.target);
                o << "drag " << pt(g.home) << " " << pt(to) << " 0.5\nwait 2.6\n";
            }
            break;
        case StepKind::Choose:
            // The first choice stands for them all; the close button is tapped afterwards to leave
            // the choosing.
            o << "tap " << pt(placeOf(level, s.choices.front())) << "\nwait 0.2\ntap "
              << pt(placeOf(level, s.closeButton)) << "\n";
            break;
        case StepKind::Custom: {
            // Given scripts replace the level's own as a whole and are not merged with them. To
            // change one step, copy customScripts(level) and edit that entry; a custom step
            // without an entry plays nothing.
            const CustomScripts scripts = custom.empty() ? customScripts(level) : custom;
            if (auto it = scripts.find(index); it != scripts.end()) o << it->second;
            break;
        }
    }
    return o.str();
}

CustomScripts customScripts(const CleaningLevelData& level) {
    CustomScripts out;
    // Each piece dragged from its place to the bin (binned on the way) and its flight waited out.
    auto throwAll = [](const std::vector<eng::Vec2>& from, const char* bin) {
        std::ostringstream o;
        for (eng::Vec2 p : from) o << "drag " << pt(p) << " " << bin << " 0.3\nwait 1.1\n";
        return o.str();
    };
    // Levels are told apart by class name, and the keys come from stepIndex, so the scripts follow
    // their steps if the order changes. The coordinates are written by hand and have to be kept in
    // line with the level.
    if (level.className == "ToysClean") {
        // The screwdriver picked at its rest and its tip moved onto each screw in turn, each turn waited out.
        out[stepIndex(level, StepKind::Custom, 6)] =
            "down 878 345\nmove 727 245\nup 727 245\nwait 3.4\ndown 878 345\nmove 489 244\nup 489 244\nwait 3.4\n";
    } else if (level.className == "IceCreamShopCleaning") {
        out[stepIndex(level, StepKind::Custom, 1)] = throwAll(
            {{133, 165}, {841, 174}, {310, 282}, {117, 55}, {61, 199}, {52, 72}, {395, 282}, {957, 177}}, "904 60");
        out[stepIndex(level, StepKind::Custom, 5)] = "drag 752 237 323 433 0.5\n";  // the needle onto the cut
        // No wait follows the third tap, because playSteps adds the step's own closing wait.
        out[stepIndex(level, StepKind::Custom, 7)] = "tap 702 483\nwait 1.1\ntap 702 483\nwait 1.1\ntap 702 483\n";
        out[stepIndex(level, StepKind::Custom, 9)] =
            throwAll({{421, 378}, {531, 378}, {637, 378}, {742, 378}}, "756 150");
    }
    return out;
}

std::string playSteps(const CleaningLevelData& level, int first, int last, const CustomScripts& custom) {
    const int end = last < 0 ? static_cast<int>(level.steps.size()) : last;
    std::ostringstream o;
    for (int i = first; i < end; ++i) {
        const CleanStep& s = level.steps[i];
        // The extra 0.1 s lets the tools and pieces arrive before the first touch: an entry that
        // ends at 2 s gives "wait 2.1".
        o << "wait " << entrySeconds(s) + 0.1f << "\n" << playStep(level, i, custom);
        o << "wait " << s.nextAfter + 0.1f << "\n";
    }
    if (last < 0) o << "wait 1\n";
    return o.str();
}

}  // namespace testing_support
