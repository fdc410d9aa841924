// The monkey: seeded random events played through the game, each run in its own process so that a sanitizer
// report, a crash or a hang is caught too. On a failure it prints the seed, the event index and a minimal driver
// script that replays it, and exits 1.
#include <fcntl.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "tests/monkey/MonkeyRun.hpp"

namespace fs = std::filesystem;
using monkey::Event;

namespace {

// One event may take at most this long on the wall clock: past it the game is taken to hang.
constexpr unsigned kHangSeconds = 60;
// What shrinking a failing run may cost.
constexpr int kMaxReplays = 60;
constexpr auto kMaxShrinkTime = std::chrono::seconds(120);

const char* const kUsage =
    "usage: tillomat_monkey [--from launch|coins|CLASS|all] [--events N] [--seed N] [--jobs N] [--dir DIR]\n"
    "       tillomat_monkey --replay FILE [--shrink] [--seed N] [--dir DIR]\n"
    "--from: a fresh store, a store with coins, or that scene opened on a store with coins; 'all' (the default)\n"
    "is each of them in turn, the events shared out among them. --events: how many in all (default 1000).\n";

// The list comes from the build as names parted by commas; empty entries are skipped.
std::vector<std::string> sceneClasses() {
    std::vector<std::string> out;
    std::stringstream ss(TILLOMAT_SCENE_CLASSES);
    for (std::string c; std::getline(ss, c, ',');)
        if (!c.empty()) out.push_back(c);
    return out;
}

// The driver lines a run starts from.
Event startLines(const std::string& from) {
    // A launch still has an event 0, only an empty one, so numbering is the same for every start.
    if (from == "launch") return {};
    Event e = {"pref FirstStart bool true", "pref isfristtime bool true", "pref BOOL_coins int 450"};
    // The scene is opened after the prefs, so it finds the coins already stored. Any name other
    // than the two special ones is passed on as a scene class unchecked.
    if (from != "coins") e.push_back("open " + from);
    return e;
}

// What the parent pieces together from the child's log and exit status. Because entry 0 is the
// start, events.size() - 1 is the number of the last event begun, which on a failure is the one to
// blame.
struct Outcome {
    enum Kind { Done, Ended, Failed } kind = Done;
    std::string why;
    std::string report;         // the file holding the run's stderr, kept when it failed
    double gameTime = 0;
    std::string scenes;
    std::vector<Event> events;  // [0] the start
};

// The event count leaves out the start.
struct Job {
    std::string from;
    unsigned long long seed;
    long events;
};

struct Files {
    std::string log, err, store;
};

// The process id keeps parallel jobs in one directory apart, and the tag separates the kinds of
// run within a process. runChild() asks for the names before it forks, so parent and child agree
// on them.
Files filesFor(const std::string& dir, const std::string& tag) {
    std::string base = (fs::path(dir) / ("monkey-" + std::to_string(::getpid()) + "-" + tag)).string();
    return {base + ".log", base + ".err", base + ".store"};
}

void removeRun(const Files& f, bool keepReport = false) {
    std::error_code ec;
    fs::path dir = fs::path(f.store).parent_path();
    std::string stem = fs::path(f.store).filename().string();
    // Everything whose name begins with the store's name goes, including files kept beside it
    // under a longer name. Otherwise the next run under this tag could start from old data.
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind(stem, 0) == 0) fs::remove(e.path(), ec);
    fs::remove(f.log, ec);
    if (!keepReport) fs::remove(f.err, ec);
}

// A write may take only part of the text, hence the loop. Nothing is buffered in the process, so
// lines already written survive a crash or a kill.
void writeAll(int fd, const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        ssize_t n = ::write(fd, s.data() + done, s.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// In the child: the start, then the events (given, or made up as the scene stands), each logged before it runs.
[[noreturn]] void playChild(const Job& job, const std::vector<Event>* given, const Files& f) {
    // Standard error is pointed at a file so that a sanitizer's report outlives the child and
    // reportLine() can find it.
    int err = ::open(f.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (err >= 0) ::dup2(err, 2);
    int log = ::open(f.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int code = 0;
    {
        // The inner block is needed because std::exit does not destroy local objects. Closing it
        // tears the game down first, so a crash there still shows in the exit status.
        monkey::MonkeyRun run(f.store, job.seed);
        std::mt19937_64 random(job.seed);
        std::string why;
        // Event 0 is the start and the loop includes count, so 5 events make 6 entries.
        long count = given ? static_cast<long>(given->size()) - 1 : job.events;
        for (long i = 0; i <= count; ++i) {
            ::alarm(kHangSeconds);
            Event e = given ? (*given)[static_cast<size_t>(i)] : i == 0 ? startLines(job.from) : run.next(random);
            std::string text = "# event " + std::to_string(i) + "\n";
            for (auto& l : e) text += l + "\n";
            // Logged before it is played: if the game crashes or hangs, the last entry in the log
            // is the event that did it.
            writeAll(log, text);
            if (!run.play(e, why)) {
                writeAll(log, "#FAIL " + why + "\n");
                code = 1;
                break;
            }
            if (run.ended()) {
                writeAll(log, "#ENDED\n");
                // The codes are read by runChild(): 0 when all events were played, 1 for a broken
                // rule, 3 when the game ended by itself.
                code = 3;
                break;
            }
        }
        ::alarm(0);
        std::string seen;
        for (auto& sc : run.scenesSeen()) seen += (seen.empty() ? "" : ",") + sc;
        writeAll(log, "#TIME " + std::to_string(run.gameTime()) + "\n#SCENES " + seen + "\n");
    }
    ::close(log);
    std::exit(code);
}

// The first line of a sanitizer's or the runtime's report.
std::string reportLine(const std::string& errFile) {
    std::ifstream in(errFile);
    std::string first;
    for (std::string l; std::getline(in, l);) {
        if (l.find("ERROR:") != std::string::npos || l.find("runtime error") != std::string::npos ||
            l.find("terminate called") != std::string::npos)
            return l;
        if (first.empty() && !l.empty()) first = l;
    }
    return first;
}

Outcome runChild(const Job& job, const std::vector<Event>* given, const std::string& dir, const std::string& tag) {
    Files f = filesFor(dir, tag);
    removeRun(f);
    // Text still in the buffer would be copied by the fork and printed a second time when the
    // child exits.
    std::cout.flush();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // stopping the monkey stops its games
        playChild(job, given, f);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Outcome o;
    std::ifstream in(f.log);
    bool failLine = false;
    // The log is read back by its line starts. Lines without a marker are driver lines and belong
    // to the latest event.
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("# event ", 0) == 0) o.events.emplace_back();
        else if (l.rfind("#FAIL ", 0) == 0) o.why = l.substr(6), failLine = true;
        else if (l == "#ENDED") o.kind = Outcome::Ended;
        else if (l.rfind("#TIME ", 0) == 0) o.gameTime = std::atof(l.c_str() + 6);
        else if (l.rfind("#SCENES ", 0) == 0) o.scenes = l.substr(8);
        else if (!o.events.empty()) o.events.back().push_back(l);
    }
    // The exit status has the last word: a run that played every event but exits with another
    // code, as after a sanitizer's report at the end, is a failure.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !failLine) o.kind = Outcome::Done;
    else if (WIFEXITED(status) && WEXITSTATUS(status) == 3 && !failLine) o.kind = Outcome::Ended;
    else {
        o.kind = Outcome::Failed;
        // A logged reason is kept as it is; only without one is the reason worked out from the
        // signal or exit code and the first report line.
        if (!failLine) {
            std::string report = reportLine(f.err);
            if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
                o.why = "hang: one event took more than " + std::to_string(kHangSeconds) + " s";
            else if (WIFSIGNALED(status))
                o.why = std::string("crash (") + strsignal(WTERMSIG(status)) + ")";
            else
                o.why = "exit code " + std::to_string(WEXITSTATUS(status));
            if (!report.empty()) o.why += ": " + report;
        }
    }
    if (o.kind == Outcome::Failed) o.report = f.err;
    // The events are in memory by now, so log and store can go; the stderr file stays only for a
    // failure.
    removeRun(f, o.kind == Outcome::Failed);
    return o;
}

// Events are numbered afresh, so a shrunk script counts without gaps, and readScript() splits it
// at the same places.
std::string scriptText(const std::vector<Event>& events) {
    std::string s;
    for (size_t i = 0; i < events.size(); ++i) {
        s += i == 0 ? "# start\n" : "# event " + std::to_string(i) + "\n";
        for (auto& l : events[i]) s += l + "\n";
    }
    return s;
}

// Drops runs of events while the failure still happens, halving the runs down to single events.
std::vector<Event> shrink(const Job& job, std::vector<Event> events, const std::string& dir) {
    auto began = std::chrono::steady_clock::now();
    int replays = 0;
    auto fails = [&](const std::vector<Event>& e) {
        ++replays;
        return runChild(job, &e, dir, "shrink").kind == Outcome::Failed;
    };
    if (!fails(events)) return {};
    // With 8 events after the start the runs are 4, 2 and 1 long; with a single event there is
    // nothing to try.
    for (size_t chunk = (events.size() - 1) / 2; chunk >= 1; chunk /= 2) {
        for (size_t at = 1; at < events.size();) {
            // The limits are tested between replays, so one under way may overrun the time. What
            // is returned is the shortest run known to fail so far.
            if (replays >= kMaxReplays || std::chrono::steady_clock::now() - began > kMaxShrinkTime) return events;
            std::vector<Event> fewer(events.begin(), events.begin() + static_cast<long>(at));
            fewer.insert(fewer.end(), events.begin() + static_cast<long>(std::min(at + chunk, events.size())),
                         events.end());
            // After a successful cut the position stays, because the following events have moved
            // up into it. Only a run that is needed is stepped over.
            if (fewer.size() < events.size() && fails(fewer)) events = fewer;
            else at += chunk;
        }
    }
    return events;
}

int reportFailure(const Job& job, const Outcome& o, const std::string& dir) {
    long index = static_cast<long>(o.events.size()) - 1;
    std::cout << "monkey: FAILED from " << job.from << ", seed " << job.seed << ", at event " << index << ": "
              << o.why << std::endl
              << "its stderr is in " << o.report << std::endl;
    std::vector<Event> small = shrink(job, o.events, dir);
    bool replays = !small.empty();
    // A failure that does not come back is still written out whole, so its events are not lost.
    if (!replays) small = o.events;
    std::string file = (fs::path(dir) / ("monkey-failure-" + job.from + "-" + std::to_string(job.seed) + ".txt")).string();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // name is printed.
    std::ofstream(file) << scriptText(small);
    std::cout << (replays ? "a minimal script that replays it (" : "the whole run, which did not fail again (")
              << small.size() - 1 << " events), in " << file << ":\n"
              << scriptText(small)
              << "replay: tillomat_monkey --replay " << file << " --seed " << job.seed
              << "   or: tillomat --headless --seed " << job.seed << " --store NEW-FILE --script " << file
              << std::endl;
    return 1;
}

// One start for its share of events: a game that ends early is started again on the next seed.
int runJob(Job job, const std::string& dir) {
    const unsigned long long firstSeed = job.seed;
    long left = job.events;
    int restarts = 0;
    double gameTime = 0;
    std::set<std::string> scenes;
    while (left > 0) {
        Job part = job;
        part.events = left;
        Outcome o = runChild(part, nullptr, dir, "run");
        if (o.kind == Outcome::Failed) return reportFailure(part, o, dir);
        gameTime += o.gameTime;
        std::stringstream ss(o.scenes);
        for (std::string sc; std::getline(ss, sc, ',');) scenes.insert(sc);
        // The start is not charged: 301 entries take 300 off the share. The minimum of 1 keeps a
        // game that ends during its start from looping forever.
        left -= std::max(1L, static_cast<long>(o.events.size()) - 1);
        if (o.kind == Outcome::Ended) {
            ++restarts;
            // The same seed would make the same choices from the same start, so the next game gets
            // another one.
            job.seed += 1000003;
        }
    }
    std::cout << "monkey: from " << job.from << ", seed " << firstSeed << ": " << job.events
              << " events, " << static_cast<long>(gameTime) << " s of game time, " << scenes.size() << " scenes, no failure" << (restarts ? " (the game ended and started again " + std::to_string(restarts) + " times)" : "")
              << std::endl;
    return 0;
}

// Whatever stands before the first event line becomes event 0, so a script without such lines is
// played as one event and judged once, at its end. Other lines beginning with # are skipped.
std::vector<Event> readScript(const std::string& file) {
    std::vector<Event> events(1);
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("# event ", 0) == 0) events.emplace_back();
        else if (!l.empty() && l[0] != '#') events.back().push_back(l);
    }
    return events;
}

}  // namespace

// Exits with 0 when nothing failed, 1 when a run failed and 2 for bad arguments.
int main(int argc, char** argv) {
    std::string from = "all", dir = TILLOMAT_TEST_TMP "/monkey", replay;
    bool shrinkReplay = false;
    long events = 1000;
    unsigned long long seed = 1;
    int jobs = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i past the value, so the loop does not take it for an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        // The number parsers throw on text that is no number or out of range, and both end here in
        // the usage text.
        try {
            if (a == "--from") from = value();
            else if (a == "--events") events = std::stol(value());
            else if (a == "--seed") seed = std::stoull(value());
            else if (a == "--jobs") jobs = std::max(1, std::stoi(value()));
            else if (a == "--dir") dir = value();
            else if (a == "--replay") replay = value();
            else if (a == "--shrink") shrinkReplay = true;
            else {
                std::cerr << kUsage;
                return a == "--help" ? 0 : 2;
            }
        } catch (...) {
            std::cerr << a << " needs a number\n" << kUsage;
            return 2;
        }
    }
    fs::create_directories(dir);
    if (!replay.empty()) {
        std::vector<Event> e = readScript(replay);
        // The events come from the script, so the seed only sets up the game; "replay" also goes
        // into the name of a failure file.
        Job job{"replay", seed, static_cast<long>(e.size()) - 1};
        Outcome o = runChild(job, &e, dir, "replay");
        if (o.kind == Outcome::Failed && shrinkReplay) return reportFailure(job, o, dir);
        if (o.kind == Outcome::Failed) {
            std::cout << "monkey: the script fails at event " << o.events.size() - 1 << ": " << o.why << std::endl;
            return 1;
        }
        std::cout << "monkey: the script plays without a failure" << std::endl;
        return 0;
    }
    std::vector<std::string> starts;
    if (from == "all") {
        starts = {"launch", "coins"};
        for (auto& c : sceneClasses()) starts.push_back(c);
    } else {
        starts = {from};
    }
    std::vector<Job> all;
    for (size_t i = 0; i < starts.size(); ++i) {
        // The remainder goes to the first starts: 1000 events over 3 starts are 334, 333 and 333.
        // With fewer events than starts the last ones get none and are left out.
        long share = events / static_cast<long>(starts.size()) + (static_cast<long>(i) < events % static_cast<long>(starts.size()) ? 1 : 0);
        if (share > 0) all.push_back({starts[i], seed + i, share});
    }
    // Long runs are cut into pieces of this many events, so the work spreads over the jobs.
    const long piece = 5000;
    std::vector<Job> pieces;
    // 12000 events become pieces of 5000, 5000 and 2000, each with its own seed and each beginning
    // again from the start lines.
    for (auto& j : all)
        for (long done = 0, k = 0; done < j.events; done += piece, ++k)
            pieces.push_back({j.from, j.seed + 7919ULL * static_cast<unsigned long long>(k), std::min(piece, j.events - done)});
    int failed = 0, running = 0;
    size_t next = 0;
    while (next < pieces.size() || running > 0) {
        // Fills the free places first; only when all are taken, or no piece is left, does the loop
        // wait for a child to finish.
        if (next < pieces.size() && running < jobs) {
            std::cout.flush();
            pid_t pid = ::fork();
            if (pid == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                // The child must leave here, or it would go on through this loop and fork jobs of
                // its own.
                std::exit(runJob(pieces[next], dir));
            }
            ++next;
            ++running;
            continue;
        }
        int status = 0;
        ::wait(&status);
        --running;
        // A child killed by a signal has no exit code and counts as failed too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    std::cout << "monkey: " << events << " events over " << starts.size() << " starts, "
              << (failed ? std::to_string(failed) + " runs failed" : std::string("no failure")) << std::endl;
    return failed ? 1 : 0;
}
