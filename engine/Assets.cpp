/*
 * Resolves asset names to full paths and picture sizes. Setting the root walks its folder into a
 * set and reads the size table; lookups then test names against that set, and a picture's size
 * takes only the first bytes of its PNG. Results are cached per name inside const methods, so a
 * change to the root, the search paths or the table has to clear what depends on it.
 */
#include "engine/Assets.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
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

// A size depends on which file its name resolves to, so both caches go together.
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
        // An error from this check does not end the walk, because increment() resets ec before the
        // loop tests it. An error from increment() does, and the files found so far stay listed.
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
    // Keys are normalised to match the index: "./ui/a.png" becomes "ui/a.png". The name is tried
    // as given, then under each search path in order: with "hd" and "sd", a.png is sought as
    // a.png, hd/a.png and sd/a.png, and the first hit wins.
    auto listed = [&](const fs::path& relative) {
        std::string key = relative.lexically_normal().generic_string();
        if (!files_.count(key)) return false;
        found = (fs::path(root_) / key).string();
        return true;
    };
    if (!listed(fs::path(name)))
        for (const auto& p : searchPaths_)
            if (listed(fs::path(p) / name)) break;
    // An empty result is stored too, so a missing file is searched for once.
    cache_[name] = found;
    return found;
}

namespace {

// 8 bytes of signature, 4 of chunk length, 4 of chunk type, then 4 each for width and height.
constexpr size_t kPngHeader = 24;

// The width and height of a PNG's header, whatever they claim; false when the bytes are no PNG header.
bool pngHeader(const unsigned char* h, size_t n, uint32_t& w, uint32_t& hh) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < kPngHeader) return false;
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return false;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
    // Big-endian: 00 00 01 00 gives 256. Widening to unsigned before the shift keeps a top byte of
    // 0x80 or more from overflowing int.
    auto be = [&](int o) {
        return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) | h[o + 3];
    };
    w = be(16);
    hh = be(20);
    return true;
}

// Both limits apply: 8192 x 2048 is exactly 16777216 pixels and passes, while 4096 x 4097 fits on
// each side but fails on the total.
bool saneSize(uint32_t w, uint32_t h) {
    return w > 0 && h > 0 && w <= Assets::MAX_PICTURE_SIDE && h <= Assets::MAX_PICTURE_SIDE &&
           uint64_t(w) * h <= Assets::MAX_PICTURE_PIXELS;
}

bool readHeader(const std::string& path, unsigned char (&h)[kPngHeader]) {
    std::ifstream in(path, std::ios::binary);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(h), kPngHeader));
}

}  // namespace

std::optional<Size> Assets::pngSize(const unsigned char* data, size_t size) {
    uint32_t w = 0, h = 0;
    if (!pngHeader(data, size, w, h) || !saneSize(w, h)) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(h));
}

std::optional<Size> Assets::pngSize(const std::string& path) {
    unsigned char h[kPngHeader];
    if (!readHeader(path, h)) return std::nullopt;
    return pngSize(h, sizeof h);
}

// A missing file or another format gives false as well, so false does not mean that the picture
// can be decoded.
bool Assets::refusedPicture(const std::string& path) {
    unsigned char h[kPngHeader];
    uint32_t w = 0, hh = 0;
    if (!readHeader(path, h) || !pngHeader(h, sizeof h, w, hh) || saneSize(w, hh)) return false;
    // Decoding it would take gigabytes: the picture is drawn as its placeholder instead.
    std::cerr << "tillomat: the picture " << path << " claims " << w << " x " << hh
              << " pixels, more than a picture may have (" << MAX_PICTURE_SIDE << " a side, "
              << MAX_PICTURE_PIXELS << " in all); it is not loaded" << std::endl;
    return true;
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
    // A PNG whose size is refused yields no value here, so the table or the default stands in for
    // it.
    std::optional<Size> read = path.empty() ? std::nullopt : pngSize(path);
    if (read)
        size = *read;
    else if (auto listed = listedSize(name))
        size = *listed;
    pictureSizes_.emplace(name, size);
    return size;
}

// Adds to sizes_ without clearing it, so several tables can be stacked; a missing file adds
// nothing. Cached sizes are dropped because they may rest on the older entries.
void Assets::loadSizeTable(const std::string& path) {
    pictureSizes_.clear();
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string name, w, h;
        if (!std::getline(ls, name, '\t') || !std::getline(ls, w, '\t') || !std::getline(ls, h, '\t')) continue;
        // stof() throws on text that does not start with a number, which skips just that line. It
        // stops at the first character that does not fit, so "32\r" still gives 32.
        try {
            float fw = std::stof(w), fh = std::stof(h);
            if (fw >= 0 && fh >= 0) sizes_[name] = Size(fw, fh);
        } catch (...) {
        }
    }
}

}  // namespace eng
