#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// UTF-8 as the host reads and writes it. Valid means the shortest form of a code point up to
// U+10FFFF that is not a surrogate half.
class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    struct CodePoint {
        char32_t value = Replacement;
        std::size_t length = 1;  // bytes used; 1 for a broken sequence, so a reader steps one byte on
        bool valid = false;
    };

    // Bytes a sequence starting with `lead` claims by its bit pattern (1 to 4); 0 for a byte that
    // cannot start one (a continuation byte, 0xF8 and above).
    static std::size_t SequenceLength(unsigned char lead);
    // The code point at byte `at` (below text.size()); U+FFFD, length 1 and invalid when broken.
    static CodePoint DecodeNext(std::string_view text, std::size_t at);
    // The valid code points of the text; broken bytes are dropped.
    static std::u32string Decode(std::string_view text);
    static bool IsValid(std::string_view text);
    // Bytes that are not continuation bytes: the code points of a valid text, at no decoding
    // cost (a broken text counts its stray leads, not what Decode keeps).
    static std::size_t CharacterCount(std::string_view text);
    // Where the character holding byte `at` starts: back over continuation bytes, never below 0.
    // Cutting a text there never splits a character.
    static std::size_t CharacterStart(std::string_view text, std::size_t at);
    // Appends the code point's bytes; a surrogate half or a value above U+10FFFF gives U+FFFD.
    static void Append(std::string& out, char32_t codePoint);
    // The text in capitals: ASCII and the accented Latin letters (Latin-1 and Latin Extended-A)
    // that have a capital; everything else, broken bytes too, is kept as it is.
    static std::string ToUpper(std::string_view text);
};

} // namespace host
