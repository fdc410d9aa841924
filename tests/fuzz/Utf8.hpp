/*
 * Walks the text sequence by sequence: the lead byte gives the length, and the bytes after it are
 * checked for their form and range.
 */
#pragma once
// Checks that a text is well-formed UTF-8, as a JSON reader demands.

#include <string_view>

namespace fuzz {

inline bool validUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2) || (n == 4 && c > 0xF4)) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        unsigned char d = n > 1 ? static_cast<unsigned char>(s[i + 1]) : 0;
        // E0 80 80 is overlong, ED A0 80 is a surrogate (U+D800), and F4 90 80 80 lies past
        // U+10FFFF.
        if ((n == 3 && c == 0xE0 && d < 0xA0) || (n == 3 && c == 0xED && d > 0x9F) ||
            (n == 4 && c == 0xF0 && d < 0x90) || (n == 4 && c == 0xF4 && d > 0x8F))
            return false;
        i += n;
    }
    return true;
}

}  // namespace fuzz
