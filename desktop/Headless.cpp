#include <filesystem>
#include <fstream>
#include <iostream>

#include "desktop/Options.hpp"
#include "desktop/Session.hpp"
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
    Session session(o, /*window=*/false);
    eng::Driver::Hooks hooks;
    hooks.launch = [&] { session.launch(); };
    hooks.background = [&] { session.background(); };
    hooks.foreground = [&] { session.foreground(); };
    hooks.stateFields = [] { return game::stateFields(); };
    hooks.shot = session.shotHook();
    eng::Driver driver(session.engine(), session.recordingAudio(), session.recordingHost(), hooks);
    int rc = driver.run(*in, std::cout, std::cerr);
    std::cout.flush();
    return rc;
}

}  // namespace desktop
