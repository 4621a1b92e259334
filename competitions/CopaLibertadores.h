#pragma once

#include <vector>

#include "competitions/Competition.h"
#include "competitions/CupEntry.h"

class Club;

// The one object of "COPA_1", the Copa Libertadores. Its rounds, draws and group tables come later; for now it is
// a shell the registry can hand out.
class CopaLibertadores : public Competition {
public:
    CopaLibertadores();

    void Initialise();
    // Rebuilds the state from the stored fixtures after a load.
    void Load();
    // The group table of that number; empty while there are no groups.
    const std::vector<CupEntry>& GetGroup(int group) const;

    // The forecast of this season's entrants, for the board's targets; empty until the draw's
    // rules are built.
    static std::vector<Club*> GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues() { return {}; }

private:
    std::vector<CupEntry> m_noGroup;
};
