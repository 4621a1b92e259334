/*
 * Formats numbers by first splitting them into sign, whole digits and fraction digits, then
 * assembling the text. Format tries the standard letters first and treats what ParseStandard
 * rejects as a custom pattern. Reals are rounded once, in ToDigits, to the number of decimals the
 * format can show; integers skip rounding and get a fraction of zeros. The sign is added last by
 * Signed, so padding and grouping work on bare digits.
 */
#include "model/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

struct Digits {
    bool negative = false;
    std::string whole;     // at least "0"
    std::string fraction;  // exactly the decimals asked for
};

// Decimal digits of |value| rounded half away from zero to `decimals` places.
Digits ToDigits(double value, int decimals)
{
    Digits d;
    // Negative zero counts as zero and carries no sign.
    d.negative = std::signbit(value) && value != 0.0;
    const double magnitude = std::fabs(value);
    // Enough digits past the cut that the one after it is exact for any realistic amount.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::fixed, decimals + 40);
    std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    // The first dropped digit alone decides, since a half goes away from zero whatever follows it.
    const bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    std::string all = whole + fraction;
    // The carry runs over whole and fraction as one string: 9.996 to 2 places is cut to "999",
    // turns into "000", gains a leading 1 and splits into "10" and "00".
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[i] == '9') all[i--] = '0';
        if (i >= 0) ++all[i];
        else all.insert(all.begin(), '1');
    }
    d.whole = all.substr(0, all.size() - decimals);
    d.fraction = all.substr(all.size() - decimals);
    if (d.whole.empty()) d.whole.push_back('0');  // not = "0": g++ 12 misreports that assignment
    return d;
}

Digits ToDigits(int64_t value)
{
    Digits d;
    d.negative = value < 0;
    // Through unsigned so the smallest value has a magnitude.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.whole = std::to_string(magnitude);
    return d;
}

// A comma goes wherever a multiple of three digits remains: "1234567" gets one before the 2 and
// one before the 5.
std::string Grouped(const std::string& whole)
{
    std::string out;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

bool IsAllZero(const Digits& d)
{
    return d.whole.find_first_not_of('0') == std::string::npos && d.fraction.find_first_not_of('0') == std::string::npos;
}

// The sign is judged on the digits left after rounding, so -0.001 with two decimals prints "0.00"
// and not "-0.00".
std::string Signed(const Digits& d, std::string body) { return d.negative && !IsAllZero(d) ? "-" + body : body; }

// "N2" -> ('N', 2); precision -1 when absent; false when the text is no standard format.
bool ParseStandard(std::string_view format, char& letter, int& precision)
{
    if (format.empty()) return false;
    // Lower-case letters are accepted as well.
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (letter != 'N' && letter != 'F' && letter != 'D' && letter != 'G') return false;
    precision = -1;
    if (format.size() == 1) return true;
    // At most two precision digits, which keeps the precision within 0 to 99; longer text is left
    // to the custom patterns.
    if (format.size() > 3) return false;
    int p = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') return false;
        p = p * 10 + (c - '0');
    }
    precision = p;
    return true;
}

// For "#,##0.0#" this holds minWhole 1, minDecimals 1, maxDecimals 2 and grouped set.
struct Pattern {
    int minWhole = 0;     // '0's before the point
    int minDecimals = 0;  // '0's after the point
    int maxDecimals = 0;  // '0's and '#'s after the point
    bool grouped = false;
    std::string prefix, suffix;  // literal characters around the digits
};

Pattern ParsePattern(std::string_view format)
{
    Pattern p;
    // The first and last pattern characters bound the digit part; what lies outside them is
    // literal text.
    const size_t first = format.find_first_of("0#,.");
    const size_t last = format.find_last_of("0#,.");
    if (first == std::string_view::npos) {
        p.prefix = std::string(format);
        return p;
    }
    p.prefix = std::string(format.substr(0, first));
    p.suffix = std::string(format.substr(last + 1));
    bool afterPoint = false;
    // A '#' before the point changes nothing, because significant whole digits are shown anyway,
    // and a comma after the point is ignored.
    for (char c : format.substr(first, last - first + 1)) {
        if (c == '.') afterPoint = true;
        else if (c == ',' && !afterPoint) p.grouped = true;
        else if (c == '0') afterPoint ? (++p.minDecimals, ++p.maxDecimals) : ++p.minWhole;
        else if (c == '#' && afterPoint) ++p.maxDecimals;
    }
    return p;
}

std::string ApplyPattern(const Pattern& p, Digits d)
{
    std::string fraction = d.fraction;
    while (static_cast<int>(fraction.size()) > p.minDecimals && !fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // A lone 0 is dropped and comes back only through minWhole: 0.5 is ".5" under "#.##" but "0.5"
    // under "0.##".
    std::string whole = d.whole == "0" ? std::string() : d.whole;
    if (static_cast<int>(whole.size()) < p.minWhole) whole.insert(0, p.minWhole - whole.size(), '0');
    // Grouping follows the padding so that added zeros are grouped too: 12 under "0,000" becomes
    // "0012", then "0,012".
    if (p.grouped) whole = Grouped(whole);
    std::string body = whole;
    if (!fraction.empty()) body += "." + fraction;
    d.fraction = fraction;
    // The sign stands before the prefix, so -5 under "$0" gives "-$5".
    return Signed(d, p.prefix + body + p.suffix);
}

std::string FormatDigits(Digits d, char letter, int precision)
{
    if (letter == 'N') return Signed(d, Grouped(d.whole) + (d.fraction.empty() ? "" : "." + d.fraction));
    if (letter == 'D') {
        // The minus sign does not count toward the width: -7 with D3 is "-007".
        if (precision > 0 && static_cast<int>(d.whole.size()) < precision) d.whole.insert(0, precision - d.whole.size(), '0');
        return Signed(d, d.whole);
    }
    return Signed(d, d.whole + (d.fraction.empty() ? "" : "." + d.fraction));
}

} // namespace

bool NumberFormat::IsValidFormat(std::string_view format)
{
    char letter = 0;
    int precision = 0;
    if (format.empty() || ParseStandard(format, letter, precision)) return true;
    // A custom pattern needs at least one digit place; a comma or point alone is not enough.
    return format.find_first_of("0#") != std::string_view::npos;
}

std::string NumberFormat::Format(int64_t value, std::string_view format)
{
    char letter = 0;
    int precision = 0;
    // A precision after G is accepted but has no effect.
    if (format.empty() || (ParseStandard(format, letter, precision) && letter == 'G')) return std::to_string(value);
    if (ParseStandard(format, letter, precision)) {
        Digits d = ToDigits(value);
        // D shows no decimals, so its fraction stays empty; N and F without a precision get two
        // zeros.
        if (letter != 'D') d.fraction.assign(precision < 0 ? 2 : precision, '0');
        return FormatDigits(d, letter, precision);
    }
    const Pattern p = ParsePattern(format);
    Digits d = ToDigits(value);
    d.fraction.assign(p.maxDecimals, '0');
    return ApplyPattern(p, d);
}

std::string NumberFormat::Format(double value, std::string_view format)
{
    char letter = 0;
    int precision = 0;
    // Infinity and NaN have no digits to split, so they bypass the format.
    if (!std::isfinite(value) || format.empty() || (ParseStandard(format, letter, precision) && letter == 'G'))
        return Shortest(value);
    if (ParseStandard(format, letter, precision)) {
        if (letter == 'D') return Shortest(value);  // .NET refuses D for reals; keep the value readable
        return FormatDigits(ToDigits(value, precision < 0 ? 2 : precision), letter, precision);
    }
    const Pattern p = ParsePattern(format);
    // Rounding to maxDecimals comes first; ApplyPattern then strips trailing zeros down to
    // minDecimals.
    return ApplyPattern(p, ToDigits(value, p.maxDecimals));
}

std::string NumberFormat::Shortest(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string NumberFormat::Shortest(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}
