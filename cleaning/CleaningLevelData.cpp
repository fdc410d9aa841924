/*
 * Step builders that the levels complete with their own instructions, targets and timing. The rub,
 * tap and bin builders all start from stepOf, so whatever they leave unset keeps the CleanStep
 * default.
 */
#include "cleaning/CleaningLevelData.hpp"

#include "cleaning/CleaningLevel.hpp"

namespace cleaning {

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

CleanStep stepOf(StepKind kind, int number, int subStep, const std::string& popup) {
    CleanStep s;
    s.kind = kind;
    s.number = number;
    s.subStep = subStep;
    s.popup = popup;
    return s;
}

CleanStep rubStep(int number, int subStep, const std::string& popup, const std::string& tool, eng::Vec2 home) {
    CleanStep s = stepOf(StepKind::Rub, number, subStep, popup);
    s.tool = tool;
    s.toolHome = home;
    return s;
}

CleanStep tapStep(int number, const std::string& target, const std::string& opens) {
    CleanStep s = stepOf(StepKind::Tap, number);
    s.target = target;
    s.opens = opens;
    return s;
}

CleanStep spoiledGoodsBin(int number, const std::vector<int>& kinds, const std::string& freshPattern) {
    CleanStep s = stepOf(StepKind::Bin, number);
    for (int kind : kinds) s.pieces.push_back(shelfId(kind));
    s.bin = "bin";
    s.binRect = eng::Rect{782, 8, 195, 80};
    s.binArrowAt = {873, 117};
    s.entry = {{.id = "bin", .delay = 1, .seconds = 1, .to = eng::Vec2{877, -40}}};
    s.exit = {{.id = "bin", .delay = 0.5f, .seconds = 1, .to = eng::Vec2{1500, -40}}};
    // Covers the bin's exit, 0.5 s of delay plus 1 s of sliding, so the next step starts once it
    // is gone.
    s.nextAfter = 1.5f;
    // Captured by value: the hook runs long after the references passed in have ended. Kind 5, for
    // example, ends with the pattern's picture for 5 and 1, and tag 5.
    s.onDone = [kinds, freshPattern](CleaningLevel& level) {
        for (int kind : kinds) {
            eng::Sprite* unit = level.sprite(shelfId(kind));
            unit->setTexture(format(freshPattern, kind, 1));
            unit->setTag(kind);
        }
    };
    return s;
}

}  // namespace cleaning
