#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "competitions/Competition.h"
#include "competitions/CupEntry.h"

class Club;

// The one object of "UEFA_2", the Europa League: twelve groups of four, then two-legged ties
// from a round of 32 to the semi-finals and a final on neutral ground.
class EuropaLeague : public Competition {
public:
    static constexpr int GroupCount = 12;

    EuropaLeague();

    // Set up by the Champions League once its qualifying is over: entrants are its qualifying
    // losers, participants every club of its season. Both lists grow with the clubs taken here.
    void Initialise(std::vector<Club*>& entrants, std::vector<Club*>& participants);
    // Rebuilds the state from the stored fixtures after a load.
    void Load();
    // A new season: no groups and no matches remaining.
    void Clear();
    // The group table of that number; empty while there are no groups.
    const std::vector<CupEntry>& GetGroup(int group) const;
    int32_t GetCurrentRound() const { return _currentRound; }

private:
    std::array<std::vector<CupEntry>, GroupCount> _groups;
    int32_t _matchesRemaining = 0;
    int32_t _currentRound = 0;
    std::vector<CupEntry> m_noGroup;
};
