/*
 * Runs the game as a child process on a script and picks values out of its answers. play() writes
 * the script to a file, starts the binary with its output sent to files, waits for it to end and
 * loads them into a PlayResult; the JSON helpers then search single answers as plain text. The
 * files lie in a folder named by the process id, which keeps test processes running at once apart.
 */
#include "tests/support/Play.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

std::vector<std::string> PlayResult::states() const {
    std::vector<std::string> out;
    for (auto& l : lines)
        if (l.rfind("{\"scene\":", 0) == 0) out.push_back(l);
    return out;
}

std::string freshStorePath(const std::string& name) {
    fs::path dir = fs::path(TILLOMAT_TEST_TMP) / std::to_string(::getpid());
    fs::create_directories(dir);
    fs::path p = dir / (name + ".store");
    std::error_code ec;
    fs::remove(p, ec);
    return p.string();
}

PlayResult play(const std::string& script, const std::string& storePath, unsigned long long seed,
                const std::vector<std::string>& extraArgs) {
    std::string store = storePath.empty() ? freshStorePath("play") : storePath;
    fs::path dir = fs::path(TILLOMAT_TEST_TMP) / std::to_string(::getpid());
    fs::create_directories(dir);
    // A second run writes run2.* and leaves run1.* to be read.
    static int counter = 0;
    std::string base = (dir / ("run" + std::to_string(++counter))).string();
    std::ofstream(base + ".script") << script;
    // Arguments are passed directly to the child, never through a shell.
    std::vector<std::string> args = {TILLOMAT_BIN, "--headless",         "--script", base + ".script", "--store", store,
                                     "--seed",     std::to_string(seed), "--assets", TILLOMAT_ASSETS};
    for (auto& a : extraArgs) args.push_back(a);
    PlayResult r;
    pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen((base + ".out").c_str(), "w", stdout);
        std::freopen((base + ".err").c_str(), "w", stderr);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        // Reached only if execv fails. _Exit skips the exit handlers and stdio buffers that fork
        // copied from the test process.
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A signal gives 128 plus its number, so an abort (6) reads as 134.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream out(base + ".out");
    for (std::string l; std::getline(out, l);) r.lines.push_back(l);
    std::ifstream err(base + ".err");
    std::stringstream ss;
    ss << err.rdbuf();
    r.err = ss.str();
    return r;
}

// Walks from the value's first character to the comma or closing bracket at depth 0. For key a in
// {"a":[1,2],"b":3} the comma inside the array is at depth 1, so [1,2] comes back. Brackets and
// commas within strings do not count, and a string value keeps its quotes.
std::string jsonField(const std::string& json, const std::string& key) {
    std::string k = "\"" + key + "\":";
    auto p = json.find(k);
    if (p == std::string::npos) return "";
    p += k.size();
    size_t e = p;
    int depth = 0;
    bool inStr = false;
    for (; e < json.size(); ++e) {
        char c = json[e];
        if (inStr) {
            if (c == '\\')
                ++e;
            else if (c == '"')
                inStr = false;
            continue;
        }
        if (c == '"')
            inStr = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']') {
            if (depth == 0) break;
            --depth;
        } else if (c == ',' && depth == 0)
            break;
    }
    return json.substr(p, e - p);
}

bool jsonHas(const std::string& json, const std::string& key) {
    return json.find("\"" + key + "\":") != std::string::npos;
}

int jsonInt(const std::string& json, const std::string& key, int def) {
    std::string v = jsonField(json, key);
    if (v.empty()) return def;
    // The cast cuts the fraction, so 2.9 gives 2; text such as true makes stod throw and gives
    // def.
    try {
        return static_cast<int>(std::stod(v));
    } catch (...) {
        return def;
    }
}

bool jsonBool(const std::string& json, const std::string& key) { return jsonField(json, key) == "true"; }

std::string jsonString(const std::string& json, const std::string& key) {
    std::string v = jsonField(json, key);
    if (v.size() >= 2 && v.front() == '"') return v.substr(1, v.size() - 2);
    return v;
}

int countCalls(const std::string& hostJson, const std::string& method) {
    int n = 0;
    // With the closing quote in the needle, play does not count playAll.
    std::string needle = "\"method\":\"" + method + "\"";
    for (size_t at = hostJson.find(needle); at != std::string::npos; at = hostJson.find(needle, at + 1)) ++n;
    return n;
}

std::vector<Point> centres(const std::string& findJson) {
    std::vector<Point> out;
    std::istringstream in(findJson);
    char c;
    while (in >> c) {
        if (c != '[') continue;
        Point p;
        char comma, close;
        // Passes over the outer bracket of [[1,2],[3,4]]. An empty [] fails to read a number,
        // which ends the loop with no points.
        if (in.peek() == '[') continue;
        if (in >> p.x >> comma >> p.y >> close) out.push_back(p);
    }
    return out;
}

}  // namespace testing_support
