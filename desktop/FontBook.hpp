#pragma once
// Opens the game's fonts through SDL_ttf, falling back to a system sans face, and measures text with them.

#include <map>
#include <string>
#include <utility>

#include "engine/Types.hpp"

typedef struct _TTF_Font TTF_Font;

namespace desktop {

class FontBook {
public:
    FontBook();
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The named font at a pixel size, else the fallback face; null when neither can be opened.
    TTF_Font* font(const std::string& file, int pixelSize);
    // The text's size in design points at the given font size, lines split at "\n".
    eng::Size measure(const std::string& text, const std::string& file, float size);
    // A sans face from the system fonts, found once; empty when there is none.
    static const std::string& fallbackPath();
    // The colour emoji face when one is installed (found once), else empty; and the face itself, at its one size.
    static const std::string& emojiPath();
    TTF_Font* emoji();

    // Makes labels measure with this book; null puts the estimate back.
    static void installMeasurer(FontBook* book);

private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool ttfStarted_ = false;
    TTF_Font* emoji_ = nullptr;
    bool emojiTried_ = false;
};

}  // namespace desktop
