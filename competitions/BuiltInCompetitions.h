#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "competitions/CupData.h"
#include "competitions/League.h"

// The fixed structure of the football world: its 38 leagues, 17 domestic cups and their rounds,
// in list order. The registry builds its competitions from these rows, and the lookups by
// country and tier read them, so they answer even before a world is loaded.
class BuiltInCompetitions {
public:
    struct LeagueRow {
        std::string_view id;
        std::string_view displayName;
        std::string_view displayNameShort;
        Country country;
        int32_t tier;
        int32_t teamCount;
        int32_t automaticRelegation;
        int32_t automaticPromotion;
        std::string_view playoffID;
        League::PlayoffType playoffs;
        bool bottomLeague;
        bool splitLeague;
    };

    struct CupRow {
        std::string_view id;
        std::string_view displayName;
        std::string_view displayNameShort;
        Country country;
        int32_t tier;
    };

    struct WeekDay {
        int32_t week;
        int32_t day;
    };

    struct Entrants {
        int32_t count;
        int32_t tier;
        CupData::RankPref rankPref;
    };

    struct RoundRow {
        std::string_view cupID;
        int32_t roundIndex;
        std::string_view roundName;
        CupData::RoundType roundType;
        std::vector<WeekDay> dates;
        int32_t ties;
        std::vector<std::string_view> participatingLeagues;
        std::vector<Entrants> entrants;
    };

    // The countries with competitions, in the order of the Country enumeration.
    static const std::vector<Country>& Countries();
    static const std::vector<LeagueRow>& LeagueRows();
    static const std::vector<CupRow>& CupRows();
    static const std::vector<RoundRow>& RoundRows();

    static int32_t LeagueCount(Country country);
    static int32_t CupCount(Country country);
    static const LeagueRow* FindLeague(Country country, int32_t tier);
    static const CupRow* FindCup(Country country, int32_t cupTier);
    // The row of a league named by its own id or its play-off id, and of a cup; an empty id names none.
    static const LeagueRow* FindLeague(std::string_view id);
    static const CupRow* FindCup(std::string_view id);
};
