#pragma once
// The bridge to the host activity: static void methods found by class path, name and signature.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// The string preference under which the host activity stores its package path (slash-separated).
inline constexpr const char* HOST_PACKAGE_KEY = "HostPackagePath";
// The package path of the host stand-ins.
inline constexpr const char* HOST_PACKAGE = "com/Pellomi/Zendrabix";

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // False when the class or the method is missing; the caller then skips the call.
    virtual bool hasStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature) = 0;
    virtual void callStaticVoid(const std::string& classPath, const std::string& method,
                                const std::string& signature, const std::optional<std::string>& arg) = 0;
};

// Looks a method up and calls it; a failed lookup is skipped without effect. Returns whether it was called.
bool callHost(const std::string& classPath, const std::string& method, const std::string& signature,
              const std::optional<std::string>& arg = std::nullopt);

// A host that has the given classes with every method, records every call and can lose methods.
class RecordingHost : public HostBridge {
public:
    struct Call {
        std::string classPath, method, signature;
        std::optional<std::string> arg;
    };
    explicit RecordingHost(std::set<std::string> classes = {}) : classes_(std::move(classes)) {}
    void addClass(const std::string& c) { classes_.insert(c); }
    // From now on the method is missing on that class ("*" for every class).
    void removeMethod(const std::string& classPath, const std::string& method) {
        missing_.insert({classPath, method});
    }
    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                        const std::optional<std::string>& arg) override;
    std::vector<Call> calls;
    std::vector<Call> take();

private:
    std::set<std::string> classes_;
    std::set<std::pair<std::string, std::string>> missing_;
    size_t taken_ = 0;
};

}  // namespace eng
