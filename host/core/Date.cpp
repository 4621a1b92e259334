/*
 * Converts calendar dates to and from a running day count, does arithmetic on them, and reads and
 * writes them as English text. Parsing first tries a direct scan for the month/day/year form;
 * other text is split into tokens, loses its time of day and leading day name, and is matched
 * against the numeric and then the named-month layouts. Adding days goes through the day count,
 * while adding months or years works on a month index. Impossible dates give an empty result when
 * parsing and an exception elsewhere.
 */
#include "host/core/Date.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace host {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                     "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Days from 1/1/1970 of a civil date (H. Hinnant's algorithm), valid for every year we allow.
int DaysFromCivil(int y, int m, int d)
{
    // The year is taken to start in March, so the leap day comes last and January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years, or 146097 days; the adjustment rounds the division down for negative
    // years too.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before a month: 31 for April, 61 for
    // May.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// This is -719162, so subtracting it makes 1/1/0001 day 0 and 12/31/9999 day 3652058. It must stay
// above kMaxDayNumber, which is computed from it.
const int kDayNumberOffset = DaysFromCivil(1, 1, 1);
const int kMaxDayNumber = DaysFromCivil(9999, 12, 31) - kDayNumberOffset;

// Pads with leading zeros but never cuts: 7 at width 2 gives "07", while a longer number is kept
// whole.
std::string Padded(int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// ---- Parsing -------------------------------------------------------------------------------

struct Token {
    enum class Kind { Number, Word, Sep };
    Kind kind = Kind::Sep;
    int value = 0;   // Number
    int digits = 0;  // Number
    std::string word;  // Word, lower case
    char sep = 0;      // Sep
};

// Spaces end a token but leave none behind, and a change from letters to digits also starts a new
// one, so "T00" becomes the word "t" and the number 0. A character outside the accepted set
// rejects the whole text.
bool Tokenize(std::string_view text, std::vector<Token>& tokens)
{
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (std::isdigit(c)) {
            Token t;
            t.kind = Token::Kind::Number;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
                // Nine digits always fit in an int, so the sum below cannot overflow; a tenth
                // digit rejects the text.
                if (++t.digits > 9) return false;
                t.value = t.value * 10 + (text[i] - '0');
                ++i;
            }
            tokens.push_back(t);
        } else if (std::isalpha(c)) {
            Token t;
            t.kind = Token::Kind::Word;
            while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
                t.word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))));
                ++i;
            }
            tokens.push_back(t);
        } else if (c == '/' || c == '-' || c == '.' || c == ',' || c == ':') {
            Token t;
            t.kind = Token::Kind::Sep;
            t.sep = static_cast<char>(c);
            tokens.push_back(t);
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

bool IsNumber(const Token& t) { return t.kind == Token::Kind::Number; }
bool IsWord(const Token& t) { return t.kind == Token::Kind::Word; }
bool IsSep(const Token& t, char c) { return t.kind == Token::Kind::Sep && t.sep == c; }

// Full or three-letter English name; 0 when the word is none.
int MatchName(const std::string& word, const char* const* names, int count)
{
    for (int i = 0; i < count; ++i) {
        std::string full = names[i];
        for (auto& ch : full) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Only the full name or exactly its first three letters match: "jun" and "june" do, "sept"
        // does not. The result is counted from 1, leaving 0 free for no match.
        if (word == full || (word.size() == 3 && full.compare(0, 3, word) == 0)) return i + 1;
    }
    return 0;
}

int MonthFromWord(const Token& t) { return IsWord(t) ? MatchName(t.word, kMonthNames.data(), 12) : 0; }

// 1 + day of week, or 0.
int DayFromWord(const Token& t) { return IsWord(t) ? MatchName(t.word, kDayNames.data(), 7) : 0; }

// Drops a trailing time of day ("12:00", "12:00:00 AM", "T00:00:00.000") after checking it.
bool StripTime(std::vector<Token>& tokens)
{
    // The first colon locates the time, with the hour in the token before it. In "6/7/2020
    // 12:00:00 AM" the colon is token 6, so the cut falls at token 5 and the five date tokens
    // remain.
    size_t colon = 0;
    while (colon < tokens.size() && !IsSep(tokens[colon], ':')) ++colon;
    if (colon == tokens.size()) return true;
    if (colon == 0 || !IsNumber(tokens[colon - 1]) || colon + 1 >= tokens.size() || !IsNumber(tokens[colon + 1]))
        return false;
    const size_t start = colon - 1;
    const int hour = tokens[start].value;
    const int minute = tokens[colon + 1].value;
    int second = 0;
    size_t i = colon + 2;
    if (i + 1 < tokens.size() && IsSep(tokens[i], ':') && IsNumber(tokens[i + 1])) {
        second = tokens[i + 1].value;
        i += 2;
        // A fraction is accepted only after seconds, and its digits are skipped without being
        // used.
        if (i + 1 < tokens.size() && IsSep(tokens[i], '.') && IsNumber(tokens[i + 1])) i += 2;
    }
    bool twelveHour = false;
    if (i < tokens.size() && IsWord(tokens[i])) {
        const std::string& w = tokens[i].word;
        if (w != "am" && w != "pm" && w != "a" && w != "p") return false;
        twelveHour = true;
        ++i;
    }
    // Anything left after the time, such as an offset like "-05:00", rejects the whole text.
    if (i != tokens.size()) return false;
    if (hour > (twelveHour ? 12 : 23) || minute > 59 || second > 59) return false;
    tokens.resize(start);
    // The ISO form joins date and time with a 'T'.
    if (!tokens.empty() && IsWord(tokens.back()) && tokens.back().word == "t") tokens.pop_back();
    return true;
}

// A year as written: two digits take the culture's century window (00-49 -> 2000s).
int YearFromToken(const Token& t)
{
    // The number of digits decides, not the value: "20" is 2020 and "75" is 1975, but "0020" is
    // the year 20.
    if (t.digits <= 2) return t.value < 50 ? 2000 + t.value : 1900 + t.value;
    if (t.digits <= 4) return t.value;
    // Five digits or more give a year that IsValid refuses, so MakeDate returns nothing.
    return -1;
}

bool SmallNumber(const Token& t) { return IsNumber(t) && t.digits <= 2; }

// Checks before constructing, so that bad input yields an empty result instead of the
// constructor's exception.
std::optional<Date> MakeDate(int year, int month, int day)
{
    if (!Date::IsValid(year, month, day)) return std::nullopt;
    return Date(year, month, day);
}

std::optional<Date> ParseNumericDate(const std::vector<Token>& t)
{
    if (t.size() != 5 || !IsNumber(t[0]) || !IsNumber(t[2]) || !IsNumber(t[4])) return std::nullopt;
    // Both separators must be the same, so "6/7-2020" is refused.
    if (t[1].kind != Token::Kind::Sep || t[3].kind != Token::Kind::Sep || t[1].sep != t[3].sep) return std::nullopt;
    const char sep = t[1].sep;
    if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
    // Exactly four leading digits mean the year comes first; otherwise the order is month, day,
    // year, so "06-07-2020" is June 7.
    if (t[0].digits == 4) {  // yyyy-MM-dd
        if (!SmallNumber(t[2]) || !SmallNumber(t[4])) return std::nullopt;
        return MakeDate(t[0].value, t[2].value, t[4].value);
    }
    if (!SmallNumber(t[0]) || !SmallNumber(t[2])) return std::nullopt;
    return MakeDate(YearFromToken(t[4]), t[0].value, t[2].value);
}

// Forms with the month's name: "June 7, 2020", "7 June 2020", "7-Jun-2020", "June 2020".
std::optional<Date> ParseNamedMonthDate(std::vector<Token> t)
{
    // With these separators gone, "7-Jun-2020" and "7 June 2020" have the same three-token shape.
    // A slash is kept, so text containing one matches none of the shapes below.
    std::erase_if(t, [](const Token& x) { return IsSep(x, ',') || IsSep(x, '-') || IsSep(x, '.'); });
    if (t.size() == 3 && MonthFromWord(t[0]) && SmallNumber(t[1]) && IsNumber(t[2]))
        return MakeDate(YearFromToken(t[2]), MonthFromWord(t[0]), t[1].value);
    if (t.size() == 3 && SmallNumber(t[0]) && MonthFromWord(t[1]) && IsNumber(t[2]))
        return MakeDate(YearFromToken(t[2]), MonthFromWord(t[1]), t[0].value);
    // A year standing alone after the month needs at least three digits; "June 20" could as well
    // mean a day, and is refused.
    if (t.size() == 2 && MonthFromWord(t[0]) && IsNumber(t[1]) && t[1].digits >= 3)
        return MakeDate(YearFromToken(t[1]), MonthFromWord(t[0]), 1);
    return std::nullopt;
}

} // namespace

Date::Date(int year, int month, int day)
{
    if (!IsValid(year, month, day))
        throw std::out_of_range("Not a valid date: " + std::to_string(month) + "/" + std::to_string(day) + "/" +
                                std::to_string(year));
    // The narrowing casts rely on the check above: a year up to 9999 fits 16 bits, and month and
    // day fit 8.
    m_year = static_cast<int16_t>(year);
    m_month = static_cast<int8_t>(month);
    m_day = static_cast<int8_t>(day);
}

bool Date::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int Date::DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("Month out of range: " + std::to_string(month));
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool Date::IsValid(int year, int month, int day)
{
    // The month has to be tested before DaysInMonth is called, because that throws for a month
    // outside 1 to 12.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    return day >= 1 && day <= DaysInMonth(year, month);
}

// The form the game writes ("M/d/yyyy"), read without tokens: every record on a load carries
// dates in it. Anything else takes the general path, which gives the same answer for this form.
static std::optional<Date> ParseStoredForm(std::string_view text, bool& matched)
{
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    matched = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            numbers[part] = numbers[part] * 10 + (c - '0');
            // Stopping at the fifth digit keeps the number far below the limit of an int.
            if (++digits[part] > 4) return std::nullopt;
        } else if (c == '/' && part < 2) {
            ++part;
        } else {
            return std::nullopt;
        }
    }
    // Two-digit years fail here and go to the general path, which knows the century window.
    if (part != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4)
        return std::nullopt;
    // Tells a recognised form from a valid date: "2/30/2020" sets this but returns nothing, and
    // Parse then gives up without trying the general path.
    matched = true;
    return MakeDate(numbers[2], numbers[0], numbers[1]);
}

std::optional<Date> Date::Parse(std::string_view text)
{
    bool stored = false;
    std::optional<Date> quick = ParseStoredForm(text, stored);
    if (stored) return quick;

    std::vector<Token> tokens;
    if (!Tokenize(text, tokens) || !StripTime(tokens)) return std::nullopt;

    int dayName = 0;  // 1 + day of week when the text names one
    if (!tokens.empty() && DayFromWord(tokens.front()) && !MonthFromWord(tokens.front())) {
        dayName = DayFromWord(tokens.front());
        tokens.erase(tokens.begin());
        if (!tokens.empty() && IsSep(tokens.front(), ',')) tokens.erase(tokens.begin());
    }

    std::optional<Date> date = ParseNumericDate(tokens);
    if (!date) date = ParseNamedMonthDate(tokens);
    // "Monday, June 7, 2020" is refused: that day was a Sunday, so DayOfWeek is 0 while dayName -
    // 1 is 1.
    if (date && dayName && date->DayOfWeek() != dayName - 1) return std::nullopt;
    return date;
}

int Date::DayNumber() const { return DaysFromCivil(m_year, m_month, m_day) - kDayNumberOffset; }

Date Date::FromDayNumber(int dayNumber)
{
    // Checking first also keeps the additions below from overflowing.
    if (dayNumber < 0 || dayNumber > kMaxDayNumber)
        throw std::out_of_range("Date out of range: day " + std::to_string(dayNumber));
    // Inverse of DaysFromCivil.
    const int z = dayNumber + kDayNumberOffset + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    // Taking out the leap days collected so far makes the division by 365 land on the right year
    // of the era, 0 to 399.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Finds the month counted from March: day 31 gives (5 * 31 + 2) / 153 = 1, which is April, and
    // the next line makes it the 1st.
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the previous year, so they get it back here.
    const int year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return Date(year, month, day);
}

int Date::DayOfWeek() const { return (DayNumber() + 1) % 7; }  // 1/1/0001 was a Monday

int Date::DayOfYear() const
{
    // Every age in the game compares two of these: a table, not two day numbers.
    static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // The leap day counts only from March on: 1 March is day 60, or 61 in a leap year.
    return kDaysBefore[m_month - 1] + m_day + (m_month > 2 && IsLeapYear(m_year) ? 1 : 0);
}

Date Date::AddDays(int days) const
{
    // The sum is made in 64 bits so that an extreme day count reaches the range check instead of
    // wrapping around.
    const int64_t target = static_cast<int64_t>(DayNumber()) + days;
    if (target < 0 || target > kMaxDayNumber) throw std::out_of_range("Date out of range after adding days");
    return FromDayNumber(static_cast<int>(target));
}

Date Date::AddMonths(int months) const
{
    // Counts months from January of year 0. For 31 January 2020 plus 13 months it is 24253, which
    // splits into year 2021 and month 2, and the day is cut to 28.
    const int64_t index = static_cast<int64_t>(m_year) * 12 + (m_month - 1) + months;
    const int64_t year = index / 12;
    if (index < 0 || year < 1 || year > 9999) throw std::out_of_range("Date out of range after adding months");
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min<int>(m_day, DaysInMonth(static_cast<int>(year), month));
    return Date(static_cast<int>(year), month, day);
}

Date Date::AddYears(int years) const
{
    // This bound only keeps years * 12 within an int; AddMonths checks the resulting year exactly.
    if (years > 9999 || years < -9999) throw std::out_of_range("Date out of range after adding years");
    return AddMonths(years * 12);
}

const char* Date::MonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : ""; }

const char* Date::DayName(int dayOfWeek) { return dayOfWeek >= 0 && dayOfWeek <= 6 ? kDayNames[dayOfWeek] : ""; }

std::string Date::ToString() const
{
    // Padding the year to four digits keeps early years readable by ParseStoredForm, which insists
    // on four.
    return std::to_string(m_month) + "/" + std::to_string(m_day) + "/" + Padded(m_year, 4);
}

std::string Date::ToString(std::string_view format) const
{
    // A single letter is a standard format and is expanded to its pattern by calling this method
    // again. Other single characters fall through to the custom pattern code.
    if (format.size() == 1) {
        switch (format[0]) {
        case 'd': return ToString();
        case 'D': return ToString("dddd, MMMM d, yyyy");
        case 'm':
        case 'M': return ToString("MMMM d");
        case 'y':
        case 'Y': return ToString("MMMM yyyy");
        default: break;
        }
    }
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // The length of a run of equal letters selects the form: for 2007, "y" gives 7, "yy" gives
        // 07 and "yyyy" gives 2007.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        if (c == 'd') {
            if (run == 1) out += std::to_string(m_day);
            else if (run == 2) out += Padded(m_day, 2);
            else if (run == 3) out += std::string(DayName(DayOfWeek())).substr(0, 3);
            else out += DayName(DayOfWeek());
            i += run;
        } else if (c == 'M') {
            if (run == 1) out += std::to_string(m_month);
            else if (run == 2) out += Padded(m_month, 2);
            else if (run == 3) out += std::string(MonthName(m_month)).substr(0, 3);
            else out += MonthName(m_month);
            i += run;
        } else if (c == 'y') {
            if (run == 1) out += std::to_string(m_year % 100);
            else if (run == 2) out += Padded(m_year % 100, 2);
            else out += Padded(m_year, static_cast<int>(run));
            i += run;
        } else if (c == '\'' || c == '"') {
            size_t end = format.find(c, i + 1);
            // Without a closing quote, the rest of the format is literal text; i then passes the
            // end and the loop stops.
            if (end == std::string_view::npos) end = format.size();
            out.append(format.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\' && i + 1 < format.size()) {
            out += format[i + 1];
            i += 2;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const Date& date) { return out << date.ToString(); }

} // namespace host
