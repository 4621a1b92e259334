/*
 * Pins the exact results of the Utils helpers: rounding, money and format texts, colours, random
 * picks, ages, country and league rules, display terms, work permits and club records. Most tests
 * walk a table of inputs chosen at the edges where a result changes. Expected display texts go
 * through the same localisation lookup as the helpers, so the tests hold the choice of term, not
 * its wording. Localisation, log counts, random state and the date are shared by the whole
 * process, which is why the fixture resets them around each test.
 */
#include "model/Utils.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/CountryTable.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/TRVUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The English text of a term.
std::string T(const std::string& key) { return host::Localisation::Get(key); }

// Gives each test fresh localisation, zero log counts and a fixed random seed. The date is cleared
// afterwards, because some tests set it and it would otherwise carry over into later ones.
class UtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::Localisation::Reset();
        host::Log::ResetCounts();
        host::Random::InitState(12345);
    }
    void TearDown() override { DateManager::HardReset(); }
    // Counts the errors logged since the last reset, so a test that checks several failures resets
    // the counts between them.
    static int Errors() { return host::Log::Count(host::Log::Level::Error); }
};

TEST_F(UtilsTest, RoundsAmountsToTheirStep)
{
    struct Case {
        double amount;
        double rounded;
    };
    // The step grows with the amount, and an exact half goes to the even multiple: 14,500,000
    // gives 14,000,000, but 15,500,000 gives 16,000,000. Negative amounts mirror positive ones.
    const Case cases[] = {
        {123456, 120000}, {48908, 49000}, {2250, 2200},  // 22.5 -> 22
        {75, 100},                                       // 1.5 -> 2
        {25, 0},          {5000, 5000},   {5001, 5000},  // 5,000 is not above 5,000: step 100
        {5250, 5000},     {5750, 6000},   {1000000, 1000000}, {1050000, 1000000}, {1150000, 1200000},
        {14500000, 14000000}, {15500000, 16000000}, {0, 0}, {-75, -100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::RoundToSignificantFigure(c.amount), c.rounded) << c.amount;
        EXPECT_EQ(Utils::RoundSeverence(c.amount), c.rounded) << c.amount;
    }
    // 125 / 50 = 2.5 goes to the even 2, giving 100, and 175 / 50 = 3.5 goes to the even 4, giving
    // 200.
    EXPECT_EQ(Utils::RoundToIncrement(125, 50), 100);
    EXPECT_EQ(Utils::RoundToIncrement(175, 50), 200);
    EXPECT_EQ(Utils::RoundToIncrement(42, 0), 42);  // no step: left alone rather than NaN
}

TEST_F(UtilsTest, NegotiationStepsCompareDifferentlyUpAndDown)
{
    struct Case {
        double amount;
        double up;
        double down;
    };
    // Exactly on a threshold the two directions differ: going up from 10,000,000 takes the larger
    // step of 1,000,000, while going down takes 500,000, the step of the band below. Away from a
    // threshold, as with 999 or 20,000,000, both agree.
    const Case cases[] = {
        {10000000, 1000000, 500000}, {1000000, 100000, 50000}, {500000, 50000, 10000}, {10000, 1000, 500},
        {5000, 500, 100},            {1000, 100, 50},           {999, 50, 50},          {0, 50, 50},
        {20000000, 1000000, 1000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::GetSignificantFigureInterval(c.amount, true), c.up) << c.amount;
        EXPECT_EQ(Utils::GetSignificantFigureInterval(c.amount, false), c.down) << c.amount;
    }
}

TEST_F(UtilsTest, SmallNumberHelpers)
{
    // 1.125 and 1.375 are exact in binary, so they are true halves: 112.5 goes to 112 and 137.5 to
    // 138.
    EXPECT_DOUBLE_EQ(Utils::Round(1.125), 1.12);  // exact half to the even hundredth
    EXPECT_DOUBLE_EQ(Utils::Round(1.375), 1.38);
    EXPECT_DOUBLE_EQ(Utils::Round(2.5551), 2.56);
    // The result may be a negative zero, which compares equal to 0.0.
    EXPECT_DOUBLE_EQ(Utils::Round(-0.004), 0.0);
    // Hundredths in single precision, as the ratings are stored: 0.29f * 100 is 29, not 28.
    EXPECT_EQ(Utils::ToBigInt(0.29f), 29);
    EXPECT_EQ(Utils::ToBigInt(80.9f), 8090);
    // The fraction is cut off toward zero, not rounded: -123.9 gives -123, and 9999.9 below gives
    // 9999.
    EXPECT_EQ(Utils::ToBigInt(-1.239f), -123);
    EXPECT_EQ(Utils::ToBigInt(99.999f), 9999);
}

TEST_F(UtilsTest, CurrencyTexts)
{
    const std::string symbol = T("CurrencySymbol");
    EXPECT_EQ(Utils::GetFormattedCurrency(0), symbol + "0");
    EXPECT_EQ(Utils::GetFormattedCurrency(999), symbol + "999");
    EXPECT_EQ(Utils::GetFormattedCurrency(25000), symbol + "25,000");
    // The minus sign comes after the currency symbol, not before it.
    EXPECT_EQ(Utils::GetFormattedCurrency(-5000), symbol + "-5,000");
    // The smallest 32-bit value has no positive counterpart in 32 bits, so a helper that simply
    // negated it as an int would overflow.
    EXPECT_EQ(Utils::GetFormattedCurrency(INT32_MIN), symbol + "-2,147,483,648");
    EXPECT_EQ(Utils::GetFormattedCurrency(int64_t{12345678901}), symbol + "12,345,678,901");
    EXPECT_EQ(Utils::GetFormattedPriceCurrency(4.5f), symbol + "4.50");
    // Prices show two decimals and, unlike the whole amounts above, no thousands separator.
    EXPECT_EQ(Utils::GetFormattedPriceCurrency(1234.99f), symbol + "1234.99");
    EXPECT_EQ(Utils::GetFormattedPriceCurrency(0.0f), symbol + "0.00");
}

TEST_F(UtilsTest, StringFormatFillsPlaceholders)
{
    EXPECT_EQ(Utils::StringFormat("{0} joined {1} for {2}", "Smith", std::string("Rovers"), 25000),
              "Smith joined Rovers for 25000");
    // Arguments are picked by index, so they can appear in another order or more than once.
    EXPECT_EQ(Utils::StringFormat("{1}{0}{1}", 'a', "b"), "bab");
    // Doubled braces stand for literal ones, so the first {0} is text and only the second is
    // filled.
    EXPECT_EQ(Utils::StringFormat("{{0}} is {0}", 7), "{0} is 7");
    // The number after the comma is the field width: positive aligns right, negative aligns left.
    EXPECT_EQ(Utils::StringFormat("[{0,5}][{0,-5}]", "ab"), "[   ab][ab   ]");
    // N0 and #,# group the thousands, F1 keeps one decimal, and 00 pads to two digits. Here 1.25
    // becomes 1.3, whereas Utils::Round takes a half to the even digit.
    EXPECT_EQ(Utils::StringFormat("{0:N0} {1:F1} {2:00} {3:#,#}", 25000, 1.25, 5, int64_t{1234567}),
              "25,000 1.3 05 1,234,567");
    // Without a format the number prints in its short form, so the double 0.1 does not show its
    // trailing binary digits.
    EXPECT_EQ(Utils::StringFormat("{0} {1}", 6.5f, 0.1), "6.5 0.1");
    EXPECT_EQ(Utils::StringFormat("no placeholders"), "no placeholders");
    EXPECT_EQ(Utils::StringFormat(""), "");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(UtilsTest, StringFormatGivesABadFormatBackUnchangedAndLogsOnce)
{
    // Two arguments, "x" and "y", for every case; none may be half filled in.
    const char* const formats[] = {
        "{0} {1} {2}",  // surplus placeholder
        "{5}", "{0", "tail {1", "a } b {0}", "{a} {0}", "{} {1}", "{-1}", "{ 0}",
        "{99999999999}", "{0,99999999}", "{0,x}", "{0{1}}", "}{",
    };
    // The counts are reset for each format, so the check asks for exactly one error per bad
    // format, even where several things are wrong with it.
    for (const char* format : formats) {
        SCOPED_TRACE(format);
        host::Log::ResetCounts();
        EXPECT_EQ(Utils::StringFormat(format, "x", "y"), format);
        EXPECT_EQ(Errors(), 1);
    }
    host::Log::ResetCounts();
    // The text is still parsed when there are no arguments, so a placeholder is an error here,
    // while a plain text without placeholders passes in the test above.
    EXPECT_EQ(Utils::StringFormat("{0} and {1}"), "{0} and {1}");  // no arguments at all
    EXPECT_EQ(Errors(), 1);
}

TEST_F(UtilsTest, Colours)
{
    const host::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    // Eight digits are red, green, blue and alpha; with six, as below, alpha is full.
    EXPECT_EQ(Utils::HexToColor("#FF000080"), host::Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(Utils::HexToColor(""), grey);
    // The flag inverts the colour channels: 00FF00 becomes FF00FF.
    EXPECT_EQ(Utils::HexToColor("00FF00", true), host::Color::FromBytes(255, 0, 255, 255));
    EXPECT_EQ(Utils::HexToColor("0x0072ff"), host::Color::FromBytes(0, 0x72, 0xFF));
    EXPECT_EQ(Utils::HexToColor("#80000040", true), host::Color::FromBytes(0x7F, 255, 255, 0x40));  // alpha kept
    // Checked before the malformed inputs, so it covers the readable forms and the empty text,
    // which gives grey without a warning.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 0);
    // The first has a valid length but no hex digits. The others have digit counts other than six
    // or eight.
    for (const char* bad : {"ZZZZZZ", "FFF", "#", "12345", "FF00FF00FF"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Utils::HexToColor(bad), grey);
    }
    for (const char* hex : {"049810", "0072FF", "FF6A00", "E90009", "000000", "FFFFFF"})
        EXPECT_EQ(Utils::ColorToHex(Utils::HexToColor(hex)), hex);
    // 0.5 x 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(Utils::ColorToHex(host::Color(1.0f, 0.5f, 0.0f)), "FF8000");
    // Channels outside 0 to 1 are clamped, so 2.0 gives FF and -1.0 gives 00.
    EXPECT_EQ(Utils::ColorToHex(host::Color(2.0f, -1.0f, 0.0f)), "FF0000");
}

TEST_F(UtilsTest, RandomPicks)
{
    std::set<char> letters;
    // With 2000 draws, missing one of 26 letters is practically impossible, and the seed set in
    // SetUp makes the outcome the same on each run.
    for (int i = 0; i < 2000; ++i) letters.insert(Utils::GetRandomLetter());
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(*letters.begin(), 'A');
    EXPECT_EQ(*letters.rbegin(), 'Z');

    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[i] = i;
    std::vector<int> shuffled = list;
    // The seed is set right before the shuffle and again before the second one; both must start
    // from the same state for the results to match.
    host::Random::InitState(7);
    Utils::Shuffle(shuffled);
    EXPECT_NE(shuffled, list);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));
    std::vector<int> again = list;
    host::Random::InitState(7);
    Utils::Shuffle(again);
    EXPECT_EQ(again, shuffled);  // seeded, so reproducible

    const auto five = Utils::GetRandomElements(list, 5);
    EXPECT_EQ(five.size(), 5u);
    // The list holds no duplicates, so five different values show that no element was picked
    // twice.
    EXPECT_EQ(std::set<int>(five.begin(), five.end()).size(), 5u);
    // Asking for more than the list holds gives the whole list, not repeats.
    const auto all = Utils::GetRandomElements(list, 50);
    EXPECT_TRUE(std::is_permutation(all.begin(), all.end(), list.begin()));
    EXPECT_TRUE(Utils::GetRandomElements(list, 0).empty());
    // A negative count is treated like zero.
    EXPECT_TRUE(Utils::GetRandomElements(list, -3).empty());
    EXPECT_TRUE(Utils::GetRandomElements(std::vector<int>(), 3).empty());
}

TEST_F(UtilsTest, AgeFromBirthDateText)
{
    struct Case {
        host::Date today;
        const char* birth;
        int age;
    };
    // Dates are month/day/year. The age is the difference in years, less one unless today's day of
    // the year is past that of the birth: 6/7/2020 is day 159 and 6/6/2000 is day 158, so 20 is
    // reached.
    const Case cases[] = {
        {{2020, 6, 7}, "6/6/2000", 20},
        {{2020, 6, 7}, "6/7/2000", 19},  // the birthday itself still gives the old age
        {{2020, 6, 7}, "6/8/2000", 19},
        {{2020, 6, 7}, "12/31/1999", 20},
        {{2021, 3, 1}, "2/29/2000", 20},  // both day 60 of their years
        {{2021, 3, 2}, "2/29/2000", 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth);
        DateManager::SetDate(c.today);
        EXPECT_EQ(Utils::GetAge(c.birth), c.age);
    }
    // Confirms that the readable dates logged nothing, so the single error counted below belongs
    // to the unreadable one.
    EXPECT_EQ(Errors(), 0);
    // Text that is no date gives a fixed age of 30 together with an error, not an exception.
    EXPECT_EQ(Utils::GetAge("not a date"), 30);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(host::Log::LastMessage(host::Log::Level::Error), "Invalid Date of Birth");
}

TEST_F(UtilsTest, CountriesAndRegions)
{
    struct NameCase {
        int country;
        std::string name;
    };
    // These are the raw names, not translated texts; another test uses them as localisation keys.
    // Numbers without a country, whether in a gap such as 150 or out of range, give an empty name.
    const NameCase names[] = {
        {111, "USA"},     {307, "England"}, {339, "Wales"}, {100, "AmericanSamoa"},
        {900, "Anguilla"}, {1, "Argentina"}, {0, ""},      {910, ""},
        {150, ""},           {-5, ""},            {5000, ""},
    };
    for (const auto& c : names) {
        EXPECT_EQ(Utils::GetCountryString(static_cast<Country>(c.country)), c.name) << c.country;
        EXPECT_EQ(Utils::GetNationality(static_cast<Country>(c.country)), c.name) << c.country;
    }

    struct RegionCase {
        int country;
        int region;
        bool eu;
        bool african;
    };
    // The region is the country number rounded down to the hundred, so 533 gives 500. Numbers past
    // the last region and negative ones fall into 900. Region 300 counts as EU, and both 400 and
    // 800 count as African, so the rows test the first and last number of those ranges.
    const RegionCase regions[] = {
        {0, 0, false, false},     {99, 0, false, false},   {111, 100, false, false}, {216, 200, false, false},
        {299, 200, false, false}, {300, 300, true, false}, {307, 300, true, false},  {399, 300, true, false},
        {400, 400, false, true},  {499, 400, false, true}, {533, 500, false, false}, {800, 800, false, true},
        {899, 800, false, true},  {900, 900, false, false}, {910, 900, false, false}, {-1, 900, false, false},
        {5000, 900, false, false},
    };
    for (const auto& c : regions) {
        const auto country = static_cast<Country>(c.country);
        EXPECT_EQ(static_cast<int>(Utils::GetRegionFromCountry(country)), c.region) << c.country;
        EXPECT_EQ(Utils::IsEUCountry(country), c.eu) << c.country;
        EXPECT_EQ(Utils::IsAfricanCountry(country), c.african) << c.country;
    }
}

TEST_F(UtilsTest, LeagueRules)
{
    using P = Utils::ForeignPlayerPolicy;
    struct Case {
        Country country;
        P policy;
        int permitRating;
    };
    // The last row is no real country and shows the defaults: no restriction and a rating of 69.
    const Case cases[] = {
        {Country::England, P::WorkPermit, 69},         {Country::Scotland, P::WorkPermit, 69},
        {Country::Germany, P::Min12NationalPlayers, 69}, {Country::France, P::Max6NonEU, 69},
        {Country::Spain, P::Max8NonEU, 69},            {Country::Argentina, P::Max8Foreign, 77},
        {Country::Brazil, P::Max8Foreign, 78},         {Country::Mexico, P::Max10Foreign, 74},
        {Country::US, P::Max10Foreign, 69},            {Country::Russia, P::Max10Foreign, 72},
        {Country::Turkey, P::Max14Foreign, 74},        {Country::Uruguay, P::NoRestriction, 74},
        {Country::Norway, P::NoRestriction, 72},       {Country::Denmark, P::NoRestriction, 72},
        {Country::Sweden, P::NoRestriction, 72},       {Country::Italy, P::NoRestriction, 69},
        {Country::Max, P::NoRestriction, 69},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.country));
        EXPECT_EQ(Utils::GetLeagueForeignPolicy(c.country, 1), c.policy);
        // The second argument makes no difference between 1 and 4: the policy depends on the
        // country.
        EXPECT_EQ(Utils::GetLeagueForeignPolicy(c.country, 4), c.policy);
        EXPECT_EQ(Utils::GetRatingNeededForWorkPermit(c.country), c.permitRating);
    }
}

TEST_F(UtilsTest, DisplayTextBands)
{
    using M = Utils::MoraleState;
    struct MoraleCase {
        float morale;
        M state;
        const char* term;
    };
    // The lower limits are exclusive: 80 is still Happy and 80.5 is VeryHappy, just as 61 is Okay
    // and 21 is VeryUnhappy.
    const MoraleCase morale[] = {
        {100, M::VeryHappy, "VeryHappy"}, {80.5f, M::VeryHappy, "VeryHappy"}, {80, M::Happy, "Happy"},
        {61.01f, M::Happy, "Happy"},      {61, M::Okay, "Okay"},              {41, M::Unhappy, "Unhappy"},
        {21.5f, M::Unhappy, "Unhappy"},   {21, M::VeryUnhappy, "VeryUnhappy"}, {0, M::VeryUnhappy, "VeryUnhappy"},
    };
    for (const auto& c : morale) {
        EXPECT_EQ(Utils::GetMoraleState(c.morale), c.state) << c.morale;
        EXPECT_EQ(Utils::GetMoraleString(c.morale), T(c.term)) << c.morale;
    }

    // Holds a pointer to the helper, so one loop can run several of them. The pointer type also
    // picks the float version where a name is overloaded.
    struct BandCase {
        std::string (*text)(float);
        float value;
        const char* term;
    };
    // Not all limits work the same way. The top personality and behaviour bands need more than 85,
    // but the personality bands below include their limits of 70, 55 and 30. For work rate, 101 is
    // High and 98 is still Medium.
    const BandCase bands[] = {
        {Utils::GetPlayerPersonalityString, 85.1f, "PersonalityLeader"},
        {Utils::GetPlayerPersonalityString, 85, "PersonalityHighlyInfuential"},
        {Utils::GetPlayerPersonalityString, 70, "PersonalityHighlyInfuential"},
        {Utils::GetPlayerPersonalityString, 55, "PersonalityInfluential"},
        {Utils::GetPlayerPersonalityString, 30, "PersonalityFollower"},
        {Utils::GetPlayerPersonalityString, 29.9f, "PersonalityObstructive"},
        {Utils::GetBehaviourString, 85.5f, "BehaviourModelProfessional"},
        {Utils::GetBehaviourString, 85, "BehaviourProfessional"},
        {Utils::GetBehaviourString, 30, "BehaviourTempremental"},
        {Utils::GetBehaviourString, 29, "BehaviourRebelous"},
        {Utils::GetAgressionString, 86, "AgressionAgressive"},
        {Utils::GetAgressionString, 60, "AgressionControlled"},
        {Utils::GetAgressionString, 59.9f, "AgressionLaidBack"},
        {Utils::GetAgressionString, 0, "AgressionLazy"},
        {Utils::GetWorkRateString, 101.5f, "Very High"},
        {Utils::GetWorkRateString, 101, "High"},
        {Utils::GetWorkRateString, 99.5f, "Medium"},
        {Utils::GetWorkRateString, 98, "Medium"},
        {Utils::GetWorkRateString, 97.9f, "Low"},
        {Utils::GetDressingRoomString, 65, "DressingRoomPositive"},
        {Utils::GetDressingRoomString, 64.9f, "DressingRoomProfessional"},
        {Utils::GetDressingRoomString, 45, "DressingRoomDivided"},
        {Utils::GetDressingRoomString, 35, "DressingRoomNegative"},
        {Utils::GetDressingRoomString, 34.9f, "DressingRoomDisruptive"},
        {Utils::GetDressingRoomExtraInfoString, 55, "DressingRoomProfessionalLong"},
        {Utils::GetDressingRoomExtraInfoString, 10, "DressingRoomDisruptiveLong"},
    };
    for (const auto& c : bands) EXPECT_EQ(c.text(c.value), T(c.term)) << c.term << " at " << c.value;
}

TEST_F(UtilsTest, DisplayTextsOfCodes)
{
    EXPECT_EQ(Utils::GetPersonalityString(2), T("Relaxed"));
    EXPECT_EQ(Utils::GetPersonalityString(5), T("Controlling"));
    EXPECT_EQ(Utils::GetPersonalityString(1), T("Easygoing"));
    // An unknown number gets the same text as 1, whereas unreadable text below gives an empty
    // string.
    EXPECT_EQ(Utils::GetPersonalityString(9), T("Easygoing"));
    // Spaces around the number are ignored.
    EXPECT_EQ(Utils::GetPersonalityString(" 3 "), T("Flexible"));
    EXPECT_EQ(Utils::GetPersonalityString("x"), "");
    // The value does not fit in 32 bits and is handled like unreadable text.
    EXPECT_EQ(Utils::GetPersonalityString("99999999999"), "");

    EXPECT_EQ(Utils::GetMentalityString(0), T("Cautious"));
    EXPECT_EQ(Utils::GetMentalityString(2), T("Attacking"));
    // Mentality and tactic have no default text: codes outside their range give an empty string.
    EXPECT_EQ(Utils::GetMentalityString(3), "");
    EXPECT_EQ(Utils::GetTacticString(0), T("Defend Deep"));
    EXPECT_EQ(Utils::GetTacticString(1), T("Balanced"));
    EXPECT_EQ(Utils::GetTacticString(-1), "");

    EXPECT_EQ(Utils::GetPlayingStyleString(1), T("Passing"));
    EXPECT_EQ(Utils::GetPlayingStyleString(3), T("Long Ball"));
    // For playing styles 0 falls back to the text of style 4.
    EXPECT_EQ(Utils::GetPlayingStyleString(0), T("Counter Attack"));
    EXPECT_EQ(Utils::GetPlayingStyleString("2"), T("Direct"));
    EXPECT_EQ(Utils::GetPlayingStyleString("two"), "");  // unreadable: no text rather than a crash

    // Two equal styles use the term with one placeholder; two different ones use the term that
    // names both.
    EXPECT_EQ(Utils::GetTacticalInfoString(2, 2), Utils::StringFormat(T("TacticalString1"), T("Direct")));
    EXPECT_EQ(Utils::GetTacticalInfoString("1", "4"),
              Utils::StringFormat(T("TacticalString2"), T("Passing"), T("Counter Attack")));
    // One unreadable style is enough to leave the whole text empty.
    EXPECT_EQ(Utils::GetTacticalInfoString("1", ""), "");

    using E = ExpectedFinish;
    // The same finish reads differently by country: Brazil and the US get a top-six text, England
    // the European one.
    EXPECT_EQ(Utils::GetExpectedFinishAsString(E::QualifyEuropa, Country::Brazil), T("TopSix"));
    EXPECT_EQ(Utils::GetExpectedFinishAsString(E::QualifyEuropa, Country::US), T("TopSix"));
    EXPECT_EQ(Utils::GetExpectedFinishAsString(E::QualifyEuropa, Country::England), T("Qualifyforeurope"));
    EXPECT_EQ(Utils::GetExpectedFinishAsString(E::Win, Country::England), T("Wintheleague"));
    EXPECT_EQ(Utils::GetExpectedFinishAsString(E::UpperMid, Country::Spain), T("Uppermidtable"));
    EXPECT_EQ(Utils::GetExpectedFinishAsString(static_cast<E>(9), Country::Spain), "");
}

} // namespace

namespace {

TEST_F(UtilsTest, RolesStylesAndFormations)
{
    struct ColourCase {
        PlayingPosition position;
        const char* hex;
    };
    // Goalkeepers, defenders, midfielders and forwards have a colour each, and None shares that of
    // the forwards.
    const ColourCase colours[] = {
        {PlayingPosition::GK, "049810"},  {PlayingPosition::CB, "0072FF"}, {PlayingPosition::FB, "0072FF"},
        {PlayingPosition::CM, "FF6A00"},  {PlayingPosition::CAM, "FF6A00"}, {PlayingPosition::CF, "E90009"},
        {PlayingPosition::WF, "E90009"},  {PlayingPosition::None, "E90009"},
    };
    for (const auto& c : colours) EXPECT_EQ(Utils::ColorToHex(Utils::GetRoleColour(c.position)), c.hex);
    // The overload for roles uses the same fallback colour as the one for positions.
    EXPECT_EQ(Utils::ColorToHex(Utils::GetRoleColour(PlayerRole::None)), "E90009");

    EXPECT_EQ(Utils::GetFormationString(FormationID::_352), T("3-5-2"));
    EXPECT_EQ(Utils::GetFormationString(FormationID::_442D), T("4-4-2D"));
    EXPECT_EQ(Utils::GetFormationString(FormationID::_4231), T("4-2-3-1"));
    EXPECT_EQ(Utils::GetFormationString(FormationID::_541), T("5-4-1"));
    // Count is one past the last formation; it and -1 check both ends of the range.
    EXPECT_EQ(Utils::GetFormationString(FormationID::Count), "");
    EXPECT_EQ(Utils::GetFormationString(static_cast<FormationID>(-1)), "");

    EXPECT_EQ(Utils::GetRoleString(StaffType::Manager), T("1stteammanager"));
    EXPECT_EQ(Utils::GetRoleString(StaffType::Scout), T("Head Scout"));
    EXPECT_EQ(Utils::GetRoleString(StaffType::U23Manager), T("U23Manager"));
    EXPECT_EQ(Utils::GetRoleString(StaffType::Max), "");

    EXPECT_EQ(Utils::GetPlayingStyleString(PlayStyle::Possession), T("Passing"));
    EXPECT_EQ(Utils::GetPlayingStyleString(PlayStyle::Counter), T("Counter Attack"));
    // The end marker gives an empty text here, not the Counter Attack fallback that the number 0
    // gets in the int version.
    EXPECT_EQ(Utils::GetPlayingStyleString(PlayStyle::max), "");
}

} // namespace

namespace {

TEST_F(UtilsTest, WorkPermits)
{
    // The date fixes the ages in the table: birth years 2002, 2000 and 1999 give 18, 20 and 21.
    DateManager::SetDate(host::Date(2020, 8, 1));
    struct Case {
        const char* birth;
        Country nation;
        float potential;
        float overall;
        bool granted;
    };
    // Under 21 the rating is (3 x potential + 2 x overall) / 5; from 21 on it is the overall
    // alone. Fractions are cut off before the comparison, so 69.9 counts as 69 and 77.9 as 77, and
    // the result must be above the country's limit, not equal to it.
    const Case cases[] = {
        // At 18: (3 x 80 + 2 x 70) / 5 = 76, and Brazil needs more than 78.
        {"1/1/2002", Country::Brazil, 80.9f, 70.4f, false},
        {"1/1/2002", Country::Brazil, 85.0f, 75.0f, true},    // (255 + 150) / 5 = 81
        {"1/1/2000", Country::Italy, 72.0f, 67.0f, true},     // 20: (216 + 134) / 5 = 70 > 69
        {"1/1/1999", Country::Italy, 90.0f, 69.9f, false},    // 21: his overall alone, 69 is not above 69
        {"1/1/1999", Country::Italy, 0.0f, 70.0f, true},
        {"1/1/1990", Country::Argentina, 0.0f, 77.9f, false}, // 77 needs more than 77
        {"1/1/1990", Country::Argentina, 0.0f, 78.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.birth) + " " + std::to_string(c.potential) + " " + std::to_string(c.overall));
        Player player;
        player._dateOfBirth = c.birth;
        player._countryID = c.nation;
        player._potential = c.potential;
        player._overall = c.overall;
        // Checked before a club is assigned, so the result rests on age, ratings and nationality
        // alone.
        EXPECT_EQ(Utils::WillPlayerBeGrantedWorkPermit(player), c.granted);

        // Already at a club of a work-permit country: granted whatever his rating; elsewhere the
        // club changes nothing.
        Club scottish;
        scottish._countryID = Country::Scotland;
        player._currentClub = &scottish;
        EXPECT_TRUE(Utils::WillPlayerBeGrantedWorkPermit(player));
        // Spain limits non-EU players instead of asking for permits, so the result must fall back
        // to the one from the table.
        Club spanish;
        spanish._countryID = Country::Spain;
        player._currentClub = &spanish;
        EXPECT_EQ(Utils::WillPlayerBeGrantedWorkPermit(player), c.granted);
    }

    Player french;
    french._countryID = Country::France;
    EXPECT_TRUE(Utils::IsEUPlayer(french));
    EXPECT_FALSE(Utils::IsAfricanPlayer(french));
    // Changing the country on the same player is enough to flip both answers.
    french._countryID = Country::Senegal;
    EXPECT_FALSE(Utils::IsEUPlayer(french));
    EXPECT_TRUE(Utils::IsAfricanPlayer(french));
}

TEST_F(UtilsTest, ClubRecordText)
{
    const std::string p = T("P"), w = T("WonShort"), d = T("DrawnShort"), l = T("LostShort"), ppg = T("PointsPerGameShort");
    // With no record the average is a bare 0, while an empty record below shows 0.0.
    EXPECT_EQ(Utils::GetRecordAsString(nullptr), p + " 0    " + w + " 0    " + d + " 0    " + l + " 0    0 " + ppg);

    TRVUser::ClubRecord record;
    // No league games have been played here, so the average must come out as zero without a
    // division by zero.
    EXPECT_EQ(Utils::GetRecordAsString(&record), p + " 0    " + w + " 0    " + d + " 0    " + l + " 0    0.0 " + ppg);
    record._played = 14;
    record._won = 7;
    record._drawn = 5;
    record._lost = 2;
    record._leaguePlayed = 12;
    // The average uses the 12 league games, not the 14 played: 23 / 14 would show 1.6.
    record._points = 23;  // 1.9166 per league game
    EXPECT_EQ(Utils::GetRecordAsString(&record), p + " 14    " + w + " 7    " + d + " 5    " + l + " 2    1.9 " + ppg);
    record._points = 15;  // 1.25: the half rounds up
    EXPECT_EQ(Utils::GetRecordAsString(&record), p + " 14    " + w + " 7    " + d + " 5    " + l + " 2    1.3 " + ppg);
}

} // namespace

namespace {

// Runs the helpers over their input ranges and throws the results away; the test is the count of
// warnings and errors at the end. A term added to a helper without an English text therefore fails
// here.
TEST_F(UtilsTest, EveryTextTheHelpersShowHasAnEnglishText)
{
    // A term without a text is reported as a warning the first time it is looked up.
    for (Country country : CountryTable::Values()) {
        // Some country values may have no name, and an empty key is not a term to look up.
        if (const std::string key = Utils::GetCountryString(country); !key.empty()) host::Localisation::Get(key);
        Utils::GetLeagueForeignPolicyString(country, 1);
        for (int finish = 0; finish <= 8; ++finish) Utils::GetExpectedFinishAsString(static_cast<ExpectedFinish>(finish), country);
    }
    // Runs past both ends of the valid codes, so the fallbacks are covered too.
    for (int code = -1; code <= 6; ++code) {
        Utils::GetPersonalityString(code);
        Utils::GetMentalityString(code);
        Utils::GetTacticString(code);
        Utils::GetPlayingStyleString(code);
        // A fixed second style of 1 reaches the two-style text, and the call with equal codes
        // reaches the one-style text.
        Utils::GetTacticalInfoString(code, 1);
        Utils::GetTacticalInfoString(code, code);
    }
    for (int style = 1; style <= 4; ++style) Utils::GetPlayingStyleString(static_cast<PlayStyle>(style));
    for (int f = 0; f < static_cast<int>(FormationID::Count); ++f) Utils::GetFormationString(static_cast<FormationID>(f));
    for (int s = 0; s < static_cast<int>(StaffType::Max); ++s) Utils::GetRoleString(static_cast<StaffType>(s));
    // A step of 0.5 is exact in binary, so the loop hits whole limits such as 85 or 101 without
    // drift, and it goes beyond both ends of the 0 to 100 scale.
    for (float value = -1.0f; value <= 110.0f; value += 0.5f) {
        Utils::GetMoraleString(value);
        Utils::GetPlayerPersonalityString(value);
        Utils::GetBehaviourString(value);
        Utils::GetAgressionString(value);
        Utils::GetWorkRateString(value);
        Utils::GetDressingRoomString(value);
        Utils::GetDressingRoomExtraInfoString(value);
    }
    Utils::GetRecordAsString(nullptr);
    Utils::GetFormattedCurrency(1);
    // The last message is printed on failure because it is the quickest way to the term that lacks
    // a text.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 0) << host::Log::LastMessage(host::Log::Level::Warning);
    EXPECT_EQ(Errors(), 0) << host::Log::LastMessage(host::Log::Level::Error);
}

TEST_F(UtilsTest, PolicyTextsCarryTheCountryAndTheLimit)
{
    EXPECT_EQ(Utils::GetLeagueForeignPolicyString(Country::England, 1),
              Utils::StringFormat(T("RulesEng/Sco"), T("England")));
    // The limit is the second argument and matches the policy: 6 for France, 8 for Spain, 10 for
    // the US and 14 for Turkey.
    EXPECT_EQ(Utils::GetLeagueForeignPolicyString(Country::France, 2),
              Utils::StringFormat(T("RulesFR/SPA"), T("France"), 6));
    EXPECT_EQ(Utils::GetLeagueForeignPolicyString(Country::Spain, 1), Utils::StringFormat(T("RulesFR/SPA"), T("Spain"), 8));
    EXPECT_EQ(Utils::GetLeagueForeignPolicyString(Country::US, 1),
              Utils::StringFormat(T("RulesForeignPlayers"), T("USA"), 10));
    EXPECT_EQ(Utils::GetLeagueForeignPolicyString(Country::Turkey, 1),
              Utils::StringFormat(T("RulesForeignPlayers"), T("Turkey"), 14));
    EXPECT_EQ(Utils::GetLeagueForeignPolicyString(Country::Italy, 1), Utils::StringFormat(T("RulesIta/por/Hol"), T("Italy")));
    // The English texts really hold the values.
    EXPECT_NE(Utils::GetLeagueForeignPolicyString(Country::France, 1).find("France"), std::string::npos);
    // Comparing against StringFormat would also pass if the term had no placeholders, since both
    // sides would lack the values. Searching for the country and the number rules that out.
    EXPECT_NE(Utils::GetLeagueForeignPolicyString(Country::France, 1).find('6'), std::string::npos);
}

} // namespace
