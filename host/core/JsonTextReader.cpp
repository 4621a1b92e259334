/*
 * Pulls values out of JSON text one at a time, moving a single cursor, m_at, forward through
 * m_text instead of building a document. Each reader takes its token at the cursor and leaves the
 * cursor just past it. Only ConsumeNull and SkipValue step over leading white space themselves;
 * before the other readers the caller runs SkipSpace. Input that does not fit ends in Fail, which
 * throws std::runtime_error with the byte reached.
 */
#include "host/core/JsonTextReader.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace host {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Picks the length by range, one to four bytes, with six bits in each byte after the first. 0xE9
// takes two: 0xC0 | 3 gives 0xC3 and 0x80 | 0x29 gives 0xA9. Surrogate halves are not checked
// here, so ReadString has to join or refuse them first.
void AppendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

void JsonTextReader::Fail(const char* expected) const
{
    throw std::runtime_error("JSON text could not be read: " + std::string(expected) + " was expected at byte " +
                             std::to_string(m_at) + ".");
}

void JsonTextReader::SkipSpace()
{
    while (m_at < m_text.size() && IsSpace(m_text[m_at])) ++m_at;
}

bool JsonTextReader::Consume(char c)
{
    if (m_at >= m_text.size() || m_text[m_at] != c) return false;
    ++m_at;
    return true;
}

void JsonTextReader::Expect(char c)
{
    if (!Consume(c)) Fail(std::string(1, c).c_str());
}

// Leading space stays consumed even when the answer is false, so a caller can go straight on to
// read the value.
bool JsonTextReader::ConsumeNull()
{
    SkipSpace();
    if (m_text.substr(m_at, 4) != "null") return false;
    m_at += 4;
    return true;
}

bool JsonTextReader::ReadBool()
{
    if (m_text.substr(m_at, 4) == "true") {
        m_at += 4;
        return true;
    }
    if (m_text.substr(m_at, 5) == "false") {
        m_at += 5;
        return false;
    }
    Fail("true or false");
}

std::string JsonTextReader::ReadString()
{
    Expect('"');
    std::string out;
    for (;;) {
        // The plain run up to the next quote or escape in one piece.
        const size_t start = m_at;
        // Bytes of 0x80 and above pass through as they are, without a UTF-8 check; the cast to
        // unsigned keeps them from comparing as below 0x20 where char is signed.
        while (m_at < m_text.size() && m_text[m_at] != '"' && m_text[m_at] != '\\') {
            if (static_cast<unsigned char>(m_text[m_at]) < 0x20) Fail("a text without control characters");
            ++m_at;
        }
        out.append(m_text.substr(start, m_at - start));
        if (m_at >= m_text.size()) Fail("the end of a text");
        if (m_text[m_at++] == '"') return out;
        if (m_at >= m_text.size()) Fail("an escape");
        const char escape = m_text[m_at++];
        switch (escape) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            const auto hex4 = [this] {
                if (m_at + 4 > m_text.size()) Fail("four hexadecimal digits");
                uint32_t code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = HexValue(m_text[m_at++]);
                    if (digit < 0) Fail("four hexadecimal digits");
                    code = code * 16 + static_cast<uint32_t>(digit);
                }
                return code;
            };
            uint32_t code = hex4();
            // A character above 0xFFFF comes as two escapes, each half carrying ten bits: D83D and
            // DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A half without its partner
            // fails.
            if (code >= 0xD800 && code < 0xDC00) {
                if (m_text.substr(m_at, 2) != "\\u") Fail("the second half of a surrogate pair");
                m_at += 2;
                const uint32_t low = hex4();
                if (low < 0xDC00 || low > 0xDFFF) Fail("the second half of a surrogate pair");
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code <= 0xDFFF) {
                Fail("a character");
            }
            AppendUtf8(out, code);
            break;
        }
        default: Fail("an escape");
        }
    }
}

// Gathers characters only and does not check their order: "1-2" comes back whole, and the callers
// refuse it because from_chars stops before the token's end.
std::string_view JsonTextReader::NumberToken()
{
    const size_t start = m_at;
    while (m_at < m_text.size()) {
        const char c = m_text[m_at];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')
            ++m_at;
        else
            break;
    }
    if (m_at == start) Fail("a number");
    return m_text.substr(start, m_at - start);
}

double JsonTextReader::ReadNumber()
{
    const std::string_view token = NumberToken();
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // A number too large for a double, such as 1e999, sets the error and fails here too.
    if (error != std::errc() || end != token.data() + token.size()) Fail("a number");
    return value;
}

int64_t JsonTextReader::ReadInteger()
{
    const std::string_view token = NumberToken();
    int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error == std::errc() && end == token.data() + token.size()) return value;
    // Some writers put whole numbers as 3.0.
    double d = 0;
    // For "3.0" the integer parse stops at the point, and this second parse gives 3; "3.5" fails
    // the trunc test. The 9.2e18 bound lies just under 2^63, so the cast cannot overflow.
    const auto [dEnd, dError] = std::from_chars(token.data(), token.data() + token.size(), d);
    if (dError == std::errc() && dEnd == token.data() + token.size() && std::trunc(d) == d && std::fabs(d) < 9.2e18)
        return static_cast<int64_t>(d);
    Fail("a whole number in range");
}

// Runs the same readers and drops their results, so a skipped value must still be well formed.
void JsonTextReader::SkipValue()
{
    SkipSpace();
    if (m_at >= m_text.size()) Fail("a value");
    const char c = m_text[m_at];
    if (c == '"') {
        ReadString();
    } else if (c == '{' || c == '[') {
        // Each nested level is a recursive call, so the limit bounds the stack that deeply nested
        // text can use.
        if (m_skipDepth >= MaxSkipDepth) Fail("values nested less deeply");
        const char close = c == '{' ? '}' : ']';
        ++m_at;
        ++m_skipDepth;
        SkipSpace();
        if (Consume(close)) {
            --m_skipDepth;
            return;
        }
        for (;;) {
            if (c == '{') {
                SkipSpace();
                ReadString();
                SkipSpace();
                Expect(':');
            }
            SkipValue();
            SkipSpace();
            if (Consume(close)) {
                --m_skipDepth;
                return;
            }
            // After a comma another entry must follow: "[1,]" fails in ReadNumber, and "{"a":1,}"
            // fails in ReadString.
            Expect(',');
        }
    } else if (c == 't' || c == 'f') {
        ReadBool();
    } else if (!ConsumeNull()) {
        ReadNumber();
    }
}

} // namespace host
