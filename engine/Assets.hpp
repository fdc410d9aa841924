#pragma once
// Asset search paths, file lookup and picture sizes (from the PNG, else the size table, else a default).

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Types.hpp"

namespace eng {

class Assets {
public:
    explicit Assets(std::string root = "");
    const std::string& root() const { return root_; }
    void setRoot(const std::string& root);

    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);

    // The full path of a file named by the game, or empty when no search path has it. The folder is read once,
    // when the root is set: files added to it later are not seen.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    // The picture's size: its PNG's when the file exists, else the size table's, else the default; kept per name.
    Size pictureSize(const std::string& name) const;
    std::optional<Size> listedSize(const std::string& name) const;
    static constexpr Size DEFAULT_PICTURE_SIZE{64, 64};
    // Reads "name<TAB>width<TAB>height" lines; later lines win.
    void loadSizeTable(const std::string& path);
    // The size a PNG's header claims; none when the file is no PNG or claims more than a picture may be.
    static std::optional<Size> pngSize(const std::string& path);
    static std::optional<Size> pngSize(const unsigned char* data, size_t size);
    // A file that claims to be a picture beyond that size; one line on stderr says so. Decoders never see it.
    static bool refusedPicture(const std::string& path);
    static constexpr uint32_t MAX_PICTURE_SIDE = 8192;
    static constexpr uint64_t MAX_PICTURE_PIXELS = 16u << 20;

private:
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, Size> sizes_;
    std::unordered_set<std::string> files_;  // every file under the root, as a path relative to it
    mutable std::unordered_map<std::string, std::string> cache_;
    mutable std::unordered_map<std::string, Size> pictureSizes_;
    void indexFiles();
    void forgetLookups();
};

}  // namespace eng
