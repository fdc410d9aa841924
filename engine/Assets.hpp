#pragma once
// Asset search paths, file lookup and picture sizes (from the PNG, else the size table, else a default).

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
    static std::optional<Size> pngSize(const std::string& path);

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
