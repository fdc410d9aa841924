#pragma once
// The host activity's stand-in on the desktop: logs the calls, speaks text aloud, shows no adverts.

#include <sys/types.h>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/Host.hpp"

namespace desktop {

class DesktopHost : public eng::HostBridge {
public:
    // speechProgram: the program that speaks its last argument; empty finds "espeak-ng" on the PATH.
    DesktopHost(bool verbose, std::ostream& log, std::string speechProgram = "");
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                        const std::optional<std::string>& arg) override;

    // The class path this host answers on.
    static std::string classPath();
    // The log line of a call.
    static std::string describe(const std::string& method, const std::string& signature,
                                const std::optional<std::string>& arg);
    // The argument list the speech program gets for a text; empty when there is nothing to say.
    static std::vector<std::string> speechArguments(const std::string& program, const std::string& text);
    static std::string findOnPath(const std::string& program);

    // Collects finished speech without waiting.
    void reap();
    void stopSpeech();
    // The running speech's process, or 0.
    pid_t speechProcess() const { return speech_; }
    const std::string& speechProgram() const { return program_; }

private:
    bool verbose_;
    std::ostream& log_;
    std::string program_;
    pid_t speech_ = 0;
    void speak(const std::string& text);
};

}  // namespace desktop
