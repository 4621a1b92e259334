#pragma once

#include "host/sdl/Font.h"
#include "host/ui/RichText.h"

#include <string>
#include <vector>

namespace host {

// A piece of one line drawn in one style: run `run` of the input, starting `x` from the line's
// left edge.
struct TextSegment {
    std::string text;
    int run = 0;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
    float top = 0.0f;  // distance from the layout's top edge
    int characters = 0;  // code points on the line, spaces included
    // Code points of the input up to the end of this line, the line break and dropped spaces included.
    int end = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // all lines
    // A word wider than a whole line had to be broken between characters.
    bool brokeWord = false;
    // Code points on the lines whose bottom lies within `height` (what a box of that height shows).
    int CharactersWithin(float height) const;
    // How many characters from the start of the input those lines hold: the index of the first
    // character that does not show (line breaks and spaces dropped at a wrap count as shown).
    int LeadingCharactersWithin(float height) const;
};

// Breaks styled runs into lines: at new-line characters, and between words when `maxWidth` is
// above 0 (a word wider than a whole line is broken between characters). Spaces at the start
// of a wrapped line are dropped.
class TextLayout {
public:
    static TextLayoutResult Layout(const std::vector<TextRun>& runs, Font& font, float maxWidth, float lineSpacing,
                                   int baseSize);
};

} // namespace host
