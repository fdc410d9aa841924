#pragma once
// One row per shop level: its scene class, receipt title, item names and pictures, and its cleaning scene.

#include <string>
#include <vector>

// What the game knows of one shop level outside the shop scene itself.
struct ShopRow {
    // Items whose picture follows another pattern than the level's own.
    struct OtherPictures {
        std::string pattern;
        std::vector<int> items;
    };

    int level = 0;
    std::string className;
    // The receipt's title, blanks kept.
    std::string receiptTitle;
    // printf pattern of an item's picture on the receipt, filled with the item number.
    std::string picturePattern;
    OtherPictures otherPictures;
    // The till's picture pattern; empty: the receipt's.
    std::string tillPicturePattern;
    // The dirty shop's cleaning scene; empty: the shop has none.
    std::string cleaningScene;
    // Item n is entry n - 1.
    std::vector<std::string> itemNames;
    // The scale the receipt's title label is drawn at.
    float receiptTitleScale = 1;
};

class ShopCatalogue {
public:
    static constexpr int LevelCount = 19;
    // Highest item number a shop level can name.
    static constexpr int MaxItems = 40;

    // The row of a shop level 1 to 19, or null.
    static const ShopRow* row(int level);
    static const std::vector<ShopRow>& rows();

    // Items a level names (0 outside levels 1 to 19).
    static int itemCount(int level);
    // The display name of an item, blanks kept; empty for an item or level that has none.
    static const std::string& itemName(int level, int item);
    // The picture the receipt shows for an item; empty outside levels 1 to 19.
    static std::string receiptPicture(int level, int item);
    // The picture the till shows for an item.
    static std::string tillPicture(int level, int item);
};
