/*
 * Turns a player's season counts into the values a league ranking is sorted by and the texts shown
 * for him. RankLeague gathers a league's players, scores each through RankValue and hands back the
 * best as plain pointers, while the text functions format one player's counts on demand. Nothing
 * is stored between calls, and the divisions check for zero matches or passes first, so a player
 * who has not played still gets a value and a text.
 */
#include "ui/club/PlayerStatsFigures.h"

#include "host/core/Localisation.h"
#include "host/core/Mathf.h"
#include "model/Club.h"
#include "model/NumberFormat.h"
#include "model/Player.h"
#include "model/PlayerSeasonStats.h"
#include "model/World.h"

#include <algorithm>

namespace PlayerStatsFigures {

float LeagueGoalsPerGame(const PlayerSeasonStats& stats)
{
    if (stats._matchesPlayed == 0) return 0.0f;
    return static_cast<float>(stats._leagueGoals) / static_cast<float>(stats._matchesPlayed);
}

float RankValue(const PlayerSeasonStats& stats, StatType type)
{
    switch (type) {
    case StatType::Played: return stats._matchesPlayed;
    case StatType::Assists: return stats._assists;
    case StatType::Shots: return stats._shots;
    case StatType::Goals: return stats._leagueGoals;
    case StatType::GoalsPerGame: return LeagueGoalsPerGame(stats);
    case StatType::StarPlayer: return stats._starPlayer;
    case StatType::PassingAccuracy:
    case StatType::Fouls: break;
    }
    // Not offered by the screen: ranked as goals, its first choice.
    return stats._leagueGoals;
}

std::vector<Player*> RankLeague(Country country, int tier, StatType type, size_t limit)
{
    struct Ranked {
        Player* player;
        float value;
    };
    std::vector<Ranked> ranked;
    for (const auto& club : World::Clubs()) {
        if (!club || club->_countryID != country || club->_tier != tier) continue;
        for (Player* player : club->_squad._allPlayers)
            if (player) ranked.push_back({player, RankValue(player->GetSeasonStats(), type)});
    }
    // The sort has to be stable: with values 9, 7, 7 and a limit of 2, second place goes to
    // whichever 7 was collected first, so ties do not swap places between rebuilds.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    std::vector<Player*> players;
    players.reserve(std::min(limit, ranked.size()));
    for (size_t i = 0; i < ranked.size() && i < limit; ++i) players.push_back(ranked[i].player);
    return players;
}

std::string GoalsPerGameText(const PlayerSeasonStats& stats)
{
    if (stats._matchesPlayed == 0) return "0";
    // 9 league goals and 3 of the other kind over 8 matches give 12 / 8, shown as "1.5".
    const double goals = static_cast<double>(stats._leagueGoals) + stats._nlGoals;
    return NumberFormat::Format(goals / stats._matchesPlayed, "0.##");
}

namespace {

// Successful passes as a share of all, in percent; negative without passes.
double PassPercent(const PlayerSeasonStats& stats)
{
    const double passes = static_cast<double>(stats._successfulPasses) + stats._failedPasses;
    // Negative marks "no passes", because 0 is a real result for a player whose passes all failed.
    // 45 successful and 15 failed give 75.
    return passes > 0 ? stats._successfulPasses / passes * 100.0 : -1.0;
}

} // namespace

std::string PassingAccuracyText(const PlayerSeasonStats& stats)
{
    const double percent = PassPercent(stats);
    return percent < 0 ? host::Localisation::Get("NotApplicable") : NumberFormat::Format(percent, "0.##");
}

std::string PassSuccessText(const PlayerSeasonStats& stats)
{
    const double percent = PassPercent(stats);
    return percent < 0 ? host::Localisation::Get("NotApplicable") : std::to_string(host::Mathf::RoundToInt(percent)) + "%";
}

} // namespace PlayerStatsFigures
