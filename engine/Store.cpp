#include "engine/Store.hpp"

#include "engine/Json.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader = "tillomat-store 1";

// Keys and texts may hold any byte: tab, newline and backslash are escaped.
std::string escape(const std::string& s) {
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

bool unescape(const std::string& s, std::string& out) {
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

std::string floatText(float f) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
    return buf;
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string KeyValueStore::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : ".") / ".local" / "share";
    }
    return (base / "tillomat" / "store.txt").string();
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad() || !parse(ss.str())) {
        values_.clear();
        // Keep the bad file for a look later; the game goes on with an empty store.
        std::string aside = path_ + ".broken";
        for (int i = 1; fs::exists(aside, ec); ++i) aside = path_ + ".broken." + std::to_string(i);
        fs::rename(path_, aside, ec);
        keptAside_ = ec ? std::string() : aside;
        std::cerr << "tillomat: the saved store " << path_ << " could not be read; starting with an empty store"
                  << (keptAside_.empty() ? std::string() : "; the old file is kept as " + keptAside_) << std::endl;
    }
}

bool KeyValueStore::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        auto t1 = line.find('\t');
        auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        if (t1 != 1 || t2 == std::string::npos) return false;
        std::string key, value;
        if (!unescape(line.substr(t1 + 1, t2 - t1 - 1), key) || !unescape(line.substr(t2 + 1), value)) return false;
        char type = line[0];
        try {
            size_t used = 0;
            switch (type) {
            case 'b':
                if (value != "0" && value != "1") return false;
                values_[key] = value == "1";
                break;
            case 'i': {
                long long v = std::stoll(value, &used);
                if (used != value.size() || v < INT32_MIN || v > INT32_MAX) return false;
                values_[key] = static_cast<int>(v);
                break;
            }
            case 'f': {
                float v = std::stof(value, &used);
                if (used != value.size()) return false;
                values_[key] = v;
                break;
            }
            case 's': values_[key] = value; break;
            default: return false;
            }
        } catch (...) {
            return false;
        }
    }
    return true;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    if (auto* i = std::get_if<int>(&it->second)) return *i != 0;
    return def;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    if (auto* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    return def;
}

float KeyValueStore::getFloatForKey(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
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
    if (values_.erase(key)) save();
}

void KeyValueStore::set(const std::string& key, Value v) {
    values_[key] = std::move(v);
    ++writes_;
    save();
}

void KeyValueStore::save() {
    if (path_.empty()) return;
    std::string data = std::string(kHeader) + "\n";
    for (auto& [k, v] : values_) {
        std::string line;
        if (auto* b = std::get_if<bool>(&v)) line = std::string("b\t") + escape(k) + "\t" + (*b ? "1" : "0");
        else if (auto* i = std::get_if<int>(&v)) line = "i\t" + escape(k) + "\t" + std::to_string(*i);
        else if (auto* f = std::get_if<float>(&v)) line = "f\t" + escape(k) + "\t" + floatText(*f);
        else line = "s\t" + escape(k) + "\t" + escape(std::get<std::string>(v));
        data += line + "\n";
    }
    fs::path target(path_);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Write a temporary file, make it durable, then rename it over the old one: a crash leaves old or new.
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::cerr << "tillomat: cannot save the store to " << path_ << ": " << std::strerror(errno) << std::endl;
        return;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        std::cerr << "tillomat: cannot save the store to " << path_ << ": " << std::strerror(errno) << std::endl;
        ::unlink(tmp.c_str());
        return;
    }
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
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
