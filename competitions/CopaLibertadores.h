#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/Competition.h"
#include "competitions/CupEntry.h"

class Club;

// The one object of "COPA_1", the Copa Libertadores: eight groups of four, two-legged ties from
// the last sixteen to the semi-finals and a single final.
class CopaLibertadores : public Competition {
public:
    static constexpr int GroupCount = 8;
    static constexpr int FinalRound = 5;

    CopaLibertadores();

    // Qualifies the 32 clubs, draws the groups into the group fixtures and pays the entry money.
    // Everything is checked first: a failure names the country or round and changes nothing.
    void Initialise();
    // Rebuilds every field from the stored fixtures after a load; draws when they have no clubs.
    void Load();
    // A new game: as the object was made.
    void Reset();
    // The board's forecast of this season's entrants; nothing is drawn or stored.
    static std::vector<Club*> GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues();

    void ReportMatchResult(Fixture& fixture) override;
    bool GoToExtraTime(const Fixture& fixture) override;
    // The stand-in for a club found twice in the saved groups; none when every club plays.
    Club* ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate) const;

    // The group table of that number; empty while there are no groups.
    const std::vector<CupEntry>& GetGroup(int group) const;
    int32_t GetCurrentRound() const { return _currentRound; }
    int32_t GetMatchesRemaining() const { return _matchesRemaining; }
    static std::string GetRoundName(int32_t /*round*/) { return {}; }

private:
    // Whether any club of the world belongs to one of the competition's countries.
    static bool WorldHasEntrants();
    // The 32 clubs dealt into four pots of eight.
    static std::array<std::vector<Club*>, 4> QualifyIntoPots();

    void SetNames();
    void GroupMatch(const Fixture& fixture);
    void DrawLastSixteen();
    void KnockOutMatch(const Fixture& fixture);
    void Final(const Fixture& fixture);

    std::array<std::vector<CupEntry>, GroupCount> _groups;
    int32_t _matchesRemaining = 0;
    int32_t _currentRound = 0;
    std::vector<CupEntry> m_noGroup;
};
