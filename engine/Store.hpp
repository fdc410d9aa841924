#pragma once
// The persistent key-value store: changes are gathered over a frame and written atomically off the frame.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace eng {

// A store that cannot be opened: its path names something other than a file, or another game holds it.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyValueStore {
public:
    using Value = std::variant<bool, int, float, std::string>;

    // What a store file holds: every line that reads, and the numbers (from 1) of the lines that do not.
    struct Contents {
        std::map<std::string, Value> values;
        std::vector<int> dropped;
        bool headerMissing = false;
        bool clean() const { return dropped.empty() && !headerMissing; }
    };
    // Reads the text of a store file; never throws, whatever the bytes.
    static Contents read(std::string_view text);
    // The text of a store file holding these values.
    static std::string write(const std::map<std::string, Value>& values);
    // A bigger file is not read (it is kept aside): no store of this game comes near it.
    static constexpr size_t MAX_FILE_BYTES = 4u << 20;

    // The steps of one save, in order.
    enum class SaveStep { CreateTemp, WriteFirstHalf, WriteSecondHalf, SyncFile, CloseFile, Rename, SyncFolder };
    static constexpr int SAVE_STEPS = 7;
    // Runs before each step of a save, on the writer thread; false makes the step fail as a full disk would.
    using StepHook = std::function<bool(SaveStep)>;

    // A store kept only in memory.
    KeyValueStore() = default;
    // A store in this file, held by this game until it is destroyed. Lines that cannot be read are dropped and
    // the file as it was is kept aside. Throws StoreError when the path is not a regular file or another game
    // holds it.
    explicit KeyValueStore(std::string path);
    // Waits until every change is on disk.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool getBoolForKey(const std::string& key, bool def = false) const;
    // A float that no int can hold (NaN, beyond the int range) reads as the default.
    int getIntegerForKey(const std::string& key, int def = 0) const;
    float getFloatForKey(const std::string& key, float def = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& def = "") const;
    void setBoolForKey(const std::string& key, bool v) { set(key, v); }
    void setIntegerForKey(const std::string& key, int v) { set(key, v); }
    void setFloatForKey(const std::string& key, float v) { set(key, v); }
    void setStringForKey(const std::string& key, const std::string& v) { set(key, v); }
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    void deleteValueForKey(const std::string& key);

    // Kept for callers that flush after a set: the frame's end saves every change of the frame as one.
    void flush() {}
    // The end of a frame: the frame's changes go to the writer as one save.
    void endFrame();
    // Waits until every change is on disk (the app leaving, the game ending); false when the last save failed.
    bool sync();

    const std::map<std::string, Value>& values() const { return values_; }
    const std::string& path() const { return path_; }
    // Where the file as it was read was kept, when some of it could not be read.
    const std::string& keptAside() const { return keptAside_; }
    // Saves the writer has finished, failed ones included.
    int saves() const;
    void setStepHook(StepHook hook);
    // One JSON object of every key and value.
    std::string toJson() const;

    static std::string defaultPath();

private:
    std::map<std::string, Value> values_;
    std::string path_;  // as given, for messages
    std::string file_;  // the file written, a link resolved
    std::string keptAside_;
    int lockFd_ = -1;
    bool dirty_ = false;
    int framesSinceFailure_ = 0;
    unsigned newMode_ = 0644;  // a new store's mode, the umask applied

    // Shared with the writer thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::string pendingText_;
    bool hasPending_ = false, writing_ = false, stop_ = false, lastFailed_ = false, reported_ = false;
    int saves_ = 0;
    StepHook hook_;
    std::thread writer_;

    void set(const std::string& key, Value v);
    void open();
    void keepAside(const std::string& text, bool readWhole, const Contents& c);
    void post();
    void writerLoop();
    bool save(const std::string& text, std::string& error);
};

}  // namespace eng
