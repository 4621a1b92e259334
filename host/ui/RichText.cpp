/*
 * Splits marked-up text into runs of one style each. Parse scans for angle brackets, ReadTag
 * judges what lies between them, and a stack of earlier styles lets an end tag restore what held
 * before its start tag. Whatever is not a valid tag stays in the text as written. Append joins
 * neighbours of equal style, and StripTags reuses Parse, so both agree on what a tag is.
 */
#include "host/ui/RichText.h"

#include <charconv>

namespace host {

namespace {

struct NamedColor {
    const char* name;
    Color color;
};

constexpr NamedColor kNamedColors[] = {
    {"black", Color(0, 0, 0)},       {"white", Color(1, 1, 1)},         {"red", Color(1, 0, 0)},
    {"green", Color(0, 0.5f, 0)},    {"blue", Color(0, 0, 1)},          {"yellow", Color(1, 1, 0)},
    {"cyan", Color(0, 1, 1)},        {"magenta", Color(1, 0, 1)},       {"grey", Color(0.5f, 0.5f, 0.5f)},
    {"gray", Color(0.5f, 0.5f, 0.5f)}, {"orange", Color(1, 0.65f, 0)}, {"lime", Color(0, 1, 0)},
};

// Returns -1 for a character that is not a hex digit, which ParseColor turns into a failure.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

enum class TagKind { None, Bold, Italic, Size, Color };

// Kind None means the text is no tag. Size and colour are filled in only for a start tag of that
// kind.
struct Tag {
    TagKind kind = TagKind::None;
    bool closing = false;
    int size = 0;
    Color color;
};

// Reads the tag whose text (between '<' and '>') is `body`.
Tag ReadTag(std::string_view body)
{
    Tag tag;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body;
    std::string_view value;
    const size_t eq = body.find('=');
    if (eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // Quotes are removed only as a matching pair; a lone or mixed quote stays in the value and
        // makes it fail later.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    if (tag.closing) {
        // An end tag takes no value, so "/size=3" is ordinary text.
        if (eq != std::string_view::npos) return {};
        if (name == "b") tag.kind = TagKind::Bold;
        else if (name == "i") tag.kind = TagKind::Italic;
        else if (name == "size") tag.kind = TagKind::Size;
        else if (name == "color") tag.kind = TagKind::Color;
        return tag;
    }
    if ((name == "b" || name == "i") && eq == std::string_view::npos) {
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
    } else if (name == "size" && !value.empty()) {
        int size = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value: for "12px" parsing stops at the p and the tag is
        // refused, as are sizes outside 1 to 1000.
        if (ec == std::errc() && ptr == value.data() + value.size() && size > 0 && size <= 1000) {
            tag.kind = TagKind::Size;
            tag.size = size;
        }
    } else if (name == "color") {
        if (auto c = RichText::ParseColor(value)) {
            tag.kind = TagKind::Color;
            tag.color = *c;
        }
    }
    return tag;
}

// Extends the last run when the style is the same, so "a<b></b>b" comes out as the single run
// "ab". Empty text adds no run.
void Append(std::vector<TextRun>& runs, const TextRun& style, std::string_view text)
{
    if (text.empty()) return;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.bold == style.bold && last.italic == style.italic && last.size == style.size && last.color == style.color) {
            last.text.append(text);
            return;
        }
    }
    TextRun run = style;
    run.text.assign(text);
    runs.push_back(std::move(run));
}

} // namespace

// Takes # with six or eight hex digits, or a name from the table in lower case; anything else
// gives no value. "#FF8000" becomes 255, 128, 0 with alpha 255.
std::optional<Color> RichText::ParseColor(std::string_view value)
{
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        // The length check also keeps the pairwise reads below within the string.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]);
            const int lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const NamedColor& named : kNamedColors) {
        if (value == named.name) return named.color;
    }
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base, bool richText)
{
    std::vector<TextRun> runs;
    if (!richText) {
        Append(runs, base, text);
        return runs;
    }
    // One stack of styles; an end tag pops back to the style before the matching start tag.
    struct Open {
        TagKind kind;
        TextRun style;
    };
    std::vector<Open> stack;
    TextRun style = base;
    style.text.clear();
    size_t pos = 0;
    size_t literalStart = 0;
    while (pos < text.size()) {
        if (text[pos] != '<') {
            ++pos;
            continue;
        }
        const size_t close = text.find('>', pos + 1);
        // With no closing bracket left, no later tag can be complete, so the rest is literal.
        if (close == std::string_view::npos) break;
        const Tag tag = ReadTag(text.substr(pos + 1, close - pos - 1));
        bool understood = tag.kind != TagKind::None;
        if (understood && tag.closing) {
            // An end tag must match the innermost open one. In "<b><i>x</b>" the end tag meets the
            // italic entry and stays as text.
            understood = !stack.empty() && stack.back().kind == tag.kind;
        }
        if (!understood) {
            // Steps over the bracket alone, since a real tag may start before the closing bracket
            // just found: in "a < b <b>c" the first bracket is text and the second opens bold.
            ++pos;
            continue;
        }
        // The text before the tag is emitted now, while its style is still in force.
        Append(runs, style, text.substr(literalStart, pos - literalStart));
        if (tag.closing) {
            style = stack.back().style;
            stack.pop_back();
        } else {
            // Saves the style as it was before this tag changes it.
            stack.push_back({tag.kind, style});
            if (tag.kind == TagKind::Bold) style.bold = true;
            if (tag.kind == TagKind::Italic) style.italic = true;
            if (tag.kind == TagKind::Size) style.size = tag.size;
            if (tag.kind == TagKind::Color) style.color = tag.color;
        }
        pos = close + 1;
        literalStart = pos;
    }
    // Adds the tail in the current style; tags left open hold to the end of the text.
    Append(runs, style, text.substr(literalStart));
    return runs;
}

std::string RichText::StripTags(std::string_view text)
{
    std::string out;
    for (const TextRun& run : Parse(text, TextRun{})) out += run.text;
    return out;
}

} // namespace host
