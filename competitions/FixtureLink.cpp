/*
 * Passes the game model's calls about competitions straight on to CompetitionManager, and installs
 * the link object that receives them.
 */
#include "competitions/FixtureLink.h"

#include "competitions/CompetitionManager.h"
#include "competitions/FixturesPart.h"

void FixtureLink::Register()
{
    // Static, because CompetitionsLink is given its address and Register returns.
    static FixtureLink link;
    CompetitionsLink::Set(&link);
    FixturesPart::Register();
}

void FixtureLink::CompetitionManagerUpdateClubRanks() { CompetitionManager::UpdateClubRanks(); }

std::vector<uint8_t> FixtureLink::CompetitionManagerSerialiseCompetitionNames()
{
    return CompetitionManager::SerialiseCompetitionNames();
}

void FixtureLink::CompetitionManagerSetCompetitionName(const std::string& id, const std::string& name)
{
    CompetitionManager::SetCompetitionName(id, name);
}
