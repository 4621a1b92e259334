#pragma once

#include "model/TRVUser.h"

#include <array>
#include <string>

// What one card of the month's awards reads: the league, its manager of the month and its five
// best scorers with their goals in all competitions and in the league.
struct MonthlyAwardLines {
    static constexpr int kScorers = 5;

    std::string competitionId;
    std::string competitionName;
    std::string managerOTM;
    std::array<std::string, kScorers> scorerNames;
    std::array<std::string, kScorers> scorerGoals;

    static MonthlyAwardLines For(const TRVUser::MonthlyLeagueAwards& awards);
    // "Name (Club)", just the name without a club; empty for an id that names no staff member.
    static std::string ManagerLine(int32_t staffID);
    // The name and goals of a scorer; both empty for a player no longer in the world.
    static std::pair<std::string, std::string> ScorerLine(const TRVUser::TopScorerInfo& info);
};
