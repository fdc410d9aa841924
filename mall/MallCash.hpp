#pragma once
// The mall till's cash: the note values by denomination, the notes that pay a bill and the drawer spots.

#include <array>
#include <vector>

#include "engine/Random.hpp"
#include "engine/Types.hpp"

class MallCash {
public:
    // Denomination indexes 1..4 (the note pictures' numbers); index 0 is no note.
    static constexpr int DenominationCount = 4;
    static constexpr std::array<int, DenominationCount + 1> noteValues{0, 1, 5, 10, 20};
    // Where a paid note may land in the open drawer.
    static constexpr std::array<eng::Vec2, 10> drawerSpots{{{339, 226},
                                                            {357, 214},
                                                            {365, 226},
                                                            {382, 213},
                                                            {411, 228},
                                                            {417, 213},
                                                            {440, 229},
                                                            {459, 214},
                                                            {475, 227},
                                                            {488, 215}}};

    // The denomination indexes of the fewest notes of 20, 10, 5 and 1 that add up to the bill, largest first;
    // none for a bill of 0 or less.
    static std::vector<int> notesFor(int bill);
    // The sum of the notes of these denomination indexes.
    static int sumOf(const std::vector<int>& denominations);
    // One of the drawer spots, drawn uniformly.
    static eng::Vec2 drawDrawerSpot(eng::Random& random);
};
