// Who plays the Europa League's group stage and how the pots are seeded.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalCup.h"
#include "competitions/EuropaLeague.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

struct CupPlace {
    const char* cupID;
    Country country;
};
constexpr std::array<CupPlace, 5> CupPlaces = {{
    {"E_1C", Country::England},
    {"F_1C", Country::France},
    {"G_1C", Country::Germany},
    {"I_1C", Country::Italy},
    {"S_1C", Country::Spain},
}};

constexpr std::array<Country, 9> QuotaCountries = {Country::England, Country::France,   Country::Germany,
                                                   Country::Italy,   Country::Spain,    Country::Russia,
                                                   Country::Turkey,  Country::Portugal, Country::Netherlands};
constexpr int32_t PlacesPerCountry = 2;

constexpr std::array<Country, 14> FillerCountries = {
    Country::Ukraine, Country::Belgium,        Country::ROI,    Country::Wales,   Country::Greece,
    Country::EuropeEU, Country::Poland,        Country::Serbia, Country::Croatia, Country::Czech_Republic,
    Country::Sweden,  Country::Romania,        Country::Switzerland, Country::Denmark};

bool Contains(const std::vector<Club*>& clubs, const Club* club)
{
    return std::find(clubs.begin(), clubs.end(), club) != clubs.end();
}

Club* ClubWithID(int32_t clubID)
{
    return clubID < 0 ? nullptr : World::ClubByID(clubID);
}

} // namespace

void EuropaLeague::AddQualifiers(std::vector<Club*>& entrants, std::vector<Club*>& participants)
{
    TRVUser* user = CompetitionManager::CurrentUser();
    std::array<int32_t, QuotaCountries.size()> places;
    places.fill(PlacesPerCountry);
    for (const CupPlace& cup : CupPlaces) {
        const int32_t winnerID = user ? user->GetDomCupWinner(cup.cupID) : -1;
        Club* winner = ClubWithID(winnerID);
        if (winner && !Contains(participants, winner)) {
            entrants.push_back(winner);
            participants.push_back(winner);
            continue;
        }
        if (!winner)
            host::Log::Warning(std::string("No stored winner for previous cup ") + cup.cupID +
                               ": its place goes to the league");
        const auto at = std::find(QuotaCountries.begin(), QuotaCountries.end(), cup.country);
        ++places[static_cast<size_t>(at - QuotaCountries.begin())];
    }
    for (size_t c = 0; c < QuotaCountries.size(); ++c) {
        int32_t left = places[c];
        for (Club* club : continental::LastSeasonOrder(QuotaCountries[c])) {
            if (left == 0) break;
            if (Contains(participants, club)) continue;
            entrants.push_back(club);
            participants.push_back(club);
            --left;
        }
    }
}

void EuropaLeague::AddFillers(std::vector<Club*>& entrants, const std::vector<Club*>& participants, size_t fieldSize)
{
    std::vector<Club*> fillers;
    for (const auto& club : World::Clubs())
        if (std::find(FillerCountries.begin(), FillerCountries.end(), club->_countryID) != FillerCountries.end() &&
            !Contains(participants, club.get()) && !Contains(entrants, club.get()))
            fillers.push_back(club.get());
    Utils::Shuffle(fillers);
    if (entrants.size() + fillers.size() < fieldSize)
        throw std::runtime_error("Not enough clubs to fill Europa League, Only " + std::to_string(entrants.size()) +
                                 " entrants and " + std::to_string(fillers.size()) + " dummies");
    for (size_t i = 0; entrants.size() < fieldSize; ++i) entrants.push_back(fillers[i]);
}

std::vector<std::vector<Club*>> EuropaLeague::SeedPots(std::vector<Club*> entrants, size_t potSize)
{
    std::stable_sort(entrants.begin(), entrants.end(),
                     [](Club* a, Club* b) { return a->GetClubRating() > b->GetClubRating(); });
    std::vector<std::vector<Club*>> pots(4);
    auto hasRoom = [potSize](const std::vector<Club*>& pot) { return pot.size() < potSize; };
    for (Club* club : entrants) {
        auto pot = std::find_if(pots.begin(), pots.end(), [&](const std::vector<Club*>& p) {
            return hasRoom(p) && std::none_of(p.begin(), p.end(),
                                              [&](const Club* in) { return in->_countryID == club->_countryID; });
        });
        if (pot == pots.end()) {
            host::Log::Warning("Putting multiples from same country in same pot");
            pot = std::find_if(pots.begin(), pots.end(), hasRoom);
        }
        if (pot != pots.end()) pot->push_back(club);
    }
    return pots;
}
