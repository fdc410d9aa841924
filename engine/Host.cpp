/*
 * Forwards static calls to the installed host bridge after a lookup, and supplies a recording
 * bridge that logs calls instead of making them.
 */
#include "engine/Host.hpp"

#include "engine/Engine.hpp"

namespace eng {

bool callHost(const std::string& classPath, const std::string& method, const std::string& signature,
              const std::optional<std::string>& arg) {
    Engine* e = engine();
    // No engine or no host counts as a failed lookup, so callers need no check of their own.
    if (!e || !e->host) return false;
    if (!e->host->hasStaticMethod(classPath, method, signature)) return false;
    e->host->callStaticVoid(classPath, method, signature, arg);
    return true;
}

bool RecordingHost::hasStaticMethod(const std::string& classPath, const std::string& method, const std::string&) {
    if (!classes_.count(classPath)) return false;
    return !missing_.count({classPath, method}) && !missing_.count({"*", method});
}

void RecordingHost::callStaticVoid(const std::string& classPath, const std::string& method,
                                   const std::string& signature, const std::optional<std::string>& arg) {
    calls.push_back({classPath, method, signature, arg});
}

std::vector<RecordingHost::Call> RecordingHost::take() {
    // taken_ is an index into calls, which keeps its full history: after three calls take()
    // returns three, and after two more it returns just those two.
    std::vector<Call> out(calls.begin() + static_cast<long>(taken_), calls.end());
    taken_ = calls.size();
    return out;
}

}  // namespace eng
