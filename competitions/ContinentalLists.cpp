/*
 * Works out which top-league clubs enter the two European competitions, reading the club ranks,
 * the user's holder ids and the stored cup winners afresh at each call. Direct places walk a
 * league in last season's order and pass over clubs a filter refuses, while qualifying-round
 * places name one exact rank that moves down past the holders. The Europa League list also needs
 * the Champions League participants from its caller, so those have to be settled first. The lists
 * hold plain pointers to clubs that the World store owns.
 */
#include "competitions/ContinentalLists.h"

#include <algorithm>

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/TRVUser.h"
#include "model/World.h"

namespace {

// A null club answers false, so ShiftedRank can pass an absent holder without checking it first.
bool PlaysTopFlight(const Club* club, Country country)
{
    return club && club->_countryID == country && club->_tier == 1;
}

// The first club of the store in the country's top league that finished at that rank.
Club* TopFlightClubAtRank(Country country, int32_t rank)
{
    // The rank has to match exactly: when no club carries it the result is null, not the next club
    // down.
    for (const auto& club : World::Clubs())
        if (PlaysTopFlight(club.get(), country) && club->_lastSeasonRank == rank) return club.get();
    return nullptr;
}

} // namespace

ContinentalLists::Holders ContinentalLists::FindHolders()
{
    const TRVUser* user = World::CurrentUser();
    // Without a user both holders stay null, so no rank is shifted and no holder enters the list.
    if (!user) return {};
    return {World::ClubByID(user->champsWinner), World::ClubByID(user->uefaWinner)};
}

bool ContinentalLists::Contains(const std::vector<Club*>& clubs, const Club* club)
{
    return std::find(clubs.begin(), clubs.end(), club) != clubs.end();
}

std::vector<Club*> ContinentalLists::LastSeasonOrder(Country country)
{
    const League* league = CompetitionManager::GetLeague(country, 1);
    if (!league) return {};
    std::vector<Club*> clubs = league->GetLeagueTable();
    // The sort runs on a local vector, so the league's own table order is left alone.
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const Club* a, const Club* b) { return a->_lastSeasonRank < b->_lastSeasonRank; });
    return clubs;
}

void ContinentalLists::TakeFromTopLeague(Country country, int32_t count, const std::function<bool(const Club*)>& take,
                                         std::vector<Club*>& into)
{
    int32_t taken = 0;
    for (Club* club : LastSeasonOrder(country)) {
        // Tested before the filter, so a count of zero takes nobody. A league that runs out first
        // simply gives fewer clubs, without an error.
        if (taken >= count) return;
        // The filter is asked at the moment a club's turn comes, so it can take account of clubs
        // appended earlier in this same walk.
        if (!take(club)) continue;
        into.push_back(club);
        ++taken;
    }
}

int32_t ContinentalLists::ShiftedRank(Country country, int32_t baseRank, const Holders& holders)
{
    int32_t rank = baseRank;
    // Captures rank by reference, so each call tests against the rank as shifted so far. With base
    // rank 3, champions holder 4th and Europa holder 2nd, the first test fails, the second moves
    // the rank to 4, and the repeated champions test then moves it to 5.
    const auto passes = [&](const Club* holder) {
        return PlaysTopFlight(holder, country) && holder->_lastSeasonRank <= rank;
    };
    const bool championsFirst = passes(holders.champions);
    if (championsFirst) ++rank;
    if (passes(holders.europa)) ++rank;
    // The Europa League holder's place may have pushed the rank past the Champions League holder.
    if (!championsFirst && passes(holders.champions)) ++rank;
    return rank;
}

Club* ContinentalLists::StoredCupWinner(std::string_view cupID)
{
    TRVUser* user = World::CurrentUser();
    const int32_t winnerID = user ? user->GetDomCupWinner(std::string(cupID)) : -1;
    // A negative id stands for no winner and skips the lookup; zero is still looked up as a club
    // id.
    Club* winner = winnerID >= 0 ? World::ClubByID(winnerID) : nullptr;
    if (!winner) host::Log::Warning("No stored winner for previous cup " + std::string(cupID) + ": a league place instead");
    return winner;
}

std::vector<Club*> ContinentalLists::RankedQualifiers(const RankedPlace* places, size_t count)
{
    const Holders holders = FindHolders();
    std::vector<Club*> qualifiers;
    for (size_t i = 0; i < count; ++i) {
        // Each place is shifted on its own from its base rank, always against the same pair of
        // holders.
        const int32_t rank = ShiftedRank(places[i].country, places[i].baseRank, holders);
        // A rank that no club holds adds nothing, so the list can be shorter than count but never
        // contains null.
        if (Club* club = TopFlightClubAtRank(places[i].country, rank)) qualifiers.push_back(club);
    }
    return qualifiers;
}

std::vector<Club*> ContinentalLists::GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues()
{
    const Holders holders = FindHolders();
    std::vector<Club*> qualifiers;
    // A holder id naming no club is left out rather than kept as an empty entry.
    for (Club* holder : {holders.champions, holders.europa})
        if (holder) qualifiers.push_back(holder);
    // Holders are already in the list, so their league place passes down. If England's
    // second-placed club is a holder, its four places go to ranks 1, 3, 4 and 5.
    const auto notHolder = [&](const Club* club) { return !holders.Holds(club); };
    for (const Places& row : ChampionsLeagueDirectPlaces) TakeFromTopLeague(row.country, row.places, notHolder, qualifiers);
    return qualifiers;
}

std::vector<Club*> ContinentalLists::GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues()
{
    return RankedQualifiers(ChampionsLeagueQ2Places.data(), ChampionsLeagueQ2Places.size());
}

std::vector<Club*> ContinentalLists::GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues()
{
    return RankedQualifiers(ChampionsLeagueQ1Places.data(), ChampionsLeagueQ1Places.size());
}

std::vector<Club*> ContinentalLists::GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(
    const std::vector<Club*>& championsLeagueParticipants)
{
    // A copy of the constant table, so places added below last for this call only.
    std::array<Places, EuropaLeaguePlaces.size()> places = EuropaLeaguePlaces;
    const auto extraPlace = [&](Country country) {
        for (Places& row : places)
            if (row.country == country) ++row.places;
    };
    std::vector<Club*> qualifiers;
    for (const CupPlace& cup : EuropaLeagueCups) {
        Club* winner = StoredCupWinner(cup.cupID);
        // A cup without a usable winner, or one whose winner is already in the Champions League,
        // gives its place to the league: England then takes three clubs instead of two.
        if (!winner || Contains(championsLeagueParticipants, winner))
            extraPlace(cup.country);
        else
            qualifiers.push_back(winner);
    }
    // Sees qualifiers by reference, and TakeFromTopLeague appends to that same vector, so neither
    // a cup winner nor a club just taken can enter twice.
    const auto free = [&](const Club* club) {
        return !Contains(championsLeagueParticipants, club) && !Contains(qualifiers, club);
    };
    // Has to follow the cup loop, which settles both the number of league places and the winners
    // to pass over.
    for (const Places& row : places) TakeFromTopLeague(row.country, row.places, free, qualifiers);
    return qualifiers;
}
