/*
 * Fills in the record of each planned club in one pass. The target rating sets the fanbase, the
 * fanbase sets the stadium level and sways the board type, and the stadium level sets the other
 * facilities of clubs rated below 80. Build must therefore call Fanbase before Stadium and Board.
 * The draws come from one shared random source, so adding, removing or moving one shifts what
 * later clubs receive.
 */
#include "tools/seedworld/ClubBuilder.h"

#include "model/Club.h"

#include "tools/seedworld/WorldPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// The fanbase of the strongest club of each league country; the bottom league gives the other end.
int TopFanbase(int country)
{
    static const std::map<int, int> top = {
        {SeedCountries::England, 5000000}, {SeedCountries::Spain, 5000000}, {SeedCountries::Germany, 4500000},
        {SeedCountries::Italy, 4500000}, {SeedCountries::France, 3600000}, {SeedCountries::Brazil, 4000000},
        {SeedCountries::Argentina, 3000000}, {SeedCountries::Mexico, 2600000}, {SeedCountries::Turkey, 2600000},
        {SeedCountries::Netherlands, 2200000}, {SeedCountries::Portugal, 2600000}, {SeedCountries::Russia, 2000000},
        {SeedCountries::US, 1600000}, {SeedCountries::Scotland, 2600000}};
    auto it = top.find(country);
    return it == top.end() ? 1200000 : it->second;
}

// Rating that stands for position 1 in Fanbase. A league top of 84 counts as 85, so a club rated
// 84 there lands just below the top fanbase.
int TopRating(int country)
{
    const LeagueSpec* top = WorldPlan::FindLeague(country, 1);
    if (!top)
        return 76;
    return top->ratingHigh == 84 ? 85 : top->ratingHigh;
}

std::string Hex(int r, int g, int b)
{
    // Six digits and the terminator fit only while each channel stays within 0..255; a larger
    // value would print a third digit.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", r, g, b);
    return text;
}

float Luminance(int r, int g, int b)
{
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

} // namespace

int ClubBuilder::Capacity(int stadiumLevel) { return Club::GetCapacity(stadiumLevel); }

void ClubBuilder::Build(std::vector<SeedClub>& clubs)
{
    for (SeedClub& club : clubs) {
        NameClub(club);
        club.record->_fanbase = Fanbase(club);
        Stadium(club);
        Board(club);
        Kit(club);
    }
}

void ClubBuilder::NameClub(SeedClub& club)
{
    const Culture culture = SeedCountries::GetCulture(club.Country());
    // A youth pool keeps the first name drawn, yet the name still goes into the set so that no
    // later league club can take it.
    if (club.youthPool) {
        const std::string town = m_names.TownName(culture);
        club.record->_clubName = town + " Youth";
        club.record->_ground = m_names.GroundName(culture, town);
        m_clubNames.insert(club.record->_clubName);
        return;
    }
    // League tables sort on the name before a ball is kicked: names must be unique.
    for (int attempt = 0;; ++attempt) {
        // Each retry draws a new town, and the ground is built from the town of the accepted name.
        // From attempt 21 on the number is appended; it changes every time, so the loop ends even
        // when the patterns run dry.
        const std::string town = m_names.TownName(culture);
        std::string name = m_names.ClubName(culture, town);
        if (attempt > 20)
            name += " " + std::to_string(attempt);
        if (m_clubNames.insert(name).second) {
            club.record->_clubName = name;
            club.record->_ground = m_names.GroundName(culture, town);
            return;
        }
    }
}

int32_t ClubBuilder::Fanbase(const SeedClub& club)
{
    double bottom, top, bottomRating, topRating;
    if (const LeagueCountrySpec* spec = WorldPlan::FindLeagueCountry(club.Country())) {
        const LeagueSpec* bottomLeague = WorldPlan::FindLeague(club.Country(), spec->leagueCount);
        bottom = spec->bottomFanbase;
        bottomRating = bottomLeague->ratingLow;
        top = TopFanbase(club.Country());
        topRating = TopRating(club.Country());
    } else {
        bottom = 100000;
        bottomRating = 60;
        top = 1200000;
        topRating = 76;
    }
    // Interpolates geometrically, because fanbases span orders of magnitude. Outside the planned
    // countries a rating of 68 gives (68 - 60) / 16 = 0.5, so 100000 * sqrt(12), about 346,000
    // fans before the 15 % spread. Ratings beyond either end extrapolate until the clamp.
    const double position = (club.targetRating - bottomRating) / (topRating - bottomRating);
    const double fans = bottom * std::pow(top / bottom, position) * m_random.Range(0.85f, 1.15f);
    return static_cast<int32_t>(std::clamp(fans, double{Club::minFanbase}, double{Club::maxFanbase}));
}

void ClubBuilder::Stadium(SeedClub& club)
{
    // Capacity about the ticket demand at season start over 0.9..1.3: rated "Excellent" and
    // not yet short enough of seats for the board to build.
    const double demand = 0.0225 * club.record->_fanbase;
    const double wanted = demand / m_random.Range(0.9f, 1.3f);
    int level = 0;
    // With 1,000,000 fans demand is 22,500, so grounds of about 17,308 to 25,000 seats fit and the
    // one nearest the drawn size wins. On a tie the earlier level stays.
    for (int l = 1; l <= 35; ++l) {
        const bool fits = Capacity(l) <= demand / 0.9 && Capacity(l) >= demand / 1.3;
        if (fits && (level == 0 || std::abs(Capacity(l) - wanted) < std::abs(Capacity(level) - wanted)))
            level = l;
    }
    // Between two coarse steps nothing fits: the largest ground the fans still fill to 90 %.
    for (int l = 1; l <= 35; ++l)
        if (level == 0 && (l == 1 || Capacity(l) <= demand / 0.9) && (l == 35 || Capacity(l + 1) > demand / 0.9))
            level = l;
    club.record->_stadiumLevel = level;
    // Five stadium levels make one tier: level 12 gives tier 3 and facilities of 2 to 4. Level 35
    // gives tier 7, which the clamp brings down to 6.
    const int stadiumTier = (level - 1) / 5 + 1;
    auto facility = [&] { return std::clamp(stadiumTier + m_random.Range(-1, 2), 1, 6); };
    const bool top = club.targetRating >= 80;
    club.record->_facilitiesLevel = top ? m_random.Range(5, 7) : facility();
    club.record->_trainingLevel = top ? m_random.Range(5, 7) : facility();
    club.record->_youthLevel = top ? m_random.Range(5, 7) : facility();
    club.record->_fitnessLevel = top ? m_random.Range(5, 7) : facility();
    club.record->_medicalLevel = top ? m_random.Range(5, 7) : facility();
}

void ClubBuilder::Board(SeedClub& club)
{
    // The upper bound of an integer Range is exclusive, so this gives 1 to 5. A big or small club
    // that loses its coin toss below falls through to the general draw, where type 2 comes up 70 %
    // of the time: 0.6 + 0.4 / 4.
    club.record->_boardStyle = m_random.Range(1, 6);
    // Big clubs may have rich owners, small ones are often owned by their supporters.
    if (club.record->_fanbase > 2500000 && m_random.Chance(0.5f))
        club.record->_boardType = m_random.Range(4, 6);
    else if (club.record->_fanbase < 150000 && m_random.Chance(0.5f))
        club.record->_boardType = 1;
    else
        club.record->_boardType = m_random.Chance(0.6f) ? 2 : m_random.Range(1, 5);
    club.record->_playingStyle = m_random.Range(1, 5);
}

void ClubBuilder::Kit(SeedClub& club)
{
    club.record->_kitStyle = m_random.Range(1, 8);
    // Two colours far enough apart in brightness to read against each other.
    for (;;) {
        const int r1 = m_random.Range(0, 256), g1 = m_random.Range(0, 256), b1 = m_random.Range(0, 256);
        const int r2 = m_random.Range(0, 256), g2 = m_random.Range(0, 256), b2 = m_random.Range(0, 256);
        // Both colours are redrawn together until the gap is wide enough. Pure red (76) against
        // pure blue (29) is rejected, pure green (150) against pure blue passes.
        if (std::abs(Luminance(r1, g1, b1) - Luminance(r2, g2, b2)) >= 90.0f) {
            club.record->_color1 = Hex(r1, g1, b1);
            club.record->_color2 = Hex(r2, g2, b2);
            return;
        }
    }
}
