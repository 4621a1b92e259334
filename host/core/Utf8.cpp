/*
 * Turns UTF-8 bytes into code points and back, and builds the text checks and Latin capitals on
 * that. Decode, IsValid and ToUpper walk a text through DecodeNext, which does the checking and
 * reports how many bytes to step. Append is the opposite direction, and nothing here keeps state
 * between calls.
 */
#include "host/core/Utf8.h"

namespace host {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

// Looks at the high bits only: 0xC3 is 110 00011, so it claims 2 bytes. Leads such as 0xC0 or 0xF5
// pass here and are turned down by DecodeNext.
std::size_t Utf8::SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

Utf8::CodePoint Utf8::DecodeNext(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = SequenceLength(lead);
    // A sequence cut off by the end of the text counts as broken, so the loop below never reads
    // past it.
    if (length == 0 || length > text.size() - at) return {};
    if (length == 1) return {lead, 1, true};
    // The mask strips the length bits from the lead. For C3 A9 it is 0x1F, leaving 3; shifted by 6
    // and joined with 0x29 that gives 0xE9.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(next)) return {};
        value = (value << 6) | (next & 0x3F);
    }
    // Indexed by length, this rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two
    // bytes must reach.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || (value >= 0xD800 && value < 0xE000) || value > 0x10FFFF) return {};
    return {value, length, true};
}

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint cp = DecodeNext(text, i);
        if (cp.valid) out.push_back(cp.value);
        // At least 1 even when broken, so the loop ends. E2 82 41 loses its first two bytes one at
        // a time and keeps the A.
        i += cp.length;
    }
    return out;
}

bool Utf8::IsValid(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint cp = DecodeNext(text, i);
        if (!cp.valid) return false;
        i += cp.length;
    }
    return true;
}

std::size_t Utf8::CharacterCount(std::string_view text)
{
    std::size_t n = 0;
    for (unsigned char c : text) n += IsContinuation(c) ? 0 : 1;
    return n;
}

std::size_t Utf8::CharacterStart(std::string_view text, std::size_t at)
{
    while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
    return at;
}

void Utf8::Append(std::string& out, char32_t cp)
{
    if ((cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) cp = Replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// The capital of a Latin letter; the letter itself when it has none.
char32_t LatinCapital(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // à..þ except ÷; ÿ's capital lies in Extended-A.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Extended-A pairs a capital with its small letter, capital first, except where the
    // pairs start on an odd code point (Ĺ..ň and Ź..ž); ı and ſ stand alone.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // 0x138 and 0x149 fall between the ranges and stay unchanged. In the even ranges 0x101 gives
    // 0x100; in the odd ones 0x13A gives 0x139.
    const bool evenPairs = (c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177);
    if (oddPairs && c % 2 == 0) return c - 1;
    if (evenPairs && c % 2 == 1) return c - 1;
    return c;
}

} // namespace

std::string Utf8::ToUpper(std::string_view text)
{
    std::string out;
    // Each capital takes as many bytes as its small letter, so the result has exactly this size.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint point = DecodeNext(text, at);
        if (point.valid) Append(out, LatinCapital(point.value));
        else out.append(text.substr(at, point.length));
        at += point.length;
    }
    return out;
}

} // namespace host
