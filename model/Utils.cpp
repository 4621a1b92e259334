/*
 * Shared helpers that turn game values into display texts, round money, convert colours and answer
 * country and work permit rules. Nearly stateless: the age calculation reads the current game
 * date, and texts come from the localisation service through Term. StringFormatList fills numbered
 * placeholders and is the base of the longer texts. Rating texts walk tables of bands from the
 * top, and money steps are chosen from a table in the same way. Input that cannot be read mostly
 * ends in a fallback, such as an empty string, grey or the unfilled format.
 */
#include "model/Utils.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "model/Club.h"
#include "model/CountryTable.h"
#include "model/DateManager.h"
#include "model/NumberFormat.h"
#include "model/Player.h"

#include <cctype>
#include <cmath>
#include <optional>

namespace {

// The one place where helper texts meet the localisation service.
std::string Term(std::string_view key) { return host::Localisation::Get(std::string(key)); }

// A whole number as the game writes it in texts: optional blanks and sign around the digits.
std::optional<int> ParseWholeNumber(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // One sign at most is taken, directly before the digits. "+-5" and "- 5" therefore fail in the
    // digit loop, and a lone "-" leaves an empty text, which is refused below.
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so a long run of digits stops here before the 64-bit value can
        // overflow. The limit is one above the largest int because the sign is applied later and
        // -2147483648 is a valid result.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    // Refuses 2147483648 without a minus sign, which the limit in the loop let through.
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<int>(value);
}

// ---- Composite format

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Bounds the padding a placeholder can ask for, in either direction.
constexpr int kMaxAlignment = 1000;

// The parsed parts of one placeholder: "{1,-8:F1}" gives index 1, alignment -8 and format "F1". An
// alignment of 0 means no padding, and format is a view into the format text, so it must not
// outlive that text.
struct Placeholder {
    int index = 0;
    int alignment = 0;
    std::string_view format;
};

// Reads "{index[,alignment][:format]}" starting at the brace; the end is just past the closing
// brace. Returns the error message, or nullptr when the placeholder is well formed.
const char* ReadPlaceholder(std::string_view text, size_t start, size_t& end, Placeholder& out)
{
    const size_t close = text.find('}', start + 1);
    const size_t nextOpen = text.find('{', start + 1);
    // No closing brace, or another opening brace before it. The end is then set to that next
    // opening brace, or to the end of the text, so the caller resumes there. It lies beyond start
    // in both cases, which keeps the caller's loop moving.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
        end = nextOpen == std::string_view::npos ? text.size() : nextOpen;
        return kBadFormat;
    }
    end = close + 1;
    std::string_view body = text.substr(start + 1, close - start - 1);
    // The colon is split off before the comma is looked for, because a format may contain commas
    // itself. In "{0:#,#}" the format is "#,#" and no alignment is found.
    const size_t colon = body.find(':');
    if (colon != std::string_view::npos) {
        out.format = body.substr(colon + 1);
        body = body.substr(0, colon);
    }
    const size_t comma = body.find(',');
    std::string_view indexText = body.substr(0, comma);
    while (!indexText.empty() && indexText.back() == ' ') indexText.remove_suffix(1);
    // Digits only, with blanks allowed after them but not before. The limit of six characters
    // keeps the index far inside the int range, and without a sign it cannot be negative.
    if (indexText.empty() || indexText.size() > 6 || indexText.find_first_not_of("0123456789") != std::string_view::npos)
        return kBadFormat;
    out.index = ParseWholeNumber(indexText).value_or(0);
    if (comma != std::string_view::npos) {
        // Blanks around the number and a sign are accepted. An empty alignment, as in "{0,}", does
        // not parse and makes the placeholder malformed.
        const auto alignment = ParseWholeNumber(body.substr(comma + 1));
        if (!alignment || *alignment > kMaxAlignment || *alignment < -kMaxAlignment) return kBadFormat;
        out.alignment = *alignment;
    }
    return nullptr;
}

// Positive alignment pads on the left, negative on the right: "42" with 5 becomes three blanks and
// 42, with -5 it becomes 42 and three blanks. The width is counted in chars, and a longer text is
// never cut.
std::string Aligned(std::string text, int alignment)
{
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() >= width) return text;
    if (alignment > 0) text.insert(0, width - text.size(), ' ');
    else text.append(width - text.size(), ' ');
    return text;
}

// ---- Bands of the display texts (checked from the top)

struct Band {
    float from;
    bool inclusive;  // "or more" rather than "above"
    const char* term;
};

// Returns the term of the first band that matches, so a table must run from the highest limit to
// the lowest. With the dressing room bands, 55 gives DressingRoomProfessional and 54.9 falls
// through to DressingRoomDivided. Values below the last band get the otherwise term.
template <size_t N>
std::string BandTerm(float value, const Band (&bands)[N], const char* otherwise)
{
    for (const Band& band : bands)
        if (band.inclusive ? value >= band.from : value > band.from) return Term(band.term);
    return Term(otherwise);
}

constexpr Band kDressingRoomBands[] = {{65, true, "DressingRoomPositive"},
                                       {55, true, "DressingRoomProfessional"},
                                       {45, true, "DressingRoomDivided"},
                                       {35, true, "DressingRoomNegative"}};
constexpr Band kDressingRoomLongBands[] = {{65, true, "DressingRoomPositiveLong"},
                                           {55, true, "DressingRoomProfessionalLong"},
                                           {45, true, "DressingRoomDividedLong"},
                                           {35, true, "DressingRoomNegativeLong"}};

// Step sizes by amount, from the largest limit down, since the searches stop at the first match.
// An amount at or below the last limit gets kSmallestIncrement, and so does a negative one.
constexpr struct {
    double above;
    double step;
} kIncrements[] = {{10000000, 1000000}, {5000000, 500000}, {1000000, 100000}, {500000, 50000}, {100000, 10000},
                   {50000, 5000},       {10000, 1000},     {5000, 500},       {1000, 100}};
constexpr double kSmallestIncrement = 50;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // The marker for a character that is no hex digit; HexToColor tests for a negative result.
    return -1;
}

} // namespace

// ---- Money and numbers ----------------------------------------------------------------------

std::string Utils::StringFormatList(std::string_view format, const std::vector<FormatArg>& args)
{
    std::string out;
    // Only a guess at the final length, to save reallocations; longer texts still grow the string.
    out.reserve(format.size() + 16 * args.size());
    const char* error = nullptr;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A doubled brace stands for one literal brace and has to be tested before the placeholder
        // branch. "{{0}}" thus comes out as "{0}" and fills nothing.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
        } else if (c == '}') {
            // Keeps the first error and reads on. What is appended from here no longer matters,
            // because an error makes the method return the format itself.
            error = error ? error : kBadFormat;
            out += c;
            ++i;
        } else if (c == '{') {
            size_t end = i;
            Placeholder p;
            const char* problem = ReadPlaceholder(format, i, end, p);
            // Tested only for a well-formed placeholder, since p.index has no meaning otherwise.
            // With two arguments, "{2}" fails here.
            if (!problem && p.index >= static_cast<int>(args.size())) problem = kBadIndex;
            if (problem) {
                error = error ? error : problem;
                out.append(format.substr(i, end - i));
            } else {
                out += Aligned(args[p.index].ToString(p.format), p.alignment);
            }
            // ReadPlaceholder has set this past the placeholder, or to the point where reading can
            // resume after a malformed one.
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    if (error) {
        // As the format error would leave it: the text as written, nothing half filled.
        host::Log::Error(std::string(error) + " Format: " + std::string(format));
        return std::string(format);
    }
    return out;
}

std::string Utils::GetFormattedCurrency(int32_t amount) { return GetFormattedCurrency(static_cast<int64_t>(amount)); }

std::string Utils::GetFormattedCurrency(int64_t amount)
{
    // Zero is written by hand because the pattern "#,#" has no 0 place that would force a digit.
    return Term("CurrencySymbol") + (amount == 0 ? std::string("0") : NumberFormat::Format(amount, "#,#"));
}

std::string Utils::GetFormattedPriceCurrency(float price)
{
    return Term("CurrencySymbol") + NumberFormat::Format(static_cast<double>(price), "0.00");
}

// Scales by 100 and drops the rest toward zero: 1.5 becomes 150.
int64_t Utils::ToBigInt(float value) { return static_cast<int64_t>(value * 100.0f); }

double Utils::GetIncrement(double amount)
{
    for (const auto& level : kIncrements)
        if (amount > level.above) return level.step;
    return kSmallestIncrement;
}

double Utils::RoundToIncrement(double value, double increment)
{
    // Written as a negated test so that a NaN increment is caught along with zero and negative
    // ones, before the division.
    if (!(increment > 0)) return value;  // no step to round to
    return host::Mathf::Round(value / increment) * increment;
}

// The size of the amount picks the step. 7,300,000 lies above 5,000,000, so the step is 500,000;
// the quotient 14.6 rounds to 15 and the result is 7,500,000.
double Utils::RoundToSignificantFigure(double amount) { return RoundToIncrement(amount, GetIncrement(amount)); }

double Utils::RoundSeverence(double compensation) { return RoundToIncrement(compensation, GetIncrement(compensation)); }

// The step for moving an amount up or down, which differs from GetIncrement only when the amount
// sits exactly on a limit. Up from 1,000,000 the step is 100,000, but down it is 50,000. From
// 950,000 the step up is 50,000 again, so the way down and the way back meet the same amounts.
double Utils::GetSignificantFigureInterval(double amount, bool goingUp)
{
    for (const auto& level : kIncrements)
        if (goingUp ? amount >= level.above : amount > level.above) return level.step;
    return kSmallestIncrement;
}

// Rounds to two decimals by scaling to hundredths and back.
double Utils::Round(double value) { return host::Mathf::Round(value * 100.0) / 100.0; }

// ---- Colours --------------------------------------------------------------------------------

std::string Utils::ColorToHex(const host::Color& color)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (float component : {color.r, color.g, color.b}) {
        // Clamping first keeps the number within 0 to 255, so both halves index the sixteen
        // digits. A component of 0.2 gives 51, written as "33". Alpha is not written.
        const int byte = host::Mathf::RoundToInt(host::Mathf::Clamp01(component) * 255.0f);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

host::Color Utils::HexToColor(std::string_view hex, bool invert)
{
    static constexpr host::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
    std::string digits;
    for (size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == '#') continue;
        // Skips a "0x" pair: the extra step passes the 0 and the loop passes the x. Since x is no
        // hex digit, dropping the pair cannot remove part of a valid colour.
        if (hex[i] == '0' && i + 1 < hex.size() && (hex[i + 1] == 'x' || hex[i + 1] == 'X')) {
            ++i;
            continue;
        }
        digits += hex[i];
    }
    // Nothing left after the prefixes gives grey without a warning, unlike a wrong length or a bad
    // digit, which are logged.
    if (digits.empty()) return kGrey;
    if (digits.size() != 6 && digits.size() != 8) {
        host::Log::Warning("Not a colour: " + std::string(hex));
        return kGrey;
    }
    // Alpha starts at 255, so six digits give an opaque colour and only eight digits overwrite it.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t b = 0; b < digits.size() / 2; ++b) {
        const int high = HexDigit(digits[2 * b]);
        const int low = HexDigit(digits[2 * b + 1]);
        if (high < 0 || low < 0) {
            host::Log::Warning("Not a colour: " + std::string(hex));
            return kGrey;
        }
        // Two digits make one byte: "6A" is 6 * 16 + 10 = 106.
        bytes[b] = static_cast<uint8_t>(high * 16 + low);
    }
    // Inverts red, green and blue only; alpha keeps its value.
    if (invert)
        for (int b = 0; b < 3; ++b) bytes[b] = static_cast<uint8_t>(255 - bytes[b]);
    return host::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

host::Color Utils::GetRoleColour(PlayerRole role)
{
    switch (role) {
    case PlayerRole::GoalKeeper: return HexToColor("049810");
    case PlayerRole::Defender: return HexToColor("0072FF");
    case PlayerRole::Midfielder: return HexToColor("FF6A00");
    // Catches the remaining roles as well as a value outside the enum.
    default: return HexToColor("E90009");
    }
}

host::Color Utils::GetRoleColour(PlayingPosition position) { return GetRoleColour(Player::GetRole(position)); }

// ---- Random ---------------------------------------------------------------------------------

char Utils::GetRandomLetter() { return static_cast<char>('A' + host::Random::Range(0, 26)); }

// ---- Dates ----------------------------------------------------------------------------------

int Utils::GetAge(std::string_view birthDate)
{
    const auto birth = host::Date::Parse(birthDate);
    // A date that cannot be parsed is logged and answered with 30, so a caller cannot tell this
    // fallback from a real age.
    if (!birth) {
        host::Log::Error("Invalid Date of Birth");
        return 30;
    }
    // The calendar of the game, not the clock of the machine.
    const host::Date& today = DateManager::gameDate;
    const int years = today.Year() - birth->Year();
    return birth->DayOfYear() < today.DayOfYear() ? years : years - 1;
}

// ---- Countries ------------------------------------------------------------------------------

// The country's term key, not its translated text: records store it as the nationality and compare
// it, so it must not change with the language. Screens look the text up.
std::string Utils::GetCountryString(Country country)
{
    // An unknown country gives an empty key. GetLeagueForeignPolicyString relies on this to skip
    // the lookup.
    if (!CountryTable::IsCountry(country)) return std::string();
    // The key for this country is fixed here and does not depend on the name in the table.
    if (country == Country::US) return "USA";
    return std::string(CountryTable::Name(country));
}

// Returns the same untranslated key, so a screen has to look it up before showing it.
std::string Utils::GetNationality(Country country) { return GetCountryString(country); }

Country Utils::GetRegionFromCountry(Country country)
{
    const int value = static_cast<int>(country);
    // Country values are grouped in blocks of 100 and the region is the start of the block: 342 /
    // 100 * 100 is 300 in integer arithmetic. Values outside 0 to 899 belong to no block.
    if (value < 0 || value >= 900) return Country::Other;
    return static_cast<Country>(value / 100 * 100);
}

bool Utils::IsEUCountry(Country country)
{
    const int value = static_cast<int>(country);
    return value >= 300 && value <= 399;
}

bool Utils::IsAfricanCountry(Country country)
{
    const int value = static_cast<int>(country);
    // Two separate blocks count, so comparing the result of GetRegionFromCountry with a single
    // region would not be equal to this test.
    return (value >= 400 && value <= 499) || (value >= 800 && value <= 899);
}

bool Utils::IsEUPlayer(const Player& player) { return IsEUCountry(static_cast<Country>(player._countryID)); }

bool Utils::IsAfricanPlayer(const Player& player) { return IsAfricanCountry(static_cast<Country>(player._countryID)); }

// ---- Leagues --------------------------------------------------------------------------------

Utils::ForeignPlayerPolicy Utils::GetLeagueForeignPolicy(Country country, int /*tier*/)
{
    // The country alone decides; the tier is not read, so the divisions of one country share a
    // policy. Countries not listed have no restriction.
    switch (country) {
    case Country::England:
    case Country::Scotland: return ForeignPlayerPolicy::WorkPermit;
    case Country::Germany: return ForeignPlayerPolicy::Min12NationalPlayers;
    case Country::France: return ForeignPlayerPolicy::Max6NonEU;
    case Country::Spain: return ForeignPlayerPolicy::Max8NonEU;
    case Country::Argentina:
    case Country::Brazil: return ForeignPlayerPolicy::Max8Foreign;
    case Country::Mexico:
    case Country::US:
    case Country::Russia: return ForeignPlayerPolicy::Max10Foreign;
    case Country::Turkey: return ForeignPlayerPolicy::Max14Foreign;
    default: return ForeignPlayerPolicy::NoRestriction;
    }
}

// The result is a limit to be exceeded, because WillPlayerBeGrantedWorkPermit compares with
// "greater than". For Argentina a rating of 77 is not enough and 78 is.
int Utils::GetRatingNeededForWorkPermit(Country country)
{
    switch (country) {
    case Country::Argentina: return 77;
    case Country::Brazil: return 78;
    case Country::Uruguay:
    case Country::Mexico:
    case Country::Turkey: return 74;
    case Country::Norway:
    case Country::Russia:
    case Country::Denmark:
    case Country::Sweden: return 72;
    default: return 69;
    }
}

std::string Utils::GetLeagueForeignPolicyString(Country country, int tier)
{
    const std::string key = GetCountryString(country);
    // Turns the key into the name in the user's language. An empty key is kept as it is and not
    // looked up.
    const std::string name = key.empty() ? key : Term(key);
    switch (GetLeagueForeignPolicy(country, tier)) {
    case ForeignPlayerPolicy::WorkPermit: return StringFormat(Term("RulesEng/Sco"), name);
    case ForeignPlayerPolicy::Min12NationalPlayers: return StringFormat(Term("RulesGer"), name);
    // The two limits for players from outside the EU share one text; the number is passed as the
    // second argument.
    case ForeignPlayerPolicy::Max6NonEU: return StringFormat(Term("RulesFR/SPA"), name, 6);
    case ForeignPlayerPolicy::Max8NonEU: return StringFormat(Term("RulesFR/SPA"), name, 8);
    case ForeignPlayerPolicy::Max6Foreign: return StringFormat(Term("RulesForeignPlayers"), name, 6);
    case ForeignPlayerPolicy::Max8Foreign: return StringFormat(Term("RulesForeignPlayers"), name, 8);
    case ForeignPlayerPolicy::Max10Foreign: return StringFormat(Term("RulesForeignPlayers"), name, 10);
    case ForeignPlayerPolicy::Max14Foreign: return StringFormat(Term("RulesForeignPlayers"), name, 14);
    case ForeignPlayerPolicy::NoRestriction: break;
    }
    return StringFormat(Term("RulesIta/por/Hol"), name);
}

bool Utils::WillPlayerBeGrantedWorkPermit(Player& player)
{
    // A player whose present club is in a work permit country is granted one at once, whatever his
    // rating. A player without a club goes on to the rating test.
    const Club* club = player.GetClub();
    if (club != nullptr && GetLeagueForeignPolicy(club->GetCountry(), club->_tier) == ForeignPlayerPolicy::WorkPermit)
        return true;
    const int overall = player.GetRoundedOverallRating();
    const int potential = static_cast<int>(player._potential);
    // Up to the age of 20, potential counts three parts and present ability two. With potential 80
    // and overall 65 this is (240 + 130) / 5 = 74, which passes the default limit of 69 but not
    // Turkey's 74. The integer division drops any fraction.
    const int rating = player.GetAge() <= 20 ? (3 * potential + 2 * overall) / 5 : overall;
    return rating > GetRatingNeededForWorkPermit(player._countryID);
}

// ---- Display texts --------------------------------------------------------------------------

std::string Utils::GetPersonalityString(std::string_view personality)
{
    // Text that is no whole number gives an empty string, while a number outside 2 to 5 still gets
    // the default of the int overload.
    const auto value = ParseWholeNumber(personality);
    return value ? GetPersonalityString(*value) : std::string();
}

std::string Utils::GetPersonalityString(int personality)
{
    switch (personality) {
    case 2: return Term("Relaxed");
    case 3: return Term("Flexible");
    case 4: return Term("Assertive");
    case 5: return Term("Controlling");
    default: return Term("Easygoing");
    }
}

std::string Utils::GetMentalityString(int mentality)
{
    switch (mentality) {
    case 0: return Term("Cautious");
    case 1: return Term("Balanced");
    case 2: return Term("Attacking");
    // Unlike the personality text, an unknown number has no fallback term here and gives an empty
    // string.
    default: return std::string();
    }
}

std::string Utils::GetTacticString(int tactic)
{
    switch (tactic) {
    case 0: return Term("Defend Deep");
    case 1: return Term("Balanced");
    case 2: return Term("Press High");
    default: return std::string();
    }
}

std::string Utils::GetPlayingStyleString(int playingStyle)
{
    switch (playingStyle) {
    case 1: return Term("Passing");
    case 2: return Term("Direct");
    case 3: return Term("Long Ball");
    // Any number other than 1 to 3 is shown as counter attack. The PlayStyle overload returns an
    // empty string for an unknown value instead.
    default: return Term("Counter Attack");
    }
}

std::string Utils::GetPlayingStyleString(std::string_view playingStyle)
{
    const auto value = ParseWholeNumber(playingStyle);
    return value ? GetPlayingStyleString(*value) : std::string();
}

std::string Utils::GetPlayingStyleString(PlayStyle playingStyle)
{
    switch (playingStyle) {
    case PlayStyle::Possession: return Term("Passing");
    case PlayStyle::Direct: return Term("Direct");
    case PlayStyle::LongBall: return Term("Long Ball");
    case PlayStyle::Counter: return Term("Counter Attack");
    default: return std::string();
    }
}

std::string Utils::GetFormationString(FormationID formation)
{
    // Indexed by the numeric value of FormationID, so the entries must stay in the order of that
    // enum; 0 is "3-5-2" and 7 is "4-4-2D". The strings are term keys, looked up before they are
    // returned.
    static constexpr const char* kFormations[] = {"3-5-2", "3-4-3", "3-3-4",  "3-4-1-2", "3-4-2-1", "4-5-1",
                                                  "4-4-2", "4-4-2D", "4-2-4", "4-3-3",   "4-2-3-1", "4-3-2-1",
                                                  "4-4-1-1", "4-1-4-1", "5-3-2", "5-4-1"};
    const int index = static_cast<int>(formation);
    if (index < 0 || index >= static_cast<int>(std::size(kFormations))) return std::string();
    return Term(kFormations[index]);
}

std::string Utils::GetRoleString(StaffType staffType)
{
    switch (staffType) {
    case StaffType::Manager: return Term("1stteammanager");
    case StaffType::AssistantManager: return Term("Assistant Manager");
    case StaffType::Coach: return Term("Head Coach");
    case StaffType::Physiotherapist: return Term("Physiotherapist");
    case StaffType::AcademyManager: return Term("Academy Manager");
    case StaffType::Scout: return Term("Head Scout");
    case StaffType::CommercialManager: return Term("Commercial Manager");
    case StaffType::SportsScientist: return Term("SportsScientist");
    case StaffType::OverseasScout: return Term("OverseasScout");
    case StaffType::U23Manager: return Term("U23Manager");
    default: return std::string();
    }
}

std::string Utils::GetTacticalInfoString(int staffPlayingStyle, int managerplayingStyle)
{
    // Equal styles need one name in the text, different ones need both, with the staff member's
    // style first. The numbers are compared, not the translated names.
    if (staffPlayingStyle == managerplayingStyle)
        return StringFormat(Term("TacticalString1"), GetPlayingStyleString(staffPlayingStyle));
    return StringFormat(Term("TacticalString2"), GetPlayingStyleString(staffPlayingStyle),
                        GetPlayingStyleString(managerplayingStyle));
}

std::string Utils::GetTacticalInfoString(std::string_view staffPlayingStyle, std::string_view managerplayingStyle)
{
    const auto staff = ParseWholeNumber(staffPlayingStyle);
    const auto manager = ParseWholeNumber(managerplayingStyle);
    // Both texts have to be numbers; one unreadable style leaves the whole sentence empty.
    if (!staff || !manager) return std::string();
    return GetTacticalInfoString(*staff, *manager);
}

Utils::MoraleState Utils::GetMoraleState(float morale)
{
    // The limits are exclusive, so exactly 80 is Happy, 61 is Okay, 41 is Unhappy and 21 is
    // VeryUnhappy.
    if (morale > 80) return MoraleState::VeryHappy;
    if (morale > 61) return MoraleState::Happy;
    if (morale > 41) return MoraleState::Okay;
    if (morale > 21) return MoraleState::Unhappy;
    return MoraleState::VeryUnhappy;
}

std::string Utils::GetMoraleString(float morale)
{
    switch (GetMoraleState(morale)) {
    case MoraleState::VeryHappy: return Term("VeryHappy");
    case MoraleState::Happy: return Term("Happy");
    case MoraleState::Okay: return Term("Okay");
    case MoraleState::Unhappy: return Term("Unhappy");
    case MoraleState::VeryUnhappy: break;
    }
    return Term("VeryUnhappy");
}

std::string Utils::GetPlayerPersonalityString(float personality)
{
    // The top limit is exclusive and the others inclusive: 85 is still in the second band, and 70
    // is too. Below 30 the text is the obstructive one.
    static constexpr Band kBands[] = {{85, false, "PersonalityLeader"},
                                      {70, true, "PersonalityHighlyInfuential"},
                                      {55, true, "PersonalityInfluential"},
                                      {30, true, "PersonalityFollower"}};
    return BandTerm(personality, kBands, "PersonalityObstructive");
}

std::string Utils::GetBehaviourString(float behaviour)
{
    static constexpr Band kBands[] = {{85, false, "BehaviourModelProfessional"},
                                      {60, true, "BehaviourProfessional"},
                                      {30, true, "BehaviourTempremental"}};
    return BandTerm(behaviour, kBands, "BehaviourRebelous");
}

std::string Utils::GetAgressionString(float aggression)
{
    static constexpr Band kBands[] = {{85, false, "AgressionAgressive"},
                                      {60, true, "AgressionControlled"},
                                      {30, true, "AgressionLaidBack"}};
    return BandTerm(aggression, kBands, "AgressionLazy");
}

std::string Utils::GetWorkRateString(float workRate)
{
    // Narrow bands around 100: exactly 101 is High, exactly 99.5 is Medium, and anything under 98
    // is Low.
    static constexpr Band kBands[] = {{101, false, "Very High"}, {99.5f, false, "High"}, {98, true, "Medium"}};
    return BandTerm(workRate, kBands, "Low");
}

std::string Utils::GetDressingRoomString(float rating)
{
    return BandTerm(rating, kDressingRoomBands, "DressingRoomDisruptive");
}

std::string Utils::GetDressingRoomExtraInfoString(float rating)
{
    return BandTerm(rating, kDressingRoomLongBands, "DressingRoomDisruptiveLong");
}

std::string Utils::GetRecordAsString(const TRVUserClubRecord* record)
{
    // Without a record the same line is built with zeros, so the layout matches the one below. The
    // last number comes before its label in both.
    if (record == nullptr)
        return StringFormat("{0} 0    {1} 0    {2} 0    {3} 0    0 {4}", Term("P"), Term("WonShort"), Term("DrawnShort"),
                            Term("LostShort"), Term("PointsPerGameShort"));
    // Divides by league games, not by the total shown after the first label. The cast avoids
    // integer division: 50 points from 20 games give 2.5 rather than 2. Before the first league
    // game the value is 0.
    const double pointsPerGame =
        record->_leaguePlayed > 0 ? static_cast<double>(record->_points) / record->_leaguePlayed : 0.0;
    return StringFormat("{0} {1}    {2} {3}    {4} {5}    {6} {7}    {8} {9}", Term("P"), record->_played, Term("WonShort"),
                        record->_won, Term("DrawnShort"), record->_drawn, Term("LostShort"), record->_lost,
                        NumberFormat::Format(pointsPerGame, "F1"), Term("PointsPerGameShort"));
}

std::string Utils::GetExpectedFinishAsString(ExpectedFinish expectedFinish, Country forCountry)
{
    switch (expectedFinish) {
    case ExpectedFinish::Win: return Term("Wintheleague");
    case ExpectedFinish::TopFour: return Term("Topfour");
    case ExpectedFinish::QualifyEuropa: {
        // For these four countries the same goal is worded as a top six finish instead of a
        // European place.
        const bool americas = forCountry == Country::Argentina || forCountry == Country::Brazil ||
                              forCountry == Country::Mexico || forCountry == Country::US;
        return Term(americas ? "TopSix" : "Qualifyforeurope");
    }
    case ExpectedFinish::MidTable: return Term("Midtable");
    case ExpectedFinish::LowerMid: return Term("Lowermidtable");
    case ExpectedFinish::AvoidRelegation: return Term("Avoidrelegation");
    case ExpectedFinish::Promotion: return Term("Promotion");
    case ExpectedFinish::Playoffs: return Term("Reachtheplayoffs");
    case ExpectedFinish::UpperMid: return Term("Uppermidtable");
    }
    // Reached only by a value outside the listed goals, since each case above returns.
    return std::string();
}
