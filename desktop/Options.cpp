/*
 * Turns the command line into an Options and starts the run it asks for. runMain parses first,
 * answers errors and help itself, and otherwise hands the options to runHeadless or runWindow.
 * Exit code 2 covers both a bad command line and an eng::StoreError that escapes the run.
 * parseOptions checks how options combine only after its loop, so their order on the command line
 * does not matter.
 */
#include "desktop/Options.hpp"

#include <filesystem>
#include <iostream>

#include "engine/Store.hpp"

namespace desktop {

std::string usage() {
    return "usage: tillomat [--verbose] [--store FILE] [--assets DIR] [--seed N]\n"
           "       tillomat --headless [--script FILE|-] [--store FILE] [--seed N] [--assets DIR] [--verbose]\n"
           "       tillomat --help\n";
}

Options headlessOptions(const std::string& store, const std::string& assets, unsigned long long seed) {
    Options o;
    o.headless = true;
    o.store = store;
    o.assets = assets;
    o.seed = seed;
    return o;
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop does not
        // read it again as an option. Leading dashes are not looked at: "--store --verbose" names
        // a store called "--verbose".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--store") {
            if (!value(o.store)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--seed") {
            std::string s;
            if (!value(s)) return std::nullopt;
            try {
                size_t used = 0;
                o.seed = std::stoull(s, &used);
                // stoull stops at the first character that is no digit and wraps negative numbers
                // round, so "12x" (2 of 3 used) and "-1" are refused here. The throw joins
                // stoull's own exceptions in the catch below.
                if (used != s.size() || s[0] == '-') throw 0;
            } catch (...) {
                error = "--seed needs a whole number, not '" + s + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (!o.script.empty() && !o.headless) {
        error = "--script is for --headless runs";
        return std::nullopt;
    }
    if (o.headless && o.script.empty()) o.script = "-";
    std::error_code ec;
    // With an error_code, is_directory answers false instead of throwing, so a script path that
    // does not exist passes this check.
    if (o.script != "-" && !o.script.empty() && std::filesystem::is_directory(o.script, ec)) {
        error = "--script names a folder, not a script: " + o.script;
        return std::nullopt;
    }
    if (!o.assets.empty() && !std::filesystem::is_directory(o.assets, ec)) {
        error = "--assets names no folder: " + o.assets;
        return std::nullopt;
    }
    return o;
}

int runMain(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto o = parseOptions(args, error);
    if (!o) {
        std::cerr << "tillomat: " << error << "\n" << usage();
        return 2;
    }
    if (o->help) {
        std::cout << usage();
        return 0;
    }
    try {
        return o->headless ? runHeadless(*o) : runWindow(*o);
    } catch (const eng::StoreError& e) {
        std::cerr << "tillomat: " << e.what() << std::endl;
        return 2;
    }
}

}  // namespace desktop
