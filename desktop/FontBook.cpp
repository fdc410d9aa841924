/*
 * Opens faces on demand by file and pixel size, keeps them until the book is destroyed, and
 * measures text with them. A lookup goes from the game's own file to a system sans face and then
 * to null, in which case measure gives an estimate. installMeasurer ties one book to eng::Label
 * through a file-wide pointer, so the book installed last does the measuring.
 */
#include "desktop/FontBook.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Label.hpp"

namespace desktop {

namespace {
// Not owned. It is set together with the label callback, which is removed when this becomes null,
// so measureWithBook can use it unchecked.
FontBook* measuringBook = nullptr;

eng::Size measureWithBook(const std::string& text, const std::string& font, float size) {
    return measuringBook->measure(text, font, size);
}

// There is at least one line, even for empty text, and "a\n" gives two, the second empty.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}
}  // namespace

FontBook::FontBook() {
    // Remembers whether this book started SDL_ttf, so that the destructor shuts down only what it
    // started.
    if (!TTF_WasInit()) ttfStarted_ = TTF_Init() == 0;
}

FontBook::~FontBook() {
    // Only the installed book removes itself; destroying another one leaves the measurer alone.
    // The fonts are closed before TTF_Quit, which must come last.
    if (measuringBook == this) installMeasurer(nullptr);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (emoji_) TTF_CloseFont(emoji_);
    if (ttfStarted_) TTF_Quit();
}

// The first system font file of that name.
static std::string systemFont(const char* name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::is_directory(root, ec)) continue;
        // With the error code passed in, a failing directory ends the walk of this root instead of
        // throwing.
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == name) return it->path().string();
        }
    }
    return std::string();
}

const std::string& FontBook::fallbackPath() {
    // Searched once per process; an empty result is kept too.
    static const std::string path = systemFont("DejaVuSans.ttf");
    return path;
}

const std::string& FontBook::emojiPath() {
    static const std::string path = systemFont("NotoColorEmoji.ttf");
    return path;
}

TTF_Font* FontBook::emoji() {
    if (!emojiTried_) {
        emojiTried_ = true;
        // A bitmap face: it draws at its own size whatever is asked, and callers scale the picture.
        if (TTF_WasInit() && !emojiPath().empty()) emoji_ = TTF_OpenFont(emojiPath().c_str(), 109);
    }
    return emoji_;
}

TTF_Font* FontBook::font(const std::string& file, int pixelSize) {
    // Clamped before the key is made, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(file, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (TTF_WasInit()) {
        std::string path = (eng::engine() && eng::engine()->assets && !file.empty())
                               ? eng::assets().fullPathForFilename(file)
                               : std::string();
        if (!path.empty()) f = TTF_OpenFont(path.c_str(), pixelSize);
        if (!f && !fallbackPath().empty()) f = TTF_OpenFont(fallbackPath().c_str(), pixelSize);
    }
    // A null is stored as well, so a face that cannot be opened is not tried again on each call.
    fonts_[key] = f;
    return f;
}

eng::Size FontBook::measure(const std::string& text, const std::string& file, float size) {
    // Measured at a larger pixel size and scaled down, so small sizes keep their proportions.
    const float over = 4;
    TTF_Font* f = font(file, static_cast<int>(std::lround(size * over)));
    if (!f || size <= 0) return {text.empty() ? 0 : size * 0.55f, size * 1.2f};
    float widest = 0;
    auto lines = splitLines(text);
    for (auto& line : lines) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, float(w));
    }
    float lineHeight = static_cast<float>(TTF_FontLineSkip(f));
    // Empty lines add height but no width. At size 10 the face is opened at 40 pixels; with a line
    // skip of 47, two lines are 47 * 2 / 4 = 23.5 high.
    return {widest / over, lineHeight * static_cast<float>(lines.size()) / over};
}

void FontBook::installMeasurer(FontBook* book) {
    measuringBook = book;
    eng::Label::setMeasurer(book ? &measureWithBook : nullptr);
}

}  // namespace desktop
