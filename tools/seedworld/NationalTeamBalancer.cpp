/*
 * Turns foreign players at clubs into nationals of the favourites until each role has enough
 * call-up players or no candidate is left. One pass counts what the favourites already have; then
 * the player list is walked for each favourite and role, and players are changed in place. Each
 * change also updates the counts, so counting has to come first.
 */
#include "tools/seedworld/NationalTeamBalancer.h"

#include "tools/seedworld/PlayerGenerator.h"
#include "tools/seedworld/SeedCountries.h"

#include <array>
#include <cmath>
#include <map>

namespace {

int Rounded(const SeedPlayer& p)
{
    // Rounds down, so 67.9 counts as 67 and misses the call-up rating of 68.
    return static_cast<int>(std::floor(p._overall));
}

bool IsFavourite(int country)
{
    for (int f : NationalTeamBalancer::Favourites())
        if (f == country)
            return true;
    return false;
}

// Whether the club's league would still accept the player with the new nationality: leagues
// without a rule, and France for African players, whom it does not count.
bool LeagueAllows(const SeedClub& club, int nation)
{
    // Taking the club's own nation would turn a foreign player into a home player.
    if (club.Country() == nation || club.youthPool)
        return false;
    if (club.leagueCount == 0)
        return true;
    switch (club.Country()) {
    case SeedCountries::Netherlands: case SeedCountries::Portugal:
        return true;
    case SeedCountries::France:
        return SeedCountries::IsAfrican(nation);
    default:
        return false;
    }
}

} // namespace

// The order decides who is served first: a player given to Belgium is no longer there for Croatia.
const std::vector<int>& NationalTeamBalancer::Favourites()
{
    static const std::vector<int> favourites = {
        SeedCountries::Belgium, SeedCountries::Croatia, SeedCountries::Chile, SeedCountries::Uruguay,
        SeedCountries::Colombia, SeedCountries::Cameroon, SeedCountries::Egypt, SeedCountries::Ghana,
        SeedCountries::IvoryCoast, SeedCountries::Morocco, SeedCountries::Nigeria, SeedCountries::Senegal,
        SeedCountries::Tunisia};
    return favourites;
}

void NationalTeamBalancer::Balance(const std::vector<SeedClub>& clubs, std::vector<SeedPlayer>& players)
{
    std::map<int, const SeedClub*> byID;
    for (const SeedClub& club : clubs)
        byID[club.record->_clubID] = &club;

    std::map<int, std::array<int, 4>> have;
    for (const SeedPlayer& p : players)
        if (byID.count(p._clubID) && Rounded(p) >= CallUpRating && IsFavourite(p.Country()))
            ++have[p.Country()][PlayerGenerator::RoleOf(p.Position())];

    for (int nation : Favourites()) {
        for (int role = 0; role < 4; ++role) {
            for (SeedPlayer& p : players) {
                // Tested before each player so that a role stops at its quota: with 5 of 8
                // defenders found, three more are converted. If the list ends first, the shortfall
                // stays.
                if (have[nation][role] >= Needed[role])
                    break;
                auto club = byID.find(p._clubID);
                if (club == byID.end() || Rounded(p) < CallUpRating || PlayerGenerator::RoleOf(p.Position()) != role)
                    continue;
                // Only players already foreign at their club, and never one a favourite needs.
                if (p.Country() == club->second->Country() || IsFavourite(p.Country()) || !LeagueAllows(*club->second, nation))
                    continue;
                // From here on the player belongs to a favourite, so the IsFavourite test keeps
                // later nations from taking them.
                p.SetCountry(nation);
                p._nationality = SeedCountries::GetNationality(nation);
                p._playerName = m_names.PersonName(SeedCountries::GetCulture(nation));
                ++have[nation][role];
            }
        }
    }
}
