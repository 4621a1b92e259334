#pragma once

#include <vector>

#include "competitions/Competition.h"
#include "competitions/CupEntry.h"

class Club;

// The one object of "UEFA_2", the Europa League. Its rounds, draws and group tables come later; for now it is
// a shell the registry can hand out.
class EuropaLeague : public Competition {
public:
    EuropaLeague();

    // Set up by the Champions League after its qualifying round 2: its losers come as the first
    // entrants; both lists are extended in place.
    void Initialise(std::vector<Club*>& entrants, std::vector<Club*>& participants);
    // Rebuilds the state from the stored fixtures after a load.
    void Load();
    // A new season: no groups and no matches remaining.
    void Clear();
    // The group table of that number; empty while there are no groups.
    const std::vector<CupEntry>& GetGroup(int group) const;

private:
    std::vector<CupEntry> m_noGroup;
};
