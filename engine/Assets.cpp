#include "engine/Assets.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

Assets::Assets(std::string root) { setRoot(root); }

void Assets::setRoot(const std::string& root) {
    root_ = root;
    cache_.clear();
    sizes_.clear();
    if (!root_.empty()) loadSizeTable((fs::path(root_) / "pictures.tsv").string());
}

std::string Assets::fullPathForFilename(const std::string& name) const {
    if (name.empty() || root_.empty()) return "";
    // Names come from the game's own tables; never let one climb out of the asset folder.
    if (name.find("..") != std::string::npos || name.front() == '/') return "";
    auto hit = cache_.find(name);
    if (hit != cache_.end()) return hit->second;
    std::error_code ec;
    std::string found;
    fs::path direct = fs::path(root_) / name;
    if (fs::is_regular_file(direct, ec)) {
        found = direct.string();
    } else {
        for (const auto& p : searchPaths_) {
            fs::path candidate = fs::path(root_) / p / name;
            if (fs::is_regular_file(candidate, ec)) {
                found = candidate.string();
                break;
            }
        }
    }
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
    auto be = [&](int o) { return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) | h[o + 3]; };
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
    std::string path = fullPathForFilename(name);
    if (!path.empty())
        if (auto s = pngSize(path)) return *s;
    if (auto s = listedSize(name)) return *s;
    return DEFAULT_PICTURE_SIZE;
}

void Assets::loadSizeTable(const std::string& path) {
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
