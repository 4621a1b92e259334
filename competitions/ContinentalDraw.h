#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/CupEntry.h"

class Club;
class Fixture;

// What the continental competitions share: two-legged ties with away goals, group tables, the
// group draw from pots with country protection and the fixed matchday layout.
class ContinentalDraw {
public:
    // A two-legged tie decided: aggregate, then away goals, then the first leg's home club.
    struct Tie {
        Club* winner = nullptr;
        Club* loser = nullptr;
    };
    static Tie TieWinner(const Fixture& firstLeg, const Fixture& secondLeg);
    // Level on aggregate and on away goals: the second leg goes on.
    static bool TieLevel(const Fixture& firstLeg, const Fixture& secondLeg);
    // The fixture of the list that the second leg names as its first leg; none when missing.
    static const Fixture* FirstLegOf(const std::vector<Fixture*>& fixtures, const Fixture& secondLeg);

    // By match date, equal dates in the store's order.
    static std::vector<Fixture*> ByDate(std::vector<Fixture*> fixtures);
    // By match date, then game id: the order the group draw lays the matchdays out in.
    static std::vector<Fixture*> ByDateThenID(std::vector<Fixture*> fixtures);
    static std::vector<Fixture*> RoundFixtures(std::string_view compID, int32_t round);
    // The open matches of a round as its counter counts them: second legs where the round has any.
    static int32_t OpenMatches(const std::vector<Fixture*>& fixtures, int32_t round);

    static void SetClubs(Fixture& fixture, Club* home, Club* away, int32_t replay);
    // Tie i is clubs[i] at home to clubs[i + half] in fixture i, the second leg in fixture i + half.
    static void LayTies(const std::vector<Fixture*>& fixtures, const std::vector<Club*>& clubs);
    // Tie i: home at home to away in fixtures[i], the return leg in fixtures[i + ties].
    static void LayTie(const std::vector<Fixture*>& fixtures, size_t tie, Club* home, Club* away);

    using Group = std::vector<CupEntry>;
    // Group table order: points, goal difference, goals for; equal rows keep their order.
    static void SortGroup(Group& group);
    // Adds a played group match to both rows; returns 1 a home win, 0 a draw, -1 an away win.
    static int AddGroupResult(LeagueInfo& home, LeagueInfo& away, const Fixture& fixture);
    // Groups drawn in order: position 0 from pot 1, the others from pots 2 to 4, each the first club
    // of a country not yet in the group, going back on earlier choices where that keeps every
    // country apart; where nothing does, the pot's last club, with `clashLog` logged once as a warning.
    static std::vector<Group> DrawGroups(std::array<std::vector<Club*>, 4>& pots, size_t groupCount,
                                         const std::string& clashLog);
    // Six matchdays, each group's two matches in turn, into the fixtures sorted by date and id.
    static void LayMatchdays(const std::vector<Fixture*>& fixtures, const std::vector<Group>& groups);
    static constexpr size_t MatchdayCount = 6;
};
