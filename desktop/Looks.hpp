#pragma once
// The looks table: what a missing picture's placeholder shows so that a person can tell what it is.

#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Types.hpp"

namespace desktop {

// How a placeholder tile is filled: solid hides what lies under it, through is translucent, outline only
// draws the tile's edge.
enum class SeeThrough { Solid, Through, Outline };
enum class TileShape { Box, Round };

// Text at a point of the picture's own space (design points from its bottom-left corner); with a size it
// is drawn on a key cap of that size.
struct LookMark {
    eng::Vec2 at;
    eng::Size key;
    std::string text;
};

struct Look {
    bool hasCaption = false;
    std::string caption;  // empty with hasCaption: the tile shows no words
    std::string glyph;    // a colour emoji over the caption, drawn when such a font is installed
    TileShape shape = TileShape::Box;
    SeeThrough see = SeeThrough::Solid;
    bool hasFill = false;
    eng::Color3B fill;
    std::vector<LookMark> marks;
};

class Looks {
public:
    // One complaint about a line of the table.
    struct Problem {
        int line;
        std::string what;
    };

    // Reads "picture<TAB>kind<TAB>values..." lines (see assets/README.md); bad lines are skipped and reported.
    void read(std::istream& in, std::vector<Problem>& problems);
    // Gives every shop's goods (the receipt's and the till's pictures) the receipt's item name as caption,
    // unless the table already captions them.
    void addGoodsNames();
    // The look of a picture, or null.
    const Look* find(const std::string& picture) const;
    const std::unordered_map<std::string, Look>& all() const { return looks_; }

    // The table of an asset folder ("looks.tsv" in it) with the goods' names, read once per folder; problems
    // are reported on stderr the first time.
    static const Looks& ofFolder(const std::string& folder);

private:
    std::unordered_map<std::string, Look> looks_;
};

}  // namespace desktop
