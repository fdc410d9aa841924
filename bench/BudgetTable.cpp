/*
 * Gathers the counters of finished benchmarks while the console report prints, then writes them
 * out as Markdown. ReportRuns files them by benchmark name, and Finalize finds them again under
 * names it builds from fixed prefixes, so the names here must match those used at registration. A
 * lookup that finds nothing gives -1, which ends up as a dash in a table or leaves a whole section
 * out.
 */
#include "bench/BudgetTable.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace bench {

namespace {

// Digits grow as the share shrinks: 0.25 prints as 0.25, 0.0123 as 0.012 and 0.00042 as 0.00042. A
// negative value stands for a missing result.
std::string share(double v) {
    if (v < 0) return "–";
    char text[32];
    std::snprintf(text, sizeof text, v >= 0.1 ? "%.2f" : v >= 0.001 ? "%.3f" : "%.5f", v);
    return text;
}

std::string pair(double median, double p99) { return share(median) + " / " + share(p99); }

}  // namespace

void BudgetTable::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        std::string name = run.run_name.function_name;
        // The size is kept apart from the name: "Growth/Step" with 1000 becomes
        // "Growth/Step/1000". Iteration counts and the manual-time mark sit in other fields and
        // stay out of the key.
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        auto& slot = results_[name];
        for (const auto& [key, c] : run.counters) slot[key] = c.value;
        auto slash = name.find('/');
        std::string scene = name.substr(slash + 1);
        // A scene gets its row from its drawn frame, once; its other benchmarks alone add none.
        if (name.rfind("DrawnFrame/", 0) == 0 && std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end())
            scenes_.push_back(scene);
    }
}

double BudgetTable::counter(const std::string& name, const std::string& key) const {
    auto r = results_.find(name);
    if (r == results_.end()) return -1;
    auto c = r->second.find(key);
    return c == r->second.end() ? -1 : c->second;
}

void BudgetTable::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nShares of the 16.67 ms frame budget (median / 99th percentile):\n\n";
    if (!scenes_.empty()) {
        out << "| scene | headless frame | drawn frame | fade frame | fade's first frame (median / max) | scene change "
               "|\n"
               "|---|---|---|---|---|---|\n";
        for (const std::string& s : scenes_)
            out << "| " << s << " | "
                << pair(counter("HeadlessFrame/" + s, "median"), counter("HeadlessFrame/" + s, "p99")) << " | "
                << pair(counter("DrawnFrame/" + s, "median"), counter("DrawnFrame/" + s, "p99")) << " | "
                << pair(counter("FadeFrame/" + s, "median"), counter("FadeFrame/" + s, "p99")) << " | "
                << pair(counter("FadeFrame/" + s, "first_median"), counter("FadeFrame/" + s, "first_max")) << " | "
                << pair(counter("SceneChange/" + s, "median"), counter("SceneChange/" + s, "p99")) << " |\n";
        out << "\n";
    }
    if (counter("Growth/Step/1000", "median") >= 0) {
        out << "| animated sprites | stepping | drawing | leaving |\n|---|---|---|---|\n";
        for (const char* n : {"100", "1000", "10000"})
            out << "| " << n << " | " << share(counter(std::string("Growth/Step/") + n, "median")) << " | "
                << share(counter(std::string("Growth/Draw/") + n, "median")) << " | "
                << share(counter(std::string("Growth/Leave/") + n, "median")) << " |\n";
        // Work in proportion to the sprites gives about 10: medians of 0.02 and 0.2 print as
        // 10.00. Both must be above 0, which rules out the -1 of a missing run and a division by
        // zero.
        auto growth = [&](const char* kind) {
            double a = counter(std::string("Growth/") + kind + "/1000", "median");
            double b = counter(std::string("Growth/") + kind + "/10000", "median");
            return a > 0 && b > 0 ? share(b / a) : std::string("–");
        };
        out << "| 10,000 ÷ 1,000 | " << growth("Step") << " | " << growth("Draw") << " | " << growth("Leave")
            << " |\n\n";
    }
    if (counter("ColdStart", "median") >= 0)
        out << "Cold start to the first stepped frame: "
            << pair(counter("ColdStart", "median"), counter("ColdStart", "p99")) << " of a frame.\n";
    auto trip = [&](const std::string& name, const char* how) {
        // These counters are megabytes, not frame shares; a trip that was not run, or ended in an
        // error, prints no line.
        if (counter(name, "rss_peak_MB") < 0) return;
        char text[300];
        std::snprintf(text, sizeof text,
                      "%s: %.0f MB resident at most (%.0f MB before it), %.0f MB of the process's own at most, "
                      "textures %.0f MB at most.\n",
                      how, counter(name, "rss_peak_MB"), counter(name, "rss_before_MB"), counter(name, "own_peak_MB"),
                      counter(name, "textures_peak_MB"));
        out << text;
    };
    trip("TripMemoryInWindow", "A whole shopping trip in a window, drawn by the window's renderer");
    trip("TripMemory", "The same trip drawn offscreen");
}

}  // namespace bench
