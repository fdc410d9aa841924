#pragma once
// Driver scripts that play a cleaning level from its own data: each step's pieces, tools and goods.

#include <map>
#include <string>

#include "cleaning/CleaningLevelData.hpp"

namespace testing_support {

// The design place a picture of the level is built at (shelf pictures by their shelf id).
eng::Vec2 placeOf(const cleaning::CleaningLevelData& level, const std::string& id);
// Plays the level's steps from `first` up to (not including) `last`, each as a child
// would: every piece into the bin, every target rubbed exactly as often as it needs, every good onto its place.
// With last < 0 it plays to the end and waits for the level-complete popup.
// Custom steps are played by the scripts given for them, by step index (the level's own, customScripts, when none
// are given).
using CustomScripts = std::map<int, std::string>;
std::string playSteps(const cleaning::CleaningLevelData& level, int first = 0, int last = -1,
                      const CustomScripts& custom = {});
// The script of one step alone (no waits before it).
std::string playStep(const cleaning::CleaningLevelData& level, int index, const CustomScripts& custom = {});
// How a child plays the levels' own (custom) steps: the toy shop's screws, the ice-cream stall's binning, sewing
// and pumping. Empty for a level without such steps.
CustomScripts customScripts(const cleaning::CleaningLevelData& level);
// The index of the first step of that kind with that cleaningStep (and sub-step, unless negative), or -1.
int stepIndex(const cleaning::CleaningLevelData& level, cleaning::StepKind kind, int number, int subStep = -1);
// Seconds from the start of a step until it takes touches.
float entrySeconds(const cleaning::CleanStep& step);

}  // namespace testing_support
