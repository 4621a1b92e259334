#pragma once

#include <vector>

#include "competitions/Competition.h"
#include "competitions/CupEntry.h"

// The one object of "UEFA_2", the Europa League. Its rounds, draws and group tables come later; for now it is
// a shell the registry can hand out.
class EuropaLeague : public Competition {
public:
    EuropaLeague();

    void Initialise();
    // Rebuilds the state from the stored fixtures after a load.
    void Load();
    // A new season: no groups and no matches remaining.
    void Clear();
    // The group table of that number; empty while there are no groups.
    const std::vector<CupEntry>& GetGroup(int group) const;

private:
    std::vector<CupEntry> m_noGroup;
};
