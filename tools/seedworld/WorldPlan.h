#pragma once

#include "tools/seedworld/SeedClub.h"
#include "tools/seedworld/SeedRandom.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// One league of the built-in pyramid as the seed needs it: size, places and strength band.
struct LeagueSpec {
    std::string_view compID;
    int country;
    int tier;
    int teams;
    int relegated;
    int promoted;
    int ratingLow;
    int ratingHigh;
};

// A country with leagues: its league count, its pool below the pyramid and the pool's band.
struct LeagueCountrySpec {
    int country;
    int leagueCount;
    int poolSize;
    int poolLow;
    int poolHigh;
    int bottomFanbase;   // fanbase scale of the bottom league
    int freeAgentLow;    // rating band of a founded club's squad, which free agents must cover
    int freeAgentHigh;
};

// A country without leagues and how many clubs it gets.
struct LeaguelessCountrySpec {
    int country;
    int clubs;
    int championsRatingLow, championsRatingHigh;
    int othersRatingLow, othersRatingHigh;
    int rankOneClubs;   // clubs ranked 1 (national champions)
};

// The shape of the seed world: every club slot with its country, tier, ranks, strength band
// and id. Ids the game hard-codes are pinned to slots whose country, tier and rank fit; the rest
// are dealt out by a seeded shuffle.
class WorldPlan {
public:
    static const std::vector<LeagueSpec>& Leagues();
    static const std::vector<LeagueCountrySpec>& LeagueCountries();
    static const std::vector<LeaguelessCountrySpec>& LeaguelessCountries();
    static const std::vector<int>& FriendlyGuests();
    static const LeagueCountrySpec* FindLeagueCountry(int country);
    static const LeagueSpec* FindLeague(int country, int tier);

    static constexpr int YouthPoolClubID = 159;

    // Builds the slots, pins the ids, deals the rest and ranks every group. The clubs come back
    // in ascending id order, which is the file order.
    static std::vector<SeedClub> Build(SeedRandom& random);
};
