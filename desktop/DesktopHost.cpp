/*
 * Answers the engine's host calls on the desktop: known method names on one class path are
 * accepted and, if asked, logged, and two of them start or stop a speech process. At most one
 * child process is tracked, in speech_. It is started with fork and exec, then collected by
 * stopSpeech, which ends it and waits, or by reap, which only polls. Every callStaticVoid polls
 * first, so a finished child is collected at the next call at the latest.
 */
#include "desktop/DesktopHost.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>

namespace desktop {

namespace {
const std::set<std::string> kMethods = {"showInterstitial", "ShowRewardedVideo", "showMore",        "sendLevelEvents",
                                        "storeScreenName",  "PlayTextToSpeech",  "StopTextToSpeech"};

// Escapes quotes, backslashes and newlines so that an argument stays on one log line: a"b is
// written as "a\"b".
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}
}  // namespace

// When no program is found program_ stays empty, and speak then does nothing.
DesktopHost::DesktopHost(bool verbose, std::ostream& log, std::string speechProgram)
    : verbose_(verbose),
      log_(log),
      program_(speechProgram.empty() ? findOnPath("espeak-ng") : std::move(speechProgram)) {}

DesktopHost::~DesktopHost() { stopSpeech(); }

std::string DesktopHost::classPath() { return std::string(eng::HOST_PACKAGE) + "/AppActivity"; }

// The signature plays no part in the answer; only the class path and the name decide.
bool DesktopHost::hasStaticMethod(const std::string& cls, const std::string& method, const std::string&) {
    return cls == classPath() && kMethods.count(method) != 0;
}

std::string DesktopHost::describe(const std::string& method, const std::string& signature,
                                  const std::optional<std::string>& arg) {
    std::string line = "host: " + method + " " + signature;
    if (arg) line += " " + quoted(*arg);
    return line;
}

void DesktopHost::callStaticVoid(const std::string& cls, const std::string& method, const std::string& signature,
                                 const std::optional<std::string>& arg) {
    reap();
    if (!hasStaticMethod(cls, method, signature)) return;
    if (verbose_) log_ << describe(method, signature, arg) << std::endl;
    if (method == "PlayTextToSpeech") {
        // The old speech ends before a new one starts, as speech_ can hold only one process. This
        // happens even when there is no text to speak.
        stopSpeech();
        if (arg) speak(*arg);
    } else if (method == "StopTextToSpeech") {
        stopSpeech();
    }
    // Adverts, the more-games page and analytics have nothing to show on the desktop.
}

std::vector<std::string> DesktopHost::speechArguments(const std::string& program, const std::string& text) {
    if (program.empty() || text.find_first_not_of(" \t\r\n") == std::string::npos) return {};
    // "--" ends the options, so a text starting with "-" is spoken rather than read as a switch.
    return {program, "--", text};
}

std::string DesktopHost::findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return "";
    std::string all = path;
    size_t start = 0;
    // An empty entry, such as the one in "/a::/b", is skipped, so the current directory is not
    // searched for it.
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string dir = all.substr(start, end - start);
        if (!dir.empty()) {
            std::string full = (std::filesystem::path(dir) / program).string();
            if (access(full.c_str(), X_OK) == 0) return full;
        }
        start = end + 1;
    }
    return "";
}

void DesktopHost::speak(const std::string& text) {
    auto args = speechArguments(program_, text);
    if (args.empty()) return;
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until execv; the
    // null marks the end of the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // The child: no shell, the text is one argument; its chatter stays out of the game's output.
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and buffered output that the
        // child copied from the game.
        _exit(127);
    }
    if (pid > 0) speech_ = pid;
}

void DesktopHost::stopSpeech() {
    if (speech_ > 0) {
        kill(speech_, SIGTERM);
        // A signal can interrupt the wait, so it is repeated until the child is collected.
        while (waitpid(speech_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    speech_ = 0;
    reap();
}

void DesktopHost::reap() {
    if (speech_ > 0) {
        pid_t r = waitpid(speech_, nullptr, WNOHANG);
        // A result of 0 means still speaking. ECHILD means there is no such child left to collect,
        // so its number is forgotten before stopSpeech could signal it.
        if (r == speech_ || (r < 0 && errno == ECHILD)) speech_ = 0;
    }
}

}  // namespace desktop
