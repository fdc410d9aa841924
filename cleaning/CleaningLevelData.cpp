#include "cleaning/CleaningLevelData.hpp"

namespace cleaning {

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

CleanStep rubStep(int number, int subStep, const std::string& popup, const std::string& tool, eng::Vec2 home) {
    CleanStep s;
    s.number = number;
    s.subStep = subStep;
    s.kind = StepKind::Rub;
    s.popup = popup;
    s.tool = tool;
    s.toolHome = home;
    return s;
}

CleanStep tapStep(int number, const std::string& target, const std::string& opens) {
    CleanStep s;
    s.number = number;
    s.kind = StepKind::Tap;
    s.target = target;
    s.opens = opens;
    return s;
}

}  // namespace cleaning
