/*
 * Checks the UTF-8 helpers against tables of byte sequences on both sides of each limit. Decoding
 * one sequence is the base: a refused one yields the replacement value and a length of 1, so a
 * caller can step on by one byte. The later tests cover whole texts, encoding, character
 * boundaries and upper case, each with its own way of treating broken input.
 */
#include "host/core/Utf8.h"

#include <gtest/gtest.h>

using host::Utf8;

TEST(Utf8, DecodesOneSequenceOrRefusesItByteByByte)
{
    struct Case {
        const char* what;
        std::string bytes;
        char32_t value;  // for a valid sequence
        std::size_t length;
    };
    // NUL is built with a count because a plain literal would end before it and give an empty
    // string.
    const Case valid[] = {
        {"ascii", "A", U'A', 1},
        {"nul", std::string(1, '\0'), 0, 1},
        {"two bytes", "\xC3\xA9", 0xE9, 2},
        {"smallest two bytes", "\xC2\x80", 0x80, 2},
        {"three bytes", "\xE2\x82\xAC", 0x20AC, 3},
        {"smallest three bytes", "\xE0\xA0\x80", 0x800, 3},
        {"below the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
        {"above the surrogates", "\xEE\x80\x80", 0xE000, 3},
        {"replacement character", "\xEF\xBF\xBD", 0xFFFD, 3},
        {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
        {"largest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    };
    for (const Case& c : valid) {
        const Utf8::CodePoint cp = Utf8::DecodeNext(c.bytes + "z", 0);
        // The value alone cannot tell success from failure, since the replacement character is
        // also a valid input; only this flag can.
        EXPECT_TRUE(cp.valid) << c.what;
        EXPECT_EQ(cp.value, c.value) << c.what;
        EXPECT_EQ(cp.length, c.length) << c.what;
    }
    const Case invalid[] = {
        {"overlong two bytes", "\xC0\x80", 0, 0},
        {"overlong two bytes, top", "\xC1\xBF", 0, 0},
        {"overlong three bytes", "\xE0\x9F\xBF", 0, 0},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, 0},
        {"high surrogate", "\xED\xA0\x80", 0, 0},
        {"low surrogate", "\xED\xBF\xBF", 0, 0},
        {"just above U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"lead above U+10FFFF", "\xF7\xBF\xBF\xBF", 0, 0},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", 0, 0},
        {"lone continuation", "\x80", 0, 0},
        {"0xFF", "\xFF", 0, 0},
        {"truncated two bytes", "\xC3", 0, 0},
        {"truncated three bytes", "\xE2\x82", 0, 0},
        {"truncated four bytes", "\xF0\x9F\x98", 0, 0},
        {"ascii where a continuation belongs", "\xC3\x28", 0, 0},
        {"new lead where a continuation belongs", "\xE2\x82\xC3\xA9", 0, 0},
    };
    for (const Case& c : invalid) {
        // Truncated cases stand at the end of the text; the rest are followed by more.
        for (const std::string& text : {c.bytes, c.bytes + "z"}) {
            const Utf8::CodePoint cp = Utf8::DecodeNext(text, 0);
            EXPECT_FALSE(cp.valid) << c.what;
            EXPECT_EQ(cp.value, Utf8::Replacement) << c.what;
            // Stepping by one byte, not by the length the lead promised, keeps a good sequence
            // that starts inside the broken one.
            EXPECT_EQ(cp.length, 1u) << c.what;
            EXPECT_FALSE(Utf8::IsValid(text)) << c.what;
        }
    }
}

TEST(Utf8, WholeTextsValidateAndDecodeDroppingBrokenBytes)
{
    struct Case {
        std::string text;
        bool valid;
        std::u32string decoded;
    };
    // Only the bytes that fail are lost: after a lead with no continuation the '(' is kept, and
    // the three bytes of an encoded surrogate are refused one by one, leaving "xy".
    const Case cases[] = {
        {"", true, U""},
        {"Jos\xC3\xA9 \xF0\x9F\x98\x80", true, U"Jos\u00E9 \U0001F600"},
        {"a\xC3(b", false, U"a(b"},
        {"x\xED\xA0\x80y", false, U"xy"},
        {"\xC3\xA9\x80", false, U"\u00E9"},
        {"end\xE2\x82", false, U"end"},
        {"\xC0\xAF/", false, U"/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid) << c.text;
        EXPECT_EQ(Utf8::Decode(c.text), c.decoded) << c.text;
    }
    // At an offset inside a text.
    const Utf8::CodePoint euro = Utf8::DecodeNext("ab\xE2\x82\xAC", 2);
    EXPECT_TRUE(euro.valid);
    EXPECT_EQ(euro.value, 0x20ACu);
}

TEST(Utf8, EncodesEveryFormAndReplacesWhatIsNoCodePoint)
{
    struct Case {
        char32_t in;
        std::string out;
    };
    // Values stand at the edges where the encoded length changes, such as 0x7F with one byte and
    // 0x80 with two. The last three are surrogates or beyond 0x10FFFF and give the replacement
    // character.
    const Case cases[] = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // The starting character shows that Append adds to the text and does not overwrite it.
        std::string out = "<";
        Utf8::Append(out, c.in);
        EXPECT_EQ(out, "<" + c.out) << std::hex << static_cast<uint32_t>(c.in);
        EXPECT_TRUE(Utf8::IsValid(out));
    }
}

TEST(Utf8, CountsAndCutsAtCharacterBoundaries)
{
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, é, €, 😀: bytes 0, 1, 3, 6
    EXPECT_EQ(Utf8::CharacterCount(text), 4u);
    EXPECT_EQ(Utf8::CharacterCount(""), 0u);
    EXPECT_EQ(Utf8::CharacterCount("\x80\x80z"), 1u);  // stray continuations count for nothing

    struct Case {
        std::size_t at, start;
    };
    // Byte 2 is inside the character begun at 1, and byte 9 is the last of the four begun at 6.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {5, 3}, {6, 6}, {9, 6}};
    for (const Case& c : cases) EXPECT_EQ(Utf8::CharacterStart(text, c.at), c.start) << c.at;
    EXPECT_EQ(Utf8::CharacterStart("\x80\x80", 1), 0u);  // never below the first byte
}

TEST(Utf8, CapitalisesLatinLettersAndKeepsEverythingElse)
{
    // A fixed offset between small and capital letters is not enough: ÷ is 0xF7, among the small
    // letters, and taking off 0x20 would make it ×. A broken byte is kept here, where Decode would
    // drop it.
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"Fontières", "FONTIÈRES"},
        {"Atlético Torém", "ATLÉTICO TORÉM"},
        {"São João", "SÃO JOÃO"},
        {"Łódź", "ŁÓDŹ"},          // an odd pair (ź) and an even one (ł)
        {"Kasımpaşa", "KASıMPAŞA"},  // dotless ı has no capital of its own here
        {"straße ÿ", "STRAßE Ÿ"},    // ß stays; ÿ's capital is in Extended-A
        {"÷ £1,000 ø", "÷ £1,000 Ø"},
        {"bad \xC3 byte", "BAD \xC3 BYTE"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::ToUpper(c.text), c.upper) << c.text;
}
