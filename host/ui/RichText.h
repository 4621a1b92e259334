#pragma once

#include "host/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One stretch of text drawn in a single style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    int size = 14;
    Color color;
};

// The markup of the screens' texts: <b>, <i>, <size=N> and <color=#RRGGBB>, <color=#RRGGBBAA>
// or <color=name>, each closed by its end tag. A tag that is not understood, or an end tag with
// nothing to close, is shown as written, so a stray '<' in a name never swallows text.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base, bool richText = true);
    // The text without its tags (what Parse would show), for measuring and searching.
    static std::string StripTags(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or one of the named colours; nothing when unreadable.
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace host
