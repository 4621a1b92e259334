#include "host/core/Utf8.h"

namespace host {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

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
    if (length == 0 || length > text.size() - at) return {};
    if (length == 1) return {lead, 1, true};
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(next)) return {};
        value = (value << 6) | (next & 0x3F);
    }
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

} // namespace host
