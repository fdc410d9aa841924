#pragma once
// Command-line options and the two ways to run: in a window or headless under the driver.

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
    bool headless = false;
    bool verbose = false;
    std::string script;  // "-" for standard input
    std::string store;   // empty: the user's data folder
    std::string assets;  // empty: the project's assets folder
    unsigned long long seed = 1;
    bool help = false;
};

// The options of a headless game run in process (tests, benchmarks, tools).
Options headlessOptions(const std::string& store, const std::string& assets, unsigned long long seed = 1);

// Parses the arguments; an error text when they are wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();
int runMain(int argc, char** argv);
int runHeadless(const Options& o);
int runWindow(const Options& o);

}  // namespace desktop
