#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "model/Country.h"

class Club;

// Which clubs of the major leagues the two European competitions take this season, and the tables
// and rules the draws share with them. Computed from the live club records when asked; nothing is
// stored.
class ContinentalLists {
public:
    struct Places {
        Country country;
        int32_t places;
    };
    // A qualifying-round place: one club of the country, at this rank before the holders' shift.
    struct RankedPlace {
        Country country;
        int32_t baseRank;
    };
    struct CupPlace {
        std::string_view cupID;
        Country country;
    };

    static constexpr std::array<Places, 8> ChampionsLeagueDirectPlaces = {{
        {Country::England, 4}, {Country::France, 2}, {Country::Germany, 4}, {Country::Italy, 4},
        {Country::Spain, 4}, {Country::Russia, 2}, {Country::Turkey, 1}, {Country::Portugal, 1},
    }};
    // The group stage's own quota: the direct places, then the two countries without a league.
    static constexpr std::array<Places, 10> ChampionsLeagueGroupQuota = {{
        {Country::England, 4}, {Country::France, 2}, {Country::Germany, 4}, {Country::Italy, 4},
        {Country::Spain, 4}, {Country::Russia, 2}, {Country::Turkey, 1}, {Country::Portugal, 1},
        {Country::Belgium, 1}, {Country::Ukraine, 1},
    }};
    static constexpr std::array<RankedPlace, 3> ChampionsLeagueQ2Places = {{
        {Country::France, 3}, {Country::Netherlands, 1}, {Country::Turkey, 2},
    }};
    static constexpr std::array<RankedPlace, 3> ChampionsLeagueQ1Places = {{
        {Country::Scotland, 1}, {Country::Portugal, 2}, {Country::Netherlands, 2},
    }};
    static constexpr std::array<Places, 9> EuropaLeaguePlaces = {{
        {Country::England, 2}, {Country::France, 2}, {Country::Germany, 2}, {Country::Italy, 2},
        {Country::Spain, 2}, {Country::Russia, 2}, {Country::Turkey, 2}, {Country::Portugal, 2},
        {Country::Netherlands, 2},
    }};
    static constexpr std::array<CupPlace, 5> EuropaLeagueCups = {{
        {"E_1C", Country::England}, {"F_1C", Country::France}, {"G_1C", Country::Germany},
        {"I_1C", Country::Italy}, {"S_1C", Country::Spain},
    }};

    // Last season's two continental winners; none where the stored id names no club.
    struct Holders {
        Club* champions = nullptr;
        Club* europa = nullptr;
        bool Holds(const Club* club) const { return club && (club == champions || club == europa); }
    };
    static Holders FindHolders();

    static std::vector<Club*> GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues();
    static std::vector<Club*> GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues();
    static std::vector<Club*> GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues();
    static std::vector<Club*> GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(
        const std::vector<Club*>& championsLeagueParticipants);

    // The country's top-league clubs by last season's finish (stable: equal ranks keep table
    // order); empty when the country has no league.
    static std::vector<Club*> LastSeasonOrder(Country country);
    // Appends up to `count` clubs of the country's top league that pass the filter, in last
    // season's order.
    static void TakeFromTopLeague(Country country, int32_t count, const std::function<bool(const Club*)>& take,
                                  std::vector<Club*>& into);
    // The rank a qualifying place goes to once the holders of the country above it are passed.
    static int32_t ShiftedRank(Country country, int32_t baseRank, const Holders& holders);
    // Last season's winner of a domestic cup; none when none is stored or the id names no club
    // (logged: the country then takes a league place instead).
    static Club* StoredCupWinner(std::string_view cupID);

    static bool Contains(const std::vector<Club*>& clubs, const Club* club);

private:
    static std::vector<Club*> RankedQualifiers(const RankedPlace* places, size_t count);
};
