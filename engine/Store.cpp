/*
 * Keeps typed values in a map in memory and mirrors them to a text file with one escaped line per
 * key. Changes only touch the map and mark it dirty; endFrame or sync then turns the whole map
 * into text and hands it to a writer thread, which replaces the file through a temporary one. The
 * map and the dirty flag belong to the calling thread and have no lock, while the pending text and
 * the save flags are shared under mutex_. Opening takes the lock file first, then clears
 * leftovers, then reads.
 */
#include "engine/Store.hpp"

#include "engine/Json.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "tillomat-store 1";
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// How long a second game waits for the first to let go of the store before it refuses.
constexpr auto kLockWait = std::chrono::seconds(1);
// While saves fail, one more attempt about once a second of frames.
constexpr int kRetryFrames = 60;

// Keys and texts may hold any byte: tab, newline and backslash are escaped.
std::string escape(const std::string& s) {
    // The backslash is escaped too, so the text can be undone: a real tab becomes a backslash and
    // t, while a backslash followed by t becomes two backslashes and t. The carriage return needs
    // it because read strips one from the end of a line.
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Undoes escape. A lone backslash at the end, or one before an unknown letter, fails the whole
// text, so a damaged line is dropped rather than half read; out then holds only the part decoded
// so far.
bool unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return true;
}

// Shortest text that reads back as the same float, whatever the locale.
std::string floatText(float f) {
    // The shortest form of a float takes far fewer than 64 characters, so the conversion cannot
    // run out of room.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

template <typename T>
bool number(std::string_view s, T& out) {
    // The number must fill the whole text: 12x stops at the x and 99999999999 overflows an int, so
    // both fail.
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// One "T<TAB>key<TAB>value" line.
bool entry(std::string_view line, std::string& key, KeyValueStore::Value& value) {
    // Three characters are the least that can pass: a type letter and two tabs, which is an empty
    // string under an empty key. Tabs inside a key are escaped, so the next raw tab always ends
    // it.
    if (line.size() < 3 || line[1] != '\t') return false;
    auto t2 = line.find('\t', 2);
    if (t2 == std::string_view::npos) return false;
    std::string text;
    if (!unescape(line.substr(2, t2 - 2), key) || !unescape(line.substr(t2 + 1), text)) return false;
    switch (line[0]) {
    case 'b':
        if (text != "0" && text != "1") return false;
        value = text == "1";
        return true;
    case 'i': {
        int i = 0;
        if (!number(text, i)) return false;
        value = i;
        return true;
    }
    case 'f': {
        float f = 0;
        if (!number(text, f)) return false;
        value = f;
        return true;
    }
    case 's': value = std::move(text); return true;
    default: return false;
    }
}

// A write may take only part of the data, so the loop goes on with the rest, and a call
// interrupted by a signal is repeated. On failure errno is left for the caller's message.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string lineList(const std::vector<int>& lines) {
    std::string out;
    // Twelve lines give the first ten numbers and "and 2 more".
    for (size_t i = 0; i < lines.size() && i < 10; ++i) out += (i ? ", " : "") + std::to_string(lines[i]);
    if (lines.size() > 10) out += " and " + std::to_string(lines.size() - 10) + " more";
    return out;
}

}  // namespace

KeyValueStore::Contents KeyValueStore::read(std::string_view text) {
    Contents c;
    std::map<std::string, int> lineOf;
    if (text.empty()) c.headerMissing = true;
    size_t pos = 0;
    for (int number = 1; pos < text.size(); ++number) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        // Lets a file whose lines end in carriage return and newline read like any other.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (number == 1) {
            if (line.substr(0, kBom.size()) == kBom) line.remove_prefix(kBom.size());
            if (line == kHeader) continue;
            // No jump here: a first line that is not the header is still tried as an entry, so a
            // file that lost only its header loses no value.
            c.headerMissing = true;
        }
        if (line.empty()) continue;
        std::string key;
        Value v;
        if (!entry(line, key, v)) {
            c.dropped.push_back(number);
            continue;
        }
        // The writer never repeats a key: a repeat is damage; the later line holds.
        auto [it, fresh] = lineOf.emplace(key, number);
        if (!fresh) {
            c.dropped.push_back(it->second);
            it->second = number;
        }
        c.values[std::move(key)] = std::move(v);
    }
    // Repeats add earlier numbers after later ones, so the list is not in order until here.
    std::sort(c.dropped.begin(), c.dropped.end());
    return c;
}

std::string KeyValueStore::write(const std::map<std::string, Value>& values) {
    std::string data = std::string(kHeader) + "\n";
    for (auto& [k, v] : values) {
        // The leading letter keeps the type, so true and the integer 1 stay different values when
        // read back.
        if (auto* b = std::get_if<bool>(&v)) data += std::string("b\t") + escape(k) + "\t" + (*b ? "1" : "0");
        else if (auto* i = std::get_if<int>(&v)) data += "i\t" + escape(k) + "\t" + std::to_string(*i);
        else if (auto* f = std::get_if<float>(&v)) data += "f\t" + escape(k) + "\t" + floatText(*f);
        else data += "s\t" + escape(k) + "\t" + escape(std::get<std::string>(v));
        data += "\n";
    }
    return data;
}

std::string KeyValueStore::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // A variable that is set but empty counts as unset, here and for HOME below.
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "tillomat" / "store.txt").string();
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    try {
        open();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the lock's descriptor has
        // to be closed here.
        if (lockFd_ >= 0) ::close(lockFd_);
        throw;
    }
}

// The order matters: the last save finishes while the writer still runs, the writer is joined
// next, and only then is the lock let go, so another game cannot open the store while this one may
// still write it. The stop flag is set under the mutex so that the writer cannot miss it between
// its test and its sleep.
KeyValueStore::~KeyValueStore() {
    if (!path_.empty()) sync();
    {
        std::lock_guard<std::mutex> lk(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (writer_.joinable()) writer_.join();
    if (lockFd_ >= 0) ::close(lockFd_);
}

void KeyValueStore::open() {
    std::error_code ec;
    file_ = path_;
    // A link stays a link: the file it names is the one rewritten, in its own folder.
    if (fs::is_symlink(file_, ec)) {
        fs::path target = fs::weakly_canonical(file_, ec);
        if (!ec) file_ = target.string();
    }
    struct stat st{};
    bool exists = ::stat(file_.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        throw StoreError("the store " + path_ + " is not a file" + (S_ISDIR(st.st_mode) ? " but a folder" : "") +
                         "; give --store the name of a file");
    fs::path parent = fs::path(file_).parent_path();
    // An error is not reported here; a folder that cannot be made shows up later as a failing
    // save.
    if (!parent.empty()) fs::create_directories(parent, ec);

    // One game at a time: the lock lives beside the store, since the store file itself is replaced on each save.
    std::string lock = file_ + ".lock";
    // Close-on-exec keeps a child program from inheriting the descriptor and with it the lock.
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lockFd_ >= 0) {
        auto until = std::chrono::steady_clock::now() + kLockWait;
        // The lock is polled every 20 ms instead of waited for, so the wait can end after
        // kLockWait. This gives a game that is just closing time to finish its last save.
        while (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) break;  // a folder without locks: go on unlocked
            if (std::chrono::steady_clock::now() >= until)
                throw StoreError("the store " + path_ + " is in use by another game; close that game first");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Temporary files of a save cut short are no one's now that the lock is ours.
    std::string prefix = fs::path(file_).filename().string() + ".tmp-";
    for (auto it = fs::directory_iterator(parent.empty() ? fs::path(".") : parent, ec);
         !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        // The name pattern in save ends in six characters that mkostemp fills in, so only names of
        // exactly that length match. The type is asked of the entry itself, so a link is not
        // removed.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            it->symlink_status(ec).type() == fs::file_type::regular)
            fs::remove(it->path(), ec);
    }
    // The mask can only be read by setting it, so the second call puts it back. A mask of 022
    // leaves 0644 as it is; 077 makes it 0600.
    mode_t mask = ::umask(0);
    ::umask(mask);
    newMode_ = 0644 & ~mask;
    if (!exists) return;

    // Without O_NONBLOCK the open could hang if the name had become a pipe since the check above.
    int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    std::string text;
    bool whole = fd >= 0;
    if (fd >= 0) {
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) whole = false;
            if (n <= 0) break;
            text.append(buf, static_cast<size_t>(n));
            // Tested after each chunk, so memory stays within one buffer of the limit; a file of
            // exactly the limit is still read.
            if (text.size() > MAX_FILE_BYTES) {
                whole = false;
                break;
            }
        }
        ::close(fd);
    }
    if (!whole) {
        // Nothing is taken from a file read in part: the values stay empty and the file itself is
        // moved aside.
        keepAside(text, false, Contents{});
        return;
    }
    Contents c = read(text);
    values_ = std::move(c.values);
    if (!c.clean()) keepAside(text, true, c);
}

void KeyValueStore::keepAside(const std::string& text, bool readWhole, const Contents& c) {
    struct stat st{};
    // The copy asks for the store's own permission bits, so it is no more readable than the store
    // was.
    mode_t mode = ::stat(file_.c_str(), &st) == 0 ? (st.st_mode & 07777) : newMode_;
    // Tries .broken, then .broken.1 up to .broken.99. Both the exclusive create and the link
    // refuse a name already taken, which moves the loop to the next number; other errors end it.
    for (int i = 0; i < 100 && keptAside_.empty(); ++i) {
        std::string name = file_ + ".broken" + (i ? "." + std::to_string(i) : std::string());
        if (readWhole) {
            // A copy of the bytes as read: the store file itself is only ever replaced whole.
            int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                break;
            }
            // The copy must be on disk before the post at the end of this method, since that save
            // replaces the only other copy.
            bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
            ok = ::close(fd) == 0 && ok;
            if (ok) keptAside_ = name;
            else ::unlink(name.c_str());
            break;
        }
        // Too big or unreadable: moved aside as it stands, never overwriting an earlier one.
        if (::link(file_.c_str(), name.c_str()) == 0) {
            ::unlink(file_.c_str());
            keptAside_ = name;
        } else if (errno != EEXIST) {
            break;
        }
    }
    std::string what;
    if (!readWhole) what = "could not be read whole";
    else if (values_.empty()) what = "could not be read";
    else if (!c.dropped.empty())
        what = std::string(c.dropped.size() == 1 ? "line " : "lines ") + lineList(c.dropped) +
               " could not be read and " + (c.dropped.size() == 1 ? "was" : "were") + " dropped";
    else what = "has no header line";
    std::cerr << "tillomat: the saved store " << path_ << " " << what
              << (values_.empty() ? "; starting with an empty store" : "; every other line is kept")
              << (keptAside_.empty() ? std::string("; the old file could not be kept")
                                     : "; the file as it was is kept as " + keptAside_)
              << std::endl;
    // The lines that read are written back at once, so the store on disk is whole again.
    if (readWhole && !keptAside_.empty()) post();
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    // An integer counts as true unless it is zero; floats and strings give the default.
    if (auto* i = std::get_if<int>(&it->second)) return *i != 0;
    return def;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2. The upper bound is strict because
    // 2147483647 has no exact float and would round up to 2147483648.
    if (auto* f = std::get_if<float>(&it->second)) {
        // Written so that NaN fails too: only a float an int can hold is cast.
        if (*f >= -2147483648.0f && *f < 2147483648.0f) return static_cast<int>(*f);
        return def;
    }
    return def;
}

float KeyValueStore::getFloatForKey(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // Integers beyond 16777216 may be rounded here, since a float holds 24 significant bits.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return def;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}

void KeyValueStore::deleteValueForKey(const std::string& key) {
    // Deleting a key that is not there costs no save.
    if (values_.erase(key)) dirty_ = true;
}

void KeyValueStore::set(const std::string& key, Value v) {
    auto it = values_.find(key);
    // Values of different types are never equal, so putting the integer 1 over true counts as a
    // change.
    if (it != values_.end() && it->second == v) return;  // an unchanged value costs no save
    values_[key] = std::move(v);
    dirty_ = true;
}

void KeyValueStore::endFrame() {
    if (dirty_) {
        post();
        return;
    }
    bool failed;
    {
        std::lock_guard<std::mutex> lk(mutex_);
        // A retry waits until the writer is idle, as a save pending or under way may yet succeed.
        // The counter moves only on such frames and post resets it, so the attempt comes on the
        // 60th.
        failed = lastFailed_ && !hasPending_ && !writing_;
    }
    if (failed && ++framesSinceFailure_ >= kRetryFrames) post();
}

bool KeyValueStore::sync() {
    if (dirty_) post();
    std::unique_lock<std::mutex> lk(mutex_);
    done_.wait(lk, [&] { return !hasPending_ && !writing_; });
    // A failed last save gets one more attempt before the result is reported. A store without a
    // path never fails, as post hands it no work.
    if (lastFailed_ && !path_.empty()) {
        // post locks the same mutex, which is not recursive, so holding it here would deadlock.
        lk.unlock();
        post();
        lk.lock();
        done_.wait(lk, [&] { return !hasPending_ && !writing_; });
    }
    return !lastFailed_;
}

int KeyValueStore::saves() const {
    std::lock_guard<std::mutex> lk(mutex_);
    return saves_;
}

void KeyValueStore::setStepHook(StepHook hook) {
    std::lock_guard<std::mutex> lk(mutex_);
    hook_ = std::move(hook);
}

void KeyValueStore::post() {
    // Cleared before the outcome is known: a failed save is remembered by lastFailed_, not by the
    // dirty flag.
    dirty_ = false;
    framesSinceFailure_ = 0;
    if (path_.empty()) return;
    // The text is made on the calling thread, so the writer never reads the map.
    std::string text = write(values_);
    {
        std::lock_guard<std::mutex> lk(mutex_);
        // A save not yet started is replaced: only the newest values need to reach the disk.
        pendingText_ = std::move(text);
        hasPending_ = true;
        // The writer starts with the first save; a store that never changes has no thread.
        if (!writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
    }
    wake_.notify_one();
}

void KeyValueStore::writerLoop() {
    std::unique_lock<std::mutex> lk(mutex_);
    for (;;) {
        wake_.wait(lk, [&] { return hasPending_ || stop_; });
        // Stop is obeyed only when nothing is pending, so text already handed over is still
        // written.
        if (!hasPending_) return;
        std::string text = std::move(pendingText_);
        hasPending_ = false;
        // Set before the mutex is released, so sync never sees an idle writer between taking the
        // text and saving it. A post during the save sets hasPending_ again, and the loop picks it
        // up next.
        writing_ = true;
        lk.unlock();
        std::string error;
        bool ok = save(text, error);
        lk.lock();
        writing_ = false;
        ++saves_;
        lastFailed_ = !ok;
        // Only the first failure in a row is reported; a success re-arms the message.
        if (!ok && !reported_)
            std::cerr << "tillomat: cannot save the store to " << path_ << ": " << error
                      << "; the game keeps trying" << std::endl;
        reported_ = !ok;
        done_.notify_all();
    }
}

bool KeyValueStore::save(const std::string& text, std::string& error) {
    StepHook hook;
    {
        std::lock_guard<std::mutex> lk(mutex_);
        // Copied so that the hook runs without the mutex and may itself call methods that take it.
        // A hook set during a save applies from the next one.
        hook = hook_;
    }
    auto step = [&](SaveStep s) {
        if (!hook || hook(s)) return true;
        // Gives the message in fail an error to name, since no system call failed.
        errno = EIO;
        return false;
    };
    auto fail = [&](const char* what) {
        error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    fs::path target(file_);
    struct stat st{};
    // mkostemp creates the file readable by its owner only, so the old store's permissions are
    // carried over to the new one.
    mode_t mode = ::stat(file_.c_str(), &st) == 0 ? (st.st_mode & 07777) : newMode_;

    // A unique temporary file beside the store, created new (never through a link), made durable, then renamed
    // over the old one: whatever stops the game, the store is the old file or the new one.
    std::string tmp = file_ + ".tmp-XXXXXX";
    if (!step(SaveStep::CreateTemp)) return fail("cannot create a temporary file");
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot create a temporary file");
    ::fchmod(fd, mode);
    auto abandon = [&](const char* what, bool open) {
        // Closing and unlinking may change errno, so the cause is saved first and restored for the
        // message.
        int e = errno;
        if (open) ::close(fd);
        ::unlink(tmp.c_str());
        errno = e;
        return fail(what);
    };
    // Written in two parts so that the hook can stop a save with the file half written.
    size_t half = text.size() / 2;
    if (!step(SaveStep::WriteFirstHalf) || !writeAll(fd, std::string_view(text).substr(0, half)))
        return abandon("cannot write", true);
    if (!step(SaveStep::WriteSecondHalf) || !writeAll(fd, std::string_view(text).substr(half)))
        return abandon("cannot write", true);
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // store's name on an incomplete file.
    if (!step(SaveStep::SyncFile) || ::fsync(fd) != 0) return abandon("cannot write", true);
    if (!step(SaveStep::CloseFile)) return abandon("cannot write", true);
    // The descriptor is not closed a second time after a failed close, because its number may
    // already belong to another file.
    if (::close(fd) != 0) return abandon("cannot write", false);
    if (!step(SaveStep::Rename) || ::rename(tmp.c_str(), file_.c_str()) != 0)
        return abandon("cannot replace the old file", false);
    // The rename itself is durable only once the folder is.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    // The new file is already in place, so there is no temporary file to remove; the failure only
    // makes the store be saved again.
    if (!step(SaveStep::SyncFolder)) return fail("cannot sync the folder");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::string KeyValueStore::toJson() const {
    std::string out = "{";
    bool first = true;
    for (auto& [k, v] : values_) {
        if (!first) out += ",";
        first = false;
        out += jsonQuote(k) + ":";
        if (auto* b = std::get_if<bool>(&v)) out += *b ? "true" : "false";
        else if (auto* i = std::get_if<int>(&v)) out += std::to_string(*i);
        else if (auto* f = std::get_if<float>(&v)) out += std::isfinite(*f) ? floatText(*f) : "null";
        else out += jsonQuote(std::get<std::string>(v));
    }
    return out + "}";
}

}  // namespace eng
