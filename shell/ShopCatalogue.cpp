/*
 * Holds the shop levels as one constant table and answers questions about it by level and item
 * number. Both numbers count from 1, while the table and its name lists count from 0, so the
 * lookups subtract 1 after checking the range. row is the base for the rest: it turns a bad level
 * into null, and the other methods turn that null into a count of 0 or an empty string. Picture
 * names are not stored; they are made from a row's pattern and the item number.
 */
#include "shell/ShopCatalogue.hpp"

#include <algorithm>
#include <cstdio>

namespace {

// The pattern is used as the printf format, so it must hold exactly one %d and no other
// conversion. With "pet_object%d_1.png" and item 7 the result is "pet_object7_1.png".
std::string format(const std::string& pattern, int item) {
    char buf[128];
    // The size argument keeps the write inside the buffer: a name of 128 characters or more is cut
    // to 127 plus the closing null, without an error.
    std::snprintf(buf, sizeof buf, pattern.c_str(), item);
    return buf;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. row finds a level by position, not by the number a row starts with:
// rows must stay in level order without gaps, and a new shop goes at the end. A name's place in
// its list is likewise its item number, so inserting one in the middle shifts the names after it
// away from their numbered pictures.
const std::vector<ShopRow>& ShopCatalogue::rows() {
    // clang-format off
    static const std::vector<ShopRow> table = {
        {1, "BabyShop", "BabyShop", "baby_object_%d.png", {}, "", "",
         {"Blue romper (half)", "Red romper (half)", "Blue romper (full)", "Red romper (full)", "Pink Saliva Towel", "Purple Saliva Towel", "Pink Tee", "Blue Tee", "Baby Duck Toy", "Baby Blocks", "Toy Rings", "Toy Ball", "Toy Windmill", "Baby Teether", "Baby Milk Bottle", "Baby Soft Toy", "Teddy Bear", "Baby Diapers", "Baby Shampoo", "Baby Powder", "Baby Diapers", "Purple-pink cloth", "Blue dress", "Pink-yellow frock", "Light blue frock"}},
        {2, "PetShop", "PetShop", "pet_object%d_1.png", {}, "", "",
         {"Fish Dry Food", "Dog Dry Food", "Fish Snacks", "Dog Snacks", "Cat Snacks", "Dog Food Tin", "Cat Food Tin", "Dog Shampoo", "Dog Shampoo", "Toy Ball", "Toy Ball", "Toy Ball", "Toy Rings", "Toy Rings", "Toy Rings", "Pets Food Plate", "Pets Food Plate", "Pets Food Plate", "Red Pet Belt", "Blue Pet Belt", "Dog Toy Bones", "Dog Toy Bones", "Pets Comb", "Acrylic Fish Tank", "Blue Pet House", "Wooden Pet House", "Metallic Bird Cage", "Round Mini Aquarium", "Glass Fish Tank", "Wooden Dog House", "Metallic Dog Crate", "Bird Cage", "Fishes", "Fishes", "Fishes", "Fishes", "Fishes", "Fishes", "Fishes"}},
        {3, "NursuryShop", "NursuryShop", "Nursury_object%d_1.png", {}, "", "",
         {"Pepper Plant", "Eggplant", "Cherry Plant", "Strawberry Plant", "Orange Pixie", "Purple Glory Plant", "Annual Aster", "Cactus Plant", "Yellow Bell Plant", "Wild Indigo Plant", "Purple Beauty Plant", "Blue-eyed Plant", "Yellow Betony", "Bush Lupin", "Fertiliser", "Watering Pot", "Spade", "Spade", "Spade"}},
        {4, "VegetablesView", "VegetablesShop", "Vegetables_objectBag_%d.png", {}, "", "",
         {"CARROT", "CELERY", "RED CHILLI", "EGGPLANT", "ONION", "CUCUMBER", "POTATO", "TOMATO", "BROCOLLI", "CABBAGE"}},
        {5, "FruitView", "FruitShop", "Fruit_objectBag_%d.png", {}, "", "",
         {"APPLE", "WATERMELON", "STRAWBERRY", "BLUEBERRY", "DRAGON FRUIT", "KIWI", "ORANGE", "BANANA", "RASPBERRY", "BLACK CURRENT", "POMOGRANATE"}},
        {6, "SpiceView", "SpicesShop", "Spice_object%d_1.png", {"Spice_objectBag_%d.png", {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}}, "", "",
         {"Cardamom", "Chick peas", "Spices Cinnamon", "Food oil", "Turmeric powder", "Salt", "Red chilli", "Spices aniseed", "Pure cloves", "Star anise", "Saffron", "Coriander powder", "Sweet paprika", "Red lentils", "Yellow split peas", "Mung beans", "Soya beans", "Wheat flour", "Corn seeds", "Natural rice", "Sugar"}},
        {7, "IceCreamView", "IceCreamShop ", "IceCream_object%d_1.png", {}, "", "IceCreamShopCleaning",
         {"Strawberry Cone", "Mix Flavour Cone", "Strawberry-Chocolate Cone", "Strawberry-Vanila Cone", "Green Apple-Vanila Cone", "Strawberry-Blackberry Cone", "Chocolate Cone", "Vanila Cone", "Watermelon-Kiwi Candy", "Kiwi Candy", "Mix Fruit Candy", "Rainbow Candy", "Watermelon Candy", "Kiwi-Litchi Candy", "Watermelon-Kiwi-Litchi Candy", "Butterscotch Cone", "Vanila Cone", "Strawberry Scoop Cone", "Kiwi Scoop Cone", "Butterscotch Scoop Cone", "Mango Scoop Cone", "Cherry Cone", "Chocolate Scoop Cone", "Strawberry Lollipop Candy", "Lemon Lollipop Candy", "Fresh Mix Fruits Candy", "Chocolate Chip Candy", "Blue Lagoon Candy", "Watermelon Candy", "Orange Candy", "Orange Lollipop Candy", "Mix Lollipop Candy"}},
        {8, "DairyShop", "DairyShop", "Dairy_object%d_1.png", {"Dairy_objectBag_%d.png", {25, 26, 30, 31}}, "", "",
         {"Apple Juice", "Kiwi Juice", "Orange Juice", "Banana Juice", "Milk ", "Curd", "Water Bottle", "Yogurt", "Onion Chips", "Chilli Chips", "Salted Chips", "Spice Chips", "Crispy Chips", "Tomato Chips", "Wafer Biscuits", "Cookie Choco Biscuits", "Chips", "Chips", "Chips", "Red Jam", "Orange Jam", "Green Jam", "Burger", "Bread", "MILK", "GHEE", "Cream Pastry", "Bread Cake", "Jelly Pastry ", "Cheese", "Butter"}},
        {9, "CakeShop", "CakeShop", "CakeShop_object%d_1.png", {}, "", "CakeShopClean",
         {"BlueBerry Cake", "Blue Velvet Cake", "Pista Cake", "Chocolate Cake", "Vanila Cake", "Double Layer Litchi Cake", "Cookie and Cream Cake", "Pineapple Cake", "Lemon Cream Cake", "Strawberry Cake", "Double Layer Cherry Cake", "Choco Strawberry Cake", "Choco Vanila Cake", "Choco Strawberry Cake", "White Forest Cake", "Raspberry Cake", "Swiss Choco Cake"}},
        {10, "ToyShop", "ToyShop", "ToyShop_object%d_1.png", {}, "", "ToysClean",
         {"Hard Ball", "Candies", "Soft Duck Toy", "YO-YO", "Shape Cube", "LadyBug Toy", "Xylophone", "Shape House", "Boat", "Train", "Wooden Horse", "Soft Ball", "Ship", "Robot", "Piano", "Color Blocks", "Submarine", "Car", "Teddy", "UFO", "Alphabets Blocks", "Soft Plane"}},
        {11, "JuiceShop", "JuiceShop", "JuiceShop_object%d_1.png", {}, "", "",
         {"Apple Juice", "Carrot Juice", "Orange Juice", "Kiwi Juice", "Cherry Juice", "Grape Juice", "Peach Juice", "Strawberry Juice", "Lime Juice", "Lemon Juice", "Cherry Juice", "Banana Juice", "Strawberry Juice", "Blackberry Juice", "Carrot Juice Cane", "Orange Juice Cane", "Kiwi Juice Cane", "Cherry Catchup", "Grapes Catchup", "Tomato Catchup", "Cantaloupe Catchup", "Diet Lemon Juice", "Raspberry Juice", "Cucumber Juice", "Black Grapes Juice", "Mangosteen Juice", "Diet Herbal Juice", "StrawBerry Juice", "Green Apple Juice ", "Pineapple Juice", "Yellow Diet Herbal Juice"}},
        {12, "UtensilsShop", "UtensilsShop", "UtensilShop_object%d_1.png", {}, "", "",
         {" ROLLING BOARD", " SLOTTED SPOON", " CHOPPING BOARD", " DEEP LADLE", " LADLE", " SPATULA", " FRYING PAN", " CUTTERY", " CASSEROLE DISH", " POT", " COOKER", " STEAMER", " RICE COOKER", " THERMOS", " SAUCE PAN POT", " STEAM COOKER", " COOKING POT", " MIXER", " BOWL", " KETTLE"}},
        {13, "GirlShop", "GirlShop", "GirlShop_object%d_1.png", {}, "", "",
         {" Headphones", "Goggles", "Lipstick", "Purse", "Hat", "Skates", "Blue Dress", "Red Dress", "Orange Dress", "ScrapBook", "Clutch", "Crown", "Watch", "Watch", "School Bag", "Doll", "Heels", "Perfume"}},
        {14, "CycleShop", "CycleShop", "CycleShop_object%d_1.png", {}, "CycleShop_object%d_2.png", "",
         {"Blue Sports Cycle", "Blue Bicycle", "Black-Red Bicycle", "Blue Tricycle", "Green Tricycle", "Blue-Red Tricycle", "Blue-Orange Tricycle", "Yellow Tricycle"}},
        {15, "CandyShop", "CandyShop", "CandyShop_objectBag_%d.png", {}, "", "CandyShopClean",
         {"Candies", "Candies", "Candies", "Candies", "Chocolate Candies", "Candies", "Candies", "Chocolate Candies", "Chocolate Candies", "Chocolate Candies", "Candies", "Cookies", "Candies", "Candies", "Candies", "Milk Chocolate", "Candies", "Cookies"}},
        {16, "BookShop", "BookShop", "BookShop_object%d_1.png", {}, "", "",
         {"Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books"}},
        {17, "CupCakeShop", "CupCakeShop ", "CupCake_object_%d_1.png", {}, "", "CupCakeShopClean",
         {"Cherry and Cream CupCake", "Blue Current CupCake", "Cookie CupCake", "Strawberry CupCake", "Pineapple CupCake", "Strawberry CupCake", "Kiwi CupCake", "Blue Current CupCake", "BlackBerry CupCake", "Chocolate Gems CupCake", "Chocolate Creame Donuts", "Gems Donuts", "Kiwi Donuts", "Chocolate Donuts", "Blue Donuts", "Strawberry Donuts", "Purple Donuts", "ChocoChips Donuts", "Strawberry  Pastry", "Chocolate Pastry", "Strawberry Pastry", "Vanila Choco Pastry", "Vanila Strawberry Pastry", "Strawberry Cream Pastry", "Choco Cherry Pastry", "White Forest Pastry"}},
        {18, "HalloweenPropShop", "HalloweenPropShop ", "HalloweenProp_%d.png", {}, "", "",
         {"Grey Hat", "Brown Hat", "Black Hat", "Blue Hat", "Purple Hat", "Cauldron", "Ghost Costume", "Halloween Balloon", "Halloween Skull", "Halloween Bat Toy", "Halloween Potion", "Halloween Candles", "Spell Book", "Halloween Garland", "Halloween Tomb", "Halloween Candles", "Pumpkin", "Pumpkin", "Pumpkin", "Pumpkin"}, 0.9f},
        {19, "HalloweenFoodShop", "HalloweenFoodShop ", "HalloweenFood_%d.png", {}, "", "",
         {"Orange-Green Cupcake", "Brown-Pink Cupcake", "Purple Candy", "Orange Candy", "Green Candy", "Halloween Eggs", "Pumpkin Candies", "Monster Candies", "Halloween Candy Box", "Halloween Candy Pack", "Pumpkin Candies", "Pumpkin Candies", "Purple-Brown Cupcake", "Red Candies", "Candy", "Purple Lollipop", "Monster Candies", "Orange Donut", "Red Donut", "Candy", "Candy"}, 0.9f},
    };
    // clang-format on
    return table;
}

// Accepts 1 to the number of rows, now 19; level 0 and level 20 both give null. Level 14 reads
// index 13, the CycleShop row.
const ShopRow* ShopCatalogue::row(int level) {
    if (level < 1 || level > static_cast<int>(rows().size())) return nullptr;
    return &rows()[level - 1];
}

// The count comes from the name list, so adding a name is what adds an item. Level 4 gives 10; an
// unknown level gives 0.
int ShopCatalogue::itemCount(int level) {
    const ShopRow* r = row(level);
    return r ? static_cast<int>(r->itemNames.size()) : 0;
}

// Names may repeat within a shop, as "Books" does in level 16, so tell items apart by number.
// itemName(14, 8) reads index 7 and gives "Yellow Tricycle"; item 9 gives the empty string.
const std::string& ShopCatalogue::itemName(int level, int item) {
    // Static because the method returns a reference: a local string would be gone by the time the
    // caller read it.
    static const std::string none;
    // This also covers a bad level: its count is 0, so no item passes, and the row pointer in the
    // next line can't be null.
    if (item < 1 || item > itemCount(level)) return none;
    return row(level)->itemNames[item - 1];
}

// Only the level is checked. An item past the end of the list still gives a well-formed file name,
// so callers should keep it within 1 to itemCount.
std::string ShopCatalogue::receiptPicture(int level, int item) {
    const ShopRow* r = row(level);
    if (!r) return "";
    const auto& other = r->otherPictures;
    // Items on the row's list take the second pattern. In level 8, item 25 is listed and gives
    // "Dairy_objectBag_25.png", while item 24 gives "Dairy_object24_1.png". A row with an empty
    // list finds nothing, so its empty second pattern is never used.
    const bool isOther = std::find(other.items.begin(), other.items.end(), item) != other.items.end();
    return format(isOther ? other.pattern : r->picturePattern, item);
}

// Differs from the receipt picture only for a row that has its own till pattern: level 14, item 3
// gives "CycleShop_object3_2.png" here and "CycleShop_object3_1.png" there.
std::string ShopCatalogue::tillPicture(int level, int item) {
    const ShopRow* r = row(level);
    if (r && !r->tillPicturePattern.empty()) return format(r->tillPicturePattern, item);
    // Reached with no till pattern and also with no row, where receiptPicture returns the empty
    // string. Going through it keeps the second patterns in force, so level 8, item 30 gives
    // "Dairy_objectBag_30.png".
    return receiptPicture(level, item);
}
