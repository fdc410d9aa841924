#pragma once
// Text in a TrueType or OpenType font, free or in a fixed box with alignment and shrink-to-fit.

#include <string>

#include "engine/Node.hpp"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    enum class Overflow { NONE, CLAMP, SHRINK, RESIZE_HEIGHT };

    static Label* createWithTTF(const std::string& text, const std::string& font, float size,
                                const Size& dimensions = Size(), TextHAlignment h = TextHAlignment::LEFT,
                                TextVAlignment v = TextVAlignment::TOP);
    Label();
    const char* kindName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Characters, not bytes.
    int getStringLength() const;
    const std::string& getFontFile() const { return font_; }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float s) { fontSize_ = s; relayout(); }
    void setTextColor(const Color4B& c) { setColor(Color3B(c.r, c.g, c.b)); }
    void setDimensions(float w, float h) { dimensions_ = Size(w, h); relayout(); }
    const Size& getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment h) { hAlign_ = h; }
    void setAlignment(TextHAlignment h, TextVAlignment v) { hAlign_ = h; vAlign_ = v; }
    void setHorizontalAlignment(TextHAlignment h) { hAlign_ = h; }
    void setVerticalAlignment(TextVAlignment v) { vAlign_ = v; }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setOverflow(Overflow o) { overflow_ = o; relayout(); }
    Overflow getOverflow() const { return overflow_; }
    // Scale the text is drawn at so it fits its box under shrink-to-fit (1 otherwise).
    float textScale() const { return textScale_; }
    // The size the text takes at its font size, before any shrink.
    Size measuredTextSize() const;

    // Text measurement; the window installs one that knows the fonts, tools and tests use the estimate.
    using Measurer = Size (*)(const std::string& text, const std::string& font, float size);
    static void setMeasurer(Measurer m);

private:
    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Overflow overflow_ = Overflow::NONE;
    float textScale_ = 1;
    void relayout();
};

}  // namespace eng
