#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Club;
class Fixture;
class MatchStats;
class Player;
class Staff;

// What the two managers tell the press after the user's match: a first part on the result (cup
// rounds, legs and finals, a player of the winning side, or the match's balance of goals and
// shots) and a second part on the statistics. A clear win or loss of the user's club also queues
// a newspaper headline.
class PMPressConference {
public:
    struct Statement {
        std::string speaker;
        // The term "Manager", or the club's name when a player speaks.
        std::string roleOrTeam;
        int32_t avatarSeed = -1;
        // The player who speaks in his manager's place; none for the manager.
        const Player* player = nullptr;
        std::string part1;
        std::string part2;
        std::string score;
        std::string Full() const { return part1 + "\n\n" + part2; }
    };

    // One side's statement on a played fixture; empty (no parts) when the fixture lacks a club or
    // its statistics.
    static Statement Build(const Fixture& fixture, bool homeTeam);

    // "Home 2 - Away 1", with the penalties in brackets when there were any.
    static std::string ScoreLine(const Fixture& fixture);
    // Goals (for the home side only), shots on target and a fifth of those off, ours less theirs.
    static float MatchPoints(const MatchStats& ours, const MatchStats& theirs, bool home);
    // The result text of a cup round, leg or final as a term key (empty: none), and whether it
    // names the opponent; clears showSecondaryStats where the result says all.
    struct Key {
        std::string term;
        bool namesOpponent = false;
    };
    static Key MatchSpecificKey(const Fixture& fixture, bool homeTeam, bool& showSecondaryStats);
    // The term key of a winning side's player text, and the player it names (none: no text).
    static std::string WinningPlayerKey(Club& club, const Player*& player);
    static std::string MatchPointsKey(int points, int ourGoals, int theirGoals, int ourPens, int theirPens,
                                      const Staff& speaker);
    // The statistics part's candidate term keys; `specific` counts those before the general pool.
    struct StatsCandidates {
        std::vector<std::string> keys;
        size_t specific = 0;
    };
    static StatsCandidates MatchStatsCandidates(const MatchStats& ours, const MatchStats& theirs, float bestRating,
                                                const Player* best, float worstRating, const Player* worst);
    static std::string GetMatchStatsText(const MatchStats& ours, const MatchStats& theirs, float bestRating,
                                         const Player* best, float worstRating, const Player* worst);
    static void CheckMatchPointsForHeadline(const Fixture& fixture, float points, int ourGoals, int theirGoals,
                                            const Club& ourClub, const Player* best, const Player* worst);
    // The club that goes through over a second leg and its first leg.
    static const Club* AggregateWinner(const Fixture& secondLeg, const Fixture& firstLeg);
};
