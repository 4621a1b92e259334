#pragma once

#include <string>
#include <vector>

class MatchSquad;
class Player;
class MatchStats;

// What the staff may say at half time: for each card the term keys it may draw from and the
// player those keys name ({0}), from the first half's statistics and the players on the pitch.
namespace HalfTimeTalk {

struct Candidates {
    std::vector<std::string> keys;
    // Named by every key that formats {0}; none for the general texts.
    const Player* player = nullptr;
};

// Shots on target plus a fifth of those off target, ours less theirs; goals do not count.
float ShotBalance(const MatchStats& ours, const MatchStats& theirs);
Candidates Manager(int ourGoals, int theirGoals, float shotBalance);
// The weakest outfield player on the pitch by current match rating.
Candidates Assistant(const MatchSquad& ours);
// The most tired outfield player on the pitch.
Candidates SportsScientist(const MatchSquad& ours);
// One candidate drawn uniformly, its text formatted with the player's name; empty with none.
std::string Draw(const Candidates& candidates);

} // namespace HalfTimeTalk
