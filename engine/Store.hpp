#pragma once
// The persistent key-value store: every write reaches the disk at once and atomically.

#include <map>
#include <string>
#include <variant>

namespace eng {

class KeyValueStore {
public:
    using Value = std::variant<bool, int, float, std::string>;

    // A store kept only in memory.
    KeyValueStore() = default;
    // A store in this file; a file that cannot be read is kept aside and the store starts empty.
    explicit KeyValueStore(std::string path);

    bool getBoolForKey(const std::string& key, bool def = false) const;
    int getIntegerForKey(const std::string& key, int def = 0) const;
    float getFloatForKey(const std::string& key, float def = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& def = "") const;
    void setBoolForKey(const std::string& key, bool v) { set(key, v); }
    void setIntegerForKey(const std::string& key, int v) { set(key, v); }
    void setFloatForKey(const std::string& key, float v) { set(key, v); }
    void setStringForKey(const std::string& key, const std::string& v) { set(key, v); }
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void deleteValueForKey(const std::string& key);
    // Writes already reach the disk; kept for callers that flush.
    void flush() {}

    const std::map<std::string, Value>& values() const { return values_; }
    const std::string& path() const { return path_; }
    // Where a broken file was kept, when one was.
    const std::string& keptAside() const { return keptAside_; }
    int writes() const { return writes_; }
    // One JSON object of every key and value.
    std::string toJson() const;

    static std::string defaultPath();

private:
    std::map<std::string, Value> values_;
    std::string path_;
    std::string keptAside_;
    int writes_ = 0;
    void set(const std::string& key, Value v);
    void save();
    bool parse(const std::string& text);
};

}  // namespace eng
