#pragma once
// Runs the game under the headless driver with a script and hands back what it answered.

#include <string>
#include <vector>

namespace testing_support {

struct PlayResult {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout, one answer a line
    std::string err;
    // The answers that are JSON objects whose "scene" field exists (the "state" answers), in order.
    std::vector<std::string> states() const;
};

// A fresh store file path under the test folder; removed first.
std::string freshStorePath(const std::string& name);
// Runs tillomat --headless with the script on standard input.
PlayResult play(const std::string& script, const std::string& storePath = "", unsigned long long seed = 1,
                const std::vector<std::string>& extraArgs = {});

// Tiny JSON readers, enough for the driver's flat answers.
std::string jsonField(const std::string& json, const std::string& key);  // raw value text
int jsonInt(const std::string& json, const std::string& key, int def = -99999);
bool jsonBool(const std::string& json, const std::string& key);
std::string jsonString(const std::string& json, const std::string& key);
bool jsonHas(const std::string& json, const std::string& key);
// Host calls of that method in a "host" answer.
int countCalls(const std::string& hostJson, const std::string& method);
// Every centre that "find" gives for a picture, in design points.
struct Point {
    float x = 0, y = 0;
};
std::vector<Point> centres(const std::string& findJson);

}  // namespace testing_support
