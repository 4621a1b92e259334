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

    void Initialise();
    // Rebuilds the state from the stored fixtures after a load.
    void Load();
    // A new season: no groups and no matches remaining.
    void Clear();
    // The group table of that number; empty while there are no groups.
    const std::vector<CupEntry>& GetGroup(int group) const;

    // This season's qualifiers from the major leagues, leaving out the Champions League's; empty
    // until the qualification rules are built.
    static std::vector<Club*> GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(
        const std::vector<Club*>& /*championsLeagueParticipants*/)
    {
        return {};
    }

private:
    std::vector<CupEntry> m_noGroup;
};
