/*
 * Answers lookups by level and item number: how many items a level has, what each is called and
 * which picture shows it. Names come from one table, where the position of a row is its level and
 * the position in the row is the item; picture names are put together from a pattern chosen by
 * level. Both numbers count from 1. The count and name lookups check their range, but the picture
 * lookups check only the level, so callers should compare the item with receiptItemCount first.
 */
#include "checkout/ReceiptItems.hpp"

#include <cstdio>
#include <vector>

namespace {

// Names by level 1 to 19; item n is entry n - 1.
const std::vector<std::vector<std::string>>& names() {
    // Built on the first call and kept until the program ends, which is what lets the lookups hand
    // out references into it. Order carries the meaning: a name inserted in the middle of a row
    // renumbers the items after it, and these would then no longer fit their numbered pictures.
    // Names repeat within a level, such as "Books" throughout level 16, so a name can't serve to
    // identify an item.
    static const std::vector<std::vector<std::string>> table = {
        // 1 BabyShop
        {"Blue romper (half)",  "Red romper (half)", "Blue romper (full)", "Red romper (full)", "Pink Saliva Towel",
         "Purple Saliva Towel", "Pink Tee",          "Blue Tee",           "Baby Duck Toy",     "Baby Blocks",
         "Toy Rings",           "Toy Ball",          "Toy Windmill",       "Baby Teether",      "Baby Milk Bottle",
         "Baby Soft Toy",       "Teddy Bear",        "Baby Diapers",       "Baby Shampoo",      "Baby Powder",
         "Baby Diapers",        "Purple-pink cloth", "Blue dress",         "Pink-yellow frock", "Light blue frock"},
        // 2 PetShop
        {"Fish Dry Food",
         "Dog Dry Food",
         "Fish Snacks",
         "Dog Snacks",
         "Cat Snacks",
         "Dog Food Tin",
         "Cat Food Tin",
         "Dog Shampoo",
         "Dog Shampoo",
         "Toy Ball",
         "Toy Ball",
         "Toy Ball",
         "Toy Rings",
         "Toy Rings",
         "Toy Rings",
         "Pets Food Plate",
         "Pets Food Plate",
         "Pets Food Plate",
         "Red Pet Belt",
         "Blue Pet Belt",
         "Dog Toy Bones",
         "Dog Toy Bones",
         "Pets Comb",
         "Acrylic Fish Tank",
         "Blue Pet House",
         "Wooden Pet House",
         "Metallic Bird Cage",
         "Round Mini Aquarium",
         "Glass Fish Tank",
         "Wooden Dog House",
         "Metallic Dog Crate",
         "Bird Cage",
         "Fishes",
         "Fishes",
         "Fishes",
         "Fishes",
         "Fishes",
         "Fishes",
         "Fishes"},
        // 3 NursuryShop
        {"Pepper Plant", "Eggplant", "Cherry Plant", "Strawberry Plant", "Orange Pixie", "Purple Glory Plant",
         "Annual Aster", "Cactus Plant", "Yellow Bell Plant", "Wild Indigo Plant", "Purple Beauty Plant",
         "Blue-eyed Plant", "Yellow Betony", "Bush Lupin", "Fertiliser", "Watering Pot", "Spade", "Spade", "Spade"},
        // 4 VegetablesView
        {"CARROT", "CELERY", "RED CHILLI", "EGGPLANT", "ONION", "CUCUMBER", "POTATO", "TOMATO", "BROCOLLI", "CABBAGE"},
        // 5 FruitView
        {"APPLE", "WATERMELON", "STRAWBERRY", "BLUEBERRY", "DRAGON FRUIT", "KIWI", "ORANGE", "BANANA", "RASPBERRY",
         "BLACK CURRENT", "POMOGRANATE"},
        // 6 SpiceView
        {"Cardamom",   "Chick peas",       "Spices Cinnamon", "Food oil",    "Turmeric powder",
         "Salt",       "Red chilli",       "Spices aniseed",  "Pure cloves", "Star anise",
         "Saffron",    "Coriander powder", "Sweet paprika",   "Red lentils", "Yellow split peas",
         "Mung beans", "Soya beans",       "Wheat flour",     "Corn seeds",  "Natural rice",
         "Sugar"},
        // 7 IceCreamView
        {"Strawberry Cone",
         "Mix Flavour Cone",
         "Strawberry-Chocolate Cone",
         "Strawberry-Vanila Cone",
         "Green Apple-Vanila Cone",
         "Strawberry-Blackberry Cone",
         "Chocolate Cone",
         "Vanila Cone",
         "Watermelon-Kiwi Candy",
         "Kiwi Candy",
         "Mix Fruit Candy",
         "Rainbow Candy",
         "Watermelon Candy",
         "Kiwi-Litchi Candy",
         "Watermelon-Kiwi-Litchi Candy",
         "Butterscotch Cone",
         "Vanila Cone",
         "Strawberry Scoop Cone",
         "Kiwi Scoop Cone",
         "Butterscotch Scoop Cone",
         "Mango Scoop Cone",
         "Cherry Cone",
         "Chocolate Scoop Cone",
         "Strawberry Lollipop Candy",
         "Lemon Lollipop Candy",
         "Fresh Mix Fruits Candy",
         "Chocolate Chip Candy",
         "Blue Lagoon Candy",
         "Watermelon Candy",
         "Orange Candy",
         "Orange Lollipop Candy",
         "Mix Lollipop Candy"},
        // 8 DairyShop
        {"Apple Juice",   "Kiwi Juice",   "Orange Juice",   "Banana Juice",
         "Milk ",         "Curd",         "Water Bottle",   "Yogurt",
         "Onion Chips",   "Chilli Chips", "Salted Chips",   "Spice Chips",
         "Crispy Chips",  "Tomato Chips", "Wafer Biscuits", "Cookie Choco Biscuits",
         "Chips",         "Chips",        "Chips",          "Red Jam",
         "Orange Jam",    "Green Jam",    "Burger",         "Bread",
         "MILK",          "GHEE",         "Cream Pastry",   "Bread Cake",
         "Jelly Pastry ", "Cheese",       "Butter"},
        // 9 CakeShop
        {"BlueBerry Cake", "Blue Velvet Cake", "Pista Cake", "Chocolate Cake", "Vanila Cake",
         "Double Layer Litchi Cake", "Cookie and Cream Cake", "Pineapple Cake", "Lemon Cream Cake", "Strawberry Cake",
         "Double Layer Cherry Cake", "Choco Strawberry Cake", "Choco Vanila Cake", "Choco Strawberry Cake",
         "White Forest Cake", "Raspberry Cake", "Swiss Choco Cake"},
        // 10 ToyShop
        {"Hard Ball",        "Candies",   "Soft Duck Toy", "YO-YO", "Shape Cube",
         "LadyBug Toy",      "Xylophone", "Shape House",   "Boat",  "Train",
         "Wooden Horse",     "Soft Ball", "Ship",          "Robot", "Piano",
         "Color Blocks",     "Submarine", "Car",           "Teddy", "UFO",
         "Alphabets Blocks", "Soft Plane"},
        // 11 JuiceShop
        {"Apple Juice",
         "Carrot Juice",
         "Orange Juice",
         "Kiwi Juice",
         "Cherry Juice",
         "Grape Juice",
         "Peach Juice",
         "Strawberry Juice",
         "Lime Juice",
         "Lemon Juice",
         "Cherry Juice",
         "Banana Juice",
         "Strawberry Juice",
         "Blackberry Juice",
         "Carrot Juice Cane",
         "Orange Juice Cane",
         "Kiwi Juice Cane",
         "Cherry Catchup",
         "Grapes Catchup",
         "Tomato Catchup",
         "Cantaloupe Catchup",
         "Diet Lemon Juice",
         "Raspberry Juice",
         "Cucumber Juice",
         "Black Grapes Juice",
         "Mangosteen Juice",
         "Diet Herbal Juice",
         "StrawBerry Juice",
         "Green Apple Juice ",
         "Pineapple Juice",
         "Yellow Diet Herbal Juice"},
        // 12 UtensilsShop
        {" ROLLING BOARD", " SLOTTED SPOON", " CHOPPING BOARD", " DEEP LADLE",     " LADLE",
         " SPATULA",       " FRYING PAN",    " CUTTERY",        " CASSEROLE DISH", " POT",
         " COOKER",        " STEAMER",       " RICE COOKER",    " THERMOS",        " SAUCE PAN POT",
         " STEAM COOKER",  " COOKING POT",   " MIXER",          " BOWL",           " KETTLE"},
        // 13 GirlShop
        {" Headphones", "Goggles", "Lipstick", "Purse", "Hat", "Skates", "Blue Dress", "Red Dress", "Orange Dress",
         "ScrapBook", "Clutch", "Crown", "Watch", "Watch", "School Bag", "Doll", "Heels", "Perfume"},
        // 14 CycleShop
        {"Blue Sports Cycle", "Blue Bicycle", "Black-Red Bicycle", "Blue Tricycle", "Green Tricycle",
         "Blue-Red Tricycle", "Blue-Orange Tricycle", "Yellow Tricycle"},
        // 15 CandyShop
        {"Candies", "Candies", "Candies", "Candies", "Chocolate Candies", "Candies", "Candies", "Chocolate Candies",
         "Chocolate Candies", "Chocolate Candies", "Candies", "Cookies", "Candies", "Candies", "Candies",
         "Milk Chocolate", "Candies", "Cookies"},
        // 16 BookShop
        {"Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books",
         "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books",
         "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books", "Books"},
        // 17 CupCakeShop
        {"Cherry and Cream CupCake",
         "Blue Current CupCake",
         "Cookie CupCake",
         "Strawberry CupCake",
         "Pineapple CupCake",
         "Strawberry CupCake",
         "Kiwi CupCake",
         "Blue Current CupCake",
         "BlackBerry CupCake",
         "Chocolate Gems CupCake",
         "Chocolate Creame Donuts",
         "Gems Donuts",
         "Kiwi Donuts",
         "Chocolate Donuts",
         "Blue Donuts",
         "Strawberry Donuts",
         "Purple Donuts",
         "ChocoChips Donuts",
         "Strawberry  Pastry",
         "Chocolate Pastry",
         "Strawberry Pastry",
         "Vanila Choco Pastry",
         "Vanila Strawberry Pastry",
         "Strawberry Cream Pastry",
         "Choco Cherry Pastry",
         "White Forest Pastry"},
        // 18 HalloweenPropShop
        {"Grey Hat",          "Brown Hat",         "Black Hat",         "Blue Hat",          "Purple Hat",
         "Cauldron",          "Ghost Costume",     "Halloween Balloon", "Halloween Skull",   "Halloween Bat Toy",
         "Halloween Potion",  "Halloween Candles", "Spell Book",        "Halloween Garland", "Halloween Tomb",
         "Halloween Candles", "Pumpkin",           "Pumpkin",           "Pumpkin",           "Pumpkin"},
        // 19 HalloweenFoodShop
        {"Orange-Green Cupcake",
         "Brown-Pink Cupcake",
         "Purple Candy",
         "Orange Candy",
         "Green Candy",
         "Halloween Eggs",
         "Pumpkin Candies",
         "Monster Candies",
         "Halloween Candy Box",
         "Halloween Candy Pack",
         "Pumpkin Candies",
         "Pumpkin Candies",
         "Purple-Brown Cupcake",
         "Red Candies",
         "Candy",
         "Purple Lollipop",
         "Monster Candies",
         "Orange Donut",
         "Red Donut",
         "Candy",
         "Candy"},
    };
    // Returned by reference, so a lookup doesn't copy the nineteen lists.
    return table;
}

// Puts the item number into a picture pattern. The pattern must contain exactly one %d and no
// other placeholder, since one int is the only argument passed.
std::string format(const char* pattern, int item) {
    // Ample for the patterns in use: the longest, for level 4, has 21 characters before the number
    // and 4 after it, so even an int of 11 characters gives 36 plus the closing zero.
    char buf[64];
    // Given the buffer size, snprintf would cut off a longer name instead of writing past the end.
    std::snprintf(buf, sizeof buf, pattern, item);
    // The characters are copied into the returned string, so the local buffer may vanish.
    return buf;
}

}  // namespace

// Gives the highest valid item number of a level, which is also the length of its row: 25 for
// level 1, 10 for level 4, 8 for level 14. A level outside the table gives 0, so a loop from 1 to
// the count does nothing.
int receiptItemCount(int level) {
    // The size is turned into an int so that the comparison stays signed. The test for levels
    // below 1 has to come before the lookup, because level 0 would otherwise ask for row -1.
    if (level < 1 || level > static_cast<int>(names().size())) return 0;
    return static_cast<int>(names()[level - 1].size());
}

// Returns the name exactly as it stands in the table, including capitals and spaces, or an empty
// string if the level or the item does not exist. The reference stays valid for the whole run.
const std::string& receiptItemName(int level, int item) {
    // Static because a reference to it is returned; an ordinary local would be gone by the time
    // the caller reads it.
    static const std::string none;
    // This one test covers the level too: an unknown level has a count of 0, so every item from 1
    // up is above it. Level 20 with item 1 ends here, and so does level 4 with item 11, since that
    // row has ten names.
    if (item < 1 || item > receiptItemCount(level)) return none;
    // Both numbers count from 1 and the table from 0: level 4, item 3 reads row 3, entry 2, which
    // is "RED CHILLI".
    return names()[level - 1][item - 1];
}

// Builds the picture's file name from the level's pattern and the item number. The patterns differ
// in prefix, underscores and ending, so they are listed one by one, and their spelling must match
// the picture files exactly. The item is not checked: level 1 with item 0 would still give
// "baby_object_0.png". A new level needs a case here as well as a row in the name table.
std::string receiptPictureName(int level, int item) {
    switch (level) {
        case 1:
            return format("baby_object_%d.png", item);
        case 2:
            // Here the number follows the word directly and a fixed _1 ends the name: item 4 gives
            // "pet_object4_1.png".
            return format("pet_object%d_1.png", item);
        case 3:
            return format("Nursury_object%d_1.png", item);
        case 4:
            // This level uses bag pictures, which have no _1 ending: item 3 gives
            // "Vegetables_objectBag_3.png".
            return format("Vegetables_objectBag_%d.png", item);
        case 5:
            return format("Fruit_objectBag_%d.png", item);
        case 6:
            // The row is split by number: items up to 13, "Sweet paprika", have an object picture
            // and those from 14, "Red lentils", a bag picture. So 13 gives "Spice_object13_1.png"
            // and 14 gives "Spice_objectBag_14.png". Reordering the names of level 6 means moving
            // this limit too.
            return format(item <= 13 ? "Spice_object%d_1.png" : "Spice_objectBag_%d.png", item);
        case 7:
            return format("IceCream_object%d_1.png", item);
        case 8: {
            // Four items of level 8 use a bag picture: 25 "MILK", 26 "GHEE", 30 "Cheese" and 31
            // "Butter". They are picked by number, so a change in the order of that row must be
            // carried over here.
            const bool bag = item == 25 || item == 26 || item == 30 || item == 31;
            return format(bag ? "Dairy_objectBag_%d.png" : "Dairy_object%d_1.png", item);
        }
        case 9:
            return format("CakeShop_object%d_1.png", item);
        case 10:
            return format("ToyShop_object%d_1.png", item);
        case 11:
            return format("JuiceShop_object%d_1.png", item);
        case 12:
            return format("UtensilShop_object%d_1.png", item);
        case 13:
            return format("GirlShop_object%d_1.png", item);
        case 14:
            return format("CycleShop_object%d_1.png", item);
        case 15:
            return format("CandyShop_objectBag_%d.png", item);
        case 16:
            return format("BookShop_object%d_1.png", item);
        case 17:
            // Unlike most of the _1 patterns, this one has an underscore before the number as
            // well: item 5 gives "CupCake_object_5_1.png".
            return format("CupCake_object_%d_1.png", item);
        case 18:
            return format("HalloweenProp_%d.png", item);
        case 19:
            return format("HalloweenFood_%d.png", item);
        default:
            // An unknown level gives an empty name, so a caller has to test for that before
            // loading a picture.
            return "";
    }
}

// Chooses the picture for the counter, which is the receipt picture except at level 14. Changes to
// the patterns of the other levels therefore show in both places.
std::string counterPictureName(int level, int item) {
    // Level 14 has a second picture for each item, with the ending _2: item 3 is
    // "CycleShop_object3_2.png" here and "CycleShop_object3_1.png" on the receipt. This test has
    // to come first, or the general lookup would return the _1 picture.
    if (level == 14) return format("CycleShop_object%d_2.png", item);
    return receiptPictureName(level, item);
}
