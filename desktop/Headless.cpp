/*
 * Runs the game without a window from a script, read from a file or, for "-", from standard input,
 * and returns the driver's result, or 2 if the script cannot be opened.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "desktop/GameRun.hpp"
#include "desktop/Options.hpp"
#include "engine/Driver.hpp"
#include "shell/Launch.hpp"

namespace desktop {

int runHeadless(const Options& o) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (o.script != "-") {
        file.open(o.script);
        if (!file) {
            std::cerr << "tillomat: cannot read the script " << o.script << std::endl;
            return 2;
        }
        in = &file;
    }
    // Must be windowless: only then are the recorders set that the driver takes.
    GameRun run(o, /*window=*/false);
    eng::Driver driver(run.engine(), run.recordingAudio(), run.recordingHost(), run.driverHooks());
    int rc = driver.run(*in, std::cout, std::cerr);
    std::cout.flush();
    return rc;
}

}  // namespace desktop
