/*
 * Builds the looks of pictures from tab-separated text and from the shop catalogue. ofFolder ties
 * it together: on the first request for a folder it parses the table with read, prints the
 * problems and then has addGoodsNames caption the goods, while later requests get the same object
 * back. That order matters, because addGoodsNames leaves pictures alone that already have a
 * caption. Several lines may describe one picture, each changing one part of the same entry.
 */
#include "desktop/Looks.hpp"

#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "shell/ShopCatalogue.hpp"

namespace desktop {

namespace {

// Empty fields are kept: two tabs in a row give an empty field between them, and a trailing tab
// gives an empty last one. Even an empty line yields one field. Carriage returns are dropped, so
// Windows line ends don't stick to the last value.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t')
            out.emplace_back();
        else if (c != '\r')
            out.back() += c;
    }
    return out;
}

// The whole field must be one finite number: "12px" fails because stof stops after two characters,
// and "nan" fails the last check. stof throws when there is no number or it is out of range, which
// also counts as failure. out may be changed even when the result is false.
bool number(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// "\n" in a caption is a line break chosen by hand.
std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

void Looks::read(std::istream& in, std::vector<Problem>& problems) {
    std::string line;
    // n also counts blank and comment lines, so a reported problem matches the line in an editor.
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos) continue;
        auto f = splitTabs(line);
        auto bad = [&](const std::string& what) { problems.push_back({n, what}); };
        if (f.size() < 2 || f[0].empty()) {
            bad("needs a picture and a kind");
            continue;
        }
        const std::string& kind = f[1];
        std::vector<std::string> v(f.begin() + 2, f.end());
        // Reads v without a bounds check, so callers compare v.size() first and rely on ||
        // stopping there.
        auto numbers = [&](size_t count, float* out) {
            for (size_t i = 0; i < count; ++i)
                if (!number(v[i], out[i])) return false;
            return true;
        };
        // A copy is edited and stored only at the end of the loop body, so a bad line neither
        // alters an earlier look nor creates an entry.
        Look look = looks_.count(f[0]) ? looks_[f[0]] : Look{};
        if (kind == "caption") {
            if (v.size() > 1) {
                bad("caption takes one text");
                continue;
            }
            look.hasCaption = true;
            // An empty caption still sets hasCaption, which keeps a goods name from replacing it.
            look.caption = v.empty() || v[0] == "-" ? std::string() : unescape(v[0]);
        } else if (kind == "glyph") {
            if (v.size() != 1 || v[0].empty()) {
                bad("glyph takes one emoji");
                continue;
            }
            look.glyph = v[0];
        } else if (kind == "shape") {
            if (v.size() != 1 || (v[0] != "box" && v[0] != "round")) {
                bad("shape is box or round");
                continue;
            }
            look.shape = v[0] == "round" ? TileShape::Round : TileShape::Box;
        } else if (kind == "see") {
            if (v.size() != 1 || (v[0] != "solid" && v[0] != "through" && v[0] != "outline")) {
                bad("see is solid, through or outline");
                continue;
            }
            look.see = v[0] == "solid"     ? SeeThrough::Solid
                       : v[0] == "through" ? SeeThrough::Through
                                           : SeeThrough::Outline;
        } else if (kind == "fill") {
            float c[3];
            if (v.size() != 3 || !numbers(3, c) || c[0] < 0 || c[1] < 0 || c[2] < 0 || c[0] > 255 || c[1] > 255 ||
                c[2] > 255) {
                bad("fill takes red, green and blue from 0 to 255");
                continue;
            }
            look.hasFill = true;
            // Fractions are cut off, not rounded: 12.9 is stored as 12.
            look.fill =
                eng::Color3B(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]));
        } else if (kind == "mark") {
            float p[2];
            if (v.size() != 3 || !numbers(2, p) || v[2].empty()) {
                bad("mark takes x, y and a text");
                continue;
            }
            // Marks and keys add up over a picture's lines, whereas a repeated caption, glyph,
            // shape, see or fill replaces the earlier one.
            look.marks.push_back({{p[0], p[1]}, {}, unescape(v[2])});
        } else if (kind == "key") {
            float p[4];
            if (v.size() != 5 || !numbers(4, p) || v[4].empty() || !(p[2] > 0) || !(p[3] > 0)) {
                bad("key takes x, y, a width, a height and a text");
                continue;
            }
            look.marks.push_back({{p[0], p[1]}, {p[2], p[3]}, unescape(v[4])});
        } else {
            bad("unknown kind '" + kind + "'");
            continue;
        }
        looks_[f[0]] = std::move(look);
    }
}

void Looks::addGoodsNames() {
    for (int level = 1; level <= 19; ++level) {
        for (int item = 1; item <= ShopCatalogue::itemCount(level); ++item) {
            std::string name = trimmed(ShopCatalogue::itemName(level, item));
            if (name.empty()) continue;
            for (const std::string& picture :
                 {ShopCatalogue::receiptPicture(level, item), ShopCatalogue::tillPicture(level, item)}) {
                Look& look = looks_[picture];
                // This also settles pictures shared by several goods: the first name found stays.
                if (look.hasCaption) continue;
                look.hasCaption = true;
                look.caption = name;
            }
        }
    }
}

const Look* Looks::find(const std::string& picture) const {
    auto it = looks_.find(picture);
    return it == looks_.end() ? nullptr : &it->second;
}

const Looks& Looks::ofFolder(const std::string& folder) {
    static std::map<std::string, std::unique_ptr<Looks>> read;
    // The map holds pointers and drops none, so a returned reference stays valid while other
    // folders are added.
    auto& slot = read[folder];
    if (!slot) {
        slot = std::make_unique<Looks>();
        std::string path = folder + "/looks.tsv";
        std::ifstream in;
        if (!folder.empty()) in.open(path);
        if (in) {
            std::vector<Problem> problems;
            slot->read(in, problems);
            for (const Problem& p : problems)
                std::cerr << "tillomat: " << path << " line " << p.line << ": " << p.what << std::endl;
        }
        slot->addGoodsNames();
    }
    return *slot;
}

}  // namespace desktop
