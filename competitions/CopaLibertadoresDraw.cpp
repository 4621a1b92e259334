// Who plays the Copa Libertadores, how they are dealt into pots, and the board's forecast.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalLists.h"
#include "competitions/CopaLibertadores.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/TRVUser.h"
#include "model/World.h"

namespace {

// A country's places: its cup winner's pot (0 for none), its league places when the winner
// enters as such, and the forecast's own number.
struct CopaCountry {
    Country country;
    const char* cupID;
    size_t cupPot;
    int32_t places;
    int32_t forecastPlaces;
};
constexpr std::array<CopaCountry, 12> Countries = {{
    {Country::Brazil, "B_1C", 1, 6, 6},
    {Country::Argentina, "A_1C", 2, 6, 6},
    {Country::Mexico, "M_1C", 3, 4, 4},
    {Country::US, "U_1C", 4, 2, 2},
    {Country::Colombia, nullptr, 0, 2, 1},
    {Country::Bolivia, nullptr, 0, 1, 1},
    {Country::Ecuador, nullptr, 0, 1, 1},
    {Country::Paraguay, nullptr, 0, 1, 1},
    {Country::Peru, nullptr, 0, 1, 1},
    {Country::Uruguay, nullptr, 0, 1, 2},
    {Country::Venezuela, nullptr, 0, 1, 1},
    {Country::Chile, nullptr, 0, 1, 2},
}};
constexpr size_t PotCount = 4;
constexpr size_t PotSize = 8;

using Pot = std::vector<Club*>;

// A country's clubs in the order its places are filled: the top league by last season's finish,
// or, without a league, the country's clubs in store order.
std::vector<Club*> PlaceOrder(Country country)
{
    if (CompetitionManager::GetLeague(country, 1)) return ContinentalLists::LastSeasonOrder(country);
    std::vector<Club*> clubs;
    for (const auto& club : World::Clubs())
        if (club->_countryID == country) clubs.push_back(club.get());
    return clubs;
}

// The next `places` clubs of the country not yet listed; fails naming the country when short.
std::vector<Club*> TakePlaces(Country country, int32_t places, const std::vector<Club*>& listed)
{
    std::vector<Club*> taken;
    for (Club* club : PlaceOrder(country)) {
        if (static_cast<int32_t>(taken.size()) == places) break;
        if (!ContinentalLists::Contains(listed, club)) taken.push_back(club);
    }
    if (static_cast<int32_t>(taken.size()) < places)
        throw std::runtime_error("Not enough clubs for the Copa Libertadores from " +
                                 CompetitionManager::GetCountryEnumName(country) + ": " + std::to_string(places) +
                                 " places, " + std::to_string(taken.size()) + " clubs");
    return taken;
}

// From the pot under the pointer on, the first with room; the pointer moves past each pot tried.
void Deal(std::array<Pot, PotCount>& pots, size_t& pointer, Club* club)
{
    for (size_t tried = 0; tried < PotCount; ++tried) {
        Pot& pot = pots[pointer];
        pointer = (pointer + 1) % PotCount;
        if (pot.size() < PotSize) {
            pot.push_back(club);
            return;
        }
    }
    throw std::runtime_error("All COPA pots full but still trying to add teams");
}

} // namespace

bool CopaLibertadores::WorldHasEntrants()
{
    for (const auto& club : World::Clubs())
        for (const CopaCountry& row : Countries)
            if (club->_countryID == row.country) return true;
    return false;
}

std::array<std::vector<Club*>, 4> CopaLibertadores::QualifyIntoPots()
{
    TRVUser* user = CompetitionManager::CurrentUser();
    const int32_t holderID = user ? user->copaWinner : -1;
    Club* holder = holderID < 0 ? nullptr : World::ClubByID(holderID);
    std::array<Pot, PotCount> pots;
    std::vector<Club*> qualified;
    std::array<int32_t, Countries.size()> places;
    for (size_t c = 0; c < Countries.size(); ++c) places[c] = Countries[c].places;
    if (holder) {
        qualified.push_back(holder);
        pots[0].push_back(holder);
    } else {
        // Brazil's league fills the holder's place.
        host::Log::Warning("No Copa Libertadores holder found: its place goes to the league");
        ++places[0];
    }
    for (size_t c = 0; c < Countries.size() && Countries[c].cupID; ++c) {
        Club* winner = ContinentalLists::StoredCupWinner(Countries[c].cupID);
        if (winner && winner != holder) {
            pots[Countries[c].cupPot - 1].push_back(winner);
            qualified.push_back(winner);
        } else {
            ++places[c];
        }
    }
    for (size_t c = 0; c < Countries.size(); ++c) {
        size_t pointer = 0;
        for (Club* club : TakePlaces(Countries[c].country, places[c], qualified)) {
            qualified.push_back(club);
            Deal(pots, pointer, club);
        }
    }
    return pots;
}

std::vector<Club*> CopaLibertadores::GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues()
{
    std::vector<Club*> list;
    for (const CopaCountry& row : Countries)
        if (row.cupID)
            if (Club* winner = ContinentalLists::StoredCupWinner(row.cupID)) list.push_back(winner);
    for (const CopaCountry& row : Countries) {
        int32_t left = row.forecastPlaces;
        for (Club* club : PlaceOrder(row.country)) {
            if (left == 0) break;
            if (ContinentalLists::Contains(list, club)) continue;
            list.push_back(club);
            --left;
        }
    }
    return list;
}
