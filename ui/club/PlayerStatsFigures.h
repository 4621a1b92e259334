#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Player;
class PlayerSeasonStats;
enum class Country : int32_t;

// The season figures the player statistics screens rank and show.
namespace PlayerStatsFigures {

// The statistics a league is ranked by, in the order the screen offers them.
enum class StatType { Played = 0, Assists = 1, Shots = 2, Goals = 3, GoalsPerGame = 4, StarPlayer = 5, PassingAccuracy = 6, Fouls = 7 };

// League goals per match played; 0 for a player who has played none.
float LeagueGoalsPerGame(const PlayerSeasonStats& stats);
// The value a player is ranked by.
float RankValue(const PlayerSeasonStats& stats, StatType type);
// The players of the clubs of that league, club by club in the clubs' order, from the highest
// value to the lowest; players of equal value keep that order. At most `limit`.
std::vector<Player*> RankLeague(Country country, int tier, StatType type, size_t limit);

// A row's goals per game (all goals over matches played, "0.##"): "0" without matches.
std::string GoalsPerGameText(const PlayerSeasonStats& stats);
// A row's passing accuracy ("0.##" percent), or the term "NotApplicable" without passes.
std::string PassingAccuracyText(const PlayerSeasonStats& stats);
// The season block's pass success, a whole percent rounded half to even, or "NotApplicable".
std::string PassSuccessText(const PlayerSeasonStats& stats);

} // namespace PlayerStatsFigures
