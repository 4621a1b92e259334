// Who plays the Europa League's group stage and how the pots are seeded.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "competitions/ContinentalLists.h"
#include "competitions/EuropaLeague.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

// Only membership counts here: Fillers looks a club's country up with std::find and AddFillers
// shuffles the outcome, so the order of the entries has no effect.
constexpr std::array<Country, 14> FillerCountries = {
    Country::Ukraine, Country::Belgium,        Country::ROI,    Country::Wales,   Country::Greece,
    Country::EuropeEU, Country::Poland,        Country::Serbia, Country::Croatia, Country::Czech_Republic,
    Country::Sweden,  Country::Romania,        Country::Switzerland, Country::Denmark};

} // namespace

void EuropaLeague::AddQualifiers(std::vector<Club*>& entrants, std::vector<Club*>& participants)
{
    // The list the board forecasts from: cup winners not in yet, then the league places.
    for (Club* club : ContinentalLists::GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(participants)) {
        entrants.push_back(club);
        participants.push_back(club);
    }
}

std::vector<Club*> EuropaLeague::Fillers(const std::vector<Club*>& entrants, const std::vector<Club*>& participants,
                                         size_t fieldSize)
{
    std::vector<Club*> fillers;
    for (const auto& club : World::Clubs())
        if (std::find(FillerCountries.begin(), FillerCountries.end(), club->_countryID) != FillerCountries.end() &&
            !ContinentalLists::Contains(participants, club.get()) &&
            !ContinentalLists::Contains(entrants, club.get()))
            fillers.push_back(club.get());
    // Counts before anything is added. For a field of 48, 40 entrants and 7 fillers make 47 and
    // throw, while 8 fillers are just enough.
    if (entrants.size() + fillers.size() < fieldSize)
        throw std::runtime_error("Not enough clubs to fill Europa League, Only " + std::to_string(entrants.size()) +
                                 " entrants and " + std::to_string(fillers.size()) + " dummies");
    return fillers;
}

// The check in Fillers keeps fillers[i] in range, because the loop stops once the field is full.
// Fillers join entrants only, participants stays as it was. A field already full gains no club,
// though the shuffle still runs.
void EuropaLeague::AddFillers(std::vector<Club*>& entrants, const std::vector<Club*>& participants, size_t fieldSize)
{
    std::vector<Club*> fillers = Fillers(entrants, participants, fieldSize);
    Utils::Shuffle(fillers);
    for (size_t i = 0; entrants.size() < fieldSize; ++i) entrants.push_back(fillers[i]);
}

// Takes entrants by value, so the sort leaves the caller's order alone; clubs of equal rating keep
// the order they came in.
std::array<std::vector<Club*>, 4> EuropaLeague::SeedPots(std::vector<Club*> entrants, size_t potSize)
{
    std::stable_sort(entrants.begin(), entrants.end(),
                     [](Club* a, Club* b) { return a->GetClubRating() > b->GetClubRating(); });
    std::array<std::vector<Club*>, 4> pots;
    auto hasRoom = [potSize](const std::vector<Club*>& pot) { return pot.size() < potSize; };
    for (Club* club : entrants) {
        // With pots of 12, the two best clubs sharing a country go to the first and second pots,
        // and a third-best club from elsewhere goes back to the first.
        auto pot = std::find_if(pots.begin(), pots.end(), [&](const std::vector<Club*>& p) {
            return hasRoom(p) && std::none_of(p.begin(), p.end(),
                                              [&](const Club* in) { return in->_countryID == club->_countryID; });
        });
        // Reached when every pot is either full or holds a countryman, as for a country's fifth
        // club. The country rule is then dropped and the first pot with room is taken.
        if (pot == pots.end()) {
            host::Log::Warning("Putting multiples from same country in same pot");
            pot = std::find_if(pots.begin(), pots.end(), hasRoom);
        }
        // A club that finds all four pots full is left out.
        if (pot != pots.end()) pot->push_back(club);
    }
    return pots;
}
