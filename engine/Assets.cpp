#include "engine/Assets.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

Assets::Assets(std::string root) { setRoot(root); }

void Assets::setRoot(const std::string& root) {
    root_ = root;
    sizes_.clear();
    forgetLookups();
    indexFiles();
    if (!root_.empty()) loadSizeTable((fs::path(root_) / "pictures.tsv").string());
}

void Assets::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    forgetLookups();
}

void Assets::addSearchPath(const std::string& path) {
    searchPaths_.push_back(path);
    forgetLookups();
}

void Assets::forgetLookups() {
    cache_.clear();
    pictureSizes_.clear();
}

void Assets::indexFiles() {
    // One walk of the folder at start, so a lookup never asks the disk (each miss used to cost a stat per path).
    files_.clear();
    if (root_.empty()) return;
    std::error_code ec;
    constexpr int kMaxDepth = 16;  // folder links cannot make the walk endless
    fs::recursive_directory_iterator it(
        root_, fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it.depth() >= kMaxDepth) it.disable_recursion_pending();
        if (it->is_regular_file(ec)) files_.insert(it->path().lexically_relative(root_).generic_string());
    }
}

std::string Assets::fullPathForFilename(const std::string& name) const {
    if (name.empty() || root_.empty()) return "";
    // Names come from the game's own tables; never let one climb out of the asset folder.
    if (name.find("..") != std::string::npos || name.front() == '/') return "";
    auto hit = cache_.find(name);
    if (hit != cache_.end()) return hit->second;
    std::string found;
    auto listed = [&](const fs::path& relative) {
        std::string key = relative.lexically_normal().generic_string();
        if (!files_.count(key)) return false;
        found = (fs::path(root_) / key).string();
        return true;
    };
    if (!listed(fs::path(name)))
        for (const auto& p : searchPaths_)
            if (listed(fs::path(p) / name)) break;
    cache_[name] = found;
    return found;
}

std::optional<Size> Assets::pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return std::nullopt;
    auto be = [&](int o) {
        return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) | h[o + 3];
    };
    uint32_t w = be(16), hh = be(20);
    if (w == 0 || hh == 0 || w > 100000 || hh > 100000) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(hh));
}

std::optional<Size> Assets::listedSize(const std::string& name) const {
    auto it = sizes_.find(name);
    if (it != sizes_.end()) return it->second;
    // The table lists bare names; the game sometimes names a picture with its folder.
    auto slash = name.find_last_of('/');
    if (slash != std::string::npos) {
        it = sizes_.find(name.substr(slash + 1));
        if (it != sizes_.end()) return it->second;
    }
    return std::nullopt;
}

Size Assets::pictureSize(const std::string& name) const {
    auto hit = pictureSizes_.find(name);
    if (hit != pictureSizes_.end()) return hit->second;
    Size size = DEFAULT_PICTURE_SIZE;
    std::string path = fullPathForFilename(name);
    std::optional<Size> read = path.empty() ? std::nullopt : pngSize(path);
    if (read)
        size = *read;
    else if (auto listed = listedSize(name))
        size = *listed;
    pictureSizes_.emplace(name, size);
    return size;
}

void Assets::loadSizeTable(const std::string& path) {
    pictureSizes_.clear();
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string name, w, h;
        if (!std::getline(ls, name, '\t') || !std::getline(ls, w, '\t') || !std::getline(ls, h, '\t')) continue;
        try {
            float fw = std::stof(w), fh = std::stof(h);
            if (fw >= 0 && fh >= 0) sizes_[name] = Size(fw, fh);
        } catch (...) {
        }
    }
}

}  // namespace eng
