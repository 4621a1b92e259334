#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "competitions/ContinentalCompetition.h"

class Club;

// The one object of "COPA_1", the Copa Libertadores: eight groups of four, two-legged ties from
// the last sixteen to the semi-finals and a single final.
class CopaLibertadores : public ContinentalCompetition {
public:
    static constexpr int GroupCount = 8;
    static constexpr int FinalRound = 5;

    CopaLibertadores();

    // Qualifies the 32 clubs, draws the groups into the group fixtures and pays the entry money.
    // Everything is checked first: a failure names the country or round and changes nothing.
    void Initialise();
    // Rebuilds every field from the stored fixtures after a load; draws when they have no clubs.
    void Load();
    // The board's forecast of this season's entrants; nothing is drawn or stored.
    static std::vector<Club*> GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues();

    void ReportMatchResult(Fixture& fixture) override;
    bool GoToExtraTime(const Fixture& fixture) override;
    // The stand-in for a club found twice in the saved groups; none when every club plays.
    Club* ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate) const;

private:
    // Whether any club of the world belongs to one of the competition's countries.
    static bool WorldHasEntrants();
    // The 32 clubs dealt into four pots of eight.
    static std::array<std::vector<Club*>, 4> QualifyIntoPots();

    void GroupMatch(const Fixture& fixture);
    void DrawLastSixteen();
};
