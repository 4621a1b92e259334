#pragma once

#include <vector>

#include "competitions/Competition.h"
#include "competitions/CupEntry.h"

class Club;

// The one object of "UEFA_1", the Champions League. Its rounds, draws and group tables come later; for now it is
// a shell the registry can hand out.
class ChampionsLeague : public Competition {
public:
    ChampionsLeague();

    void Initialise();
    // Rebuilds the state from the stored fixtures after a load.
    void Load();
    // The group table of that number; empty while there are no groups.
    const std::vector<CupEntry>& GetGroup(int group) const;

    // This season's qualifiers from the major leagues for each entry stage; empty until the
    // qualification rules are built.
    static std::vector<Club*> GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues() { return {}; }
    static std::vector<Club*> GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues() { return {}; }
    static std::vector<Club*> GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues() { return {}; }

private:
    std::vector<CupEntry> m_noGroup;
};
