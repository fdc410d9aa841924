/*
 * Turns text, font size and box into a content size and a drawing scale. Creation, a changed text
 * and the setters that affect size end in relayout(), which asks the measurer for the natural size
 * and fits it to the box. The measurer is one pointer shared by all labels.
 */
#include "engine/Label.hpp"

#include <algorithm>

namespace eng {

namespace {
// Without the fonts at hand: an average glyph is a little over half the size wide, lines 1.2 sizes high.
Size estimate(const std::string& text, const std::string&, float size) {
    // At size 20, a line of two characters above a line of three gives 22 and 33, so the result is
    // 33 wide and 48 high. Empty text still counts as one line.
    float widest = 0, line = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
        line += size * 0.55f;
    }
    widest = std::max(widest, line);
    return {widest, size * 1.2f * static_cast<float>(lines)};
}
Label::Measurer measurer = &estimate;
}  // namespace

// Null restores the estimate. Labels already laid out keep their size until their next relayout().
void Label::setMeasurer(Measurer m) { measurer = m ? m : &estimate; }

Label::Label() { anchor_ = {0.5f, 0.5f}; }

Label* Label::createWithTTF(const std::string& text, const std::string& font, float size, const Size& dimensions,
                            TextHAlignment h, TextVAlignment v) {
    auto* l = makeAuto<Label>();
    l->font_ = font;
    l->fontSize_ = size;
    l->dimensions_ = dimensions;
    l->hAlign_ = h;
    l->vAlign_ = v;
    l->text_ = text;
    l->relayout();
    return l;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

int Label::getStringLength() const {
    int n = 0;
    for (unsigned char c : text_)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Size Label::measuredTextSize() const { return measurer(text_, font_, fontSize_); }

void Label::relayout() {
    Size m = measuredTextSize();
    bool boxed = dimensions_.width > 0 || dimensions_.height > 0;
    if (!boxed) {
        contentSize_ = m;
        textScale_ = 1;
        return;
    }
    Size box{dimensions_.width > 0 ? dimensions_.width : m.width, dimensions_.height > 0 ? dimensions_.height : m.height};
    contentSize_ = box;
    textScale_ = 1;
    // Text of 200 x 24 in a box of 100 x 30 gives min(0.5, 1.25) = 0.5. The cap at 1 keeps small
    // text from being enlarged, and the tests for zero avoid a division by zero on empty text.
    if (overflow_ == Overflow::SHRINK && m.width > 0 && m.height > 0) {
        float s = std::min(box.width / m.width, box.height / m.height);
        textScale_ = std::min(1.0f, s);
    }
}

}  // namespace eng
